/*
 * Closes a finished world-cup match. Start settles the coins of a loss, fills the labels and moves
 * the cup on by one step, and GivePoints enters a matchday's results into the shared list
 * GameConstants::wcPlayingTeams. That list holds four records per group with the player's group
 * first, so results are placed by position or by team name. Start notes in advanced_ and
 * beforeResults_ what it changed, and a paid restart undoes exactly that. The buttons restart,
 * leave or ask for a reward video, partly through handlers on shared static events that have to be
 * removed again.
 */
#include "competitions/wcEndMatchSummary.h"

#include <algorithm>

#include "flow/MenuManager.h"
#include "match/CoreLevels.h"
#include "modes/PaneltyPlayerScript.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/StepCoins.h"

using Winner = GameConstants::Winner;

// Static, so it outlives the screen: OnRewardeComplete sets it and leaveWithAd uses it up.
bool wcEndMatchSummary::iswatch = false;

void wcEndMatchSummary::ResetStatics() { iswatch = false; }

namespace {

// Labels are optional: a reference that is not set is skipped, so callers need no check of their
// own.
void setText(const host::Ref<host::Text>& t, std::string s) {
  if (t) t->setText(std::move(s));
}
// The challenge goal count and the shoot-out tallies start over.
void clearMatchTallies() {
  // There may be no CoreLevels object here, while the shoot-out tallies are static and can be
  // cleared regardless.
  if (CoreLevels* level = CoreLevels::instance.get()) level->goals = 0;
  PaneltyPlayerScript::ownGoal = PaneltyPlayerScript::OpponentGoal = 0;
}
void setActive(const host::Ref<host::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
// The team name is also the resource name, so it has to match an entry under Flags exactly.
void showFlag(const host::Ref<host::Image>& image, const std::string& team) {
  if (image) image->setSprite(host::Resources::Load<host::Sprite>("Flags/" + team));
}

// A table result: 2 a win, 1 a draw, 0 a loss; the result is also the points.
void enterResult(tournamentTeam& r, int result) {
  if (result == 2) ++r.win;
  else if (result == 1) ++r.draw;
  else ++r.lose;
  r.pointss += result;
}

}  // namespace

wcEndMatchSummary::wcEndMatchSummary() {
  // Each handler is registered under a string; after renaming a method, the string and whatever
  // calls it by that string must still agree.
  exposeMethod("restartButtonClicked", [this] { restartButtonClicked(); });
  exposeMethod("nextMatchButtonClicked", [this] { nextMatchButtonClicked(); });
  exposeMethod("QuitMatchButtonClicked", [this] { QuitMatchButtonClicked(); });
  exposeMethod("QuitTournament", [this] { QuitTournament(); });
  exposeMethod("AlertDialogCancelButtonClicked", [this] { AlertDialogCancelButtonClicked(); });
  exposeMethod("CollectCoins", [this] { CollectCoins(); });
  exposeMethod("ShowRewardVideo", [this] { ShowRewardVideo(); });
  exposeMethod("AlertDialogDeductCoinsConfirmButonClicked", [this] { AlertDialogDeductCoinsConfirmButonClicked(); });
  exposeMethod("AlertDialogDeductCoinsCancelButtonClicked", [this] { AlertDialogDeductCoinsCancelButtonClicked(); });
  exposeMethod("dispayStoreItemDialog", [this] { dispayStoreItemDialog(); });
}

const std::array<int, 4>& wcEndMatchSummary::matchdayResults(int matchday, int r) {
  static const std::array<int, 4> table[3][2] = {
      {{1, 0, 2, 1}, {0, 2, 0, 2}},
      {{2, 0, 0, 2}, {2, 0, 2, 0}},
      {{1, 1, 0, 2}, {2, 0, 2, 0}},
  };
  // Matchdays count from 1, the table from 0. Matchday 1 with r = 0 gives {1, 0, 2, 1}: a draw, a
  // loss, a win and a draw for the four records in list order. Neither index is checked here, so
  // the caller has to keep both in range.
  return table[matchday - 1][r];
}

void wcEndMatchSummary::Start() {
  // A group match enters a matchday, a knock-out match moves the stage on: either way the next step.
  const bool advances =
      GameConstants::wcMatchNumber != 3 || GameModeManager::mode != GameModeManager::GameMode::WORLDCUP;
  // A loss's coins (a win's were paid by the coin panel) belong to that step: paid and noted before it.
  if (GameConstants::winner == Winner::AI)
    StepCoins::change(StepCoins::Competition::WorldCup, GameConstants::wcStep() + (advances ? 1 : 0),
                      GameConstants::coinsEarnWCMatchLose, "world cup match lost");
  // The statistics, the result in the table and the step: the table file, then one store save.
  host::Prefs::Transaction matchday;
  // Shown now, because GivePoints empties cur_GameTime further down.
  if (GameTime) GameTime->setText(GameConstants::cur_GameTime);
  GameConstants::loadMySelectedTeam();
  // The goals have to be taken before resetStatsData runs below.
  GameConstants::recordTotalGoals(GameStatsScript::ownTempTeamGoals);
  setActive(nextMatchButton, true);

  const std::string& me = ControllerScript::team1Name;
  switch (GameConstants::winner) {
    case Winner::PLAYER:
      setText(bonusLabel, "WINNER");
      if (bonusLabel) GameConstants::updateTextLocalization(*bonusLabel);
      // The coin panel before this screen has paid the win: nothing is left to collect.
      setActive(EarnCoins, false);
      setActive(DoubleCoins, true);
      GameConstants::winningTeamName = me;
      break;
    case Winner::AI:
      GameConstants::winningTeamName = ControllerScript::getTeamNameInt(ControllerScript::team2);
      setText(bonusLabel, "LOSS");
      if (bonusLabel) GameConstants::updateTextLocalization(*bonusLabel);
      setText(coins2xTextWC, " 0 ");
      setActive(DoubleCoins, false);
      if (AnalyticsManager::HasInstance()) AnalyticsManager::Instance()->MatchesLoss();
      break;
    case Winner::DRAW:
      GameConstants::winningTeamName = ControllerScript::getTeamNameInt(ControllerScript::team2);
      setText(bonusLabel, "DRAW");
      if (bonusLabel) GameConstants::updateTextLocalization(*bonusLabel);
      setText(coins2xTextWC, " 20 ");
      setActive(EarnCoins, false);
      setActive(DoubleCoins, true);
      break;
  }
  // Has to follow the switch, which sets winningTeamName for each outcome.
  GameConstants::wcSaveWinningTeam();

  switch (GameConstants::winner) {
    case Winner::DRAW:
      setText(coinsEarn, std::to_string(GameConstants::coinsEarnWCMatchDraw));
      break;
    case Winner::AI:
      setText(coinsEarn, std::to_string(GameConstants::coinsEarnWCMatchLose));
      break;
    case Winner::PLAYER:
      // The coin panel before this screen has paid the win.
      GameConstants::recordAMatchWon();
      if (AnalyticsManager::HasInstance()) AnalyticsManager::Instance()->MatchesWon();
      setText(coinsEarn, std::to_string(GameConstants::coinsEarnWCMatchWin));
      coins2x = GameConstants::coinsEarnWCMatchWin * 2;
      setText(coins2xTextWC, std::to_string(coins2x));
      break;
  }

  setText(team1Label, me);
  setText(team2Label, ControllerScript::team2Name);
  showFlag(team1Sprite, me);
  showFlag(team2Sprite, ControllerScript::team2Name);
  setText(ownGoalLabel, std::to_string(GameStatsScript::ownTeamGoals) + " ");
  setText(oponentGoalLabel, std::to_string(GameStatsScript::otherTeamGoals));
  // Shown: the next match counts its own statistics.
  GameStatsScript::resetStatsData();

  // The group phase ends when wcMatchNumber reaches 3; from then on the knock-out stage is raised
  // instead, unless the mode is WORLDCUP. In that last case advanced_ stays Nothing and a restart
  // has nothing to take back.
  if (GameConstants::wcMatchNumber != 3) {
    // Copied before GivePoints touches the records. It covers all groups, so a restart also drops
    // the results drawn for the other teams.
    beforeResults_ = GameConstants::wcPlayingTeams;
    // Raised before GivePoints, which reads the new value as the matchday: the first match takes
    // it from 0 to 1 and so selects the first row of the result table.
    ++GameConstants::wcMatchNumber;
    advanced_ = Advanced::Matchday;
    GivePoints();
  } else if (GameModeManager::mode != GameModeManager::GameMode::WORLDCUP) {
    ++GameConstants::wcknockoutMatch;
    advanced_ = Advanced::KnockOutStage;
    GameConstants::wcSavetournamentStaticVariablesValue();
  }
  // Tested after the stage was raised: a win that brings it to 3 removes the main menu and restart
  // buttons, so this match can't be replayed from here.
  if (GameConstants::wcknockoutMatch == 3 && GameConstants::winner == Winner::PLAYER) {
    if (mainmenuButton) host::Destroy(mainmenuButton.get());
    if (restartButton) host::Destroy(restartButton.get());
  }
  // Both counters are already raised, so the sum numbers the matches through: the third group
  // match reports 3 + 0 = 3, the first knock-out match 3 + 1 = 4.
  InstantiateMenuManager::SoccerCupAnalytics("Ended", GameConstants::wcMatchNumber + GameConstants::wcknockoutMatch);
}

// After a group match GivePoints returns at once here, since Start has already called it. After a
// knock-out match this is its first run, which clears the match state and saves.
void wcEndMatchSummary::OnDisable() {
  AdController::gaveRewardMethod.remove(this, &wcEndMatchSummary::OnRewardeComplete);
  GivePoints();
}

// The events are static and outlive this screen; a handler left behind would be called on a
// destroyed object. The confirm event is also used by other screens, so just this object's
// handlers are taken off.
void wcEndMatchSummary::OnDestroy() {
  auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
  confirm.remove(this, &wcEndMatchSummary::AlertDialogConfirmButtonClicked);
  confirm.remove(this, &wcEndMatchSummary::AlertDialogDeductCoinsConfirmButonClicked);
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &wcEndMatchSummary::insufficientDialogConfirmButtonClicked);
}

