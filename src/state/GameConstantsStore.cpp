// The stored-key accessors of GameConstants and the competition save, load and reset.
#include "host/localization.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/ui/text.h"
#include "services/AchievementManager.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "state/StepCoins.h"
#include "state/StoredCounter.h"

using host::Prefs;

void GameConstants::countWinTowardsPlayerLevel() {
  if (AchievementManager::getTotalNumberOfAchievementsUnlocked() <= 9) return;
  // The countdown lives in memory and runs only past the achievement gate, so wins with nine or
  // fewer achievements do not shorten it. Starting at 5, five counted wins see 5, 4, 3, 2 and 1;
  // the one that sees 1 refills the countdown and saves the next level. A new process starts again
  // at 5.
  if (matchesNeedToUpgradeLevel-- == 1) {
    matchesNeedToUpgradeLevel = 5;
    AchievementManager::SavePlayerLevel(StoredCounter::next(AchievementManager::getPlayerLevel()));
  }
}

// --- tournament files ---

namespace {

// The default behind tournamentFiles(): each call is passed straight to GameStorage, and no state
// is kept here, so one shared object serves both competitions.
class GameStorageFiles final : public ITournamentFiles {
 public:
  void saveGroup(const tournamentTeamList& list, int matchday) override { GameStorage::wcSave(list, matchday); }
  void saveSemiFinal(const tournamentTeamList& list) override { GameStorage::wcS4Save(list); }
  void saveFinal(const tournamentTeamList& list) override { GameStorage::wcFinalSave(list); }
  void saveLeague(const leaguaeTeamList& list, int matchday) override { GameStorage::SaveLeaguae(list, matchday); }
  std::optional<int> loadGroup(tournamentTeamList& into) override {
    // Stays empty unless wcLoad fills it in, which is how a file without a matchday reaches the
    // caller. An empty result must not be read as matchday 0, since 0 is a real step.
    std::optional<int32_t> step;
    GameStorage::wcLoad(into, &step);
    return step;
  }
  void loadSemiFinal(tournamentTeamList& into) override { GameStorage::wcSFLoad(into); }
  void loadFinal(tournamentTeamList& into) override { GameStorage::wcFinalLoad(into); }
  std::optional<int> loadLeague(leaguaeTeamList& into) override {
    std::optional<int32_t> step;
    GameStorage::LoadLeaguae(into, &step);
    return step;
  }
};

GameStorageFiles storageFiles;
// Never null: it starts at the built-in object and setTournamentFiles maps nullptr back to it, so
// tournamentFiles() can dereference it without a check. The pointer does not own its target; an
// object handed in must live until another one, or nullptr, replaces it.
ITournamentFiles* currentFiles = &storageFiles;

int getInt(std::string_view key, int def = 0) { return Prefs::GetInt(key, def); }
// Writes the value and asks for a save at once. The setters below that call Prefs::SetInt or
// SetFloat directly leave the save to a later Prefs::Save, so moving a setter from one form to the
// other changes when its value is sure to be kept.
void setIntSaved(std::string_view key, int v) {
  Prefs::SetInt(key, v);
  Prefs::Save();
}
void setFloatSaved(std::string_view key, float v) {
  Prefs::SetFloat(key, v);
  Prefs::Save();
}
// Only an exact 1 counts as set: an absent key reads 0 and gives false, and so does a stored 2.
bool isOne(std::string_view key) { return Prefs::GetInt(key, 0) == 1; }

}  // namespace

void GameConstants::setTournamentFiles(ITournamentFiles* files) { currentFiles = files ? files : &storageFiles; }
ITournamentFiles& GameConstants::tournamentFiles() { return *currentFiles; }

// --- coins and settings ---

