/*
 * Turns, blends and builds rotations, and reads Euler angles back from them. Nothing here keeps
 * state: values go in and results come out. Both RotateTowards functions measure the angle still
 * to go, turn the allowed step into a fraction of it and hand that to their own Slerp. Inputs with
 * no usable direction, such as a zero axis, take a fallback branch before any division by their
 * length.
 */
#include "host/math.h"

namespace host {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float ma = a.magnitude(), mb = b.magnitude();
  if (ma < kEpsilon || mb < kEpsilon) return Lerp(a, b, t);
  Vector3 na = a / ma, nb = b / mb;
  float dot = std::clamp(Dot(na, nb), -1.f, 1.f);
  float theta = std::acos(dot) * t;
  // What is left of nb after removing its part along na, so na and rel span the plane of the turn.
  Vector3 rel = nb - na * dot;
  if (rel.sqrMagnitude() < 1e-12f) {
    if (dot > 0) return Lerp(a, b, t);
    // Opposite: rotate about any perpendicular axis.
    Vector3 axis = std::fabs(na.x) < 0.9f ? Cross(na, right()) : Cross(na, up());
    // The axis is already perpendicular to na, so it serves as the second direction of the arc and
    // the halfway result points along it.
    rel = axis.normalized();
  } else {
    rel = rel.normalized();
  }
  Vector3 dir = na * std::cos(theta) + rel * std::sin(theta);
  // Length is blended apart from direction: lengths 2 and 4 at t = 0.5 give 3.
  return dir * (ma + (mb - ma) * t);
}

Vector3 Vector3::RotateTowards(Vector3 current, Vector3 target, float maxRadians, float maxMagnitude) {
  float mc = current.magnitude(), mt = target.magnitude();
  if (mc < kEpsilon || mt < kEpsilon) return MoveTowards(current, target, maxMagnitude);
  // Angle returns degrees while maxRadians is in radians.
  float angle = Angle(current, target) * kDeg2Rad;
  float newMag = mathf::MoveTowards(mc, mt, maxMagnitude);
  if (angle < 1e-6f) return current / mc * newMag;
  // With 90 degrees to go and a limit of 30 degrees in radians, t is 1/3; the cap at 1 stops at
  // the target.
  float t = std::min(1.f, maxRadians / angle);
  return Slerp(current / mc, target / mt, t).normalized() * newMag;
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  // Rotation order: Z first, then X, then Y  =>  q = qy * qx * qz.
  Quaternion qx = AngleAxis(xDeg, Vector3::right());
  Quaternion qy = AngleAxis(yDeg, Vector3::up());
  Quaternion qz = AngleAxis(zDeg, Vector3::forward());
  return qy * qx * qz;
}