// ---------------- results ----------------

void wcEndMatchSummary::GivePoints() {
  // One run per screen: a second one would enter the same matchday twice.
  if (ifAlreadyGiven) return;
  ifAlreadyGiven = true;
  GameConstants::cur_GameTime.clear();
  // Back to normal speed, so that the following scenes don't inherit a changed time scale.
  host::Time::setTimeScale(1);
  clearMatchTallies();
  // Only a summary that opened after a group match enters a matchday.
  if (advanced_ == Advanced::Matchday && GameConstants::wcknockoutMatch == 0) {
    // These three calls together give each record of the cup one result: the player and the
    // opponent, then groups B to D, then the other pair of group A.
    assigntournamentPoints();
    assigntournamentPointsToOtherTeams();
    assigntournamentPointsToMyGroupTeams();
  }
  // Saved last, so that the stored list contains the results just entered.
  GameConstants::wcSavetournamentStaticVariablesValue();
}

void wcEndMatchSummary::assigntournamentPoints() {
  auto& cup = GameConstants::wcPlayingTeams;
  const std::string& me = ControllerScript::team1Name;
  const std::string& opponent = GameConstants::tournamentOppenentTeam;
  // Group A is the first four records of the list; the smaller bound keeps a short list from being
  // read past its end.
  const int n = std::min<int>(4, static_cast<int>(cup.size()));
  for (int i = 0; i < n; ++i) {
    tournamentTeam& r = cup[i];
    const bool mine = r.name == me;
    // Matching goes by name, so the two teams are found wherever they stand in the group. The
    // other two are left to assigntournamentPointsToMyGroupTeams.
    if (!mine && r.name != opponent) continue;
    switch (GameConstants::winner) {
      case Winner::DRAW:
        ++r.draw;
        r.pointss += GameConstants::wcMatchDrawPoints;
        break;
      case Winner::AI:
        // One result seen from both sides: when the AI wins, the player's record takes the loss
        // and the opponent's record takes the win.
        if (mine) ++r.lose, r.pointss += GameConstants::wcMatchLosePoints;
        else ++r.win, r.pointss += GameConstants::wcMatchWinPoints;
        break;
      case Winner::PLAYER:
        if (mine) ++r.win, r.pointss += GameConstants::wcMatchWinPoints;
        else ++r.lose, r.pointss += GameConstants::wcMatchLosePoints;
        break;
    }
  }
}