int GameConstants::getCoins() { return CoinLedger::balance(); }
void GameConstants::updateCoins(int total, std::string_view reason) {
  // The ledger takes differences, not balances, so the new total is turned into one here: with a
  // balance of 120 and a total of 80 it is given -40. A caller that already holds a difference
  // must add it to getCoins() first.
  CoinLedger::change(total - CoinLedger::balance(), reason);
}
int GameConstants::loadMyLanguage() { return getInt(keys::MyLanguage); }
void GameConstants::saveMyLanguage(int index) { Prefs::SetInt(keys::MyLanguage, index); }
std::string GameConstants::GetLanguage() { return Prefs::GetString(keys::lang); }
void GameConstants::SetLanguageInGameConstant(std::string_view name) {
  if (host::LocalizationManager::HasLanguage(name)) host::LocalizationManager::SetCurrentLanguage(name);
  Prefs::SetString(keys::lang, name);
  Prefs::Save();
}
void GameConstants::updateTextLocalization(host::TextBase& text) {
  // A text without the binding is left alone. The term is whatever the text holds now, so the
  // caller has to set the term before calling; after a successful lookup the text holds the
  // translation instead. A term with no translation leaves the content unchanged.
  if (!text.GetComponent<host::Localize>()) return;
  if (auto translated = host::LocalizationManager::GetTranslation(text.text())) text.setText(*translated);
}
std::string GameConstants::GetLanguageText() { return Prefs::GetString(keys::langt); }
void GameConstants::SetLanguageText(std::string_view text) {
  Prefs::SetString(keys::langt, text);
  Prefs::Save();
}

// --- first-use flags and counters ---

bool GameConstants::isPlayedFirstTime() { return isOne(firstTimeStartString); }
void GameConstants::SetPlayedFirstTime() { setIntSaved(firstTimeStartString, 1); }
int GameConstants::GetGameSession() { return getInt(keys::GameSession); }
void GameConstants::SetGameSession(int n) { Prefs::SetInt(keys::GameSession, n); }
bool GameConstants::GetQualifiesForKnockout() { return isOne(keys::QualifyKO); }
void GameConstants::SetQualifiesForKnockout(int status) { Prefs::SetInt(keys::QualifyKO, status); }
bool GameConstants::GetTrophyFTF() { return isOne(keys::TrophyFTF); }
void GameConstants::SetTrophyFTF(int i) { Prefs::SetInt(keys::TrophyFTF, i); }
// The sense is reversed against the flags around it: 0 means available, so a store without the key
// gives true. setSpecialOfferStatus writes the raw number, so passing 1 makes this return false.
bool GameConstants::getSpecialOfferStatus() { return getInt(keys::OfferAvail) == 0; }
void GameConstants::setSpecialOfferStatus(int status) { Prefs::SetInt(keys::OfferAvail, status); }

// --- statistics ---

