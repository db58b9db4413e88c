#include "menus/GKHandler.h"

#include "host/input.h"
#include "host/log.h"

void GKHandler::Start() { animator = GetComponent<host::Animator>(); }

void GKHandler::Update() {
  host::Animator* a = animator.get();
  if (!a) return;
  animationState = a->GetCurrentAnimatorStateInfo(0);
  if (animationState.normalizedTime > 0.9f) {
    a->SetBool("throw", false);
    a->SetBool("shoot", false);
  }
  if (host::Input::GetKeyUp(host::KeyCode::A)) {
    host::Log::Debug("throw");
    a->SetBool("throw", true);
  }
  if (host::Input::GetKeyUp(host::KeyCode::S)) a->SetBool("shoot", true);
}
