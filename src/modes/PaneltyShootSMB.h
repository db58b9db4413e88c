// State behaviour of the kicker's kick state: leaving it clears the animator's "Action".
#pragma once

#include "host/animation/animator.h"

class PaneltyShootSMB : public host::StateMachineBehaviour {
 public:
  // Registers the type under its name for the animator files (also done at start-up).
  static void Register();
  void OnStateExit(host::Animator& animator, const host::AnimatorStateInfo& info, int layer) override;
};