int GameConstants::totalNumberOfMatchesPlayed() { return getInt(keys::MatchesPlayed); }
// The stored total is the only copy of the count: it is read, moved on by StoredCounter::next and
// saved in one go, with no static to keep in step. Won matches and penalties follow the same
// pattern.
void GameConstants::recordAMatchPlay() {
  setIntSaved(keys::MatchesPlayed, StoredCounter::next(totalNumberOfMatchesPlayed()));
}
int GameConstants::totalNumberOfMatchesWon() { return getInt(keys::MatchesWon); }
void GameConstants::recordAMatchWon() {
  setIntSaved(keys::MatchesWon, StoredCounter::next(totalNumberOfMatchesWon()));
}
int GameConstants::GettotalNumberOfPaneltyPlayed() { return getInt(keys::PaneltyPlayed); }
void GameConstants::setPaneltyPlay() {
  setIntSaved(keys::PaneltyPlayed, StoredCounter::next(GettotalNumberOfPaneltyPlayed()));
}
int GameConstants::totalNumberOfGoals() { return getInt(keys::Goals); }
void GameConstants::recordTotalGoals(int goals) { setIntSaved(keys::Goals, totalNumberOfGoals() + goals); }
int GameConstants::totalNumberOfPasses() { return getInt(keys::Passes); }
void GameConstants::recordTotalPasses(int passes) { setIntSaved(keys::Passes, totalNumberOfPasses() + passes); }
float GameConstants::getPossession() { return Prefs::GetFloat(keys::Possession, 0); }
void GameConstants::setPossession(float value) { setFloatSaved(keys::Possession, value); }
float GameConstants::getPassing() { return Prefs::GetFloat(keys::Passing, 0); }
void GameConstants::setPassing(float value) { setFloatSaved(keys::Passing, value); }
float GameConstants::getAttackSlider() { return Prefs::GetFloat(keys::AttackSlider, 0); }
void GameConstants::setAttackSlider(float value) { setFloatSaved(keys::AttackSlider, value); }
float GameConstants::getPossessionPercentage() { return Prefs::GetFloat(keys::PossessionPercentage, 0); }
// A fraction of 0.55 is stored as 55. The getter hands back 55, so its result must not be passed
// to this setter again: that would store 5500.
void GameConstants::setPossessionPercentage(float fraction) {
  setFloatSaved(keys::PossessionPercentage, fraction * 100);
}
float GameConstants::getPassingPercentage() { return Prefs::GetFloat(keys::PassingPercentage, 0); }
void GameConstants::setPassingPercentage(float fraction) { setFloatSaved(keys::PassingPercentage, fraction * 100); }
float GameConstants::getAttackPercentage() { return Prefs::GetFloat(keys::AttackPercentage, 0); }
void GameConstants::setAttackingPercentage(float fraction) { setFloatSaved(keys::AttackPercentage, fraction * 100); }
int GameConstants::getTotalWinsChallenges() { return getInt(keys::WinChallenges); }
void GameConstants::setTotalWinsChallenges(int n) { Prefs::SetInt(keys::WinChallenges, n); }
int GameConstants::getTotalPlayedChallenges() { return getInt(keys::PlayedChallenges); }
void GameConstants::setTotalPlayedChallenges(int n) { Prefs::SetInt(keys::PlayedChallenges, n); }
// The fallback is the powerKick static rather than a fixed number, so until a count has been
// stored, changing that static changes what this returns. With its starting value an absent key
// reads 5.
int GameConstants::getPowerKickRemaining() { return getInt(keys::PowerKickRemaining, powerKick); }
void GameConstants::setPowerKickRemaining(int n) { setIntSaved(keys::PowerKickRemaining, n); }

// --- team, look and skills ---

std::string GameConstants::loadMySelectedTeam() {
  // This load is what brings ControllerScript::team1Name into line with the store.
  // saveMySelectedTeam writes only the key, so after a change of team the static keeps the old
  // name until this runs.
  ControllerScript::team1Name = Prefs::GetString(keys::mySelectedTeam, "USA");
  return ControllerScript::team1Name;
}
void GameConstants::saveMySelectedTeam(std::string_view country) { Prefs::SetString(keys::mySelectedTeam, country); }
std::string GameConstants::getClubName() { return Prefs::GetString(keys::clubName, "RMD"); }
// Kit numbers start at 1, hence the fallback of 1 for both teams' kits, while the opponent's shoe,
// the ball and the stadium fall back to 0.
int GameConstants::getUniform() { return getInt(keys::Kit, 1); }
void GameConstants::setUniform(int kit) { Prefs::SetInt(keys::Kit, kit); }
int GameConstants::getUniformOpponent() { return getInt(keys::KitOppo, 1); }
void GameConstants::setUniformOpponent(int kit) { Prefs::SetInt(keys::KitOppo, kit); }
int GameConstants::getShoeOpponent() { return getInt(keys::ShoeOppo); }
void GameConstants::setShoeOpponent(int n) { Prefs::SetInt(keys::ShoeOppo, n); }
// Gives the stored index as it is, without a range check. Code that picks from a table should go
// through items::selectedBall, which guards the index against the table's size.
int GameConstants::selectedBall() { return getInt(keys::selectedBall); }
void GameConstants::updateSelectedBall(int i) { Prefs::SetInt(keys::selectedBall, i); }
int GameConstants::GetSelectedStadium() { return getInt(keys::SelectedStadium); }
void GameConstants::SetSelectedStadium(int n) { setIntSaved(keys::SelectedStadium, n); }

