// The behaviours on the keeper's animator states: they keep the ball in the hand, release it at
// fixed points of the throw and kick clips, and clear the animator bools when a state ends.
#pragma once

#include "host/animation/animator.h"

class GoalKeeper;

// Dives: root motion while the dive plays, the dive's speed curve, the body upright again near the end.
class NewSmb : public host::StateMachineBehaviour {
 public:
  void OnStateEnter(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
};

// The goal kick: the keeper lines up with the ball, then "shoot" clears and he rests.
class GKActionSMB : public host::StateMachineBehaviour {
 public:
  GoalKeeper* gk = nullptr;
  void OnStateEnter(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
};

// The hand throw: the ball in the hand until 0.65 of the clip, then thrown to the receiver.
class GKThrowState : public host::StateMachineBehaviour {
 public:
  GoalKeeper* gk = nullptr;
  void OnStateEnter(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
};

// The ball kept at the hand for the first half of the clip.
class GkThrowSmb : public host::StateMachineBehaviour {
 public:
  void OnStateEnter(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
};

class GKHandSMB : public host::StateMachineBehaviour {
 public:
  void OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
};

class ThrowSmb : public host::StateMachineBehaviour {
 public:
  void OnStateExit(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
};

class GKMoveSMB : public host::StateMachineBehaviour {
 public:
  void OnStateExit(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
};

// At rest: a held ball stays in the hand.
class GKRestSMB : public host::StateMachineBehaviour {
 public:
  void OnStateEnter(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int layer) override;
};

// Registers the eight behaviours by name for the keeper's animator file.
void registerGoalKeeperBehaviours();
