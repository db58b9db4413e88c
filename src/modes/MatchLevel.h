// A match challenge: a match that starts with a preset clock and score and a goal target.
#pragma once

#include "shell/MayhemLevel.h"

class MatchLevel : public MayhemLevel {
 public:
  MatchLevel() : MayhemLevel(MayhemType::Match) {}

  int timePassed = 0;  // match seconds already played when the level starts
  int ownGoals = 0;
  int opponentGoals = 0;
  int matchGoal = 0;  // goals to score during the level
  bool isHalfTime = false;
  int isHalf = 0;  // half marker to start with: 0 first half, 1 half time due, 2 second half
  bool freekickHurdles = false;
};
