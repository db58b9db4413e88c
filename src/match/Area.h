// A penalty-area trigger: sends its keeper back to his spot when he, or the ball, leaves it.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"

class Ball;
class CoreGame;
class GoalKeeper;

class Area : public host::Behaviour {
 public:
  host::Ref<GoalKeeper> goalkeeper;
  host::Ref<::Ball> ball;
  host::Ref<CoreGame> coreGame;
  host::Vector3 RelativeWaypointPosition{};  // the keeper's spot in his own frame

  Area();
  void Start() override;
  void LateUpdate() override;
  void OnTriggerExit(host::Collider& other) override;
  void gotoOrigin();
};
