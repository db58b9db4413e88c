// The free-kick kicker's state behaviour; its per-frame step does nothing.
#pragma once

#include "host/animation/animator.h"

class FreeKickSMB : public host::StateMachineBehaviour {
 public:
  void OnStateUpdate(host::Animator&, const host::AnimatorStateInfo&, int) override {}
  // Makes the type known to animator files by its name.
  static void Register();
};
