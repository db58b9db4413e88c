/*
 * Shows both teams with their goals and leads on from there. Start fills the labels but hides the
 * content until showContent, invoked by its registered name, runs after kContentDelay and may also
 * open the rate menu. continueButtonClicked picks the way on by half time and mode, then closes
 * the screen.
 */
#include "competitions/SummaryMenuManager.h"

#include "host/engine.h"
#include "services/AdController.h"
#include "shell/MatchScoreCard.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Mode = GameModeManager::GameMode;

SummaryMenuManager::SummaryMenuManager() {
  exposeMethod("showContent", [this] { showContent(); });
  exposeMethod("continueButtonClicked", [this] { continueButtonClicked(); });
  exposeMethod("Awakes", [this] { Awakes(); });
}

void SummaryMenuManager::Start() {
  updateData();
  Invoke("showContent", kContentDelay);
  if (content) content->SetActive(false);
  scorecard::setText(title, "SUMMARY");
}

void SummaryMenuManager::updateData() {
  const std::string& own = ControllerScript::team1Name;
  const std::string other = ControllerScript::getTeamNameInt(ControllerScript::team2);
  scorecard::setText(name_team1, own);
  scorecard::setText(name_team2, other);
  if (flag_team1) flag_team1->setName(own);
  if (flag_team2) flag_team2->setName(other);
  scorecard::setText(goals_team1, std::to_string(GameStatsScript::ownTeamGoals));
  scorecard::setText(goals_team2, std::to_string(GameStatsScript::otherTeamGoals));
}

void SummaryMenuManager::showContent() {
  if (content) content->SetActive(true);
  displayRateUsDialog();
}

void SummaryMenuManager::displayRateUsDialog() {
  // Nothing opens before a match has been counted, at half time, or once RateUsWatched is set,
  // which happens below on the first showing.
  if (ControllerScript::totalNumberOfMatchesPlayed() == 0 || isHalfTime || GameConstants::RateUsWatched) return;
  screens::open("rateMenu");
  if (AdController* ads = AdController::instance.get()) ads->PromptRateMenu(false);
  GameConstants::RateUsWatched = true;
}

void SummaryMenuManager::continueButtonClicked() {
  // A second press before the screen is gone would open the next screen twice.
  if (continued_) return;
  continued_ = true;
  if (isHalfTime) {
    // Half time opens no further screen: it sets the time scale to 1 and the close below returns
    // to the match. A mode without a branch here just closes.
    host::Time::setTimeScale(1);
  } else if (GameModeManager::mode == Mode::QUICK_MATCH) {
    screens::open("matchendQuick");
  } else if (GameModeManager::mode == Mode::TOURNAMENT) {
    screens::openPath("SubMenus/MatchEndMenu_Tournament");
  }
  screens::close(*this);
}

void SummaryMenuManager::Awakes() {
  if (content) content->SetActive(false);
  scorecard::setText(title, "SUMMARY");
}
