/*
 * Gives small scene objects their reactions, each component working on its own. The two collision
 * handlers share isBall, so other objects touching them have no effect. Dragging depends on order:
 * OnMouseDown stores the depth and offset that OnMouseDrag then uses.
 */
#include "match/PitchObjects.h"

#include <string>

#include "host/animation/legacy_animation.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "host/scene.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"

namespace {
bool isBall(const host::Collision& c) { return c.gameObject && c.gameObject->CompareTag("Ball"); }
}  // namespace

void MetalHitScript::OnCollisionEnter(const host::Collision& c) {
  if (!isBall(c)) return;
  if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playMetalSound();
}

void SpringCollider::OnCollisionEnter(const host::Collision& c) {
  if (!isBall(c) || !c.rigidbody) return;
  // The push goes against the object's own forward axis. As an impulse it changes the ball's speed
  // by 25 divided by its mass.
  c.rigidbody->AddForce(transform().forward() * -kImpulse, host::ForceMode::Impulse);
}

DancingGirlsManager::DancingGirlsManager() { exposeMethod("startDancing", [this] { startDancing(); }); }

void DancingGirlsManager::Awake() { startDancing(); }

void DancingGirlsManager::startDancing() {
  // The integer range leaves out its upper bound, so 4 is not drawn.
  const std::string dance = "dance_" + std::to_string(host::Random::Range(1, 4));
  for (host::Transform* child : transform().children())
    if (auto* legacy = child->gameObject().GetComponent<host::Animation>()) legacy->Play(dance);
}

void EnemyInstantiationScript::Awake() {
  const int index = ControllerScript::team2;
  host::Log::Debug(std::to_string(index));
  host::PrefabRef model = host::Resources::Load<host::Prefab>("Prefabs/Opponents/Opponent_" + std::to_string(index));
  if (!model) return;
  host::GameObject* made = host::Instantiate(model);
  if (!made) return;
  host::Log::Debug(made->name());
  made->setName("Hips");
  host::Transform& t = made->transform();
  // Parented first, so that the scale and position below are relative to this object; the rotation
  // after them is set in world space.
  t.SetParent(&transform());
  t.setLocalScale({1, 1, 1});
  t.setLocalPosition({1, 0.99f, 1});
  t.setRotation(host::Quaternion::Euler(1, 14.8f, -1.52f));
  host::SendMessage(gameObject(), "playIdleAnimation");
}

host::Vector3 DragObject::pointerWorld() const {
  host::Camera* cam = host::Camera::main();
  host::Vector3 p = host::Input::mousePosition();
  // The screen point needs a depth to become a world point; the one stored at the press keeps the
  // object at its distance from the camera.
  p.z = mZCoord;
  return cam ? cam->ScreenToWorldPoint(p) : host::Vector3{p.x, p.y, 0};
}

void DragObject::OnMouseDown() {
  host::Camera* cam = host::Camera::main();
  mZCoord = cam ? cam->WorldToScreenPoint(transform().position()).z : 0;
  // Keeps the grabbed spot under the pointer instead of jumping the object's centre to it. The
  // depth has to be stored first, because pointerWorld reads it.
  mOffset = transform().position() - pointerWorld();
}

void DragObject::OnMouseDrag() {
  host::Vector3 p = pointerWorld() + mOffset;
  // Applied after the offset, so a constrained axis takes exactly its set world value.
  if (xConstraint) p.x = xConstraintValue;
  if (yConstraint) p.y = yConstraintValue;
  if (zConstraint) p.z = zConstraintValue;
  transform().setPosition(p);
}

DestroySelf::DestroySelf() { exposeMethod("destroyMe", [this] { destroyMe(); }); }

// The call by name relies on the constructor having exposed the method.
void DestroySelf::Start() { Invoke("destroyMe", 4); }

void DestroySelf::destroyMe() { gameObject().SetActive(false); }
