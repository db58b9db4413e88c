/*
 * Tests pairs of shapes for contact and casts rays at single shapes, where a shape is a capsule, a
 * box or a solid half-space. A sphere is a capsule whose ends coincide, so the capsule routines
 * also take zero-length segments. collide picks a pair routine by the two kinds, swapping the
 * arguments and flipping the normal where a pair has a routine for one order only. Contact normals
 * point from the first shape to the second, and depth is positive when they overlap and negative
 * across a gap smaller than margin. overlap tries a cheap test before it falls back on collide.
 */
#include "host/physics/shapes.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host::geom {

namespace {

constexpr float kHuge = 1e7f;
constexpr float kTiny = 1e-7f;

Vector3 abs3(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }

// Needs h without negative components, since std::clamp is undefined when its low bound exceeds
// the high one; Shape::box ensures this with abs3.
Vector3 clampBox(Vector3 p, Vector3 h) {
  return {std::clamp(p.x, -h.x, h.x), std::clamp(p.y, -h.y, h.y), std::clamp(p.z, -h.z, h.z)};
}

// Signed distance from a point to a box centred at the origin (negative inside).
float boxDistance(Vector3 p, Vector3 h) {
  // Each component of q is how far the point lies past that pair of faces. For half extents of 1,
  // the point (2, 0, 0) gives q = (1, -1, -1) and distance 1, while (0.5, 0, 0) gives (-0.5, -1,
  // -1) and distance -0.5.
  Vector3 q = abs3(p) - h;
  Vector3 outside = Vector3::Max(q, Vector3::zero());
  float inside = std::min(std::max(q.x, std::max(q.y, q.z)), 0.f);
  return outside.magnitude() + inside;
}

// Closest points between segments p1-q1 and p2-q2.
void closestSegments(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2, Vector3& c1, Vector3& c2) {
  Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0, t = 0;
  // Segments shorter than the tolerance count as points and keep parameter 0, which also avoids
  // dividing by their squared length.
  if (a <= kTiny && e <= kTiny) {
  } else if (a <= kTiny) {
    t = std::clamp(f / e, 0.f, 1.f);
  } else {
    float c = Vector3::Dot(d1, r);
    if (e <= kTiny) {
      s = std::clamp(-c / a, 0.f, 1.f);
    } else {
      float b = Vector3::Dot(d1, d2);
      float denom = a * e - b * b;
      // Parallel segments make denom vanish; s = 0 is then as good a start as another, and t
      // follows from it.
      s = denom > kTiny ? std::clamp((b * f - c * e) / denom, 0.f, 1.f) : 0.f;
      t = (b * s + f) / e;
      // Once t is pinned to an end of the second segment, the old s no longer fits, so it is
      // solved again for that fixed end.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.f, 1.f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.f, 1.f);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

Vector3 anyPerpendicular(Vector3 v) {
  Vector3 p = Vector3::Cross(v, std::fabs(v.y) < 0.9f ? Vector3::up() : Vector3::right());
  return p.normalized();
}

bool capsuleCapsule(const Shape& A, const Shape& B, float margin, Contact& out) {
  Vector3 p, q;
  closestSegments(A.a, A.b, B.a, B.b, p, q);
  Vector3 d = q - p;
  float dist = d.magnitude();
  float depth = A.radius + B.radius - dist;
  // Shapes up to margin apart still count, with a negative depth.
  if (depth <= -margin) return false;
  Vector3 n;
  if (dist > 1e-6f) {
    n = d / dist;
  } else {
    // Axes that touch or cross leave no direction between the closest points, so the line between
    // the centres stands in.
    Vector3 c = B.centre() - A.centre();
    if (c.sqrMagnitude() > 1e-12f) n = c.normalized();
    else n = (A.b - A.a).sqrMagnitude() > 1e-12f ? anyPerpendicular(A.b - A.a) : Vector3::up();
  }
  // The point lies halfway through the overlap. With both radii 1 and axes 1.5 apart, depth is 0.5
  // and the point sits 0.75 from A's axis, between B's surface at 0.5 and A's at 1.
  out = {p + n * (A.radius - depth * 0.5f), n, depth};
  return true;
}

// The parameter t in [0, 1] of the point of segment p + d t nearest to (or deepest in) the box of half
// extents h at the origin. The signed distance is convex along the segment; between the parameters
// where the segment crosses a face plane or a mid plane of the box it is simple: outside, the root of a
// quadratic (least at its vertex); inside, the largest of three linear distances to the faces (least at
// an end or where two of them cross). Of equal distances the later parameter wins.
float nearestOnSegmentToBox(Vector3 p, Vector3 d, Vector3 h) {
  // Room for both ends plus three planes on each of three axes: 2 + 9 = 11.
  float cuts[11];
  int n = 0;
  cuts[n++] = 0;
  for (int i = 0; i < 3; ++i) {
    // An axis along which the segment hardly moves has no useful crossing, and dividing by d[i]
    // would blow up.
    if (std::fabs(d[i]) <= kTiny) continue;
    for (float plane : {-h[i], 0.f, h[i]}) {
      float t = (plane - p[i]) / d[i];
      if (t > 0 && t < 1) cuts[n++] = t;
    }
  }
  cuts[n++] = 1;
  // Insertion sort; the intervals below need the cuts in ascending order.
  for (int i = 1; i < n; ++i)
    for (int j = i; j > 0 && cuts[j] < cuts[j - 1]; --j) std::swap(cuts[j], cuts[j - 1]);
  // Compared by a key that orders as the signed distance does, without its root: the squared
  // distance outside, minus the squared depth inside.
  auto key = [&](Vector3 x) {
    const Vector3 q = abs3(x) - h;
    const float ox = std::max(q.x, 0.f), oy = std::max(q.y, 0.f), oz = std::max(q.z, 0.f);
    const float out = ox * ox + oy * oy + oz * oz;
    if (out > 0) return out;
    const float in = std::max(q.x, std::max(q.y, q.z));
    return -in * in;
  };
  float bestT = 0, best = std::numeric_limits<float>::max();
  auto consider = [&](float t) {
    float f = key(p + d * t);
    if (f <= best) {
      best = f;
      bestT = t;
    }
  };
  for (int k = 0; k + 1 < n; ++k) {
    float lo = cuts[k], hi = cuts[k + 1];
    consider(lo);
    if (hi - lo <= kTiny) continue;
    // No plane is crossed between two neighbouring cuts, so the signs and the set of outside axes
    // found at the midpoint hold for the whole interval.
    Vector3 mid = p + d * ((lo + hi) * 0.5f);
    float qa = 0, qb = 0;
    bool outside = false;
    float sign[3];
    for (int i = 0; i < 3; ++i) {
      sign[i] = mid[i] >= 0 ? 1.f : -1.f;
      if (std::fabs(mid[i]) > h[i]) {
        // (p_i + d_i t - s_i h_i)^2 for each axis outside the box
        outside = true;
        qa += d[i] * d[i];
        qb += d[i] * (p[i] - sign[i] * h[i]);
      }
    }
    if (outside) {
      // The squared distance is qa t^2 + 2 qb t + c, least at -qb / qa. The clamp is needed
      // because this quadratic is valid only within the interval. If qa is tiny the distance
      // barely changes and the ends are enough.
      if (qa > kTiny) consider(std::clamp(-qb / qa, lo, hi));
      continue;
    }
    // Inside: s_i (p_i + d_i t) - h_i for each axis; two of them cross where the largest one changes.
    for (int i = 0; i < 3; ++i)
      for (int j = i + 1; j < 3; ++j) {
        float slope = sign[i] * d[i] - sign[j] * d[j];
        if (std::fabs(slope) <= kTiny) continue;
        // Solves for equal distances to face i and face j. With half extents 1, p = (0, 0.5, 0)
        // and d = (1, 0, 0), the x and y pair gives t = (0.5 - 1 - 0 + 1) / 1 = 0.5, where x and y
        // are both 0.5.
        float t = (sign[j] * p[j] - h[j] - sign[i] * p[i] + h[i]) / slope;
        if (t > lo && t < hi) consider(t);
      }
  }
  // The loop tries only the lower end of each interval, so the far end of the segment is tried
  // here.
  consider(cuts[n - 1]);
  return bestT;
}

bool capsuleBox(const Shape& A, const Shape& B, float margin, Contact& out) {
  // Works in the box's own frame, where it is axis-aligned and centred at the origin, and turns
  // the result back at the end.
  Quaternion inv = Quaternion::Inverse(B.rotation);
  Vector3 la = inv * (A.a - B.a), lb = inv * (A.b - B.a);
  Vector3 seg = lb - la;
  float t = seg.sqrMagnitude() > 1e-12f ? nearestOnSegmentToBox(la, seg, B.half) : 0.f;
  Vector3 p = la + seg * t;
  float s = boxDistance(p, B.half);
  float depth = A.radius - s;
  if (depth <= -margin) return false;
  Vector3 nLocal, pointLocal;
  if (s > 1e-6f) {
    pointLocal = clampBox(p, B.half);
    // Dividing by the distance s gives unit length; the direction runs from the capsule to the
    // box.
    nLocal = (pointLocal - p) / s;
  } else {
    // Inside: leave through the nearest face.
    Vector3 q = abs3(p) - B.half;
    // The largest q is the shallowest axis. With half extents 1 and p = (0.2, 0.9, 0), q is (-0.8,
    // -0.1, -1), so y is chosen: the surface point is (0.2, 1, 0), the normal (0, -1, 0) and the
    // depth radius + 0.1.
    int axis = q.x >= q.y && q.x >= q.z ? 0 : (q.y >= q.z ? 1 : 2);
    float sign = p[axis] >= 0 ? 1.f : -1.f;
    Vector3 face{};
    face[axis] = sign;
    nLocal = -face;
    pointLocal = p;
    pointLocal[axis] = sign * B.half[axis];
  }
  out = {B.a + B.rotation * pointLocal, (B.rotation * nLocal).normalized(), depth};
  return true;
}

bool capsulePlane(const Shape& A, const Shape& P, float margin, Contact& out) {
  float sa = Vector3::Dot(A.a - P.a, P.normal), sb = Vector3::Dot(A.b - P.a, P.normal);
  Vector3 x;
  float s;
  // A capsule lying level with the plane touches along its whole length; taking the middle stops
  // the contact from jumping between the ends on rounding noise.
  if (std::fabs(sa - sb) < 1e-6f) {
    x = (A.a + A.b) * 0.5f;
    s = sa;
  } else if (sa < sb) {
    x = A.a;
    s = sa;
  } else {
    x = A.b;
    s = sb;
  }
  // s goes negative once the axis is below the plane, so depth can exceed the radius.
  float depth = A.radius - s;
  if (depth <= -margin) return false;
  out = {x - P.normal * s, -P.normal, depth};
  return true;
}

void boxAxes(const Shape& B, Vector3 ax[3]) {
  ax[0] = B.rotation * Vector3::right();
  ax[1] = B.rotation * Vector3::up();
  ax[2] = B.rotation * Vector3::forward();
}

bool boxPlane(const Shape& A, const Shape& P, float margin, Contact& out) {
  Vector3 ax[3];
  boxAxes(A, ax);
  Vector3 verts[8];
  float s[8];
  float smin = std::numeric_limits<float>::max();
  for (int i = 0; i < 8; ++i) {
    // The three bits of i choose the sign on each axis, which runs through all eight corners.
    Vector3 v = A.a + ax[0] * (i & 1 ? A.half.x : -A.half.x) + ax[1] * (i & 2 ? A.half.y : -A.half.y) +
                ax[2] * (i & 4 ? A.half.z : -A.half.z);
    verts[i] = v;
    s[i] = Vector3::Dot(v - P.a, P.normal);
    smin = std::min(smin, s[i]);
  }
  float depth = -smin;
  if (depth <= -margin) return false;
  Vector3 sum{};
  int n = 0;
  for (int i = 0; i < 8; ++i)
    if (s[i] <= smin + 1e-4f) {
      sum += verts[i] - P.normal * s[i];
      ++n;
    }
  out = {sum / static_cast<float>(n), -P.normal, depth};
  return true;
}

// A point already inside the box comes back unchanged, apart from rounding.
Vector3 closestOnBox(const Shape& B, Vector3 p) {
  Vector3 local = Quaternion::Inverse(B.rotation) * (p - B.a);
  return B.a + B.rotation * clampBox(local, B.half);
}

// Separating axis test: two boxes are apart if their projections onto one of 15 axes are, namely
// three face normals of each and the nine cross products of their edges. If none separates them,
// the axis of least overlap gives the normal.
bool boxBox(const Shape& A, const Shape& B, float margin, Contact& out) {
  Vector3 ax[3], bx[3];
  boxAxes(A, ax);
  boxAxes(B, bx);
  Vector3 T = B.a - A.a;
  float best = std::numeric_limits<float>::max();
  Vector3 bestN = Vector3::up();
  auto test = [&](Vector3 L, float bias) {
    float len = L.magnitude();
    // Nearly parallel edges have no usable cross product; the axis is passed over as not
    // separating, since the face normals cover that case.
    if (len < 1e-6f) return true;
    L = L / len;
    float ra = A.half.x * std::fabs(Vector3::Dot(ax[0], L)) + A.half.y * std::fabs(Vector3::Dot(ax[1], L)) +
               A.half.z * std::fabs(Vector3::Dot(ax[2], L));
    float rb = B.half.x * std::fabs(Vector3::Dot(bx[0], L)) + B.half.y * std::fabs(Vector3::Dot(bx[1], L)) +
               B.half.z * std::fabs(Vector3::Dot(bx[2], L));
    float d = Vector3::Dot(T, L);
    // Two boxes of half size 1 with centres 1.5 apart along x have ra = rb = 1 and d = 1.5 on that
    // axis, an overlap of 0.5.
    float overlap = ra + rb - std::fabs(d);
    if (overlap <= -margin) return false;
    if (overlap + bias < best) {
      best = overlap + bias;
      // Turned to point from A to B, whichever way the axis was built.
      bestN = d >= 0 ? L : -L;
    }
    return true;
  };
  // Face axes go first, so that the edge axes have to beat a face result already in place.
  for (int i = 0; i < 3; ++i)
    if (!test(ax[i], 0) || !test(bx[i], 0)) return false;
  // Edge axes are preferred only when clearly shallower, which keeps face normals stable.
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (!test(Vector3::Cross(ax[i], bx[j]), 1e-4f)) return false;
  // Reports a single point: A's centre is brought to the nearest point of B, that point to the
  // nearest of A, and the two are averaged.
  Vector3 onB = closestOnBox(B, A.a);
  Vector3 onA = closestOnBox(A, onB);
  out = {(onA + onB) * 0.5f, bestN, best};
  return true;
}

// Needs d of unit length, as the quadratic leaves out its leading factor. An origin inside or on
// the sphere is a miss. From 3 away towards a sphere of radius 1: c2 = 8, b = -3, disc = 1 and t =
// 3 - 1 = 2.
bool raySphere(Vector3 c, float r, Vector3 o, Vector3 d, float& t) {
  Vector3 oc = o - c;
  float c2 = Vector3::Dot(oc, oc) - r * r;
  if (c2 <= 0) return false;
  float b = Vector3::Dot(oc, d);
  float disc = b * b - c2;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  // With the origin outside, both roots share a sign, so a negative t means the sphere lies behind
  // the ray.
  return t >= 0;
}

}  // namespace

Shape Shape::sphere(Vector3 c, float r) { return capsule(c, c, r); }
Shape Shape::capsule(Vector3 a, Vector3 b, float r) {
  Shape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.radius = r;
  return s;
}
Shape Shape::box(Vector3 c, Quaternion q, Vector3 half) {
  Shape s;
  s.kind = Kind::Box;
  s.a = c;
  s.rotation = q;
  s.half = abs3(half);
  return s;
}
Shape Shape::plane(Vector3 p, Vector3 n) {
  Shape s;
  s.kind = Kind::Plane;
  s.a = p;
  // The solid side is the one the normal points away from. A normal too short to normalize is
  // replaced by up.
  s.normal = n.sqrMagnitude() > 1e-12f ? n.normalized() : Vector3::up();
  return s;
}

Shape Shape::translated(Vector3 d) const {
  Shape s = *this;
  s.a += d;
  s.b += d;
  return s;
}

Vector3 Shape::centre() const { return kind == Kind::Capsule ? (a + b) * 0.5f : a; }

Bounds Shape::bounds() const {
  Bounds out;
  switch (kind) {
    case Kind::Capsule: {
      Vector3 r{radius, radius, radius};
      out.SetMinMax(Vector3::Min(a, b) - r, Vector3::Max(a, b) + r);
      break;
    }
    case Kind::Box: {
      Vector3 ax[3];
      boxAxes(*this, ax);
      // The world extent on an axis is the sum of what each turned box axis adds to it. A box of
      // half size 1 turned 45 degrees about y reaches about 1.414 along x and z. Bounds is given
      // the full size, hence the doubling.
      Vector3 e = abs3(ax[0]) * half.x + abs3(ax[1]) * half.y + abs3(ax[2]) * half.z;
      out = Bounds(a, e * 2.f);
      break;
    }
    case Kind::Plane: {
      // The inside of the half-space reaches down (or up) without end.
      Vector3 lo{-kHuge, -kHuge, -kHuge}, hi{kHuge, kHuge, kHuge};
      // Only a normal almost along a positive or negative world axis can limit the bounds, and
      // then on one side; a tilted plane keeps the full range on all axes.
      for (int i = 0; i < 3; ++i) {
        if (normal[i] > 0.9999f) hi[i] = a[i];
        else if (normal[i] < -0.9999f) lo[i] = a[i];
      }
      out.SetMinMax(lo, hi);
      break;
    }
  }
  return out;
}

// A half size, not a full one: half extents (1, 0.05, 1) give 0.05. The floor of 1e-3 keeps the
// result above zero for flat shapes, and a half-space, having no far side, counts as hugely thick.
float Shape::thinness() const {
  switch (kind) {
    case Kind::Capsule: return std::max(radius, 1e-3f);
    case Kind::Box: return std::max(std::min(half.x, std::min(half.y, half.z)), 1e-3f);
    case Kind::Plane: return kHuge;
  }
  return 1e-3f;
}

Vector3 closestOnSegment(Vector3 a, Vector3 b, Vector3 p, float* tOut) {
  Vector3 ab = b - a;
  float len2 = Vector3::Dot(ab, ab);
  // A segment with hardly any length yields t = 0 and so its first end, which is what a sphere
  // needs.
  float t = len2 > 1e-12f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.f, 1.f) : 0.f;
  if (tOut) *tOut = t;
  return a + ab * t;
}

// out is written only on a hit; on a miss it keeps its old contents.
bool collide(const Shape& A, const Shape& B, float margin, Contact& out) {
  using K = Shape::Kind;
  auto flipped = [&](bool hit) {
    out.normal = -out.normal;
    return hit;
  };
  switch (A.kind) {
    case K::Capsule:
      if (B.kind == K::Capsule) return capsuleCapsule(A, B, margin, out);
      if (B.kind == K::Box) return capsuleBox(A, B, margin, out);
      return capsulePlane(A, B, margin, out);
    case K::Box:
      // The && keeps the flip from running on a miss.
      if (B.kind == K::Capsule) return capsuleBox(B, A, margin, out) && flipped(true);
      if (B.kind == K::Box) return boxBox(A, B, margin, out);
      return boxPlane(A, B, margin, out);
    case K::Plane:
      if (B.kind == K::Capsule) return capsulePlane(B, A, margin, out) && flipped(true);
      if (B.kind == K::Box) return boxPlane(B, A, margin, out) && flipped(true);
      return false;  // two half-spaces never report
  }
  return false;
}

bool overlap(const Shape& A, const Shape& B, float margin) {
  using K = Shape::Kind;
  // A capsule with an end that reaches into the box needs no search for its nearest point.
  auto endReaches = [margin](const Shape& C, const Shape& box) {
    Quaternion inv = Quaternion::Inverse(box.rotation);
    const float reach = C.radius + margin;
    // The same condition as depth > -margin in capsuleBox, applied to each end. It can only
    // confirm an overlap: a capsule whose middle crosses the box with both ends outside goes on to
    // the full test.
    return boxDistance(inv * (C.a - box.a), box.half) < reach || boxDistance(inv * (C.b - box.a), box.half) < reach;
  };
  if (A.kind == K::Capsule && B.kind == K::Box && endReaches(A, B)) return true;
  if (A.kind == K::Box && B.kind == K::Capsule && endReaches(B, A)) return true;
  Contact c;
  return collide(A, B, margin, c);
}

// d must be of unit length, so that t is a distance. A ray that starts inside a shape does not hit
// it. Use distance and normal only when the result is true, as normal may be set before the range
// check fails.
bool raycast(const Shape& s, Vector3 o, Vector3 d, float maxDistance, float& distance, Vector3& normal) {
  float t = 0;
  switch (s.kind) {
    case Shape::Kind::Capsule: {
      Vector3 ba = s.b - s.a;
      float baba = Vector3::Dot(ba, ba);
      if (baba < 1e-12f) {
        if (!raySphere(s.a, s.radius, o, d, t)) return false;
      } else {
        if ((o - closestOnSegment(s.a, s.b, o)).sqrMagnitude() <= s.radius * s.radius) return false;
        Vector3 oa = o - s.a;
        float bard = Vector3::Dot(ba, d), baoa = Vector3::Dot(ba, oa);
        float rdoa = Vector3::Dot(d, oa), oaoa = Vector3::Dot(oa, oa);
        // Intersects the endless cylinder around the axis, with the terms scaled by baba to avoid
        // a division. For ends (0, 0, 0) and (0, 2, 0), radius 0.5 and a ray from (3, 1, 0) along
        // -x: qa = 4, qb = -12, qc = 35, h = 4 and t = (12 - 2) / 4 = 2.5.
        float qa = baba - bard * bard, qb = baba * rdoa - baoa * bard;
        float qc = baba * oaoa - baoa * baoa - s.radius * s.radius * baba;
        float h = qb * qb - qa * qc;
        bool hit = false;
        // qa nears zero when the ray runs along the axis; only the caps can be hit then.
        if (h >= 0 && qa > 1e-12f) {
          t = (-qb - std::sqrt(h)) / qa;
          float y = baoa + t * bard;
          // y is the position along the axis times its length, so 0 to baba spans the straight
          // side; beyond that the caps decide.
          hit = y > 0 && y < baba && t >= 0;
        }
        if (!hit) {
          // The end caps.
          float t1 = 0, t2 = 0;
          bool h1 = raySphere(s.a, s.radius, o, d, t1), h2 = raySphere(s.b, s.radius, o, d, t2);
          if (!h1 && !h2) return false;
          t = h1 && h2 ? std::min(t1, t2) : (h1 ? t1 : t2);
        }
      }
      Vector3 p = o + d * t;
      normal = (p - closestOnSegment(s.a, s.b, p)).normalized();
      break;
    }
    case Shape::Kind::Box: {
      Quaternion inv = Quaternion::Inverse(s.rotation);
      Vector3 lo = inv * (o - s.a), ld = inv * d;
      // Slab test: the ray is inside the box from the last entry into a pair of faces, tmin, to
      // the first exit, tmax.
      float tmin = -std::numeric_limits<float>::max(), tmax = std::numeric_limits<float>::max();
      int axis = -1;
      float sign = 1;
      for (int i = 0; i < 3; ++i) {
        // A ray parallel to these faces misses if it starts outside them; otherwise they set no
        // limit.
        if (std::fabs(ld[i]) < 1e-9f) {
          if (lo[i] < -s.half[i] || lo[i] > s.half[i]) return false;
          continue;
        }
        float t1 = (-s.half[i] - lo[i]) / ld[i], t2 = (s.half[i] - lo[i]) / ld[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
          tmin = t1;
          axis = i;
          // The entry face looks back at the ray, so the normal opposes the direction on that
          // axis.
          sign = ld[i] > 0 ? -1.f : 1.f;
        }
        tmax = std::min(tmax, t2);
      }
      // Rejects a direction that crosses no faces, an exit before the entry, and an entry behind
      // the origin, which includes starting inside.
      if (axis < 0 || tmin > tmax || tmin < 0) return false;
      t = tmin;
      Vector3 n{};
      n[axis] = sign;
      normal = s.rotation * n;
      break;
    }
    case Shape::Kind::Plane: {
      float s0 = Vector3::Dot(o - s.a, s.normal);
      float denom = Vector3::Dot(d, s.normal);
      // Hits only from the open side and heading in; a start exactly on the plane counts, with t =
      // 0.
      if (s0 < 0 || denom >= -1e-9f) return false;
      t = -s0 / denom;
      normal = s.normal;
      break;
    }
  }
  // A hit at exactly maxDistance still counts.
  if (t > maxDistance) return false;
  distance = t;
  return true;
}

}  // namespace host::geom
