// A physics-driven keeper prototype: runs along z toward the ball within limits, turns to it and
// keeps its head on it. Only the keeper prototype scene places it.
#pragma once

#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/physics/rigidbody.h"

class GoalKeeperAI : public host::Behaviour {
 public:
  host::Ref<host::Animator> animator;  // in its children
  host::Ref<host::Transform> ball;
  float runningSpeed = 6;
  float runningSnappyness = 3;
  float rotationSpeed = 0.9f;
  float lookSpeed = 3;
  float maxPosDown = -1.6f;
  host::Ref<host::Transform> mTransform;
  host::Ref<host::Rigidbody> mRigidbody;
  host::Vector3 lookingAt{};
  float posX = 0;
  float maxPosUp = 0;
  bool startMove = false;

  GoalKeeperAI();
  void Awake() override;
  void FixedUpdate() override;

 private:
  host::Routine jumpChecks();
  float ballZ() const;
  void onAnimatorIK();
};
