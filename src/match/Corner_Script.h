// The end-line trigger behind one goal: a ball that crosses it in play stops the match for a
// corner or a goal kick; footballers that reach it are sent back.
#pragma once

#include "host/behaviour.h"

class Ball;
class CoreGame;

class Corner_Script : public host::Behaviour {
 public:
  host::Ref<host::Transform> downPosition, upPosition;  // the corner spots of this end
  host::Ref<host::Transform> point_goalkick;
  host::Ref<host::GameObject> goalKeeper;  // who defends this end
  host::Ref<host::GameObject> area;
  host::Ref<CoreGame> coreGame;
  host::Ref<::Ball> sphere;

  void Awake() override;
  void Start() override;
  void OnTriggerEnter(host::Collider& other) override;
};

// A side-line trigger: a ball that crosses it in play stops the match for a throw-in.
class Side_Script : public host::Behaviour {
 public:
  host::Ref<::Ball> sphere;

  void Start() override;
  void OnTriggerEnter(host::Collider& other) override;
};
