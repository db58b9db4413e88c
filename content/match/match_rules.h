// The rules' part of the match scene: the keepers' components, the line and goal triggers, the
// penalty areas, the ball launcher, the clock, the goal banner and indicator, the goal effects and
// the challenge level; and the two in-match dialog templates.
#pragma once

#include <vector>

#include "host/game_object.h"

class Ball;
class CoreGame;
class Player;
class InstantiateMenuManager;

namespace content {

inline constexpr const char* kKeeperController = "GoalKeeper";

struct MatchRulesParts {
  CoreGame* core;
  Ball* ball;
  host::GameObject* keeperOwn;
  host::GameObject* keeperOpponent;
  host::GameObject* goalOwn;  // goal roots: +z, then -z
  host::GameObject* goalOpponent;
  std::vector<host::GameObject*> lines;  // the two end lines, then the two side lines
  host::Transform* spots;                // the pitch's spots, by name
  std::vector<Player*> ownSide, otherSide;
};

// Called once the scene's other objects are built and wired.
void addMatchRules(const MatchRulesParts& parts);
// The foul dialog and the challenge-instruction dialog.
void fillMatchDialogs(InstantiateMenuManager& factory);

}  // namespace content
