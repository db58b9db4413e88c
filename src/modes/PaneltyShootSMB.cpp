#include "modes/PaneltyShootSMB.h"

void PaneltyShootSMB::Register() { host::StateBehaviourRegistry::Register<PaneltyShootSMB>("PaneltyShootSMB"); }

namespace {
const bool registered = (PaneltyShootSMB::Register(), true);
}

void PaneltyShootSMB::OnStateExit(host::Animator& animator, const host::AnimatorStateInfo&, int) {
  animator.SetBool("Action", false);
}
