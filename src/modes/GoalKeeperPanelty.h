// A keeper of the penalty scene: its animator and capsule, and its start shift by the defence skill.
#pragma once

#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/physics/collider.h"

class GoalKeeperPanelty : public host::Behaviour {
 public:
  host::Ref<host::Animator> animator;
  host::Ref<host::CapsuleCollider> capsuleCollider;

  void Awake() override;
  // Logs the ball's touch, so that a kick it kept out is told from a miss.
  void OnCollisionEnter(const host::Collision& c) override;
  // Moves the keeper along the world z axis by the defence skill of its side.
  void setKeeperPositions();
};
