// An empty component type with the record of one challenge level; challenge levels are the ladder
// records of src/modes, nothing builds this one.
#pragma once

#include <string>

#include "host/behaviour.h"

class LevelManager : public host::Behaviour {
 public:
  struct Level {
    float timePassed = 0;
    int ownGoals = 0;
    int opponentGoals = 0;
    int matchGoal = 0;
    bool isHalfTime = false;
    int isHalf = 0;
    std::string statement;
    std::string challengeType;
    bool levelUnlocked = false;
    bool isOnlyPenaltyGoal = false;
    bool freekickHurdles = false;

    Level() = default;
    Level(int ownGoals, int opponentGoals, bool isHalfTime, int matchGoal, int isHalf, std::string statement,
          std::string challengeType, float timePassed, bool levelUnlocked, bool isOnlyPenaltyGoal, bool freekickHurdles)
        : timePassed(timePassed),
          ownGoals(ownGoals),
          opponentGoals(opponentGoals),
          matchGoal(matchGoal),
          isHalfTime(isHalfTime),
          isHalf(isHalf),
          statement(std::move(statement)),
          challengeType(std::move(challengeType)),
          levelUnlocked(levelUnlocked),
          isOnlyPenaltyGoal(isOnlyPenaltyGoal),
          freekickHurdles(freekickHurdles) {}
  };
};
