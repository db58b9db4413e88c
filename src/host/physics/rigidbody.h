// A simulated body. Dynamic bodies move under gravity, forces and contacts; kinematic bodies move
// only where scripts put them (MovePosition or their transform) and push dynamic ones.
#pragma once

#include <vector>

#include "host/game_object.h"

namespace host {

class Collider;
class PhysicsWorld;

enum class ForceMode {
  Force,           // mass-scaled, over the step
  Acceleration,    // over the step, mass ignored
  Impulse,         // mass-scaled, at once
  VelocityChange,  // at once, mass ignored
};

class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  // A kinematic body keeps no velocity: setting one is ignored and reads give zero.
  Vector3 velocity() const { return velocity_; }
  void setVelocity(Vector3 v);
  // Radians per second; the step caps it at maxAngularVelocity.
  Vector3 angularVelocity() const { return angularVelocity_; }
  void setAngularVelocity(Vector3 w);

  float mass() const { return mass_; }
  void setMass(float m);
  float drag() const { return drag_; }
  void setDrag(float d) { drag_ = std::max(0.f, d); }
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float d) { angularDrag_ = std::max(0.f, d); }
  bool useGravity() const { return useGravity_; }
  void setUseGravity(bool on) { useGravity_ = on; }
  // Switching either way leaves the body at rest with no pending forces.
  bool isKinematic() const { return kinematic_; }
  void setIsKinematic(bool on);
  float maxAngularVelocity() const { return maxAngularVelocity_; }
  void setMaxAngularVelocity(float w) { maxAngularVelocity_ = std::max(0.f, w); }

  // The transform's pose. Writing the position teleports and keeps the velocity.
  Vector3 position() const;
  void setPosition(Vector3 p);
  Quaternion rotation() const;
  void setRotation(Quaternion q);
  // Moves to the pose at the next physics step (a kinematic body gets the matching contact velocity).
  void MovePosition(Vector3 p);
  void MoveRotation(Quaternion q);

  // Forces and torques act at the next physics step.
  void AddForce(Vector3 f, ForceMode mode = ForceMode::Force);
  void AddTorque(Vector3 t, ForceMode mode = ForceMode::Force);

  // A sleeping body is not moved until something wakes it (a force, a velocity, a move).
  void Sleep();
  void WakeUp() { sleeping_ = false; }
  bool IsSleeping() const { return sleeping_; }

 private:
  friend class PhysicsWorld;
  Vector3 velocity_{}, angularVelocity_{};
  float mass_ = 1, drag_ = 0, angularDrag_ = 0.05f, maxAngularVelocity_ = 7;
  bool useGravity_ = true, kinematic_ = false, sleeping_ = false;

  // Pending until the next step.
  Vector3 force_{}, acceleration_{}, impulse_{}, velocityChange_{};
  Vector3 torque_{}, angularAcceleration_{}, angularImpulse_{}, angularVelocityChange_{};
  bool hasMovePosition_ = false, hasMoveRotation_ = false;
  Vector3 movePosition_{};
  Quaternion moveRotation_{};

  // Kept by the world.
  bool seen_ = false;
  uint64_t seenVersion_ = 0;
  Vector3 lastPosition_{};
  Vector3 motionVelocity_{};  // displacement over the last step
  float invInertia_ = 0;      // of a dynamic body, for the current step
  std::vector<Collider*> colliders_;  // whose body this is, in creation order
  void clearPending();
};

}  // namespace host
