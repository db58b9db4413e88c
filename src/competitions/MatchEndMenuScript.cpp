/*
 * Presents a finished match and offers the ways out of it. Enabling the screen fills in the score,
 * works out three bar targets, records goals and passes, handles the challenge map and labels the
 * result, after which the match statistics are cleared. Update then grows the bars towards their
 * targets frame by frame. Resume, quit and restart share the leaving_ flag, so only the first of
 * them takes effect. The mode, the winner and the statistics are read from static state that must
 * still describe the match just played.
 */
#include "competitions/MatchEndMenuScript.h"

#include <string>

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "match/CoreLevels.h"
#include "modes/PaneltyPlayerScript.h"
#include "modes/PenaltyLevel.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/CollectCoinsLstener.h"
#include "services/UICountingLabel.h"
#include "shell/AlertDialogManager.h"
#include "shell/ChallengeLadder.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/MatchScoreCard.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/StoredIndex.h"

using Mode = GameModeManager::GameMode;
using Winner = GameConstants::Winner;

namespace {
// Added to the step on each Update call, not per second, so how fast the bars fill depends on the
// frame rate.
constexpr float kBarGrowth = 0.0005f;
constexpr int kLastLadderOpponent = 9;

void levelEnded() {
  if (AnalyticsManager::HasInstance()) AnalyticsManager::Instance()->LevelStatus(0, 0);
}

// Does nothing without a CoreLevels instance or when team2 is above 9. The mode is not checked, so
// the exits can call this after any match.
void resetChallengeLevel(bool forRestart) {
  CoreLevels* level = CoreLevels::instance.get();
  if (!level || ControllerScript::team2 > kLastLadderOpponent) return;
  if (forRestart) level->resetValuesForREstartingMatch();
  else level->resetValues();
}

// These counters are static and survive a scene change, so they would otherwise carry over into
// the next shoot-out.
void clearShootOutGoals() {
  PaneltyPlayerScript::ownGoal = 0;
  PaneltyPlayerScript::OpponentGoal = 0;
}
}  // namespace

MatchEndMenuScript::MatchEndMenuScript() {
  exposeMethod("ResumeButtonClicked", [this] { ResumeButtonClicked(); });
  exposeMethod("EndMatchButtonClicked", [this] { EndMatchButtonClicked(); });
  exposeMethod("QuitMatch", [this] { QuitMatch(); });
  exposeMethod("RestartButtonClicked", [this] { RestartButtonClicked(); });
  exposeMethod("MoreGamesButtonCLicked", [this] { MoreGamesButtonCLicked(); });
  exposeMethod("CollectCoins", [this] { CollectCoins(); });
  exposeMethod("AlertDialogConfirmButtonClicked", [this] { AlertDialogConfirmButtonClicked(); });
}

// InitMatchDetails also counts the match in the stored totals, so the screen should be enabled
// once per match.
void MatchEndMenuScript::OnEnable() {
  scorecard::setText(GameTime, GameConstants::cur_GameTime);
  InitMatchDetails();
}

// The flag suppresses the interstitial in InitMatchDetails; clearing it here limits that to one
// showing of the screen.
void MatchEndMenuScript::OnDisable() { GameConstants::isSimulateAdWatched = false; }

void MatchEndMenuScript::OnDestroy() {
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &MatchEndMenuScript::AlertDialogConfirmButtonClicked);
}

// Possession is derived from the goal difference alone: a lead of 4 gives 0.6, while a draw or a
// defeat gives 0.3. The 1 added to the pass total prevents division by zero, so 30 passes against
// 19 give 30/50 = 0.6. Attack is the player's share of the goals: 3-1 gives 0.75.
MatchEndMenuScript::Bars MatchEndMenuScript::barsFor(int ownGoals, int otherGoals, int ownPasses, int otherPasses) {
  const int d = ownGoals - otherGoals;
  Bars b{};
  b.possession = d >= 10 ? 1.0f : d >= 6 ? 0.9f : d >= 3 ? 0.6f : d >= 1 ? 0.55f : 0.3f;
  b.passing = static_cast<float>(ownPasses) / static_cast<float>(ownPasses + otherPasses + 1);
  // A goalless match has no attack to show.
  const int goals = ownGoals + otherGoals;
  b.attack = goals > 0 ? static_cast<float>(ownGoals) / static_cast<float>(goals) : 0.0f;
  return b;
}

