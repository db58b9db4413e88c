/*
 * Turns the player's physics steps, kick and contacts into the course of an attempt. FixedUpdate
 * aims, spins the ball and draws the aim line while the manager is open. Kickball takes the charge
 * from the UI's power bar, launches the ball and marks it as shot, which changes how later trigger
 * contacts are judged. Contacts end in succeed or fail, which first raise the manager's counter
 * and then close the attempt.
 */
#include "modes/TrainingPlayer.h"

#include "host/animation/animator.h"
#include "host/character/follow_camera.h"
#include "host/character/third_person_controller.h"
#include "host/engine.h"
#include "host/physics/collider.h"
#include "modes/ResetObject.h"
#include "modes/TrainingAIPlayer.h"
#include "modes/TrainingBall.h"
#include "modes/TrainingManager.h"

namespace {
// Animator parameters by id, looked up once.
const int kWinParam = host::Animator::StringToHash("Win");
const int kHitObjectParam = host::Animator::StringToHash("HitObject");
const int kLoseParam = host::Animator::StringToHash("Lose");
}  // namespace

namespace {
TrainingManager* run() { return TrainingManager::instance.get(); }
}  // namespace

// SetCamNull is invoked by its name string in Kickball, so the registered names must stay in step
// with the strings that call them.
TrainingPlayer::TrainingPlayer() {
  exposeMethod("Kickball", [this] { Kickball(); });
  exposeMethod("SetCamNull", [this] { SetCamNull(); });
}

void TrainingPlayer::Start() { my_animator = GetComponent<host::Animator>(); }

void TrainingPlayer::FixedUpdate() {
  TrainingManager* m = run();
  if (!m || !m->isOpen()) return;
  TrainingLevelSettings* s = m->currentLevelSettings.get();
  if (isPassingLevel && s) {
    // The first AI player becomes the pass target. Turning towards it is the other branch, so it
    // starts on the next physics step.
    if (!passingTarget && !s->aiPlayersinLevel.empty() && s->aiPlayersinLevel[0]) {
      passingTarget = &s->aiPlayersinLevel[0]->transform();
    } else if (s->isLookAt && passingTarget) {
      host::Vector3 at = passingTarget->position();
      // The target is brought to the player's own height so that the player turns without tilting.
      at.y = transform().position().y;
      // A target at practically the same spot gives no direction to look in, so the turn is
      // skipped.
      if ((at - transform().position()).sqrMagnitude() > 1e-6f) transform().LookAt(at);
    }
  }
  TrainingBall* b = ball.get();
  if (b && b->body) {
    auto* ctl = GetComponent<host::ThirdPersonController>();
    float vz = ctl ? ctl->velocity().z : 0;
    // Above a speed of 0.5 along z in either direction the ball is given spin; below that its spin
    // is stopped.
    if (std::fabs(vz) > 0.5f) b->body->AddTorque(transform().right() * (host::Time::fixedDeltaTime() * 300));
    else b->body->setAngularVelocity({});
  }
  if (LineObj && b) {
    if (!b->owner) {
      LineObj->setPositionCount(0);
    } else {
      host::Vector3 p = b->transform().position(), f = transform().forward();
      float L = aimLineLenght;
      // The line lies 0.02 above the ground. With length 10, a player facing +z and the ball at x
      // 1, z 2, it runs from (1, 0.02, 2) to (1, 0.02, 12).
      LineObj->SetPositions({{p.x, 0.02f, p.z}, {p.x + f.x * L, f.y * L + 0.02f, p.z + f.z * L}});
    }
  }
}

