#include "presentation/EntrancePlayerManager.h"

#include <cmath>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/random.h"

using host::Vector3;

void EntrancePlayerManager::Start() {
  animator_ = GetComponent<host::Animator>();
  if (animator_) animator_->SetFloat("Celeb", static_cast<float>(host::Random::Range(0, 4)));
}

void EntrancePlayerManager::Update() {
  if (!shouldUpdatePositions) return;
  host::Transform& t = transform();
  Vector3 p = t.position();
  const float dt = host::Time::deltaTime();
  if (std::abs(p.z) < valZ) {
    if (animator_) {
      animator_->SetBool("walk", true);
      animator_->SetBool("Celebrations", true);
    }
    auto face = [&t](const host::Ref<host::Transform>& gate) {
      if (!gate) return;
      Vector3 at = gate->position();
      at.y = t.position().y;
      if ((at - t.position()).sqrMagnitude() > 1e-10f) t.LookAt(at);
    };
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
    animator_->SetFloat("Blend", static_cast<float>(host::Random::Range(0, 4)));
    animator_->SetTrigger("Rest");
    animator_->SetBool("Celebrations", false);
  }
  shouldUpdatePositions = false;
  t.setRotation(host::Quaternion::Euler(0, -90, 0));
}
