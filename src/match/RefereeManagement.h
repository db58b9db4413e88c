// The walking referee: he walks to his target point, stops there facing the ball, and walks on when
// the point leaves his trigger or he is enabled again.
#pragma once

#include "host/audio.h"
#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

namespace host {
class Animator;
class Rigidbody;
}  // namespace host
class Ball;

class RefereeManagement : public host::Behaviour {
 public:
  static constexpr float kWalkSpeed = 6;  // units per second

  host::Ref<host::GameObject> ball;
  host::Ref<host::GameObject> target;
  host::Ref<Ball> sphere;
  host::Ref<host::Animator> anim;
  bool shouldRun = true;
  host::Vector3 actualVelocityPlayer{};
  host::Ref<host::Rigidbody> rigidBall;

  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnTriggerEnter(host::Collider& other) override;
  void OnTriggerExit(host::Collider& other) override;

 private:
  bool isTarget(const host::Collider& other) const;
  int blendId_ = 0, movingId_ = 0;
};

// The referee's whistle.
class Referee : public host::Behaviour {
 public:
  host::AudioClipRef whistle;
};
