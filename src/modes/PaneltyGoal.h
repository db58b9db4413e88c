// The goal-mouth trigger of a goal in the penalty scene: the ball entering it marks the current
// kick as a goal of the side that kicked it.
#pragma once

#include "host/behaviour.h"

class BallInPaneltyScene;

class PaneltyGoal : public host::Behaviour {
 public:
  // The ball of the current kick has entered a goal: a kick of the player's, of the opponent's.
  static bool OurGoal;
  static bool OponentGoal;

  host::Ref<BallInPaneltyScene> Ball;
  host::Ref<host::GameObject> goalKeeper;  // the keeper of this goal

  PaneltyGoal();
  void OnTriggerEnter(host::Collider& other) override;
  void changeState();
  void enableCollider();

  static void ResetStatics();
};
