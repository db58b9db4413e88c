/*
 * Runs the screens and the state changes of two separate competitions. In the knock-out tournament
 * the stage number in GameModeManager decides which opponents are revealed and whether a next
 * match is offered, while a single object that survives scene loads remembers the teams already
 * drawn. In the sudden-death ladder the screen derives the next opponent from the match number,
 * and the summary after the match pays the prize and stores the new number and winner flag, which
 * the ladder screen reads again. Screens hand over through static state and MenuManager::state,
 * set before the scene is loaded. Confirmations arrive through a static dialog event, so handlers
 * are added on demand and taken off again when a screen goes.
 */
#include "competitions/Tournament.h"

#include <algorithm>

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/random.h"
#include "host/localization.h"
#include "host/prefs.h"
#include "host/services/analytics.h"
#include "presentation/CountingLabelScript.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/StepCoins.h"
#include "state/PrefKeys.h"

using host::Log;
using host::str;
using Winner = GameConstants::Winner;

namespace {

// Like setActive and showFlag below, does nothing for an unset reference, so a screen may lack a
// label without each caller checking.
void setText(const host::Ref<host::Text>& t, std::string s) {
  if (t) t->setText(std::move(s));
}
void setActive(const host::Ref<host::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
// The team name is part of the resource path, so a flag sprite has to be stored under exactly the
// name used in the team list.
void showFlag(host::Image* image, const std::string& team) {
  if (image) image->setSprite(host::Resources::Load<host::Sprite>("Flags/" + team));
}
// With grandChild left at -1 the text is sought on the child itself, otherwise one level deeper.
// Returns null when a level or the text component is missing, so callers check the result.
host::Text* childText(host::GameObject& row, int child, int grandChild = -1) {
  host::Transform* t = row.transform().GetChild(child);
  if (t && grandChild >= 0) t = t->GetChild(grandChild);
  return t ? t->gameObject().GetComponent<host::Text>() : nullptr;
}
// Removes the handler before adding it, so pressing a button repeatedly leaves one registration
// and one confirmation does not run the action twice.
template <class T>
void subscribeAlert(T* obj, void (T::*handler)()) {
  auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
  confirm.remove(obj, handler);
  confirm.add(obj, handler);
}

}  // namespace

// ---------------- stages screen ----------------

TorunamentLevelsMenuManager::TorunamentLevelsMenuManager() {
  exposeMethod("nextButtonClicked", [this] { nextButtonClicked(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  exposeMethod("QuitTournament", [this] { QuitTournament(); });
}

void TorunamentLevelsMenuManager::Start() {
  const int stage = GameModeManager::tournamentMatchNumber;
  // Held by reference, so the rows below see the opponents that the draw on the next line may add.
  auto& opponents = GameModeManager::tornamentPlayingTeams;
  // Draws just at the start of a tournament. Coming back to this screen later finds the list
  // filled and keeps the same opponents.
  if (stage == 0 && opponents.empty()) GameModeManager::tournamentRandomTeamSelection();
  setText(matchTitleLabel, GameModeManager::tournamentMatchTitle(stage));
  for (int r = 0; r < 4 && r < static_cast<int>(tournamentTeamContainer.size()); ++r) {
    host::GameObject* row = tournamentTeamContainer[r].get();
    if (!row) continue;
    if (host::Text* t = childText(*row, 1)) t->setText(GameModeManager::tournamentMatchTitle(r));
    host::Text* name = childText(*row, 2, 1);
    host::Text* skill = childText(*row, 3, 1);
    // Later opponents stay hidden: at stage 1, rows 0 and 1 show name and skill, rows 2 and 3 show
    // dashes and keep their cover.
    if (r > stage) {
      if (name) name->setText("---");
      if (skill) skill->setText("---");
      continue;
    }
    if (host::Transform* cover = row->transform().GetChild(4)) host::Destroy(&cover->gameObject());
    // A list shorter than the stage gives an empty name instead of a read past its end.
    if (name) name->setText(r < static_cast<int>(opponents.size()) ? opponents[r] : std::string());
    if (skill) skill->setText(GameModeManager::tournamentTeamsSkillLevelPercentage(r));
  }
  // The stage is checked against the number of rows before it is used as an index. The arrow goes
  // 0.28 units to the left of that row's anchor, in world coordinates.
  if (arrowPointingCurrentMatch && stage >= 0 && stage < static_cast<int>(tournamentTeamContainer.size()))
    if (host::GameObject* row = tournamentTeamContainer[stage].get())
      if (host::Transform* anchor = row->transform().GetChild(0))
        arrowPointingCurrentMatch->transform().setPosition(anchor->position() - host::Vector3{0.28f, 0, 0});
}

// The event is static and outlives the screen; without this a later confirmation would call a
// destroyed object.
void TorunamentLevelsMenuManager::OnDestroy() {
  Log::Debug("Removed From Listener");
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                              &TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked);
}

void TorunamentLevelsMenuManager::nextButtonClicked() {
  ControllerScript::team2 = GameModeManager::tournamentMatchNumber;
  screens::openPath("Menus/VersusMenu");
  screens::close(*this);
}

// Nothing is reset yet. The tournament ends when the dialog is confirmed and
// AlertDialogConfirmButtonClicked calls QuitTournament.
void TorunamentLevelsMenuManager::backButtonClicked() {
  subscribeAlert(this, &TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked);
  screens::showAlert(kQuitQuestion, true, false);
}

void TorunamentLevelsMenuManager::AlertDialogConfirmButtonClicked() {
  Log::Debug("onclick Event recieved in button listener");
  QuitTournament();
}

void TorunamentLevelsMenuManager::QuitTournament() {
  GameModeManager::tournamentQuitAndResetStaticVariables();
  screens::openPath("Menus/TeamSelectMenu");
  screens::close(*this);
}

// ---------------- tournament match end ----------------

TournamentMatchEndMenuManager::TournamentMatchEndMenuManager() {
  exposeMethod("restartButtonClicked", [this] { restartButtonClicked(); });
  exposeMethod("nextMatchButtonClicked", [this] { nextMatchButtonClicked(); });
  exposeMethod("QuitMatchButtonClicked", [this] { QuitMatchButtonClicked(); });
  exposeMethod("QuitTournament", [this] { QuitTournament(); });
  exposeMethod("dispayStoreItemDialog", [this] { dispayStoreItemDialog(); });
}

void TournamentMatchEndMenuManager::Start() {
  const int stage = GameModeManager::tournamentMatchNumber;
  const int total = GameModeManager::tournamentTotalMatches;
  setText(menuTitleLabel, GameModeManager::tournamentMatchTitle(stage));
  Log::Debug(str(stage, " ", total));
  // No next match after the last stage or a match not won. Stages count from 0, so with a total of
  // 4 the last one is stage 3. isPlayerWonMatch has to be set before Start runs, or the button
  // goes.
  if ((stage + 1 == total || !isPlayerWonMatch) && nextMatchButton) host::Destroy(nextMatchButton.get());
  setText(team1Label, ControllerScript::team1Name);
  setText(team2Label, ControllerScript::getTeamNameInt(ControllerScript::team2));
  setText(goalsLabel, str(GameStatsScript::ownTeamGoals, " - ", GameStatsScript::otherTeamGoals));
}

void TournamentMatchEndMenuManager::OnDestroy() {
  Log::Debug("Removed From Listener");
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(
      this, &TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked);
}

void TournamentMatchEndMenuManager::restartButtonClicked() {
  // The time scale is global, so it is put back to 1 before loading; otherwise the new scene could
  // begin paused or slowed.
  host::Time::setTimeScale(1);
  ControllerScript::LoadGamePlayScene();
}

void TournamentMatchEndMenuManager::nextMatchButtonClicked() {
  host::Time::setTimeScale(1);
  MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
  ControllerScript::LoadMainMenuScene();
}

void TournamentMatchEndMenuManager::QuitMatchButtonClicked() {
  host::Time::setTimeScale(1);
  if (GameConstants::suddenDeathMatchNumber + 1 == GameConstants::suddenDeathTotalMatches) {
    QuitTournament();
    return;
  }
  subscribeAlert(this, &TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked);
  screens::showAlert(kQuitQuestion, true);
}

void TournamentMatchEndMenuManager::AlertDialogConfirmButtonClicked() {
  Log::Debug("onclick Event recieved in button listener");
  QuitTournament();
}

// Used after a confirmation as well as directly. The menu state and the reset come before the
// load, so the main menu scene starts from the cleared values.
void TournamentMatchEndMenuManager::QuitTournament() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  GameModeManager::tournamentQuitAndResetStaticVariables();
  ControllerScript::LoadMainMenuScene();
}

// ---------------- tournament object ----------------

host::Ref<TorunametManagerScript> TorunametManagerScript::mInstance;

void TorunametManagerScript::ResetStatics() { mInstance = nullptr; }

// Does not create the object: the result is null until a tournament's Awake has run, and callers
// have to check it.
TorunametManagerScript* TorunametManagerScript::instance() {
  if (!mInstance) Log::Debug("Instance is null");
  return mInstance.get();
}

// Keeps one object for the whole tournament. Outside a tournament, or when an instance exists
// already, the new object destroys itself and returns before touching mInstance, so the survivor
// keeps its list of drawn teams.
void TorunametManagerScript::Awake() {
  if (!ControllerScript::isTorunament) {
    host::Destroy(&gameObject());
    return;
  }
  if (mInstance) {
    Log::Debug("DESTROY");
    host::Destroy(&gameObject());
    return;
  }
  mInstance = this;
  arrayOfTeams.clear();
  Log::Debug("Tournament object created");
  host::DontDestroyOnLoad(gameObject());
  selectRandomTeamsForTournament();
}

// Collects the positions of the first nine top teams that are neither the player's nor drawn
// before, then picks one of them. The top list must hold at least nine entries. Once no team is
// left it returns and team2 keeps its last value.
void TorunametManagerScript::selectRandomTeamsForTournament() {
  // Drawn among the teams still allowed, so the draw always ends.
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  std::vector<int> allowed;
  for (int i = 0; i < 9; ++i)
    if (top[i] != ControllerScript::team1Name &&
        std::find(arrayOfTeams.begin(), arrayOfTeams.end(), top[i]) == arrayOfTeams.end())
      allowed.push_back(i);
  if (allowed.empty()) return;
  // The random number indexes allowed, and the entry found there is the position in the top list.
  // With allowed holding 0, 2 and 3, a draw of 1 gives team 2. The upper bound is exclusive, so
  // size() is never drawn.
  const int pos = allowed[host::Random::Range(0, static_cast<int>(allowed.size()))];
  arrayOfTeams.push_back(top[pos]);
  ControllerScript::team2 = pos;
  Log::Debug(str(ControllerScript::team1, " VS ", pos));
}

// ---------------- sudden-death ladder ----------------

std::string UiSuddenDeathTournamentScript::shortName(const std::string& name) {
  return host::toUpperText(name.substr(0, std::min<size_t>(3, name.size())));
}

UiSuddenDeathTournamentScript::UiSuddenDeathTournamentScript() {
  exposeMethod("nextButtonClicked", [this] { nextButtonClicked(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  exposeMethod("restartSuddenDeathTournament", [this] { restartSuddenDeathTournament(); });
}

// Rebuilds the whole screen from the stored match number n, which counts from 1 and reaches total
// + 1 once the last match is won. The labels must be filled before the opponent is chosen, because
// that step reads one of them back.
void UiSuddenDeathTournamentScript::Start() {
  MenuManager::state = MenuManager::MenuState::SUDDEN_DEATH_MENU;
  GameConstants::LoadSuddenDeathTournament();
  const int n = GameConstants::suddenDeathMatchNumber;
  const int total = GameConstants::suddenDeathTotalMatches;

  // The covers of the matches reached (all eight once the ladder is done).
  const int open = std::clamp(n <= total ? n : n - 1, 0, kFlags);
  for (int k = 0; k < open; ++k)
    if (locked[k]) locked[k]->SetActive(false);
  // Colours the current opponent's highlight yellow. A finished ladder has no current slot and is
  // skipped. The index relies on the total not exceeding kFlags.
  if (n >= 1 && n <= total)
    if (host::Image* flag = flags[n - 1].get())
      if (host::Transform* highlight = flag->transform().GetChild(0))
        if (auto* image = highlight->gameObject().GetComponent<host::Image>())
          image->setColor({1, 235.f / 255.f, 4.f / 255.f, 1});

  GameConstants::selectedContinent = "League";
  const std::string& me = ControllerScript::team1Name;
  for (int k = 0; k < kFlags; ++k) {
    // Slots run from team 8 down to team 1. The player's own team cannot be an opponent, so team 9
    // takes its slot: a player with team 6 sees team 9 in slot 2.
    std::string name = ControllerScript::getTeamNameInt(8 - k);
    if (name == me) name = ControllerScript::getTeamNameInt(9);
    showFlag(flags[k].get(), name);
    setText(playerNames[k], shortName(name));
  }

  if (n >= 1 && n <= total) {
    const bool spare = playerNames[n - 1] &&
                       playerNames[n - 1]->text() == shortName(ControllerScript::getTeamNameInt(9));
    // Finds the list position behind slot n - 1, where the loop above put team 8 - (n - 1). With a
    // total of 8 that equals total - n + 1: n = 3 gives team 6. If the slot's label shows the
    // spare team, 9 is taken instead. The formula matches the slots just while the total is 8, so
    // change both together.
    ControllerScript::team2 = spare ? 9 : total - n + 1;
  } else if (n > total) {
    // All eight beaten: the ladder is over.
    ControllerScript::team2 = 0;
  }

  // The default of 1 makes a ladder without a stored result count as unbeaten, so a new player is
  // not told of a knock-out.
  GameConstants::isSuddenMatchWinner = host::Prefs::GetInt(keys::isSuddenMatchWinner, 1);
  const bool unbeaten = GameConstants::isSuddenMatchWinner == 1;
  if (ControllerScript::team2 == 0 && unbeaten) setText(message, kAllKnockedOut);
  else if (ControllerScript::team2 >= 1 && unbeaten) setText(message, kGoOn);
  else setText(message, kKnockedOut);
  // The match number is one ahead of the teams beaten: at match 3 two are out, and at 9 all eight.
  setText(totalKOTeamsLabel, std::to_string(n - 1));

  // A failing analytics call is logged and goes no further, as the screen is already complete.
  try {
    host::Analytics::current().CustomEvent("LeagueMatch", {{"level", n}});
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void UiSuddenDeathTournamentScript::OnDestroy() {
  // Takes off restartSuddenDeathTournament, since that is the handler nextButtonClicked registers
  // on this screen.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(
      this, &UiSuddenDeathTournamentScript::restartSuddenDeathTournament);
}

// Goes on to the versus screen while an opponent is left and no match has been lost. Otherwise the
// ladder is over, and the same button offers a reset, worded for a finished or a lost ladder.
void UiSuddenDeathTournamentScript::nextButtonClicked() {
  const bool unbeaten = GameConstants::isSuddenMatchWinner == 1;
  if (ControllerScript::team2 > 0 && unbeaten) {
    screens::open("versusMenu");
    screens::close(*this);
    return;
  }
  subscribeAlert(this, &UiSuddenDeathTournamentScript::restartSuddenDeathTournament);
  screens::showAlert(ControllerScript::team2 == 0 && unbeaten
                           ? "Reset the tournament? all changes will be lost."
                           : "You lost the tournament. Do you want to reset current tournament?",
                       true, false);
}

void UiSuddenDeathTournamentScript::backButtonClicked() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  screens::open("mainMenu");
  screens::close(*this);
}

void UiSuddenDeathTournamentScript::AlertDialogConfirmButtonClicked() { restartSuddenDeathTournament(); }

// Clears the ladder before loading the main menu, so the progress is gone by the time the scene
// starts. It also takes itself off the shared event, where it would answer the confirmations of
// other dialogs.
void UiSuddenDeathTournamentScript::restartSuddenDeathTournament() {
  Log::Debug("onclick Event recieved in button listener");
  GameConstants::SuddenDeathQuitAndResetStaticVariables();
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  ControllerScript::LoadMainMenuScene();
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(
      this, &UiSuddenDeathTournamentScript::restartSuddenDeathTournament);
}

// ---------------- sudden-death summary ----------------

TournamentPostMatchSummary::TournamentPostMatchSummary() {
  exposeMethod("nextMatchButtonClicked", [this] { nextMatchButtonClicked(); });
  exposeMethod("QuitMatchButtonClicked", [this] { QuitMatchButtonClicked(); });
  exposeMethod("restartButtonClicked", [this] { restartButtonClicked(); });
}

// Shows the result and, for a win, pays the prize at once, without waiting for a button. The match
// number and winner flag stay untouched until nextMatchButtonClicked, which is why a restart from
// here replays the same ladder match.
void TournamentPostMatchSummary::Start() {
  const std::string me = GameConstants::loadMySelectedTeam();
  showFlag(team1flag.get(), me);
  showFlag(team2flag.get(), ControllerScript::team2Name);
  setText(team1Name, UiSuddenDeathTournamentScript::shortName(me));
  setText(team2Name, UiSuddenDeathTournamentScript::shortName(ControllerScript::getTeamNameInt(ControllerScript::team2)));
  setText(goalLabel, str(GameStatsScript::ownTeamGoals, " - ", GameStatsScript::otherTeamGoals));
  isRestartButtonClicked = false;

  const int prize = GameConstants::coinsToWinSuddenDeathMatch;
  switch (GameConstants::winner) {
    case Winner::PLAYER:
      setActive(nextMatchButton, true);
      GameConstants::recordAMatchWon();
      // The label counts up to the prize.
      if (coinLabel) coinLabel->gameObject().AddComponent<CountingLabelScript>().endingValue = prize;
      setText(coinLabel, std::to_string(prize));
      setText(bonusLabel, "reward");
      // The prize belongs to the ladder step next stores: paid and noted before it.
      StepCoins::change(StepCoins::Competition::SuddenDeath, GameConstants::suddenDeathMatchNumber + 1, prize,
                        "sudden death win");
      break;
    case Winner::AI:
      setActive(nextMatchButton, false);
      setText(coinLabel, "0");
      setText(bonusLabel, "match loss");
      break;
    case Winner::DRAW:
      setText(bonusLabel, "match draw");
      break;
  }
  // After the last match is won, the main menu and restart buttons go, which leaves the next
  // button to store the finished ladder.
  if (GameConstants::suddenDeathMatchNumber == GameConstants::suddenDeathTotalMatches &&
      GameConstants::winner == Winner::PLAYER) {
    Log::Debug("//////////////-condition true");
    if (mainmenuButton) host::Destroy(mainmenuButton.get());
    if (restartButton) host::Destroy(restartButton.get());
  }
  // Reset last, since the goals label above is built from these counters.
  GameStatsScript::resetStatsData();
}

void TournamentPostMatchSummary::OnDestroy() {
  Log::Debug("Removed From Listener");
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                              &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
}

// Turns the result into ladder progress. A win raises the match number; a loss or a draw leaves it
// and clears the winner flag, which the ladder screen shows as being knocked out.
void TournamentPostMatchSummary::nextMatchButtonClicked() {
  host::Time::setTimeScale(1);
  MenuManager::state = MenuManager::MenuState::SUDDEN_DEATH_MENU;
  // Indexed by the numeric value of Winner, so the names have to follow the order of that enum.
  static constexpr const char* names[] = {"PLAYER", "AI", "DRAW"};
  Log::Debug(str(" winner ", names[static_cast<int>(GameConstants::winner)], " ", "PLAYER"));
  // A reference, so the new number is already in GameConstants when saveSuddenDeathTournament is
  // called.
  int& n = GameConstants::suddenDeathMatchNumber;
  // The ladder's step and its winner flag: one save.
  host::Prefs::Transaction step;
  if (GameConstants::winner == Winner::PLAYER) {
    GameConstants::isSuddenMatchWinner = 1;
    // Stops at one past the last match, the value the ladder screen takes as finished: with a
    // total of 8, 8 becomes 9 and 9 stays 9.
    n = std::min(n + 1, GameConstants::suddenDeathTotalMatches + 1);
    host::Prefs::SetInt(keys::isSuddenMatchWinner, 1);
  } else {
    GameConstants::isSuddenMatchWinner = 0;
    host::Prefs::SetInt(keys::isSuddenMatchWinner, 0);
  }
  GameConstants::saveSuddenDeathTournament();
  host::Prefs::Save();
  ControllerScript::LoadMainMenuScene();
  screens::close(*this);
}

// Leaving stores the result exactly as going on does, so a win still advances the ladder and a
// loss still ends it.
void TournamentPostMatchSummary::QuitMatchButtonClicked() {
  host::Time::setTimeScale(1);
  nextMatchButtonClicked();
}

// Nothing is paid yet. The flag, the handler and the price text are set before the dialog opens,
// and the coins are taken on confirmation.
void TournamentPostMatchSummary::restartButtonClicked() {
  isRestartButtonClicked = true;
  subscribeAlert(this, &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
  AlertDialogManager::coinText = std::to_string(GameConstants::coinsToRestartSuddenDeathMatch);
  screens::showAlert(kRestartQuestion, true, true);
}

// Pays for a replay when the balance covers the cost, an equal balance included, and otherwise
// opens the dialog for missing coins. It unsubscribes first, so one press of restart leads to at
// most one payment; another try has to go through restartButtonClicked again.
void TournamentPostMatchSummary::AlertDialogConfirmButtonClicked() {
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                              &TournamentPostMatchSummary::AlertDialogConfirmButtonClicked);
  const int cost = GameConstants::coinsToRestartSuddenDeathMatch;
  const int balance = GameConstants::getCoins();
  if (balance >= cost) {
    Log::Debug("onclick Event recieved in button listener");
    CoinLedger::pay(cost, "sudden death restart");
    Log::Debug(str("2: ", GameConstants::getCoins()));
    if (isRestartButtonClicked) restartMatchForCoins();
    return;
  }
  // The shortfall, positive on this path because the balance is below the cost: a cost of 100 and
  // a balance of 30 would give 70.
  GameConstants::neededCoins = cost - balance;
  auto& insufficient = InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked;
  // This dialog has its own confirm event, separate from the one of the alert dialog, so it needs
  // a registration of its own. Texts and flags are set before the dialog is opened.
  insufficient.remove(this, &TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked);
  insufficient.add(this, &TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked);
  InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
  AlertDialogManager::enableCloseButton = true;
  screens::openPath("SubMenus/InsufficientAmoutDialog");
}

void TournamentPostMatchSummary::restartMatchForCoins() { ControllerScript::LoadGamePlayScene(); }

// Confirming just takes the handler off again; the match is not restarted and no coins change
// here.
void TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked() {
  Log::Debug("Event Count: ");
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &TournamentPostMatchSummary::insufficientDialogConfirmButtonClicked);
}
