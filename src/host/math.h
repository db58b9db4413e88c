// Vectors, rotations and colours used by every subsystem.
#pragma once

#include <algorithm>
#include <cmath>
#include <ostream>

namespace host {

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;
// Vectors no longer than this count as having no direction.
inline constexpr float kEpsilon = 1e-5f;

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  Vector2 operator-() const { return {-x, -y}; }
  Vector2 operator*(float s) const { return {x * s, y * s}; }
  Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
  // Exact comparison of each component, with no tolerance; a NaN component makes a vector unequal
  // even to itself.
  bool operator==(const Vector2&) const = default;
  float magnitude() const { return std::sqrt(x * x + y * y); }
  float sqrMagnitude() const { return x * x + y * y; }
  // Too short a vector gives zero instead of NaN, so the result is either unit length or exactly
  // zero.
  Vector2 normalized() const { float m = magnitude(); return m > kEpsilon ? *this / m : Vector2{}; }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
  static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
  static constexpr Vector2 zero() { return {0, 0}; }
  static constexpr Vector2 one() { return {1, 1}; }
};

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  // Implicit, with z set to 0; the conversion back is explicit because it drops z.
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0) {}
  Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  Vector3 operator-() const { return {-x, -y, -z}; }
  Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }
  bool operator==(const Vector3&) const = default;
  // An index other than 0 or 1 reads z; there is no range check.
  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  explicit operator Vector2() const { return {x, y}; }
  float magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float sqrMagnitude() const { return x * x + y * y + z * z; }
  Vector3 normalized() const { float m = magnitude(); return m > kEpsilon ? *this / m : Vector3{}; }
  void Normalize() { *this = normalized(); }

  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of arguments sets the sign: Cross(right, up) is forward, Cross(up, right) is back.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) { t = std::clamp(t, 0.f, 1.f); return a + (b - a) * t; }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    Vector3 d = target - current;
    float m = d.magnitude();
    // Returning target itself prevents overshoot and lets callers compare for arrival; the second
    // test avoids dividing by a near-zero distance. A negative maxDelta moves away from the
    // target.
    if (m <= maxDelta || m < kEpsilon) return target;
    return current + d / m * maxDelta;
  }
  // Dividing by the squared length means onNormal need not be unit: (3, 4, 0) onto (2, 0, 0) gives
  // 6 / 4 = 1.5 times the normal, (3, 0, 0).
  static Vector3 Project(Vector3 v, Vector3 onNormal) {
    float s = Dot(onNormal, onNormal);
    return s < kEpsilon * kEpsilon ? Vector3{} : onNormal * (Dot(v, onNormal) / s);
  }
  // With a zero n the projection is zero and v comes back unchanged.
  static Vector3 ProjectOnPlane(Vector3 v, Vector3 n) { return v - Project(v, n); }
  // n must be unit length, as it is not normalised here. (1, -1, 0) against up has dot -1 and
  // becomes (1, 1, 0).
  static Vector3 Reflect(Vector3 dir, Vector3 n) { return dir - n * (2.f * Dot(dir, n)); }
  static Vector3 ClampMagnitude(Vector3 v, float maxLen) {
    float m = v.magnitude();
    // Scales all components alike so the direction stays: (6, 8, 0) limited to 5 is halved to (3,
    // 4, 0).
    return m > maxLen && m > 0 ? v * (maxLen / m) : v;
  }
  // Unsigned angle in degrees.
  static float Angle(Vector3 from, Vector3 to) {
    float d = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (d < 1e-15f) return 0;
    // Rounding can push the ratio just past 1, where acos would return NaN.
    return std::acos(std::clamp(Dot(from, to) / d, -1.f, 1.f)) * kRad2Deg;
  }
  // The sign tells which side of axis the turn is on: forward to right about up is +90, right to
  // forward is -90.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    float a = Angle(from, to);
    return Dot(axis, Cross(from, to)) < 0 ? -a : a;
  }
  static Vector3 Slerp(Vector3 a, Vector3 b, float t);
  // The turn limit is in radians, unlike the degrees of Angle and Quaternion::RotateTowards;
  // maxMagnitude limits the change in length.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude);
  static Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
  static Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
};
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

// Unit quaternion; Euler angles are degrees applied Z, then X, then Y (left-handed, Y up).
struct Quaternion {
  // The default w of 1 makes a default quaternion the identity rotation.
  float x = 0, y = 0, z = 0, w = 1;
  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  bool operator==(const Quaternion&) const = default;

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }
  static Quaternion AngleAxis(float deg, Vector3 axis);
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  // Negating the vector part inverts only a unit quaternion; one of another length must be
  // normalised first.
  static Quaternion Inverse(Quaternion q) { return {-q.x, -q.y, -q.z, q.w}; }
  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  static float Angle(Quaternion a, Quaternion b);

  Vector3 eulerAngles() const;  // each in [0, 360)
  Quaternion normalized() const;
  // The right operand is applied first: (a * b) * v equals a * (b * v), and swapping the operands
  // generally gives another rotation.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  // Rotates without building a matrix and relies on unit length. For 90 degrees about up and v =
  // forward, t is (1.41, 0, 0), the w term adds (1, 0, 0) and the last cross product adds (0, 0,
  // -1), leaving right.
  Vector3 operator*(Vector3 v) const {
    Vector3 u{x, y, z};
    Vector3 t = Vector3::Cross(u, v) * 2.f;
    return v + t * w + Vector3::Cross(u, t);
  }
};

