/*
 * Turns each collider's local sizes and its transform into the world-space shape that the physics
 * world tests, and ties the collider's lifetime to that world. Construction registers it and
 * destruction takes it out again. Switching it off or changing its trigger flag first drops its
 * recorded contacts. worldShape computes afresh on each call and keeps nothing.
 */
#include "host/physics/collider.h"

#include "host/physics/character_controller.h"
#include "host/physics/physics.h"
#include "host/physics/rigidbody.h"

namespace host {

namespace {
float maxAbs3(Vector3 s) { return std::max(std::fabs(s.x), std::max(std::fabs(s.y), std::fabs(s.z))); }

// An axis-aligned capsule of the transform: total height along axis, radius across it.
geom::Shape capsuleShape(const Transform& t, Vector3 center, float radius, float height, int axis) {
  // The radius takes the larger cross-axis scale. With height 2, radius 0.5, axis 1 and scale (1,
  // 2, 3), r is 1.5 and half is 2 - 1.5 = 0.5. If the radius uses up the height, half is 0 and
  // both ends coincide, which leaves a sphere.
  Vector3 s = t.lossyScale();
  float along = std::fabs(s[axis]);
  float across = 0;
  for (int i = 0; i < 3; ++i)
    if (i != axis) across = std::max(across, std::fabs(s[i]));
  float r = radius * across;
  float half = std::max(0.f, height * along * 0.5f - r);
  Vector3 local{};
  local[axis] = 1;
  Vector3 dir = t.rotation() * local;
  Vector3 c = t.TransformPoint(center);
  return geom::Shape::capsule(c - dir * half, c + dir * half, r);
}
}  // namespace

float PhysicMaterial::combine(float a, float b, Combine ma, Combine mb) {
  // Relies on the declaration order of Combine: Minimum paired with Multiply multiplies, so 0.6
  // and 0.5 give 0.3.
  switch (std::max(ma, mb)) {
    case Combine::Average: return (a + b) * 0.5f;
    case Combine::Minimum: return std::min(a, b);
    case Combine::Multiply: return a * b;
    case Combine::Maximum: return std::max(a, b);
  }
  return (a + b) * 0.5f;
}

Collider::Collider() { PhysicsWorld::current().add(*this); }

Collider::~Collider() {
  if (!Engine::exists()) return;
  if (auto* w = Engine::current().findService<PhysicsWorld>()) w->remove(*this);
}

void Collider::setEnabled(bool on) {
  if (enabled() && !on) {
    // Two still colliders are not paired afresh by the step, so a collider it has already seen
    // must count as moved once to find its contacts again.
    reactivated_ = seen_;
    if (Engine::exists())
      if (auto* w = Engine::current().findService<PhysicsWorld>()) w->dropContacts(*this);
  }
  Component::setEnabled(on);
}

void Collider::setIsTrigger(bool on) {
  if (on == trigger_) return;
  // Records carry the trigger flag they were made with; kept across the switch, a pair would go on
  // as a stay of the other kind without an enter.
  if (auto* w = Engine::current().findService<PhysicsWorld>()) w->dropContacts(*this);
  trigger_ = on;
}

Rigidbody* Collider::attachedRigidbody() const { return GetComponentInParent<Rigidbody>(); }

Bounds Collider::bounds() const { return worldShape().bounds(); }

bool Collider::isActive() const { return alive() && enabled() && gameObject().activeInHierarchy(); }

geom::Shape SphereCollider::worldShape() const {
  const Transform& t = transform();
  return geom::Shape::sphere(t.TransformPoint(center_), radius_ * maxAbs3(t.lossyScale()));
}

geom::Shape CapsuleCollider::worldShape() const {
  return capsuleShape(transform(), center_, radius_, height_, direction_);
}

geom::Shape BoxCollider::worldShape() const {
  const Transform& t = transform();
  return geom::Shape::box(t.TransformPoint(center_), t.rotation(), Vector3::Scale(size_, t.lossyScale()) * 0.5f);
}

geom::Shape PlaneCollider::worldShape() const {
  const Transform& t = transform();
  return geom::Shape::plane(t.position(), t.rotation() * Vector3::up());
}

geom::Shape CharacterController::worldShape() const {
  return capsuleShape(transform(), center_, radius_, height_, 1);
}

int CharacterController::Move(Vector3 motion) { return PhysicsWorld::current().moveController(*this, motion); }

}  // namespace host