// Reading overwrites the static, so a value assigned to PLAYER_SPEED_VALUE is lost if this runs
// before setSpeed() has stored it. The order for a change is: assign the static, call the setter,
// then read. An absent key gives 30, not the static's starting value of 70. The other skills and
// the performance work the same way.
float GameConstants::getSpeed() { return PLAYER_SPEED_VALUE = Prefs::GetFloat(keys::Speed, 30); }
float GameConstants::getDefence() { return PLAYER_DEFENCE_VALUE = Prefs::GetFloat(keys::Defence, 30); }
float GameConstants::getAttack() { return PLAYER_ATTACK_VALUE = Prefs::GetFloat(keys::Attack, 30); }
float GameConstants::getKick() { return PLAYER_KICK_VALUE = Prefs::GetFloat(keys::Kick, 30); }
void GameConstants::setSpeed() { Prefs::SetFloat(keys::Speed, PLAYER_SPEED_VALUE); }
void GameConstants::setDefence() { Prefs::SetFloat(keys::Defence, PLAYER_DEFENCE_VALUE); }
void GameConstants::setAttack() { Prefs::SetFloat(keys::Attack, PLAYER_ATTACK_VALUE); }
void GameConstants::setKick() { Prefs::SetFloat(keys::Kick, PLAYER_KICK_VALUE); }
void GameConstants::loadAllPlayerGymValues() {
  getSpeed();
  getDefence();
  getAttack();
  getKick();
}
float GameConstants::getPerformance() { return PLAYER_PERFORMANCE_VALUE = Prefs::GetFloat(keys::Performance, 30); }
void GameConstants::setPerformance() { Prefs::SetFloat(keys::Performance, PLAYER_PERFORMANCE_VALUE); }

void GameConstants::unlockPlayers() {
  // Groups the fifteen saves that setIntSaved asks for, one for each player from 0 to 14, so the
  // grant is handled as one change.
  Prefs::Transaction grant;
  for (int i = 0; i < 15; ++i) setIntSaved(keys::players(i), 1);
}
bool GameConstants::isAllKitUnlocked() { return isOne(keys::allkitunlock); }
bool GameConstants::isAllShortUnlocked() { return isOne(keys::allshortunlock); }
bool GameConstants::isAllShoesUnlocked() { return isOne(keys::allshoesunlock); }
bool GameConstants::isAllSkinsUnlocked() { return isOne(keys::allskinunlock); }
bool GameConstants::isAllBallsUnlocked() { return isOne(keys::allballsunlock); }
bool GameConstants::isAllStadiumUnlocked() { return isOne(keys::isAllStadiumUnlocked); }

void GameConstants::unlimitedEnergy() {
  // The statics come first because the setters take no argument and store whatever the statics
  // hold.
  PLAYER_KICK_VALUE = PLAYER_ATTACK_VALUE = PLAYER_DEFENCE_VALUE = PLAYER_SPEED_VALUE = 90;
  setSpeed();
  setKick();
  setDefence();
  setAttack();
  // Performance is the mean of speed, attack and kick, with defence left out; here (90 + 90 + 90)
  // / 3 gives 90. It has to be computed after the skills are raised and before setPerformance()
  // stores it.
  PLAYER_PERFORMANCE_VALUE = (PLAYER_SPEED_VALUE + PLAYER_ATTACK_VALUE + PLAYER_KICK_VALUE) / 3;
  setPerformance();
}

