/*
 * Drives a drill's computer player through its animator flags. A receiver turns toward a held
 * ball, or catches a loose one that comes near and reports the success to TrainingManager; a
 * non-receiver has its idle flag held off while the run is open. The ball's owner decides which
 * receiver case applies.
 */
#include "modes/TrainingAIPlayer.h"

#include "host/animation/animator.h"
#include "host/physics/collider.h"
#include "modes/TrainingBall.h"
#include "modes/TrainingManager.h"
#include "modes/TrainingPlayer.h"

namespace {
// Animator parameters by id, looked up once.
const int kIdleParam = host::Animator::StringToHash("Idle");
const int kWinParam = host::Animator::StringToHash("Win");
}  // namespace

void TrainingAIPlayer::Awake() {
  animator = GetComponent<host::Animator>();
  initialPos = transform().position();
  initrotation = transform().rotation();
  // Comes last, since it uses the animator and the pose stored above.
  SetInit();
}

void TrainingAIPlayer::SetInit() {
  transform().SetPositionAndRotation(initialPos, initrotation);
  if (!isPassingPlayer && animator) animator->SetBool(kIdleParam, false);
}

void TrainingAIPlayer::Update() {
  TrainingManager* m = TrainingManager::instance.get();
  host::Animator* a = animator.get();
  if (!m || !a) return;
  if (!m->isOpen()) {
    a->SetBool(kWinParam, false);
    a->SetBool(kIdleParam, true);
    return;
  }
  if (!isPassingPlayer) {
    a->SetBool(kWinParam, false);
    a->SetBool(kIdleParam, false);
    return;
  }
  TrainingBall* ball = m->ball.get();
  if (!ball) return;
  host::Vector3 at = ball->transform().position();
  if (ball->owner) {
    // Levelled to this player's height so the turn stays upright. A ball almost on the spot gives
    // no direction to face, hence the distance test.
    at.y = transform().position().y;
    if ((at - transform().position()).sqrMagnitude() > 1e-6f) transform().LookAt(at);
    return;
  }
  float d = host::Vector3::Distance(transform().position(), at);
  // Within 5 the receiver leaves idle; the catch waits until the ball is within 1.5.
  if (d < 5) a->SetBool(kIdleParam, false);
  if (d > 1.5f) return;
  a->SetBool(kIdleParam, true);
  ball->Stop();
  // With an owner set, later frames take the branch above and the same catch is not counted again.
  ball->owner = OwnerPoint;
  m->IncrementObjective();
  m->AttemptComplete(0.5f);
  a->SetBool(kWinParam, true);
  if (m->playerObject)
    if (auto* p = m->playerObject->GetComponent<TrainingPlayer>(); p && p->my_animator) p->my_animator->SetBool(kWinParam, true);
}

void TrainingAIPlayer::OnTriggerEnter(host::Collider& other) {
  if (other.CompareTag("AIReset")) {
    transform().SetPositionAndRotation(initialPos, initrotation);
    if (animator) animator->SetBool(kIdleParam, false);
  } else if (other.CompareTag("Player") && animator) {
    animator->SetBool(kIdleParam, true);
  }
}
