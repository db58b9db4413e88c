// An upright capsule moved by script: Move slides it along the solid colliders that have no
// dynamic body. It is itself a moved collider for contacts and triggers.
#pragma once

#include "host/physics/collider.h"

namespace host {

enum CollisionFlags : int { CollisionNone = 0, CollisionSides = 1, CollisionAbove = 2, CollisionBelow = 4 };

class CharacterController final : public Collider {
 public:
  float radius() const { return radius_; }
  void setRadius(float r) { radius_ = std::max(0.f, r); reshape(); }
  float height() const { return height_; }
  void setHeight(float h) { height_ = std::max(0.f, h); reshape(); }
  Vector3 center() const { return center_; }
  void setCenter(Vector3 c) { center_ = c; reshape(); }
  float skinWidth() const { return skinWidth_; }
  void setSkinWidth(float w) { skinWidth_ = std::max(0.f, w); }
  // Steepest ground, in degrees, that counts as below.
  float slopeLimit() const { return slopeLimit_; }
  void setSlopeLimit(float deg) { slopeLimit_ = std::clamp(deg, 0.f, 90.f); }

  // Moves by motion at once, stopping at and sliding along obstacles; returns where it was touched.
  int Move(Vector3 motion);
  // Touched the ground during the last Move.
  bool isGrounded() const { return (flags_ & CollisionBelow) != 0; }
  int collisionFlags() const { return flags_; }
  // The last Move's actual displacement over the frame time.
  Vector3 velocity() const { return velocity_; }

  geom::Shape worldShape() const override;

 private:
  friend class PhysicsWorld;
  float radius_ = 0.5f, height_ = 2, skinWidth_ = 0.02f, slopeLimit_ = 45;
  Vector3 center_{};
  int flags_ = 0;
  Vector3 velocity_{};
};

}  // namespace host
