// The dive trigger of a penalty keeper (on a child of the keeper): watches the ball every frame
// and sends the keeper's dive when a kick comes at it.
#pragma once

#include "host/behaviour.h"

class GoalKeeperPanelty;
class BallInPaneltyScene;

class GoalKeeperJumperPanelty : public host::Behaviour {
 public:
  static host::Ref<GoalKeeperJumperPanelty> share;

  host::Ref<GoalKeeperPanelty> goalKeeper;
  host::Ref<host::GameObject> ball;
  host::Ref<BallInPaneltyScene> sphere;
  bool isBallTriggered = false;
  host::Vector3 vel{};
  float distanceBallAndgoalkeeper = 0;
  // The keeper has dived for the player's current kick (cleared at every turn change).
  bool goalkeeperSaveAnimationCheck = false;

  void Start() override;
  void Update() override;
  // Takes back a dive asked for and not yet begun (turn changes).
  void ResetDive();
};