struct Color {
  // Alpha defaults to opaque, so a default colour is black and not clear. Components are not
  // limited to 0..1.
  float r = 0, g = 0, b = 0, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  bool operator==(const Color&) const = default;
  static constexpr Color white() { return {1, 1, 1, 1}; }
  static constexpr Color black() { return {0, 0, 0, 1}; }
  static constexpr Color clear() { return {0, 0, 0, 0}; }
  static constexpr Color red() { return {1, 0, 0, 1}; }
  static constexpr Color green() { return {0, 1, 0, 1}; }
  static constexpr Color yellow() { return {1, 0.92f, 0.016f, 1}; }
  static Color Lerp(Color a, Color b, float t) {
    t = std::clamp(t, 0.f, 1.f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
  }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // The left and top-of-range tests differ: x and y are included, x + width and y + height are
  // not, so rectangles side by side never both claim a point on their shared edge.
  bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  bool operator==(const Rect&) const = default;
};

// A half-line from origin along a unit direction.
struct Ray {
  Vector3 origin{};
  Vector3 direction{0, 0, 1};
  Ray() = default;
  // Normalising makes GetPoint's distance a true length. A zero d leaves a zero direction, and
  // GetPoint then returns the origin for every finite distance.
  Ray(Vector3 o, Vector3 d) : origin(o), direction(d.normalized()) {}
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

// An axis-aligned box.
struct Bounds {
  Vector3 center{};
  Vector3 extents{};  // half the size
  // An empty box is a point at the world origin, and Encapsulate keeps that point inside; start
  // from a first real point when the origin should not count.
  Bounds() = default;
  // Takes the full size, while the extents field holds half of it.
  Bounds(Vector3 c, Vector3 size) : center(c), extents(size * 0.5f) {}
  Vector3 size() const { return extents * 2.f; }
  Vector3 min() const { return center - extents; }
  Vector3 max() const { return center + extents; }
  // lo must not exceed hi on any axis, or the extents turn negative and Contains fails for every
  // point.
  void SetMinMax(Vector3 lo, Vector3 hi) {
    center = (lo + hi) * 0.5f;
    extents = (hi - lo) * 0.5f;
  }
  // A box from -1 to 1 on x that takes in x = 3 becomes -1 to 3: centre 1, extent 2.
  void Encapsulate(Vector3 p) { SetMinMax(Vector3::Min(min(), p), Vector3::Max(max(), p)); }
  // Two opposite corners are enough, as the box is axis-aligned.
  void Encapsulate(const Bounds& b) { Encapsulate(b.min()); Encapsulate(b.max()); }
  bool Contains(Vector3 p) const {
    Vector3 lo = min(), hi = max();
    // Both faces are included, unlike Rect::Contains.
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
  bool Intersects(const Bounds& b) const {
    Vector3 lo = min(), hi = max(), blo = b.min(), bhi = b.max();
    // Boxes overlap only if their ranges overlap on all three axes; touching faces count.
    return lo.x <= bhi.x && hi.x >= blo.x && lo.y <= bhi.y && hi.y >= blo.y && lo.z <= bhi.z && hi.z >= blo.z;
  }
};

// Scalar helpers with the usual game-maths meaning.
namespace mathf {
inline float Clamp01(float v) { return std::clamp(v, 0.f, 1.f); }
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// Also works with a above b: (10, 0, 2.5) gives 0.75. Equal ends give 0 instead of a division by
// zero.
inline float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.f; }
inline float MoveTowards(float c, float t, float d) { return std::fabs(t - c) <= d ? t : c + (t > c ? d : -d); }
// floor wraps negative values upwards: Repeat(-30, 360) is 330. The clamp catches rounding outside
// the range; len must not be zero.
inline float Repeat(float t, float len) { return Clamp(t - std::floor(t / len) * len, 0.f, len); }
// The shortest signed turn, above -180 and up to 180: from 350 to 10 is 20, from 10 to 350 is -20.
inline float DeltaAngle(float a, float b) { float d = Repeat(b - a, 360.f); return d > 180.f ? d - 360.f : d; }
// The result is not wrapped: halfway from 350 to 10 is 360.
inline float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
// The target is restated near c so the move crosses 0 the short way: 350 towards 10 by 5 aims at
// 370 and gives 355.
inline float MoveTowardsAngle(float c, float t, float d) { return MoveTowards(c, c + DeltaAngle(c, t), d); }
inline float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  // The curve is flat at both ends, so motion starts and stops gently; t = 0.25 becomes 0.15625.
  t = -2.f * t * t * t + 3.f * t * t;
  return to * t + from * (1.f - t);
}
// Rises to len and falls back over a period of twice len: with len 3, t = 4 gives 2.
inline float PingPong(float t, float len) { t = Repeat(t, len * 2.f); return len - std::fabs(t - len); }
inline bool Approximately(float a, float b) {
  // The tolerance grows with the larger value, about 0.001 at 1000. Near zero it almost vanishes,
  // so 0 and 1e-7 are not approximately equal.
  return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1.2e-38f * 8);
}
// Zero counts as positive, so the result is never 0.
inline float Sign(float v) { return v >= 0 ? 1.f : -1.f; }
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }  // halves to even
// Rounds down, not towards zero as a plain cast does: -1.5 gives -2.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
}  // namespace mathf

std::ostream& operator<<(std::ostream& os, Vector3 v);
std::ostream& operator<<(std::ostream& os, Vector2 v);

}  // namespace host
