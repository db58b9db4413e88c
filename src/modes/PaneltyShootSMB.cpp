/*
 * Clears the animator's "Action" flag on the way out of a state, after static initialisation has
 * registered the type.
 */
#include "modes/PaneltyShootSMB.h"

namespace {
// Animator parameters by id, looked up once.
const int kActionParam = host::Animator::StringToHash("Action");
}  // namespace

void PaneltyShootSMB::Register() { host::StateBehaviourRegistry::Register<PaneltyShootSMB>("PaneltyShootSMB"); }

namespace {
// The comma expression is there for its side effect.
const bool registered = (PaneltyShootSMB::Register(), true);
}

void PaneltyShootSMB::OnStateExit(host::Animator& animator, const host::AnimatorStateInfo&, int) {
  animator.SetBool(kActionParam, false);
}
