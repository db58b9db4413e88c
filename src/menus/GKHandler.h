// Keeper animation test: A throws, S shoots; both switches drop near the end of the state.
#pragma once

#include "host/animation/animator.h"
#include "host/behaviour.h"

class GKHandler : public host::Behaviour {
 public:
  host::Ref<host::Animator> animator;
  host::AnimatorStateInfo animationState;

  void Start() override;
  void Update() override;
};

// A component without behaviour.
class ColliderScript : public host::Behaviour {};