void MatchEndMenuScript::InitMatchDetails() {
  const Mode mode = GameModeManager::mode;
  if (!CollectCoinsLstener::isWatchedAd)
    if (AdController* ads = AdController::instance.get(); ads && !GameConstants::isSimulateAdWatched)
      ads->ShowAd(AdController::AdType::INTERSTITIAL);
  host::Log::Debug("match end summery");
  // Cleared after the test above, so a watched ad spares the player one interstitial only.
  CollectCoinsLstener::isWatchedAd = false;

  // The bars start empty because Update only raises them; a slider already above its target would
  // stay there.
  for (const auto& bar : {poss, pass, attack})
    if (bar) bar->setValue(0);
  scorecard::setText(levelUnlockedLabel, "");
  scorecard::Card card{team1flag, team2flag, team1Name, team2Name, ownGoalLabel, oponentGoalLabel, {}};
  scorecard::show(card, GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);

  // The bars and the recorded total use the Temp goal counters, while the score card above shows
  // the other pair.
  const Bars b = barsFor(GameStatsScript::ownTempTeamGoals, GameStatsScript::otherTempTeamGoals,
                         GameStatsScript::ownTeamPasses, GameStatsScript::otherTeamPasses);
  possValue = b.possession;
  passValue = b.passing;
  attackValue = b.attack;

  GameConstants::recordTotalGoals(GameStatsScript::ownTempTeamGoals);
  GameConstants::recordTotalPasses(GameStatsScript::ownTeamPasses);

  if (mode == Mode::WORLDMAP &&
      GameConstants::GetCurrentChallengeToPlay() < GameConstants::GetChallengeTotalLevelUnlocked())
    advanceChallengeMap();

  // Comes after the map step because a failed challenge overwrites levelUnlockedLabel, and before
  // matchWin is cleared below because it reads that flag.
  showResult();

  if (mode == Mode::DAILY_CHALLENGE)
    GameConstants::setTotalPlayedChallenges(GameConstants::getTotalPlayedChallenges() + 1);
  if (mode == Mode::QUICK_MATCH) InstantiateMenuManager::ModeAnalytics("QuickMatches", "Ended");
  else if (mode == Mode::PENALTY) InstantiateMenuManager::ModeAnalytics("Penalties", "Ended");

  // Challenges are judged by matchWin, the other modes by winner. The flag is cleared once shown
  // so that it cannot count for the next challenge.
  if (mode == Mode::WORLDMAP) {
    scorecard::setText(winBonusLabel, GameConstants::matchWin ? "COMPLETE" : "FAILED");
    scorecard::setText(coin, GameConstants::matchWin ? std::to_string(GameConstants::CoinsEarnQuickMatchWin) : "0");
    GameConstants::matchWin = false;
  } else {
    const Winner w = GameConstants::winner;
    scorecard::setText(winBonusLabel, w == Winner::PLAYER ? "WINNER" : w == Winner::AI ? "LOSS" : "DRAW");
  }
  if (winBonusLabel) GameConstants::updateTextLocalization(*winBonusLabel);

  if (restartButton) restartButton->SetActive(restartTarget() != Restart::None);
  // Must stay last: the score, the bars and the totals above all read these statistics.
  GameStatsScript::resetStatsData();
}

