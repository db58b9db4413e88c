// A penalty challenge: a goal target in the penalty scene.
#pragma once

#include "shell/MayhemLevel.h"

class PenaltyLevel : public MayhemLevel {
 public:
  PenaltyLevel() : MayhemLevel(MayhemType::Penalty) {}

  int ownGoals = 0;
  int opponentGoals = 0;
  int matchGoal = 0;
  bool isOnlyPenaltyGoal = false;  // only the player shoots; decided by the player's goals against matchGoal
  bool freekickHurdles = false;    // the free-kick challenge builds a wall
  // Played in the free-kick scene rather than the penalty scene, as this variant of the challenge
  // (the opponent index it reads: 7 past a wall, 11 the duel); 0 for the penalty scene.
  int freeKickVariant = 0;

  static bool playsFreeKick(const MayhemLevel* level) { return freeKickVariantOf(level) != 0; }
  static int freeKickVariantOf(const MayhemLevel* level) {
    auto* p = dynamic_cast<const PenaltyLevel*>(level);
    return p ? p->freeKickVariant : 0;
  }
};
