// Statistics of the match (or shoot-out) being played or just finished.
#pragma once

class GameStatsScript {
 public:
  static int ownTeamGoals, otherTeamGoals;
  static int ownTempTeamGoals, otherTempTeamGoals;
  static int ownTeamAttacks, otherTeamAttacks;
  static int ownTeamPasses, otherTeamPasses;
  static int totalOwnPlayerDeaths, totalOpponentDeaths;
  static int iSaveGoal, oponentSaveGoal;
  static float bombExposeTime;

  // Every counter to 0; bombExposeTime is kept.
  static void resetStatsData();
  // Fresh-process values (tests).
  static void ResetStatics();
};