Quaternion Quaternion::AngleAxis(float deg, Vector3 axis) {
  Vector3 n = axis.normalized();
  if (n.sqrMagnitude() < kEpsilon) return identity();
  // A quaternion stores the half angle: 90 degrees about up gives (0, 0.707, 0, 0.707).
  float h = deg * kDeg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quaternion Quaternion::normalized() const {
  float m = std::sqrt(x * x + y * y + z * z + w * w);
  if (m < 1e-12f) return identity();
  return {x / m, y / m, z / m, w / m};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.normalized();
  if (f.sqrMagnitude() < kEpsilon) return identity();
  Vector3 r = Vector3::Cross(up, f);
  if (r.sqrMagnitude() < 1e-10f) {
    // Forward parallel to up: pick any right vector.
    r = Vector3::Cross(std::fabs(f.y) < 0.99f ? Vector3::up() : Vector3::forward(), f);
  }
  r = r.normalized();
  Vector3 u = Vector3::Cross(f, r);
  // Columns r, u, f form the rotation matrix.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quaternion q;
  // Each branch divides by four times the component it takes from the diagonal, so the choice
  // keeps that divisor away from zero. A half turn about up has trace -1 and m11 largest, giving s
  // = 4 and y = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.f) * 2.f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.f + m00 - m11 - m22) * 2.f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.f + m11 - m00 - m22) * 2.f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.f + m22 - m00 - m11) * 2.f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 a = from.normalized(), b = to.normalized();
  float d = Vector3::Dot(a, b);
  if (d > 1.f - 1e-6f) return identity();
  // Opposite directions have a zero cross product, so any axis perpendicular to a is used; the
  // second try covers a lying along right.
  if (d < -1.f + 1e-6f) {
    Vector3 axis = Vector3::Cross(Vector3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up(), a);
    return AngleAxis(180.f, axis);
  }
  Vector3 c = Vector3::Cross(a, b);
  // The cross product and 1 + d are in the ratio of the half angle's sine and cosine. Right to up
  // gives (0, 0, 1, 1), which normalises to 90 degrees about forward.
  return Quaternion{c.x, c.y, c.z, 1.f + d}.normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  float d = Dot(a, b);
  // q and -q are the same rotation; flipping one makes the blend take the shorter way.
  if (d < 0) { b = {-b.x, -b.y, -b.z, -b.w}; d = -d; }
  // Close inputs would divide by a sine near zero below.
  if (d > 0.9995f) return Lerp(a, b, t);
  float theta = std::acos(std::clamp(d, -1.f, 1.f));
  float s = std::sin(theta);
  float wa = std::sin((1 - t) * theta) / s, wb = std::sin(t * theta) / s;
  return Quaternion{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}.normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = std::clamp(t, 0.f, 1.f);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  float d = std::min(std::fabs(Dot(a.normalized(), b.normalized())), 1.f);
  // The dot product is the cosine of half the angle, hence the doubling. Angles under about 0.16
  // degrees read as 0, so RotateTowards returns its target there.
  return d > 1.f - 1e-6f ? 0.f : std::acos(d) * 2.f * kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle < 1e-4f) return to;
  return Slerp(from, to, std::min(1.f, maxDegrees / angle));
}

Vector3 Quaternion::eulerAngles() const {
  Quaternion q = normalized();
  // Inverse of q = qy * qx * qz.
  float sinX = 2.f * (q.w * q.x - q.y * q.z);
  sinX = std::clamp(sinX, -1.f, 1.f);
  float ex, ey, ez;
  // Near 90 degrees of pitch, Y and Z turn about the same axis, so the whole turn goes to Y and Z
  // is set to 0.
  if (std::fabs(sinX) > 0.9999f) {
    ex = std::asin(sinX);
    ey = std::atan2(-2.f * (q.x * q.z - q.w * q.y), 1.f - 2.f * (q.y * q.y + q.z * q.z));
    ez = 0;
  } else {
    ex = std::asin(sinX);
    ey = std::atan2(2.f * (q.x * q.z + q.w * q.y), 1.f - 2.f * (q.x * q.x + q.y * q.y));
    ez = std::atan2(2.f * (q.x * q.y + q.w * q.z), 1.f - 2.f * (q.x * q.x + q.z * q.z));
  }
  auto wrap = [](float rad) {
    float d = rad * kRad2Deg;
    d = std::fmod(d, 360.f);
    if (d < 0) d += 360.f;
    // Adding 360 to a tiny negative angle can round to 360 itself, which would leave the range [0,
    // 360).
    if (d >= 359.9999f) d = 0;
    return d;
  };
  return {wrap(ex), wrap(ey), wrap(ez)};
}

std::ostream& operator<<(std::ostream& os, Vector3 v) {
  return os << '(' << v.x << ", " << v.y << ", " << v.z << ')';
}
// Vector2 converts implicitly to Vector3, so without this overload it would print with a third
// component.
std::ostream& operator<<(std::ostream& os, Vector2 v) { return os << '(' << v.x << ", " << v.y << ')'; }

}  // namespace host