void wcEndMatchSummary::assigntournamentPointsToOtherTeams() {
  auto& cup = GameConstants::wcPlayingTeams;
  const int matchday = GameConstants::wcMatchNumber;
  for (int g = 0; g < 4; ++g) {
    // Group A draws too; its results come from the player's match and the other pair.
    const int r = host::Random::Range(0, 2);
    // The check comes after the random draw, so group A uses up a number without using its value;
    // moving it up would shift the numbers the later groups get. It also keeps matchdayResults
    // within its three rows.
    if (g == 0 || matchday < 1 || matchday > 3) continue;
    const auto& results = matchdayResults(matchday, r);
    for (int k = 0; k < 4; ++k) {
      // Groups lie one after another in the list: g = 2 and k = 3 give position 11, the last
      // record of group C. This relies on the list keeping its order, which is why the tables sort
      // positions and not records.
      const size_t pos = static_cast<size_t>(4 * g + k);
      if (pos < cup.size()) enterResult(cup[pos], results[k]);
    }
  }
}

void wcEndMatchSummary::assigntournamentPointsToMyGroupTeams() {
  // The possible results of one match between the two remaining teams: second wins, first wins, or
  // a draw. Each pair adds up to 2 points.
  static constexpr int pairs[3][2] = {{0, 2}, {2, 0}, {1, 1}};
  const int r = host::Random::Range(0, 3);
  auto& cup = GameConstants::wcPlayingTeams;
  const int n = std::min<int>(4, static_cast<int>(cup.size()));
  int k = 0;
  // k counts the teams served, not the positions passed. If the player and the opponent are at 0
  // and 2, the teams at 1 and 3 get pairs[r][0] and pairs[r][1].
  for (int i = 0; i < n && k < 2; ++i) {
    tournamentTeam& t = cup[i];
    if (t.name == ControllerScript::team1Name || t.name == GameConstants::tournamentOppenentTeam) continue;
    enterResult(t, pairs[r][k++]);
  }
}

