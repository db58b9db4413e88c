#include "modes/TrainingAIPlayer.h"

#include "host/animation/animator.h"
#include "host/physics/collider.h"
#include "modes/TrainingBall.h"
#include "modes/TrainingManager.h"
#include "modes/TrainingPlayer.h"

void TrainingAIPlayer::Awake() {
  animator = GetComponent<host::Animator>();
  initialPos = transform().position();
  initrotation = transform().rotation();
  SetInit();
}

void TrainingAIPlayer::SetInit() {
  transform().SetPositionAndRotation(initialPos, initrotation);
  if (!isPassingPlayer && animator) animator->SetBool("Idle", false);
}

void TrainingAIPlayer::Update() {
  TrainingManager* m = TrainingManager::instance.get();
  host::Animator* a = animator.get();
  if (!m || !a) return;
  if (!m->isOpen()) {
    a->SetBool("Win", false);
    a->SetBool("Idle", true);
    return;
  }
  if (!isPassingPlayer) {
    a->SetBool("Win", false);
    a->SetBool("Idle", false);
    return;
  }
  TrainingBall* ball = m->ball.get();
  if (!ball) return;
  host::Vector3 at = ball->transform().position();
  if (ball->owner) {
    at.y = transform().position().y;
    if ((at - transform().position()).sqrMagnitude() > 1e-6f) transform().LookAt(at);
    return;
  }
  float d = host::Vector3::Distance(transform().position(), at);
  if (d < 5) a->SetBool("Idle", false);
  if (d > 1.5f) return;
  a->SetBool("Idle", true);
  ball->Stop();
  ball->owner = OwnerPoint;
  m->IncrementObjective();
  m->AttemptComplete(0.5f);
  a->SetBool("Win", true);
  if (m->playerObject)
    if (auto* p = m->playerObject->GetComponent<TrainingPlayer>(); p && p->my_animator) p->my_animator->SetBool("Win", true);
}

void TrainingAIPlayer::OnTriggerEnter(host::Collider& other) {
  if (other.CompareTag("AIReset")) {
    transform().SetPositionAndRotation(initialPos, initrotation);
    if (animator) animator->SetBool("Idle", false);
  } else if (other.CompareTag("Player") && animator) {
    animator->SetBool("Idle", true);
  }
}
