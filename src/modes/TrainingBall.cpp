/*
 * Carries the drill ball with its owner and turns zones, obstacles and loss of speed into results
 * for TrainingManager. Success goes through succeed(); failures are reported where they are
 * detected, and either way the player's animator is told. The level setting CheckResultOnBallStop
 * decides whether reaching the target is enough or the ball must also come to rest there. Results
 * are dropped when the run is not open.
 */
#include "modes/TrainingBall.h"

#include "host/animation/animator.h"
#include "host/physics/collider.h"
#include "menus/TexturesAssignScript.h"
#include "modes/ResetObject.h"
#include "modes/TrainingManager.h"
#include "modes/TrainingPlayer.h"
#include "shell/InstantiateMenuManager.h"
#include "state/GameConstants.h"

namespace {
// Animator parameters by id, looked up once.
const int kHitObjectParam = host::Animator::StringToHash("HitObject");
const int kLoseParam = host::Animator::StringToHash("Lose");
}  // namespace

namespace {
TrainingManager* run() { return TrainingManager::instance.get(); }
TrainingPlayer* player() {
  TrainingManager* m = run();
  return m && m->playerObject ? m->playerObject->GetComponent<TrainingPlayer>() : nullptr;
}
// Does nothing when the manager, the player or its animator is absent, so callers need no checks.
void setOnPlayer(std::string_view name, bool on) {
  if (TrainingPlayer* p = player(); p && p->my_animator) p->my_animator->SetBool(name, on);
}
}  // namespace

void TrainingBall::Awake() {
  body = GetComponent<host::Rigidbody>();
  trail = GetComponent<host::TrailRenderer>();
}

void TrainingBall::Start() {
  if (InstantiateMenuManager::mInstance && ballMaterial)
    if (TexturesAssignScript* textures = TexturesAssignScript::instance()) {
      int chosen = GameConstants::selectedBall();
      // An index outside the list leaves the material's texture as it is.
      if (chosen >= 0 && chosen < static_cast<int>(textures->Football.size()))
        ballMaterial->setMainTexture(textures->Football[chosen]);
    }
  if (TrainingManager* m = run()) owner = m->ballPoint;
}

void TrainingBall::Update() {
  TrainingManager* m = run();
  if (!m || !m->isOpen()) return;
  // Pins the ball to its holder each frame; the owner must be cleared for it to fly.
  if (owner) transform().setPosition(owner->position());
  TrainingPlayer* p = player();
  // A kicked ball with forward speed under 0.11 has failed to arrive. One rolling back has a
  // negative z speed and counts too.
  if (body && p && p->isBallShooted && body->velocity().z < 0.11f) {
    isGrounded = false;
    m->IncrementAttempt();
    m->AttemptFailed(0.5f);
    setOnPlayer("Lose", true);
  }
}

void TrainingBall::Stop() {
  if (!body) return;
  body->setVelocity({});
  body->setAngularVelocity({});
}

void TrainingBall::succeed() {
  TrainingManager* m = run();
  if (!m || !m->isOpen()) return;
  m->IncrementObjective();
  m->AttemptComplete(0.5f);
  setOnPlayer("Win", true);
}

void TrainingBall::OnTriggerEnter(host::Collider& other) {
  TrainingManager* m = run();
  if (!m) return;
  TrainingLevelSettings* s = m->currentLevelSettings.get();
  if (other.CompareTag("ChallengeComplete")) {
    // When the level wants the ball to stop in the zone, entry alone proves nothing and
    // OnTriggerStay decides.
    if (s && !s->CheckResultOnBallStop) succeed();
  } else if (other.CompareTag("ChallengeEnd")) {
    // Listed before the isOpen() test, so an obstacle touched after the result is still recorded.
    if (other.gameObject().GetComponent<ResetObject>()) m->AddhittedObjects(&other.gameObject());
    if (!m->isOpen()) return;
    m->IncrementAttempt();
    m->AttemptFailed(0.5f);
    setOnPlayer("Lose", true);
  }
}

void TrainingBall::OnTriggerStay(host::Collider& other) {
  TrainingManager* m = run();
  TrainingLevelSettings* s = m ? m->currentLevelSettings.get() : nullptr;
  if (!s || !m->isOpen() || !other.CompareTag("ChallengeComplete") || !s->CheckResultOnBallStop || !body) return;
  // Still rolling forward, the ball could leave the zone again, so judgement waits.
  if (body->velocity().z > 0.11f) return;
  Stop();
  succeed();
}

void TrainingBall::OnCollisionEnter(const host::Collision& c) {
  TrainingManager* m = run();
  if (!m || !c.gameObject) return;
  TrainingLevelSettings* s = m->currentLevelSettings.get();
  if (c.gameObject->CompareTag("ChallengeComplete")) {
    if (s && !s->CheckResultOnBallStop) succeed();
    return;
  }
  // Solid contact fails the attempt only for obstacles that carry a ResetObject; other objects
  // with this tag are ignored here.
  if (!c.gameObject->CompareTag("ChallengeEnd") || !c.gameObject->GetComponent<ResetObject>() || isGrounded) return;
  m->AddhittedObjects(c.gameObject);
  isGrounded = false;
  if (!m->isOpen()) return;
  m->IncrementAttempt();
  m->AttemptFailed(0.5f);
  TrainingPlayer* p = player();
  if (!p || !p->my_animator) return;
  // Where the player can move, the hit is a one-off trigger; otherwise the "Lose" flag is set and
  // stays until cleared.
  if (s && s->playerCanMove) p->my_animator->SetTrigger(kHitObjectParam);
  else p->my_animator->SetBool(kLoseParam, true);
}