int GameConstants::GetOpponentRandomValue(int min, int max) {
  // The stored kit is left out of the draw, so one draw always gives another value.
  const int kit = getUniform();
  // The upper bound is exclusive, so a kit equal to max lies outside the range and takes no value
  // away from the draw.
  const bool kitInRange = kit >= min && kit < max;
  const int choices = (max - min) - (kitInRange ? 1 : 0);
  // Reached when the range is empty or reversed, or when its one value is the stored kit. For [3,
  // 4) with kit 3 the result is 3, so in this case alone the answer can equal the player's kit.
  if (choices <= 0) {
    host::Log::Warning(host::str("No opponent kit in [", min, ", ", max, ") other than kit ", kit));
    return min;
  }
  // Draws from a range shortened by one and then steps over the kit, which keeps the remaining
  // values equally likely without a retry loop. For [1, 6) and kit 3 there are 4 choices: the draw
  // gives 1 to 4, and 3 and 4 move up to 4 and 5, so the result is 1, 2, 4 or 5.
  int v = host::Random::Range(min, min + choices);
  if (kitInRange && v >= kit) ++v;
  return v;
}

// --- competitions ---

int GameConstants::wcStep() { return wcMatchNumber + wcknockoutMatch; }

// The files first, then the store in one save (the caller's transaction's, when it has one).
void GameConstants::wcSavetournamentStaticVariablesValue() {
  // With fewer than two teams there is no competition to keep. Without this check, a call after
  // the lists were cleared would write an empty table and mark it as a saved cup.
  if (wcPlayingTeams.size() <= 1) return;
  Prefs::Transaction save;
  Prefs::SetInt(keys::wcSave, 1);
  Prefs::SetInt(keys::wcMatchNumber, wcMatchNumber);
  Prefs::SetInt(keys::wcKOMatchNumber, wcknockoutMatch);
  auto& files = tournamentFiles();
  // The group file carries the same matchday as the store key. If the run ends after this write
  // but before the store's save, the file is the newer of the two, and repairStoredCompetitions
  // moves the store forward to it. Saving the store first would leave a number with no matching
  // table.
  files.saveGroup(wcPlayingTeams, wcMatchNumber);
  files.saveSemiFinal(wcSFTeams);
  files.saveFinal(wcFinalTeams);
  Prefs::SetString(keys::WinningTeam, winningTeamName);
  // The note of the coins goes in the same save as the numbers of its step. Dropped earlier, a
  // killed run could keep coins for a step that was never stored; dropped later, the repair could
  // take back coins that were rightly paid.
  StepCoins::drop(StepCoins::Competition::WorldCup, wcStep());
  Prefs::Save();
}

void GameConstants::wcLoadtournamentStaticVariablesValue() {
  wctournamentSave = getInt(keys::wcSave);
  // Without a saved cup the lists and match numbers in memory stay as they are; only
  // wctournamentSave has been refreshed.
  if (wctournamentSave != 1) return;
  // A load leaves its list unchanged when there is no readable file, so the list is emptied first;
  // otherwise teams from an earlier cup would pass for loaded ones.
  wcPlayingTeams.clear();
  // Both numbers come from the store, and the matchday that loadGroup returns is ignored. This
  // relies on repairStoredCompetitions having run at start, which makes the two agree.
  wcMatchNumber = getInt(keys::wcMatchNumber);
  wcknockoutMatch = getInt(keys::wcKOMatchNumber);
  auto& files = tournamentFiles();
  (void)files.loadGroup(wcPlayingTeams);
  files.loadSemiFinal(wcSFTeams);
  files.loadFinal(wcFinalTeams);
  winningTeamName = Prefs::GetString(keys::WinningTeam);
}

void GameConstants::wcQuitAndResetStaticVariables() {
  wcPlayingTeams.clear();
  wcSFTeams.clear();
  wcKOTeams.clear();
  wcFinalTeams.clear();
  wctournamentSave = wcMatchNumber = wcknockoutMatch = 0;
  // The table files are not touched. With this flag at 0 the loader returns early and the start-up
  // repair does not read the group file, so what they still hold has no effect.
  Prefs::SetInt(keys::wcSave, 0);
  Prefs::SetInt(keys::wcMatchNumber, 0);
  Prefs::SetInt(keys::wcKOMatchNumber, 0);
  Prefs::SetString(keys::WinningTeam, "");
  Prefs::SetInt(keys::WorldCupUnlock, 0);
  StepCoins::drop(StepCoins::Competition::WorldCup);
}