// When the selected country number equals the continent's team count, it is the last one, and the
// next continent opens along with its first country. Otherwise the next number opens: country 2 of
// Africa unlocks "Africa_3". Europe has nothing after it, so its keys are null and are skipped.
void MatchEndMenuScript::advanceChallengeMap() {
  struct Row {
    const char* continent;
    size_t teams;
    const char* unlocks[2];
    const char* label;
  };
  const Row rows[] = {
      {"America", ControllerScript::AmericanTeams.size(), {"Africa", "Africa_1"}, "African teams unlocked"},
      {"Africa", ControllerScript::AfricanTeams.size(), {"Oceania", "Oceania_1"}, "Oceanic teams unlocked"},
      {"Oceania", ControllerScript::OceanicTeams.size(), {"Asia", "Asia_1"}, "Asian teams unlocked"},
      {"Asia", ControllerScript::AsianTeams.size(), {"Europe", "Europe_1"}, "Europian teams unlocked"},
      {"Europe", ControllerScript::EuropianTeams.size(), {nullptr, nullptr}, "All levels unlocked"},
  };
  const std::string& continent = GameConstants::selectedContinent;
  const int country = GameConstants::selectedCountry;
  const Row* hit = nullptr;
  for (const Row& r : rows)
    if (continent == r.continent && country == static_cast<int>(r.teams)) {
      hit = &r;
      break;
    }
  if (hit) {
    for (const char* key : hit->unlocks)
      if (key) GameConstants::unlockItem(key);
    scorecard::setText(levelUnlockedLabel, hit->label);
  } else {
    GameConstants::unlockItem(continent + "_" + std::to_string(country + 1));
    scorecard::setText(levelUnlockedLabel, "level unlocked");
  }
  levelEnded();
}

// The branches are tried in order. A player's win in a mode other than quick match or the map fits
// none of them and leaves the labels as they were.
void MatchEndMenuScript::showResult() {
  const Mode mode = GameModeManager::mode;
  const Winner w = GameConstants::winner;
  const bool map = mode == Mode::WORLDMAP;
  auto hideEarnCoins = [this] {
    if (EarnCoins) EarnCoins->SetActive(false);
  };
  if (w == Winner::PLAYER && (mode == Mode::QUICK_MATCH || map)) {
    if (map && GameConstants::matchWin)
      GameConstants::SetChallengeRequestedLevel(GameConstants::GetCurrentChallengeToPlay() + 2);
    host::Log::Debug("here it is match win");
    hideEarnCoins();
    GameConstants::recordAMatchWon();
    if (coinLabel)
      coinLabel->gameObject().AddComponent<UICountingLabel>().endingValue = GameConstants::CoinsEarnQuickMatchWin;
    scorecard::setText(coin, std::to_string(GameConstants::CoinsEarnQuickMatchWin));
    scorecard::setText(coins2xText, "2x");
  } else if ((w == Winner::AI && !map) || (map && !GameConstants::matchWin)) {
    scorecard::setText(coinLabel, "0");
    if (map && GameConstants::GetCurrentChallengeToPlay() < GameConstants::GetChallengeTotalLevelUnlocked()) {
      scorecard::setText(levelUnlockedLabel, "challenge failed");
      levelEnded();
    }
    scorecard::setText(coins2xText, " 0 ");
    hideEarnCoins();
  } else if (w == Winner::DRAW) {
    scorecard::setText(coins2xText, " 40 ");
  }
}

// The step itself grows, so the bars speed up. From a factor of 0, a target of 0.9 is passed on
// the 60th call: 0.0005 x (1 + 2 + ... + 60) = 0.915. The last step can overshoot, as it does
// here.
void MatchEndMenuScript::Update() {
  factor += kBarGrowth;
  const std::pair<const host::Ref<host::Slider>*, float> bars[] = {{&poss, possValue}, {&pass, passValue},
                                                                    {&attack, attackValue}};
  for (const auto& [bar, target] : bars)
    if (*bar && (*bar)->value() < target) (*bar)->setValue((*bar)->value() + factor);
}

