// The kinds of cut-scene: four lead into a scene, ten play inside a running match.
#pragma once

enum class CutSceneStates {
  Splash = 0,
  Entrance = 1,
  Penalty = 2,
  Training = 3,
  GoalWin1 = 4,
  GoalLose1 = 5,
  GoalWin2 = 6,
  GoalLose2 = 7,
  GoalWin3 = 8,
  GoalLose3 = 9,
  HalfTime = 10,
  MatchEndWin = 11,
  MatchEndLose = 12,
  MacthEndDraw = 13,
};
