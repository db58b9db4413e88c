/*
 * Holds the match statistics as shared statics with two levels of reset: one zeroes the counters,
 * the other calls it and also restores bombExposeTime.
 */
#include "state/GameStatsScript.h"

int GameStatsScript::ownTeamGoals = 0, GameStatsScript::otherTeamGoals = 0;
int GameStatsScript::ownTempTeamGoals = 0, GameStatsScript::otherTempTeamGoals = 0;
int GameStatsScript::ownTeamAttacks = 0, GameStatsScript::otherTeamAttacks = 0;
int GameStatsScript::ownTeamPasses = 0, GameStatsScript::otherTeamPasses = 0;
int GameStatsScript::totalOwnPlayerDeaths = 0, GameStatsScript::totalOpponentDeaths = 0;
int GameStatsScript::iSaveGoal = 0, GameStatsScript::oponentSaveGoal = 0;
float GameStatsScript::bombExposeTime = 2;

void GameStatsScript::resetStatsData() {
  ownTeamGoals = otherTeamGoals = 0;
  ownTempTeamGoals = otherTempTeamGoals = 0;
  ownTeamAttacks = otherTeamAttacks = 0;
  ownTeamPasses = otherTeamPasses = 0;
  totalOwnPlayerDeaths = totalOpponentDeaths = 0;
  iSaveGoal = oponentSaveGoal = 0;
}

void GameStatsScript::ResetStatics() {
  resetStatsData();
  // Has to match the initial value in the definition above, or a reset would differ from a fresh
  // process.
  bombExposeTime = 2;
}