// Both ways out store the bars as they are meant, unrounded.
void MatchEndMenuScript::storeBars() const {
  // Uses the targets and not the slider positions, so leaving midway through the animation, or
  // after an overshoot, stores the same figures.
  GameConstants::setPossession(possValue);
  GameConstants::setPassing(passValue);
  GameConstants::setAttackSlider(attackValue);
  GameConstants::setPossessionPercentage(possValue);
  GameConstants::setPassingPercentage(passValue);
  GameConstants::setAttackingPercentage(attackValue);
}

// Stores the bars as well as leaving, and returns a challenge player to the training menu instead
// of the welcome menu.
void MatchEndMenuScript::ResumeButtonClicked() {
  if (leaving_) return;
  leaving_ = true;
  resetChallengeLevel(false);
  MenuManager::state =
      GameModeManager::mode == Mode::WORLDMAP ? MenuManager::MenuState::TRAINING_MENU : MenuManager::MenuState::WELCOME;
  clearShootOutGoals();
  storeBars();
  ControllerScript::LoadMainMenuScene();
}

void MatchEndMenuScript::EndMatchButtonClicked() {
  // Tests leaving_ but must not set it, because QuitMatch would then return at once and the screen
  // would stay.
  if (leaving_) return;
  GameConstants::cur_GameTime.clear();
  storeBars();
  QuitMatch();
}

// Called directly, this leaves without storing the bars; EndMatchButtonClicked stores them first.
// The lines after screens::close use no member of this object, so they do not depend on it still
// existing.
void MatchEndMenuScript::QuitMatch() {
  if (leaving_) return;
  leaving_ = true;
  GameConstants::cur_GameTime.clear();
  clearShootOutGoals();
  MenuManager::state = MenuManager::MenuState::WELCOME;
  screens::close(*this);
  ControllerScript::LoadMainMenuScene();
  resetChallengeLevel(false);
}

// Decides both whether the restart button is visible and which scene it loads, so the two cannot
// disagree. Modes not listed, the league among them, give None.
MatchEndMenuScript::Restart MatchEndMenuScript::restartTarget() {
  switch (GameModeManager::mode) {
    case Mode::WORLDMAP: {
      const auto& levels = ChallengeLadder::levels();
      // Checked before pick, since an empty ladder has no valid index to return.
      if (levels.empty()) return Restart::None;
      const int i = StoredIndex::pick(GameConstants::GetCurrentChallengeToPlay(), levels.size(), "challenge level");
      if (levels[i]->cur_MayhemType == MayhemLevel::MayhemType::Match) return Restart::Match;
      return PenaltyLevel::playsFreeKick(levels[i].get()) ? Restart::FreeKick : Restart::Penalty;
    }
    case Mode::QUICK_MATCH:
    case Mode::WORLDCUP: return Restart::Match;
    case Mode::PENALTY: return Restart::Penalty;
    default: return Restart::None;
  }
}

void MatchEndMenuScript::RestartButtonClicked() {
  const Restart target = restartTarget();
  // Nothing to play again: the screen stays rather than leave an empty match behind.
  if (leaving_ || target == Restart::None) return;
  leaving_ = true;
  GameConstants::cur_GameTime.clear();
  clearShootOutGoals();
  screens::close(*this);
  // The target was worked out before the screen closed and is held in a local. None has already
  // returned above, so default stands for the penalty scene.
  switch (target) {
    case Restart::Match: ControllerScript::LoadGamePlayScene(); break;
    case Restart::FreeKick: ControllerScript::LoadFreeKickScene(); break;
    default: ControllerScript::LoadPenaltyScene(); break;
  }
  resetChallengeLevel(true);
}

// Does not leave the screen, so leaving_ is neither tested nor set and the other buttons keep
// working.
void MatchEndMenuScript::MoreGamesButtonCLicked() {
  GameConstants::cur_GameTime.clear();
  screens::applyAdPlacement(AdConstants::States::OnMoreGames);
}

void MatchEndMenuScript::CollectCoins() {
  if (EarnCoins) EarnCoins->SetActive(false);
}
