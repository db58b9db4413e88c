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
  // Moves the keeper along the world z axis by the defence skill of its side.
  void setKeeperPositions();
};