void GameConstants::wcLoadWinningTeam() { winningTeamName = Prefs::GetString(keys::WinningTeam); }
void GameConstants::wcSaveWinningTeam() { Prefs::SetString(keys::WinningTeam, winningTeamName); }
int GameConstants::isWC_Unlocked() { return getInt(keys::WorldCupUnlock); }
void GameConstants::wcUnlock(int v) { Prefs::SetInt(keys::WorldCupUnlock, v); }
void GameConstants::leaguaeUnlock(int v) { Prefs::SetInt(keys::WorldCupUnlock, v); }
bool GameConstants::IsSoccerCupIsUnlocked() { return isOne(keys::CareerUnlocked); }
void GameConstants::SetSoccerCupUnlocked(int status) { setIntSaved(keys::CareerUnlocked, status); }
int GameConstants::isKO_Unlocked() { return getInt(keys::KO_Unlock); }
void GameConstants::koUnlock(int v) { Prefs::SetInt(keys::KO_Unlock, v); }

// The file first, then the store in one save (the caller's transaction's, when it has one).
void GameConstants::SaveleaguaeStaticVariablesValue() {
  // The same guard as for the world cup: a cleared list must not replace the stored league or mark
  // one as saved.
  if (leaguaePlayingTeams.size() <= 1) return;
  Prefs::Transaction save;
  Prefs::SetInt(keys::leaguaeSave, 1);
  Prefs::SetInt(keys::leaguaeMatchNumber, leaguaeMatchNumber);
  // The league has no knock-out part, so its match number alone is the step. The file, the store
  // key and the coin note must all be given this same number, or the repair at start would see a
  // difference.
  tournamentFiles().saveLeague(leaguaePlayingTeams, leaguaeMatchNumber);
  StepCoins::drop(StepCoins::Competition::League, leaguaeMatchNumber);
  Prefs::Save();
}

void GameConstants::LoadleaguaeStaticVariablesValue() {
  leaguaeSave = getInt(keys::leaguaeSave);
  // Read before the check, unlike in the world cup's loader, so the static follows the store even
  // when no league is saved. After a quit the key holds 0, and this line brings the static to 0 as
  // well.
  leaguaeMatchNumber = getInt(keys::leaguaeMatchNumber);
  if (leaguaeSave != 1) return;
  leaguaePlayingTeams.clear();
  (void)tournamentFiles().loadLeague(leaguaePlayingTeams);
}

void GameConstants::leaguaeQuitAndResetStaticVariables() {
  leaguaePlayingTeams.clear();
  leaguaeSave = 0;
  Prefs::SetInt(keys::leaguaeSave, 0);
  Prefs::SetInt(keys::leaguaeMatchNumber, 0);
  StepCoins::drop(StepCoins::Competition::League);
}

void GameConstants::LoadSuddenDeathTournament() { suddenDeathMatchNumber = getInt(keys::SuddenDeathMatchNumber, 1); }
void GameConstants::saveSuddenDeathTournament() {
  // Sudden death has no table file, so this key alone tells how far the player got. It counts from
  // 1, which is also the fallback when loading and the value a quit writes.
  Prefs::SetInt(keys::SuddenDeathMatchNumber, suddenDeathMatchNumber);
  StepCoins::drop(StepCoins::Competition::SuddenDeath, suddenDeathMatchNumber);
}
void GameConstants::SuddenDeathQuitAndResetStaticVariables() {
  Prefs::SetInt(keys::SuddenDeathMatchNumber, 1);
  Prefs::SetInt(keys::KO_Unlock, 0);
  isSuddenMatchWinner = 1;
  Prefs::SetInt(keys::isSuddenMatchWinner, 1);
  StepCoins::drop(StepCoins::Competition::SuddenDeath);
}