void TrainingPlayer::Kickball() {
  TrainingManager* m = run();
  TrainingBall* b = ball.get();
  // Only a kick of a running drill strikes the ball.
  if (!m || m->isChallengeEnd || !b) return;
  if (b->trail) b->trail->emitting = true;
  if (my_animator) my_animator->setApplyRootMotion(false);
  TrainingUiManager* ui = m->uiManager.get();
  float c = 0;
  if (ui) {
    // Ends the lock the UI set when the charge was released.
    ui->isShooting = false;
    ui->hasPower = false;
    if (ui->powerImageFiller) {
      // The charge is read before the bar is emptied. Without a UI or a bar it stays 0 and the
      // kick has almost no speed.
      c = ui->powerImageFiller->fillAmount();
      ui->powerImageFiller->setFillAmount(0);
    }
  }
  // A full power of 1000 and a charge of 0.6 give 600; with a 0.02 second step the forward speed
  // is 600 * 0.02 = 12.
  power = c * power;
  isBallShooted = true;
  host::Vector3 f = transform().forward();
  float P = power, H = heightLimit, dt = host::Time::fixedDeltaTime();
  if (b->body) {
    // The upward speed depends on the charge and not on the power: 0.6 with a height limit of 14
    // gives 8.4 for a level facing.
    b->body->setVelocity({f.x * P * dt, c * H + f.y * dt, f.z * P * dt});
    b->body->AddTorque({f.x * P * dt, f.y * P * dt, f.z * P * dt});
  }
  power = 0;
  b->owner = nullptr;
  // Drops a timer left from an earlier kick, so the camera is released half a second after this
  // one.
  CancelInvoke("SetCamNull");
  Invoke("SetCamNull", 0.5f);
}

void TrainingPlayer::SetCamNull() {
  if (TrainingManager* m = run(); m && m->playerCam) m->playerCam->SetTarget(nullptr);
}

// The counter is raised before AttemptComplete because the dialog opened there shows it. A closed
// or paused attempt is ignored.
void TrainingPlayer::succeed() {
  TrainingManager* m = run();
  if (!m || !m->isOpen()) return;
  m->IncrementObjective();
  m->AttemptComplete(0.5f);
  if (my_animator) my_animator->SetBool(kWinParam, true);
}

void TrainingPlayer::fail(bool hit) {
  TrainingManager* m = run();
  if (!m || !m->isOpen()) return;
  m->IncrementAttempt();
  m->AttemptFailed(0.5f);
  if (!my_animator) return;
  TrainingLevelSettings* s = m->currentLevelSettings.get();
  // A player who can move and was hit plays the one-time hit reaction; otherwise the Lose state is
  // set and stays until ResetPlayer clears it.
  if (hit && s && s->playerCanMove) my_animator->SetTrigger(kHitObjectParam);
  else my_animator->SetBool(kLoseParam, true);
}

// A success zone is checked before failure. Once the ball has been shot, entering a trigger
// without the success tag fails the attempt, whatever its tag.
void TrainingPlayer::OnTriggerEnter(host::Collider& other) {
  TrainingManager* m = run();
  if (!m) return;
  if (other.CompareTag("TrainingPoints")) m->UpdateLevelPoint();
  if (other.CompareTag("ChallengeComplete")) {
    succeed();
    return;
  }
  if (isBallShooted || other.CompareTag("ChallengeEnd")) {
    if (other.gameObject().GetComponent<ResetObject>()) m->AddhittedObjects(&other.gameObject());
    fail(true);
  }
}

// Unlike triggers, solid contacts count by tag alone, whether or not the ball has been shot.
void TrainingPlayer::OnCollisionEnter(const host::Collision& c) {
  TrainingManager* m = run();
  if (!m || !c.gameObject) return;
  if (c.gameObject->CompareTag("ChallengeComplete")) {
    succeed();
  } else if (c.gameObject->CompareTag("ChallengeEnd")) {
    // Recorded before the open check, so an object knocked after the result is still put back at
    // the next reset.
    if (c.gameObject->GetComponent<ResetObject>()) m->AddhittedObjects(c.gameObject);
    if (!m->isOpen()) return;
    m->IncrementAttempt();
    m->AttemptFailed(0.5f);
    if (my_animator) my_animator->SetBool(kLoseParam, true);
  }
}
