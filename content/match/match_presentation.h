// The presentation's part of the match scene: the main camera's controller wired to the ball, the
// goal-camera rig and the replay director, the recorded objects, the referee, the goal posts and the
// stadium dressing.
#pragma once

#include <vector>

#include "host/game_object.h"

class Ball;
class CoreGame;
class Player;

namespace content {

struct MatchPresentationParts {
  CoreGame* core;
  Ball* ball;
  host::GameObject* keeperOwn;
  host::GameObject* keeperOpponent;
  std::vector<host::GameObject*> goalFrames;  // the posts and bar of each goal
  host::GameObject* referee;
  std::vector<Player*> ownSide, otherSide;
};

// Called once the scene's other objects are built and wired.
void addMatchPresentation(const MatchPresentationParts& parts);

}  // namespace content