namespace {

// The store's match number follows the table file's; false when they agree (or the file carries none).
bool follow(std::string_view what, std::string_view key, std::optional<int> table, int& stored) {
  // A table without a matchday gives nothing to compare with, so the store's number stands.
  if (!table || *table == stored) return false;
  host::Log::Warning(host::str("The ", what, " table holds matchday ", *table, " but the store's ", key, " is ",
                               stored, " (a run ended between their saves): the store follows the table"));
  // Written through the reference as well as to the key, because the caller works out the step
  // from this variable next. With 2 in the table and 1 in the store, both become 2 and the result
  // is true.
  stored = *table;
  Prefs::SetInt(key, stored);
  return true;
}

}  // namespace

void GameConstants::repairStoredCompetitions() {
  using C = StepCoins::Competition;
  // Keeps the repairs of all three competitions together, so they are saved as one change.
  Prefs::Transaction repair;
  bool changed = false;
  if (getInt(keys::wcSave) == 1) {
    // A throwaway list: only the matchday is wanted here, and the game's own lists stay untouched
    // until the loaders fill them.
    tournamentTeamList table;
    int matchday = getInt(keys::wcMatchNumber), knockOut = getInt(keys::wcKOMatchNumber);
    // The |= form always evaluates its right side. Rewriting these lines with a short-circuiting
    // || would skip the later repairs once one had changed something.
    changed |= follow("world cup's group", keys::wcMatchNumber, tournamentFiles().loadGroup(table), matchday);
    // Knock-out rounds come after three group matches, so a round count beside a lower matchday is
    // left over from an earlier state. If the table says 0 while the store holds 3 and 2, follow()
    // brings the matchday to 0; keeping the 2 would make the step 2 instead of 0.
    if (matchday < 3 && knockOut != 0) {
      knockOut = 0;
      Prefs::SetInt(keys::wcKOMatchNumber, 0);
    }
    // Has to come after follow() and the knock-out correction, since it judges the noted coins by
    // the repaired step. It is the same sum as wcStep(), taken from the stored numbers because the
    // statics may not be loaded yet.
    changed |= StepCoins::settle(C::WorldCup, matchday + knockOut);
  } else {
    // No cup is saved, so no step was reached; -1 lies below 0, the step a saved cup starts from.
    changed |= StepCoins::settle(C::WorldCup, -1);
  }
  if (getInt(keys::leaguaeSave) == 1) {
    leaguaeTeamList table;
    int matchday = getInt(keys::leaguaeMatchNumber);
    changed |= follow("league", keys::leaguaeMatchNumber, tournamentFiles().loadLeague(table), matchday);
    changed |= StepCoins::settle(C::League, matchday);
  } else {
    changed |= StepCoins::settle(C::League, -1);
  }
  // There is no table to follow here, so the coins are settled against the stored number, with the
  // same fallback of 1 as the loader.
  changed |= StepCoins::settle(C::SuddenDeath, getInt(keys::SuddenDeathMatchNumber, 1));
  if (changed) Prefs::Save();
}

// --- challenge ladder ---

