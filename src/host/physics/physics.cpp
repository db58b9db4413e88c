/*
 * Answers ray and overlap queries, routes the mouse to the collider under it, and moves character
 * controllers. All three build shapes from the transforms through worldShape instead of reading
 * those kept by the step, so they see changes made since then. A press remembers the collider it
 * hit, and drag and release go to that one. The controller's move works on an offset and writes
 * the transform once, at the end.
 */
#include "host/physics/physics.h"

#include <algorithm>
#include <cmath>

#include "host/camera.h"
#include "host/input.h"

namespace host {

using geom::Contact;
using geom::Shape;

namespace {
Bounds inflate(Bounds b, float by) {
  b.extents += Vector3{by, by, by};
  return b;
}
}  // namespace

// ---------------- queries ----------------

std::vector<RaycastHit> PhysicsWorld::raycastAll(Vector3 origin, Vector3 direction, float maxDistance) const {
  std::vector<RaycastHit> hits;
  Vector3 d = direction.normalized();
  // Written as a negated comparison so that a NaN distance is refused along with negative ones.
  if (d == Vector3::zero() || !(maxDistance >= 0)) return hits;
  for (Collider* c : colliders_) {
    if (!c->isActive() || (c->isTrigger() && !queriesHitTriggers)) continue;
    float t = 0;
    Vector3 n;
    if (geom::raycast(c->worldShape(), origin, d, maxDistance, t, n)) hits.push_back({origin + d * t, n, t, c});
  }
  // The stable sort keeps creation order among hits at equal distance, so the pick does not vary
  // between calls.
  std::stable_sort(hits.begin(), hits.end(), [](const RaycastHit& a, const RaycastHit& b) {
    return a.distance < b.distance;
  });
  return hits;
}

bool PhysicsWorld::raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const {
  auto hits = raycastAll(origin, direction, maxDistance);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

std::vector<Collider*> PhysicsWorld::overlap(const Shape& shape) const {
  std::vector<Collider*> out;
  for (Collider* c : colliders_) {
    if (!c->isActive() || (c->isTrigger() && !queriesHitTriggers)) continue;
    Contact contact;
    if (geom::collide(shape, c->worldShape(), 0, contact)) out.push_back(c);
  }
  return out;
}

// ---------------- pointer ----------------

namespace {
template <class F>
void sendPointer(Collider& c, F&& f) {
  // Handlers may change the object's components, so the receivers are copied first and each is
  // checked again just before its call.
  std::vector<Behaviour*> bs;
  for (auto& comp : c.gameObject().components())
    if (auto* b = comp->asBehaviour(); b && b->isActiveAndEnabled()) bs.push_back(b);
  for (Behaviour* b : bs)
    if (b->alive()) f(*b);
}
}  // namespace

void PhysicsWorld::pointerDown(Vector3 rayOrigin, Vector3 rayDirection) {
  // Cleared before the cast, so that after a press that hits nothing, drag and release reach no
  // one.
  pointerTarget_ = nullptr;
  RaycastHit hit;
  if (!raycast(rayOrigin, rayDirection, Physics::kInfinity, hit)) return;
  pointerTarget_ = hit.collider;
  sendPointer(*hit.collider, [](Behaviour& b) { b.OnMouseDown(); });
}

void PhysicsWorld::pointerFrame() {
  if (!Engine::current().findService<InputService>()) return;
  // The frame of the press sends no drag. Release is tested outside this chain, so a press and
  // release within one frame both arrive.
  if (Input::GetMouseButtonDown(0)) {
    if (Camera* cam = Camera::main()) {
      Ray ray = cam->ScreenPointToRay(Input::mousePosition());
      pointerDown(ray.origin, ray.direction);
    }
  } else if (Input::GetMouseButton(0)) {
    pointerDrag();
  }
  if (Input::GetMouseButtonUp(0)) pointerUp();
}

void PhysicsWorld::pointerDrag() {
  if (Collider* c = pointerTarget_.get()) sendPointer(*c, [](Behaviour& b) { b.OnMouseDrag(); });
}

void PhysicsWorld::pointerUp() {
  Collider* c = pointerTarget_.get();
  // Cleared before the handlers run, so a target set by a press made inside OnMouseUp survives.
  pointerTarget_ = nullptr;
  if (c) sendPointer(*c, [](Behaviour& b) { b.OnMouseUp(); });
}

// ---------------- character controller ----------------

int PhysicsWorld::moveController(CharacterController& cc, Vector3 motion) {
  Transform& t = cc.transform();
  Vector3 start = t.position();
  struct Obstacle {
    Collider* c;
    Shape shape;
  };
  std::vector<Obstacle> obstacles;
  Shape me = cc.worldShape();
  // Widened by the full length of the motion on all sides, because sliding can turn the motion
  // away from its first direction.
  Bounds reach = inflate(me.bounds(), motion.magnitude() + cc.skinWidth_ + contactOffset);
  for (Collider* c : colliders_) {
    if (c == &cc || c->isTrigger() || !c->isActive() || &c->gameObject() == &cc.gameObject()) continue;
    if (Rigidbody* rb = c->attachedRigidbody(); rb && !rb->isKinematic()) continue;  // bodies don't block it
    Shape s = c->worldShape();
    if (reach.Intersects(s.bounds())) obstacles.push_back({c, s});
  }

  // Compared with the normal's height: at a limit of 45 degrees it is about 0.707, so a 30 degree
  // slope (0.866) counts as below and a 60 degree one (0.5) as sides.
  float cosLimit = std::cos(cc.slopeLimit_ * kDeg2Rad);
  int flags = 0;
  auto touch = [&](Vector3 n) {
    if (n.y >= cosLimit - 1e-4f) flags |= CollisionBelow;
    else if (n.y <= -cosLimit + 1e-4f) flags |= CollisionAbove;
    else flags |= CollisionSides;
  };
  auto overlaps = [&](const Obstacle& o, Vector3 off, Contact& c) {
    return geom::collide(me.translated(off), o.shape, 0, c) && c.depth > 0;
  };

  Vector3 off{};
  Vector3 rem = motion;
  // Spacing of the samples along the path, half the capsule's thinness, so that it does not step
  // over an obstacle between two samples.
  float h = std::max(me.thinness() * 0.5f, 1e-3f);
  if (obstacles.empty()) off = motion;  // nothing within reach: the whole way
  for (int iter = 0; iter < 4 && rem.sqrMagnitude() > 1e-12f && !obstacles.empty(); ++iter) {
    // Obstacles it is not already inside of and is heading into.
    std::vector<const Obstacle*> ahead;
    for (const Obstacle& o : obstacles) {
      Contact c;
      if (geom::collide(me.translated(off), o.shape, cc.skinWidth_ + contactOffset, c)) {
        // Too deep for a sweep to find a moment of entry; the push-out passes below deal with it.
        if (c.depth > contactOffset) continue;
        // The contact normal points from the capsule to the obstacle, so a product of zero or less
        // means moving along it or away, which must not stop the move.
        if (Vector3::Dot(rem, c.normal) <= 0) continue;
      }
      ahead.push_back(&o);
    }
    float len = rem.magnitude();
    int n = std::clamp(static_cast<int>(std::ceil(len / h)), 1, 512);
    // A fraction of rem, where 2 stands for no hit. The sampling ends after the first sample that
    // overlaps, but only once all obstacles were tried there, so the earliest wins.
    float best = 2;
    Contact hit;
    for (int k = 1; k <= n && best > 1; ++k) {
      float f = static_cast<float>(k) / static_cast<float>(n);
      float prev = static_cast<float>(k - 1) / static_cast<float>(n);
      for (const Obstacle* o : ahead) {
        Contact c;
        if (!overlaps(*o, off + rem * f, c)) continue;
        // Narrows the entry down between the previous sample and this one. The low end is used, so
        // that the capsule halts on the near side.
        float lo = prev, hi = f;
        for (int i = 0; i < geom::kSweepBisections; ++i) {
          float mid = (lo + hi) * 0.5f;
          Contact cm;
          if (overlaps(*o, off + rem * mid, cm)) {
            hi = mid;
            c = cm;
          } else {
            lo = mid;
          }
        }
        if (lo < best) {
          best = lo;
          hit = c;
        }
      }
    }
    if (best > 1) {
      off += rem;
      break;
    }
    Vector3 normal = -hit.normal;  // toward the controller
    touch(normal);
    // Stop a skin short of the obstacle, then slide along it with what is left.
    off += rem * best + normal * cc.skinWidth_;
    rem = rem * (1.f - best);
    // Takes out the part that heads into the surface: (1, -1, 0) left over on flat ground becomes
    // (1, 0, 0).
    float along = Vector3::Dot(rem, normal);
    if (along < 0) rem -= normal * along;
  }
  // Out of anything it ends up inside of.
  for (int pass = 0; pass < 3; ++pass) {
    // Leaving one obstacle can press the capsule into another, hence up to three passes, ending
    // early once one finds no overlap. These touches count in the flags too.
    bool pushed = false;
    for (const Obstacle& o : obstacles) {
      Contact c;
      if (!overlaps(o, off, c)) continue;
      Vector3 normal = -c.normal;
      touch(normal);
      off += normal * c.depth;
      pushed = true;
    }
    if (!pushed) break;
  }
  // A move that goes nowhere leaves the transform unwritten, since a changed transform makes the
  // collider count as moved.
  if (off != Vector3::zero()) t.setPosition(start + off);
  float dt = Time::deltaTime();
  cc.flags_ = flags;
  // Taken from the distance covered, not the motion asked for, so walking against a wall reads as
  // almost no speed.
  cc.velocity_ = dt > 0 ? off / dt : Vector3::zero();
  return flags;
}

// ---------------- static access ----------------

Vector3 Physics::gravity() { return PhysicsWorld::current().gravity; }
void Physics::setGravity(Vector3 g) { PhysicsWorld::current().gravity = g; }

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance) {
  return PhysicsWorld::current().raycast(origin, direction, maxDistance, hit);
}
bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance);
}
bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance) {
  RaycastHit hit;
  return Raycast(origin, direction, hit, maxDistance);
}
std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance) {
  return PhysicsWorld::current().raycastAll(origin, direction, maxDistance);
}
std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance) {
  return RaycastAll(ray.origin, ray.direction, maxDistance);
}
std::vector<Collider*> Physics::OverlapSphere(Vector3 center, float radius) {
  return PhysicsWorld::current().overlap(Shape::sphere(center, radius));
}
std::vector<Collider*> Physics::OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation) {
  return PhysicsWorld::current().overlap(Shape::box(center, orientation, halfExtents));
}

}  // namespace host
