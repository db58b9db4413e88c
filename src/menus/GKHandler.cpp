/*
 * Polls the animator every frame: switches are lowered late in the current state and raised again
 * by a key release.
 */
#include "menus/GKHandler.h"

#include "host/input.h"
#include "host/log.h"

namespace {
// Animator parameters by id, looked up once.
const int kThrowParam = host::Animator::StringToHash("throw");
const int kShootParam = host::Animator::StringToHash("shoot");
}  // namespace

void GKHandler::Start() { animator = GetComponent<host::Animator>(); }

void GKHandler::Update() {
  host::Animator* a = animator.get();
  if (!a) return;
  animationState = a->GetCurrentAnimatorStateInfo(0);
  // Clearing comes before the key checks, so a key released in this very frame still leaves its
  // switch on for the animator to see.
  if (animationState.normalizedTime > 0.9f) {
    a->SetBool(kThrowParam, false);
    a->SetBool(kShootParam, false);
  }
  if (host::Input::GetKeyUp(host::KeyCode::A)) {
    host::Log::Debug("throw");
    a->SetBool(kThrowParam, true);
  }
  if (host::Input::GetKeyUp(host::KeyCode::S)) a->SetBool(kShootParam, true);
}
