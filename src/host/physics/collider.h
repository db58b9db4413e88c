// Collision volumes. A collider belongs to the rigid body found on its object or the nearest
// ancestor; without one it is static, or a moved collider once a script writes its transform.
#pragma once

#include <vector>

#include "host/game_object.h"
#include "host/physics/shapes.h"

namespace host {

class Collider;
class Rigidbody;
class PhysicsWorld;

// Surface properties; two touching colliders combine theirs (the larger combine mode wins).
struct PhysicMaterial {
  enum class Combine { Average, Minimum, Multiply, Maximum };
  float bounciness = 0;         // restitution, 0 to 1
  float friction = 0.6f;        // Coulomb coefficient
  float rollingResistance = 0;  // deceleration of a rolling body, in units of the contact's normal force
  Combine bounceCombine = Combine::Average;
  Combine frictionCombine = Combine::Average;

  static float combine(float a, float b, Combine ma, Combine mb);
};

struct ContactPoint {
  Vector3 point{};
  Vector3 normal{};  // points toward the receiving collider
  float separation = 0;
  Collider* thisCollider = nullptr;
  Collider* otherCollider = nullptr;
};

// What a collision callback receives: the other side of the contact.
struct Collision {
  Collider* collider = nullptr;
  GameObject* gameObject = nullptr;
  Transform* transform = nullptr;
  Rigidbody* rigidbody = nullptr;  // the other collider's body, if any
  // Velocity of the other side minus the receiver's, before the contact was solved.
  Vector3 relativeVelocity{};
  Vector3 impulse{};  // applied to the receiver during the step
  std::vector<ContactPoint> contacts;  // empty on exit

  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int i) const { return contacts.at(static_cast<size_t>(i)); }
};

class Collider : public Component {
 public:
  ~Collider() override;

  // Disabling ends the collider's contacts without exit calls; enabling again starts new ones.
  void setEnabled(bool on) override;
  bool isTrigger() const { return trigger_; }
  void setIsTrigger(bool on);
  const PhysicMaterial& material() const { return material_; }
  void setMaterial(const PhysicMaterial& m) { material_ = m; }
  // The body on this object or the nearest ancestor.
  Rigidbody* attachedRigidbody() const;
  // World-space box around the volume.
  Bounds bounds() const;
  // Enabled, not destroyed, on an active object.
  bool isActive() const;

  // The volume in world space at the transform's current pose.
  virtual geom::Shape worldShape() const = 0;

 protected:
  Collider();
  static float maxAbs(float a, float b) { return std::max(std::fabs(a), std::fabs(b)); }
  // Called by the size setters: the world builds the shape again at its next step.
  void reshape() { shapeValid_ = false; }

 private:
  friend class PhysicsWorld;
  bool trigger_ = false;
  PhysicMaterial material_;

  // Kept by the world between steps.
  bool seen_ = false;
  bool reactivated_ = false;  // switched off since the last step: counts as moved once
  uint64_t seenVersion_ = 0;
  Vector3 lastPosition_{};
  // Refreshed every step.
  enum class Motion { Static, Moved, Kinematic, Dynamic };
  Motion motion_ = Motion::Static;
  bool active_ = false;
  Rigidbody* body_ = nullptr;  // it is in this body's list of colliders
  uint64_t bodyEpoch_ = 0, bodyChain_ = 0;
  geom::Shape shape_;
  Bounds box_;
  Vector3 velocity_{};
  // The transform (its version and chain of parents) that shape_ and box_ were built for.
  bool shapeValid_ = false;
  uint64_t shapeVersion_ = 0, shapeChain_ = 0;
  bool inStatics_ = false;  // in the world's kept list of colliders standing still
};

class SphereCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = std::max(0.f, r); reshape(); }
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c) { center_ = c; reshape(); }
  geom::Shape worldShape() const override;

 private:
  float radius_ = 0.5f;
  Vector3 center_{};
};

// A cylinder with round ends along the local X (0), Y (1) or Z (2) axis; height includes the ends.
class CapsuleCollider final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = std::max(0.f, r); reshape(); }
  float height() const { return height_; }
  void setHeight(float h) { height_ = std::max(0.f, h); reshape(); }
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c) { center_ = c; reshape(); }
  int direction() const { return direction_; }
  void setDirection(int axis) { direction_ = std::clamp(axis, 0, 2); reshape(); }
  geom::Shape worldShape() const override;

 private:
  float radius_ = 0.5f;
  float height_ = 2;
  Vector3 center_{};
  int direction_ = 1;
};

// An oriented box: it turns with its transform.
class BoxCollider final : public Collider {
 public:
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c) { center_ = c; reshape(); }
  Vector3 size() const { return size_; }
  void setSize(Vector3 s) { size_ = s; reshape(); }
  geom::Shape worldShape() const override;

 private:
  Vector3 center_{};
  Vector3 size_{1, 1, 1};
};

// The ground: an endless plane through the object along its up axis; everything below is inside,
// so a body found beneath it is pushed back up.
class PlaneCollider final : public Collider {
 public:
  geom::Shape worldShape() const override;
};

}  // namespace host