// ---------------- restart ----------------

void wcEndMatchSummary::restartButtonClicked() {
  auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
  // Removing first keeps a single registration when the button is pressed again after a cancelled
  // dialog; two would charge the fee twice.
  confirm.remove(this, &wcEndMatchSummary::AlertDialogConfirmButtonClicked);
  confirm.add(this, &wcEndMatchSummary::AlertDialogConfirmButtonClicked);
  clearMatchTallies();
  screens::showAlert(kRestartQuestion, true);
}

void wcEndMatchSummary::AlertDialogConfirmButtonClicked() {
  // Unsubscribed before anything else, so the shared dialog event can't start this restart again.
  // After a refusal for lack of coins, the restart button has to be pressed anew.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &wcEndMatchSummary::AlertDialogConfirmButtonClicked);
  const int cost = GameConstants::coinsToRestartwcMatch;
  const int balance = GameConstants::getCoins();
  if (balance < cost) {
    // The shortfall, not the price: with a cost of 50 and a balance of 30 it would be 20.
    GameConstants::neededCoins = cost - balance;
    auto& insufficient = InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked;
    insufficient.remove(this, &wcEndMatchSummary::insufficientDialogConfirmButtonClicked);
    insufficient.add(this, &wcEndMatchSummary::insufficientDialogConfirmButtonClicked);
    InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
    screens::openPath("SubMenus/InsufficientAmoutDialog");
    return;
  }
  // The fee belongs to the rewound step: paid and noted before the rewind is stored.
  const int rewound = GameConstants::wcStep() - (advanced_ == Advanced::Nothing ? 0 : 1);
  StepCoins::change(StepCoins::Competition::WorldCup, rewound, -cost, "world cup match restart");
  // The replayed match enters its own results.
  if (advanced_ == Advanced::Matchday) {
    // Puts back the whole list, then lowers the counter Start raised; both have to go together, or
    // the replay would be entered under the wrong matchday.
    GameConstants::wcPlayingTeams = beforeResults_;
    --GameConstants::wcMatchNumber;
  } else if (advanced_ == Advanced::KnockOutStage) {
    --GameConstants::wcknockoutMatch;
  }
  // Nothing is left to take back, so a repeated call can't rewind a second step.
  advanced_ = Advanced::Nothing;
  // Stored before the scene loads, so the replay begins with the saved cup already at the rewound
  // step.
  GameConstants::wcSavetournamentStaticVariablesValue();
  restartMatchForCoins();
}

