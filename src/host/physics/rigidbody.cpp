/*
 * Holds a body's motion state and turns calls on it into work for the physics step. A body joins
 * the current PhysicsWorld when built and leaves it when destroyed. Forces and torques add up in
 * one accumulator per ForceMode and move targets wait behind flags, while pose calls go straight
 * to the transform. Kinematic bodies ignore velocities and forces; forces, moves and non-zero
 * velocities clear the sleeping flag.
 */
#include "host/physics/rigidbody.h"

#include "host/physics/physics.h"

namespace host {

Rigidbody::Rigidbody() { PhysicsWorld::current().add(*this); }

Rigidbody::~Rigidbody() {
  // The engine or its world may already be gone at shutdown, so both are looked up rather than
  // assumed.
  if (!Engine::exists()) return;
  if (auto* w = Engine::current().findService<PhysicsWorld>()) w->remove(*this);
}

void Rigidbody::setVelocity(Vector3 v) {
  if (kinematic_) return;
  velocity_ = v;
  // A zero velocity is stored but wakes nothing, so stopping a sleeping body leaves it asleep.
  if (v != Vector3::zero()) sleeping_ = false;
}

void Rigidbody::setAngularVelocity(Vector3 w) {
  if (kinematic_) return;
  angularVelocity_ = w;
  if (w != Vector3::zero()) sleeping_ = false;
}

// The floor keeps the mass above zero: zero, negative and NaN values all become 1e-7.
void Rigidbody::setMass(float m) { mass_ = m > 1e-7f ? m : 1e-7f; }

void Rigidbody::setIsKinematic(bool on) {
  if (on == kinematic_) return;
  kinematic_ = on;
  velocity_ = angularVelocity_ = motionVelocity_ = Vector3::zero();
  clearPending();
}

Vector3 Rigidbody::position() const { return transform().position(); }
void Rigidbody::setPosition(Vector3 p) { transform().setPosition(p); }
Quaternion Rigidbody::rotation() const { return transform().rotation(); }
void Rigidbody::setRotation(Quaternion q) { transform().setRotation(q); }

void Rigidbody::MovePosition(Vector3 p) {
  hasMovePosition_ = true;
  movePosition_ = p;
  sleeping_ = false;
}

void Rigidbody::MoveRotation(Quaternion q) {
  hasMoveRotation_ = true;
  moveRotation_ = q;
  sleeping_ = false;
}

void Rigidbody::AddForce(Vector3 f, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force: force_ += f; break;
    case ForceMode::Acceleration: acceleration_ += f; break;
    case ForceMode::Impulse: impulse_ += f; break;
    case ForceMode::VelocityChange: velocityChange_ += f; break;
  }
  sleeping_ = false;
}

void Rigidbody::AddTorque(Vector3 t, ForceMode mode) {
  if (kinematic_) return;
  switch (mode) {
    case ForceMode::Force: torque_ += t; break;
    case ForceMode::Acceleration: angularAcceleration_ += t; break;
    case ForceMode::Impulse: angularImpulse_ += t; break;
    case ForceMode::VelocityChange: angularVelocityChange_ += t; break;
  }
  sleeping_ = false;
}

void Rigidbody::Sleep() {
  sleeping_ = true;
  velocity_ = angularVelocity_ = Vector3::zero();
  clearPending();
}

void Rigidbody::clearPending() {
  force_ = acceleration_ = impulse_ = velocityChange_ = Vector3::zero();
  torque_ = angularAcceleration_ = angularImpulse_ = angularVelocityChange_ = Vector3::zero();
}

}  // namespace host