int GameConstants::getUnlockChallange() { return getInt(keys::UnlockChallange); }
void GameConstants::setUnlockChallanges(int n) { setIntSaved(keys::UnlockChallange, n); }
int GameConstants::GetChallengeRequestedLevel() { return getInt(keys::ChallengeRequestedLevel, 1); }
void GameConstants::SetChallengeRequestedLevel(int n) { setIntSaved(keys::ChallengeRequestedLevel, n); }
int GameConstants::GetChallengeTotalLevelUnlocked() { return getInt(keys::ChallengeUnlockedLevel, 1); }
void GameConstants::SetChallengeTotalLevelUnlocked(int n) { setIntSaved(keys::ChallengeUnlockedLevel, n); }
int GameConstants::GetCurrentChallengeToPlay() { return getInt(keys::CurrenrChallenge, 1); }
void GameConstants::SetCurrentChallengeToPlay(int n) { setIntSaved(keys::CurrenrChallenge, n); }
// The key is built from the stored current challenge: with 4 stored, this and
// SetCurrentLevelPlayed both use keys::level(4). SetCurrentChallengeToPlay must therefore not be
// called between finishing a level and marking it, or the mark lands on another level.
bool GameConstants::IsCurrentLevelPlayed() { return isOne(keys::level(GetCurrentChallengeToPlay())); }
void GameConstants::SetCurrentLevelPlayed() { Prefs::SetInt(keys::level(GetCurrentChallengeToPlay()), 1); }
float GameConstants::GetCurrentPlayerRank() { return Prefs::GetFloat(keys::PlayerRank, 1); }
void GameConstants::SetCurrentPlayerRank(float rank) { setFloatSaved(keys::PlayerRank, rank); }

// --- rewards and trophies ---

int GameConstants::GetTotalWatchedAds(std::string_view item) { return getInt(keys::watchedAd(item)); }
void GameConstants::SetTotalWatchedAds(std::string_view item, int n) { Prefs::SetInt(keys::watchedAd(item), n); }

namespace {
// Pairs a stored counter with the number of ads it needs. An empty key marks an unknown type, and
// users must test for it before touching the store.
struct RewardedCounter {
  std::string_view key;
  int target = 0;
};
// Key and target of a rewarded-unlock type; an empty key for an unknown type.
RewardedCounter rewardedCounter(GameConstants::REWARDED_PURCHASING_TYPE type) {
  using T = GameConstants::REWARDED_PURCHASING_TYPE;
  switch (type) {
    case T::REMOVE_ADS: return {GameConstants::prefs_RemoveAds, GameConstants::total_RW_RemoveAds};
    case T::COINS_500: return {GameConstants::prefs_Coins500, GameConstants::total_RW_Coins500};
    case T::UnlockKits: return {GameConstants::prefs_UnlockKits, GameConstants::total_RW_UnlockKits};
  }
  // Reached by a value outside the three enumerators, which a cast from an integer can produce.
  return {};
}
}  // namespace

bool GameConstants::SetRWWatchedAndGetUnlockedStatus(REWARDED_PURCHASING_TYPE type) {
  auto c = rewardedCounter(type);
  if (c.key.empty()) return false;
  const int n = StoredCounter::next(getInt(c.key));
  setIntSaved(c.key, n);
  // The counter is not reset on reaching its target, so later ads give true as well: for
  // COINS_500, with a target of 5, the fourth ad gives false and the fifth, sixth and following
  // ones give true. A caller that must grant something once has to keep track of that itself.
  return n >= c.target;
}
bool GameConstants::SetRWWatchedWatched(REWARDED_PURCHASING_TYPE type, int value) {
  auto c = rewardedCounter(type);
  if (!c.key.empty()) setIntSaved(c.key, value);
  return false;
}
int GameConstants::GetPurchaingRWVideosWatched(REWARDED_PURCHASING_TYPE type) {
  auto c = rewardedCounter(type);
  return c.key.empty() ? -1 : getInt(c.key);
}

// The trophy's name is itself the key, while the claim is kept under a key made by
// keys::trophyClaim, so winning a trophy and claiming its reward are recorded separately.
int GameConstants::GetTrophy(std::string_view name) { return getInt(name); }
void GameConstants::SetTrophy(std::string_view name) { Prefs::SetInt(name, 1); }
int GameConstants::GetTrophyClaim(std::string_view shortName) { return getInt(keys::trophyClaim(shortName)); }
void GameConstants::SetTrophyClaim(std::string_view shortName, int i) {
  Prefs::SetInt(keys::trophyClaim(shortName), i);
}

// --- keys named by the caller ---

void GameConstants::unlockItem(std::string_view key) { setIntSaved(key, 1); }
bool GameConstants::isItemUnlocked(std::string_view key) { return isOne(key); }
