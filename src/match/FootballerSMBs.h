// The footballer's animator state behaviours: they close its actions at fixed points of the
// animation (the body collider, the "action" flag, the shot flags, the throw-in hold), vary its
// idles and celebrations and mark the ball's holder as running.
#pragma once

#include "host/animation/animator.h"

// The action state (pass, shot, throw-in, slide, power shot, corner, header, the power-shot wind-up).
class ActionSMB : public host::StateMachineBehaviour {
 public:
  // Real seconds the power-shot wind-up may hold the game before it fires by itself.
  static constexpr float kWindUpLimit = 3;
  void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;

 private:
  float windUp_ = 0;  // real seconds in the wind-up
  bool holding_ = false;  // the wind-up holds the time scale
  void endWindUp();
};

// The plain action close, without the wind-up and the resting end.
class Action_SMB : public host::StateMachineBehaviour {
 public:
  void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
};

// Ends a celebration after about a second, toggling "Happy".
class CelebrationSMB : public host::StateMachineBehaviour {
 public:
  float time = 0;
  bool isHappy = false;
  void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
};

// Draws the celebration variant "Blend".
class CelebSmb : public host::StateMachineBehaviour {
 public:
  void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
};

// Idle variants; a thrower's idle holds the ball in his hand.
class IdleSMB : public host::StateMachineBehaviour {
 public:
  int RandomIdle = 0;  // not used
  void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateUpdate(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
};

// The holder's run marks the ball as running.
class MoveSMB : public host::StateMachineBehaviour {
 public:
  void OnStateEnter(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
  void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
};

// Leaving the state asks for the idle after a simple action.
class SimpleSMB : public host::StateMachineBehaviour {
 public:
  void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
};

// Registers the seven types under their names for the animator files (also done at start-up).
void registerFootballerBehaviours();
