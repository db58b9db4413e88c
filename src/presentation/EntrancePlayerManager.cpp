/*
 * Moves one figure of the entrance at one unit per second. Update first carries it along x until
 * it reaches -7, then along z in a direction chosen by its tag, until its z distance from the
 * centre reaches valZ. It then plays the rest animation, takes a fixed heading and switches its
 * own updates off.
 */
#include "presentation/EntrancePlayerManager.h"

#include <cmath>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/random.h"

namespace {
// Animator parameters by id, looked up once.
const int kCelebParam = host::Animator::StringToHash("Celeb");
const int kWalkParam = host::Animator::StringToHash("walk");
const int kCelebrationsParam = host::Animator::StringToHash("Celebrations");
const int kBlendParam = host::Animator::StringToHash("Blend");
const int kRestParam = host::Animator::StringToHash("Rest");
}  // namespace

using host::Vector3;

void EntrancePlayerManager::Start() {
  animator_ = GetComponent<host::Animator>();
  // The upper bound is exclusive, so this picks variant 0 to 3.
  if (animator_) animator_->SetFloat(kCelebParam, static_cast<float>(host::Random::Range(0, 4)));
}

void EntrancePlayerManager::Update() {
  if (!shouldUpdatePositions) return;
  host::Transform& t = transform();
  Vector3 p = t.position();
  const float dt = host::Time::deltaTime();
  if (std::abs(p.z) < valZ) {
    if (animator_) {
      animator_->SetBool(kWalkParam, true);
      animator_->SetBool(kCelebrationsParam, true);
    }
    auto face = [&t](const host::Ref<host::Transform>& gate) {
      if (!gate) return;
      Vector3 at = gate->position();
      // Levelled to the figure's own height, so that it turns without tilting.
      at.y = t.position().y;
      // At zero distance there is no direction to look in.
      if ((at - t.position()).sqrMagnitude() > 1e-10f) t.LookAt(at);
    };
    // With valZ 5, a player figure at x = -9, z = 0 walks 2 s along x, then 5 s along z to -5.
    if (p.x < -7) {
      t.setPosition(p + Vector3{dt, 0, 0});
    } else if (CompareTag("PlayerTeam1")) {
      face(gate2);
      t.setPosition(p + Vector3{0, 0, -dt});
    } else if (CompareTag("OponentTeam")) {
      face(gate3);
      t.setPosition(p + Vector3{0, 0, dt});
    }
    return;
  }
  if (animator_) {
    animator_->SetFloat(kBlendParam, static_cast<float>(host::Random::Range(0, 4)));
    animator_->SetTrigger(kRestParam);
    animator_->SetBool(kCelebrationsParam, false);
  }
  // Makes the rest block run once; otherwise it would pick a new blend and fire the trigger again
  // each frame.
  shouldUpdatePositions = false;
  t.setRotation(host::Quaternion::Euler(0, -90, 0));
}
