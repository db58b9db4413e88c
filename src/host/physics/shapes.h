// World-space collision shapes and the exact tests between them. A sphere is a capsule whose
// segment has zero length; the ground is a half-space (everything below the plane is inside).
#pragma once

#include "host/math.h"

namespace host::geom {

// Halvings that narrow a sweep's first contact within one sample step (to 2^-14 of the step).
inline constexpr int kSweepBisections = 14;

struct Shape {
  enum class Kind { Capsule, Box, Plane };
  Kind kind = Kind::Capsule;
  Vector3 a{}, b{};               // capsule segment; box centre and plane point in a
  float radius = 0;               // capsule
  Quaternion rotation{};          // box
  Vector3 half{};                 // box half extents
  Vector3 normal{0, 1, 0};        // plane

  static Shape sphere(Vector3 c, float r);
  static Shape capsule(Vector3 a, Vector3 b, float r);
  static Shape box(Vector3 c, Quaternion q, Vector3 half);
  static Shape plane(Vector3 p, Vector3 n);

  Shape translated(Vector3 d) const;
  Vector3 centre() const;
  Bounds bounds() const;
  // Half of the smallest dimension: the largest step a sweep may take without skipping a contact.
  float thinness() const;
};

// A contact between shapes A and B.
struct Contact {
  Vector3 point{};
  Vector3 normal{};  // unit, from A towards B
  float depth = 0;   // penetration; negative for a gap
};

// True when A and B are closer than margin (depth > -margin); out gets the contact.
bool collide(const Shape& A, const Shape& B, float margin, Contact& out);
// What collide answers, without the contact (cheaper where one end of a capsule already reaches).
bool overlap(const Shape& A, const Shape& B, float margin);

// Nearest hit of a ray from outside the shape; a ray starting inside reports nothing.
bool raycast(const Shape& s, Vector3 origin, Vector3 dir, float maxDistance, float& distance, Vector3& normal);

Vector3 closestOnSegment(Vector3 a, Vector3 b, Vector3 p, float* t = nullptr);

}  // namespace host::geom
