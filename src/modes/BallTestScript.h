// A ball kicked by holding a tap on it: the longer the hold (up to tMax seconds), the harder the
// kick, 10 degrees up; it bounces off the ground by bounceFactor. Only the keeper prototype scene
// places it.
#pragma once

#include "host/behaviour.h"
#include "host/physics/rigidbody.h"

class BallTestScript : public host::Behaviour {
 public:
  float bounceFactor = 0.9f;
  float forceFactor = 10;
  float tMax = 5;
  float kickStart = 0;
  float kickForce = 0;
  host::Vector3 prevVelocity{};

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const host::Collision& c) override;

 private:
  host::Ref<host::Rigidbody> body_;
};