void wcEndMatchSummary::restartMatchForCoins() {
  GameConstants::cur_GameTime.clear();
  ControllerScript::LoadGamePlayScene();
}

// Just drops its own registration; the restart is not tried again from here.
void wcEndMatchSummary::insufficientDialogConfirmButtonClicked() {
  host::Log::Debug("Event Count: ");
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &wcEndMatchSummary::insufficientDialogConfirmButtonClicked);
}

// ---------------- leaving ----------------

void wcEndMatchSummary::leaveWithAd() {
  // The flag is cleared whether or not an ad was shown, so a watched reward video spares one
  // interstitial and no more.
  if (!iswatch && AdController::instance) AdController::instance->ShowAd(AdController::AdType::INTERSTITIAL);
  iswatch = false;
}

void wcEndMatchSummary::nextMatchButtonClicked() {
  leaveWithAd();
  MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
  ControllerScript::LoadMainMenuScene();
  screens::close(*this);
}

void wcEndMatchSummary::QuitMatchButtonClicked() {
  leaveWithAd();
  // At knock-out stage 3 the way out leads to the bracket; at any other stage it leads to the main
  // menu scene.
  if (GameConstants::wcknockoutMatch != 3) {
    QuitTournament();
  } else {
    screens::open("wcknockOuts");
    screens::close(*this);
  }
}

// In spite of its name this keeps the cup: progress is saved, not reset, and can be taken up
// again.
void wcEndMatchSummary::QuitTournament() {
  GameConstants::cur_GameTime.clear();
  GameConstants::wcSavetournamentStaticVariablesValue();
  MenuManager::state = MenuManager::MenuState::WELCOME;
  ControllerScript::LoadMainMenuScene();
}

void wcEndMatchSummary::AlertDialogCancelButtonClicked() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  GameConstants::wcSavetournamentStaticVariablesValue();
  ControllerScript::LoadMainMenuScene();
}

// ---------------- coins ----------------

void wcEndMatchSummary::CollectCoins() {
  // Swaps the two panels and pays nothing.
  setActive(EarnCoins, false);
  setActive(DoubleCoins, true);
}

void wcEndMatchSummary::ShowRewardVideo() {
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::HalfCoins;
  host::GameObject* ui = host::FindWithTag("UI");
  // Without a UI object there is nothing to show the video, so the method leaves before it
  // subscribes.
  if (!ui) return;
  AdConstants::currentState = AdConstants::States::OnRewarded;
  // One handler however often the button is pressed.
  AdController::gaveRewardMethod.remove(this, &wcEndMatchSummary::OnRewardeComplete);
  AdController::gaveRewardMethod.add(this, &wcEndMatchSummary::OnRewardeComplete);
  // The state and the handler have to be in place before this call. If no reward comes, OnDisable
  // takes the handler off.
  if (auto* ads = ui->GetComponent<AdController>()) ads->ChangeState();
}

void wcEndMatchSummary::OnRewardeComplete() {
  AdController::gaveRewardMethod.remove(this, &wcEndMatchSummary::OnRewardeComplete);
  // The coins need the menu factory; the flag and the panel below change even without it.
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->ShowAndDragCoins(kRewardCoins, cointoSpawn.get(), nullptr, {}, false, true, "world cup video reward");
  iswatch = true;
  // One reward a screen: the offer is taken.
  setActive(DoubleCoins, false);
}
