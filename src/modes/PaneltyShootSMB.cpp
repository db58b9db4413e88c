#include "modes/PaneltyShootSMB.h"

void PaneltyShootSMB::OnStateExit(host::Animator& animator, const host::AnimatorStateInfo&, int) {
  animator.SetBool("Action", false);
}
