/*
 * Runs the simulation step and keeps the registered colliders, bodies and contacts. A step applies
 * pending moves, refreshes shapes, integrates the dynamic bodies one after another, finds the
 * touching pairs, compares them with those of the last step, and makes the calls last. Integration
 * sweeps each body, answers impacts with impulses and pushes it out of overlaps, noting what it
 * met in stepRecords_, which seeds the new contact list. Contact lists are searched and merged by
 * key and must stay sorted. Scripts run only in the final phase, when positions and contacts are
 * already stored.
 */
#include <algorithm>
#include <cmath>

#include "host/behaviour.h"
#include "host/physics/physics.h"

namespace host {

using geom::Contact;
using geom::Shape;

namespace {

// Impacts answered per body and step. After the last one the body travels its remaining time
// unswept, and depenetrate deals with any overlap.
constexpr int kMaxSweepHits = 4;
// Upper bound on samples per sweep; a path that would need more is sampled more coarsely.
constexpr int kMaxSamples = 512;

Bounds inflate(Bounds b, float by) {
  b.extents += Vector3{by, by, by};
  return b;
}

// Gives one moment for all axes. For a box it is the mean of the three principal moments: a unit
// cube has half extents of 0.5, so their squares sum to 0.75 and the result is mass / 6.
float inertiaOf(const Shape& s, float mass) {
  switch (s.kind) {
    case Shape::Kind::Capsule: {
      // A solid sphere; a capsule counts as the sphere through its ends.
      float r = s.radius + (s.b - s.a).magnitude() * 0.5f;
      return 0.4f * mass * r * r;
    }
    case Shape::Kind::Box:
      return mass * 2.f * s.half.sqrMagnitude() / 9.f;
    case Shape::Kind::Plane:
      break;
  }
  return 0.1f * mass;
}

// The behaviours on the collider's object, and on its body's object when that is another one,
// whose class overrides the call (a bit of detail::kCalls...), into scratch: calls may add components.
template <class Body>
void gatherReceivers(Collider& c, Body&& bodyOf, uint16_t call, std::vector<Behaviour*>& scratch) {
  // The object's combined mask is tested first, so objects without an override of this call are
  // passed over without walking their components.
  scratch.clear();
  auto visit = [&](GameObject& g) {
    if (!(g.overriddenCalls() & call)) return;
    for (auto& comp : g.components())
      if (comp->overriddenCalls() & call)
        if (Behaviour* b = comp->asBehaviour(); b && b->alive()) scratch.push_back(b);
  };
  GameObject& own = c.gameObject();
  visit(own);
  if (Rigidbody* rb = bodyOf(c); rb && &rb->gameObject() != &own) visit(rb->gameObject());
}

}  // namespace

// A dynamic body's working data for one step. The entries are reused, so the two lists keep their
// storage; com holds the transform's position and has to follow each shift of the solids' shapes.
struct PhysicsWorld::Body {
  Rigidbody* rb = nullptr;
  std::vector<Collider*> solids;
  std::vector<Collider*> triggers;
  Vector3 com{};
  float invMass = 0;
};

// ---------------- registration ----------------

PhysicsWorld::PhysicsWorld() {
  Engine& e = Engine::current();
  hook_ = e.addHook(Phase::FixedStep, [this] { step(Engine::current().fixedDeltaTime); });
  // After the input edges of the frame.
  pointerHook_ = e.addHook(Phase::FrameStart, [this] { pointerFrame(); });
}

PhysicsWorld::~PhysicsWorld() {
  if (!Engine::exists()) return;
  Engine::current().removeHook(hook_);
  Engine::current().removeHook(pointerHook_);
}

PhysicsWorld& PhysicsWorld::current() { return Engine::current().service<PhysicsWorld>(); }

void PhysicsWorld::add(Collider& c) {
  // Appending keeps creation order, which queries and the step's list of moving colliders inherit.
  colliders_.push_back(&c);
  // The step's lists grow with the colliders, not while a step runs.
  const size_t n = colliders_.size();
  // Room is made for twice the present count, so registrations in a row seldom allocate. Contact
  // lists get four entries per collider and can still grow beyond that in a crowded step.
  if (moving_.capacity() < n) {
    for (auto* list : {&moving_, &near_}) list->reserve(2 * n);
    for (auto* list : {&spans_, &statics_}) list->reserve(2 * n);
    for (auto* list : {&contacts_, &stepRecords_, &now_}) list->reserve(4 * n);
    events_.reserve(4 * n);
    for (auto* list : {&sweepSolids_, &sweepTriggers_}) list->reserve(n);
  }
}
void PhysicsWorld::remove(Collider& c) {
  // The lists hold plain pointers, so the collider has to leave all of them, and its body's list,
  // before it goes away.
  dropContacts(c);
  std::erase(colliders_, &c);
  std::erase(moving_, &c);
  if (c.inStatics_) std::erase_if(statics_, [&](const Span& s) { return s.c == &c; });
  setBody(c, nullptr);
}
void PhysicsWorld::add(Rigidbody& b) {
  bodies_.push_back(&b);
  // Outdates the cached body of each collider, so that those under the new body find it at their
  // next lookup.
  ++bodyEpoch_;
}
void PhysicsWorld::remove(Rigidbody& b) {
  std::erase(bodies_, &b);
  ++bodyEpoch_;
  // The colliders outlive this call; without the reset they would keep pointing at the departed
  // body.
  for (Collider* c : b.colliders_) c->body_ = nullptr;
  b.colliders_.clear();
}

// Keeps both directions in agreement: c.body_ and the body's own list change together. The list is
// ordered by id, which also decides which solid comes first and gives the body its inertia.
void PhysicsWorld::setBody(Collider& c, Rigidbody* rb) {
  if (c.body_ == rb) return;
  if (c.body_) std::erase(c.body_->colliders_, &c);
  c.body_ = rb;
  if (!rb) return;
  auto& list = rb->colliders_;
  list.insert(std::upper_bound(list.begin(), list.end(), &c,
                               [](const Collider* a, const Collider* b) { return a->instanceId() < b->instanceId(); }),
              &c);
}

void PhysicsWorld::dropContacts(const Collider& c) {
  std::erase_if(contacts_, [&](const auto& kv) { return kv.second.a == &c || kv.second.b == &c; });
  std::erase_if(stepRecords_, [&](const auto& kv) { return kv.second.a == &c || kv.second.b == &c; });
}

bool PhysicsWorld::findContact(ContactList::iterator first, ContactList::iterator last, const Key& k) {
  // The range must be sorted by key; the step passes just the sorted front part of its list.
  auto it = std::lower_bound(first, last, k, [](const auto& kv, const Key& key) { return kv.first < key; });
  return it != last && it->first == k;
}

PhysicsWorld::Key PhysicsWorld::keyOf(const Collider& a, const Collider& b) {
  // The lower id goes first, so a pair has the same key whichever way round it was found.
  return a.instanceId() < b.instanceId() ? Key{a.instanceId(), b.instanceId()} : Key{b.instanceId(), a.instanceId()};
}

// ---------------- the step ----------------

PhysicsWorld::Span PhysicsWorld::Span::of(Collider* c) {
  const Vector3 lo = c->box_.min(), hi = c->box_.max();
  return {lo.x, hi.x, lo.y, hi.y, lo.z, hi.z, c->instanceId(), c};
}

Vector3 PhysicsWorld::movedVelocity(Vector3 displacement, float dt) const {
  Vector3 v = displacement / dt;
  // With the default limit of 50 and a step of 0.02, a shift of 0.5 gives 25 and is kept, while a
  // shift of 2 gives 100 and yields zero. The squared comparison avoids a root.
  return v.sqrMagnitude() > teleportSpeed * teleportSpeed ? Vector3::zero() : v;
}

namespace {
// The collider's chain of transforms up to its root, as one number.
uint64_t chainOf(const Collider& c) {
  uint64_t chain = 0;
  c.transform().version(chain);
  return chain;
}
}  // namespace

Rigidbody* PhysicsWorld::bodyOf(Collider& c) { return bodyOf(c, chainOf(c)); }

Rigidbody* PhysicsWorld::bodyOf(Collider& c, uint64_t chain) {
  // The parent search runs only when the cached answer may be stale: a body came or went, the
  // chain of parents changed, or the cached body is no longer alive.
  if (c.bodyEpoch_ != bodyEpoch_ || c.bodyChain_ != chain || (c.body_ && !c.body_->alive())) {
    setBody(c, c.attachedRigidbody());
    c.bodyEpoch_ = bodyEpoch_;
    c.bodyChain_ = chain;
  }
  return c.body_;
}

bool PhysicsWorld::refresh(Collider& c, float dt) {
  c.active_ = true;
  Transform& t = c.transform();
  uint64_t chain = 0;
  const uint64_t version = t.version(chain);
  Rigidbody* rb = bodyOf(c, chain);
  // At first sight the present pose becomes the reference, so a new collider starts without a
  // velocity from wherever it was placed.
  if (!c.seen_) {
    c.seen_ = true;
    c.lastPosition_ = t.position();
    c.seenVersion_ = version;
  }
  if (rb) {
    c.motion_ = rb->kinematic_ ? Collider::Motion::Kinematic : Collider::Motion::Dynamic;
    // A kinematic body's velocity comes from its displacement, a dynamic one's from the
    // simulation.
    c.velocity_ = rb->kinematic_ ? rb->motionVelocity_ : rb->velocity_;
  } else if (version != c.seenVersion_ || c.reactivated_) {
    // A reactivated collider comes here even if its transform is unchanged, which puts it among
    // the moving ones and pairs it with still colliders again.
    c.motion_ = Collider::Motion::Moved;
    c.velocity_ = movedVelocity(t.position() - c.lastPosition_, dt);
  } else {
    c.motion_ = Collider::Motion::Static;
    c.velocity_ = Vector3::zero();
    // Standing still: the shape built for this pose serves.
    if (c.shapeValid_ && c.shapeVersion_ == version && c.shapeChain_ == chain) return false;
  }
  // Reached by anything not standing still, and by still colliders after a size change, since the
  // setters clear shapeValid_.
  c.shape_ = c.worldShape();
  c.box_ = c.shape_.bounds();
  c.shapeValid_ = true;
  c.shapeVersion_ = version;
  c.shapeChain_ = chain;
  return true;
}

void PhysicsWorld::step(float dt) {
  // Later phases divide by dt.
  if (dt <= 0) return;
  stepRecords_.clear();
  // Contacts of colliders switched off (or whose object was) end without a call.
  std::erase_if(contacts_, [](const auto& kv) { return !kv.second.a->isActive() || !kv.second.b->isActive(); });
  // (contacts_ stays sorted by key)

  // Bodies: pending moves, then the displacement scripts gave them since the last step.
  for (Rigidbody* rb : bodies_) {
    if (!rb->alive() || !rb->gameObject().activeInHierarchy()) continue;
    Transform& t = rb->transform();
    // Applied before the position is read, so that a pending move counts in the displacement and
    // gives a kinematic body its velocity.
    if (rb->hasMovePosition_) t.setPosition(rb->movePosition_);
    if (rb->hasMoveRotation_) t.setRotation(rb->moveRotation_);
    rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    Vector3 p = t.position();
    if (!rb->seen_) {
      rb->seen_ = true;
      rb->lastPosition_ = p;
      rb->seenVersion_ = t.version();
    }
    // The stored version was taken at the end of the last step, so a difference means something
    // else wrote the transform since then, and the body must wake.
    if (t.version() != rb->seenVersion_) rb->sleeping_ = false;
    // Script displacement gives speed to kinematic bodies only; a dynamic body that was
    // repositioned keeps the velocity it had.
    rb->motionVelocity_ = rb->kinematic_ ? movedVelocity(p - rb->lastPosition_, dt) : Vector3::zero();
  }

  // The step's lists are members, so that their storage serves every step. Colliders standing
  // still keep their shapes and their place in the sorted list of statics; the others are listed
  // in creation order.
  std::vector<Collider*>& moving = moving_;
  moving.clear();
  bool staticsChanged = false;
  for (Collider* c : colliders_) {
    if (!c->isActive()) {
      c->active_ = false;
      // Has the same effect as disabling the component, for colliders that went inactive with
      // their object.
      if (c->seen_) c->reactivated_ = true;
      staticsChanged |= c->inStatics_;
      c->inStatics_ = false;
      continue;
    }
    const bool rebuilt = refresh(*c, dt);
    const bool still = c->motion_ == Collider::Motion::Static;
    // The sorted list is rebuilt when a collider joins or leaves it, or was reshaped in place. In
    // a settled scene the old order serves.
    staticsChanged |= still != c->inStatics_ || (still && rebuilt);
    c->inStatics_ = still;
    if (!still) moving.push_back(c);
  }
  // The id breaks ties, so the order does not depend on the input, and the merge of two lists
  // below decides equal low ends consistently.
  auto byLow = [](const Span& a, const Span& b) { return a.lo != b.lo ? a.lo < b.lo : a.id < b.id; };
  if (staticsChanged) {
    statics_.clear();
    for (Collider* c : colliders_)
      if (c->inStatics_) statics_.push_back(Span::of(c));
    std::sort(statics_.begin(), statics_.end(), byLow);
  }

  // Dynamic bodies, in creation order, with their own colliders.
  size_t bodyCount = 0;
  for (Rigidbody* rb : bodies_) {
    if (!rb->alive() || rb->kinematic_ || !rb->gameObject().activeInHierarchy()) continue;
    // The vector does not shrink; bodyCount marks how many entries belong to this step, and later
    // ones keep their storage for reuse.
    if (bodyCount == dynamics_.size()) dynamics_.emplace_back();
    Body& b = dynamics_[bodyCount++];
    b.rb = rb;
    b.solids.clear();
    b.triggers.clear();
    b.com = {};
    for (Collider* c : rb->colliders_)
      if (c->active_) (c->trigger_ ? b.triggers : b.solids).push_back(c);
    b.invMass = 1.f / rb->mass_;
    // Only the first solid, the one with the lowest id, shapes the inertia; a body without solids
    // gets a plain tenth of its mass.
    float inertia = b.solids.empty() ? 0.1f * rb->mass_ : inertiaOf(b.solids.front()->shape_, rb->mass_);
    rb->invInertia_ = inertia > 1e-12f ? 1.f / inertia : 0.f;
  }
  // Bodies move one at a time, so a later one meets the earlier ones at their new places.
  for (size_t i = 0; i < bodyCount; ++i) integrate(dynamics_[i], dt);

  // Shapes and velocities after the moves.
  for (size_t i = 0; i < bodyCount; ++i) {
    // Needed even though integrate updated the solids: it leaves trigger shapes behind, and a body
    // handled later may have changed this one's velocity through an impact.
    Body& b = dynamics_[i];
    for (auto* list : {&b.solids, &b.triggers})
      for (Collider* c : *list) {
        c->shape_ = c->worldShape();
        c->box_ = c->shape_.bounds();
        c->velocity_ = b.rb->velocity_;
      }
  }

  // Touching pairs: what the solver met, then every other pair with something moving, then the
  // contacts of the last step whose colliders stand still now. Each pair is tested once; the
  // solver's records (sorted) come first and win.
  ContactList& now = now_;
  now.clear();
  // Takes over the solver's records and leaves an empty list behind for the next step.
  now.swap(stepRecords_);
  const size_t solved = now.size();
  auto test = [&](Collider* A, Collider* B) {
    if (A->trigger_ && B->trigger_ && !A->body_ && !B->body_) return;  // two triggers meet only with a body
    // Parts of one body do not collide with each other; a pair without any body passes this test.
    if (A->body_ && A->body_ == B->body_) return;
    if (&A->gameObject() == &B->gameObject()) return;
    bool trigger = A->trigger_ || B->trigger_;
    // Triggers need a real overlap, while solids still touch across a gap of contactOffset, so
    // that resting contacts do not flicker between exit and enter.
    float margin = trigger ? 0.f : contactOffset;
    if (!inflate(A->box_, margin).Intersects(B->box_)) return;
    if (A->instanceId() > B->instanceId()) std::swap(A, B);
    Key k{A->instanceId(), B->instanceId()};
    // Only the solver's part is sorted and searched. Pairs added below go behind it unsorted, and
    // need no search because the sweep finds each pair once.
    if (findContact(now.begin(), now.begin() + static_cast<std::ptrdiff_t>(solved), k)) return;
    // A trigger's calls carry no contact point, so its pair needs only the answer.
    Contact c;
    if (trigger ? !geom::overlap(A->shape_, B->shape_, margin) : !geom::collide(A->shape_, B->shape_, margin, c)) return;
    // Depth is negative across a gap, so a gap of 0.005 is stored as a separation of 0.005. The
    // normal is turned to point toward A, and the impulse is zero because the solver did not act
    // on this pair.
    now.push_back({k, Record{A, B, trigger, c.point, -c.normal, B->velocity_ - A->velocity_, {}, -c.depth}});
  };
  // Sweep and prune along x: the moving colliders among themselves, then against the statics
  // (of two lists sorted by their low ends, the lower one takes the other's that begin within it).
  std::vector<Span>& spans = spans_;
  spans.clear();
  for (Collider* c : moving) spans.push_back(Span::of(c));
  std::sort(spans.begin(), spans.end(), byLow);
  // (Across, with room to spare over the pair test's own margin.)
  const float off = contactOffset, across = 2 * contactOffset;
  // Sorted low ends let the inner loop stop early: a span from 0 to 1 with an offset of 0.01 still
  // tries one that begins at 1.005, and ends the scan at 1.02.
  for (size_t i = 0; i < spans.size(); ++i)
    for (size_t j = i + 1; j < spans.size() && spans[j].lo <= spans[i].hi + off; ++j)
      if (spans[i].meetsAcross(spans[j], across)) test(spans[i].c, spans[j].c);
  for (size_t m = 0, s = 0; m < spans.size() && s < statics_.size();) {
    // Whichever begins first scans the other list from its current place. Entries already passed
    // began earlier and did their own scan, so no pair is missed or tried twice.
    if (byLow(spans[m], statics_[s])) {
      for (size_t k = s; k < statics_.size() && statics_[k].lo <= spans[m].hi + off; ++k)
        if (spans[m].meetsAcross(statics_[k], across)) test(spans[m].c, statics_[k].c);
      ++m;
    } else {
      for (size_t k = m; k < spans.size() && spans[k].lo <= statics_[s].hi + off; ++k)
        if (statics_[s].meetsAcross(spans[k], across)) test(statics_[s].c, spans[k].c);
      ++s;
    }
  }
  // Still pairs are in neither sweep. Without this check, a contact would be reported as ended
  // when both sides come to rest.
  for (auto& [k, r] : contacts_)
    if (r.a->motion_ == Collider::Motion::Static && r.b->motion_ == Collider::Motion::Static) test(r.a, r.b);
  std::sort(now.begin(), now.end(), [](const auto& x, const auto& y) { return x.first < y.first; });

  // Enter, stay and exit, in key order.
  std::vector<ContactEvent>& events = events_;
  events.clear();
  {
    auto p = contacts_.begin();
    auto n = now.begin();
    // Walks both sorted lists together. With (1,2) and (1,4) before, and (1,4) and (2,3) now, it
    // yields an exit, a stay and an enter. An exit has to use the old record, since there is no
    // new one.
    while (p != contacts_.end() || n != now.end()) {
      if (n == now.end() || (p != contacts_.end() && p->first < n->first)) {
        events.push_back({p->second, 2});
        ++p;
      } else if (p == contacts_.end() || n->first < p->first) {
        events.push_back({n->second, 0});
        ++n;
      } else {
        events.push_back({n->second, 1});
        ++p;
        ++n;
      }
    }
  }
  // Done before any call goes out, so that a handler which disables or destroys a collider drops
  // contacts from the current list. The events are copies and are not disturbed.
  contacts_.swap(now);

  // Recorded after the simulation and before the calls: the step's own motion is not taken for
  // script movement next time, while movement made inside a handler is.
  for (Rigidbody* rb : bodies_) {
    rb->lastPosition_ = rb->transform().position();
    rb->seenVersion_ = rb->transform().version();
  }
  // (A collider standing still is where it was seen.)
  for (Collider* c : moving) {
    c->reactivated_ = false;
    c->lastPosition_ = c->transform().position();
    c->seenVersion_ = c->transform().version();
  }

  // Triggers first, then collisions, each in key order.
  for (bool triggers : {true, false})
    for (const ContactEvent& e : events)
      if (e.r.trigger == triggers) deliver(e.r, e.kind);
}

// ---------------- dynamic bodies ----------------

void PhysicsWorld::integrate(Body& body, float dt) {
  Rigidbody& rb = *body.rb;
  if (rb.sleeping_) return;
  Transform& t = rb.transform();

  // Impulses and velocity changes act once in full; forces and accelerations are spread over dt.
  // All are cleared afterwards, or they would act again in the next step.
  rb.velocity_ += rb.impulse_ * body.invMass + rb.velocityChange_;
  rb.angularVelocity_ += rb.angularImpulse_ * rb.invInertia_ + rb.angularVelocityChange_;
  Vector3 a = (rb.useGravity_ ? gravity : Vector3::zero()) + rb.force_ * body.invMass + rb.acceleration_;
  rb.angularVelocity_ += (rb.torque_ * rb.invInertia_ + rb.angularAcceleration_) * dt;
  rb.clearPending();

  Vector3 p0 = t.position();
  body.com = p0;

  // What the body can reach this step.
  float reach = rb.velocity_.magnitude() * dt + 0.5f * a.magnitude() * dt * dt + contactOffset;
  std::vector<Collider*>& near = near_;
  near.clear();
  if (!body.solids.empty()) {
    // One box around all solids, widened by the farthest distance the body can travel from its
    // present speed and acceleration.
    Bounds sweepBox = body.solids.front()->box_;
    for (Collider* c : body.solids) sweepBox.Encapsulate(c->box_);
    sweepBox = inflate(sweepBox, reach);
    auto add = [&](Collider* c) {
      // Leaves out the body's own colliders and others on its object, as the pair test does later.
      if (c->body_ != &rb && &c->gameObject() != &rb.gameObject() && sweepBox.Intersects(c->box_)) near.push_back(c);
    };
    const float right = sweepBox.max().x;
    // Sorted by low x, so nothing after the first one beyond the right edge can be reached.
    for (size_t k = 0; k < statics_.size() && statics_[k].lo <= right; ++k) add(statics_[k].c);
    for (Collider* c : moving_) add(c);
    // Candidates come from two differently ordered lists; sorting by id makes the order of
    // impulses independent of where things stand.
    std::sort(near.begin(), near.end(), [](const Collider* a, const Collider* b) {
      return a->instanceId() < b->instanceId();
    });
  }

  Vector3 pos = p0;
  float T = dt;
  auto moveShapes = [&](Vector3 to) {
    // Shifts the shapes by the difference from com, because the transform itself is written only
    // after the sweeps.
    Vector3 d = to - body.com;
    for (Collider* c : body.solids) {
      c->shape_ = c->shape_.translated(d);
      c->box_ = c->shape_.bounds();
    }
    body.com = to;
  };
  // Each round advances to the next impact, lets respond change the velocity, and sweeps again
  // with the time that is left, so a body can bounce between obstacles within one step.
  for (int i = 0; i < kMaxSweepHits && T > 0 && !near.empty(); ++i) {
    float tHit = 0;
    Collider* other = nullptr;
    Collider* own = nullptr;
    Contact c;
    Vector3 v = rb.velocity_;
    if (!sweep(body, pos, v, a, T, near, tHit, other, c, own)) break;
    pos += v * tHit + a * (0.5f * tHit * tHit);
    rb.velocity_ = v + a * tHit;
    T -= tHit;
    moveShapes(pos);
    respond(body, *own, *other, c);
  }
  // The time left after the last impact, or the whole step if nothing was hit. Constant
  // acceleration makes v * T + a * T * T / 2 exact.
  if (T > 0) {
    pos += rb.velocity_ * T + a * (0.5f * T * T);
    rb.velocity_ += a * T;
    moveShapes(pos);
  }

  // Dividing instead of subtracting keeps the factor positive however large the drag: a drag of 1
  // over 0.02 gives about 0.98, and a drag of 100 gives a third, not a reversal.
  rb.velocity_ *= 1.f / (1.f + rb.drag_ * dt);
  rb.angularVelocity_ *= 1.f / (1.f + rb.angularDrag_ * dt);
  rb.angularVelocity_ = Vector3::ClampMagnitude(rb.angularVelocity_, rb.maxAngularVelocity_);
  Quaternion q = t.rotation();
  float w = rb.angularVelocity_.magnitude();
  // The guard avoids dividing by a vanishing spin. Normalizing keeps rounding from building up in
  // the rotation over many steps.
  if (w > 1e-9f) q = (Quaternion::AngleAxis(w * dt * kRad2Deg, rb.angularVelocity_ / w) * q).normalized();
  t.SetPositionAndRotation(pos, q);
  // Translation alone no longer fits once the body has turned, so the shapes are built anew from
  // the written transform.
  for (Collider* c : body.solids) {
    c->shape_ = c->worldShape();
    c->box_ = c->shape_.bounds();
  }
  body.com = pos;

  depenetrate(body, near);
  // The push-out applies impulses of its own, which can raise the spin above the limit again.
  rb.angularVelocity_ = Vector3::ClampMagnitude(rb.angularVelocity_, rb.maxAngularVelocity_);
}

bool PhysicsWorld::sweep(Body& body, Vector3, Vector3 v, Vector3 a, float T, const std::vector<Collider*>& cands,
                         float& hitTime, Collider*& hitCollider, Contact& hitContact, Collider*& hitOwn) {
  // An upper bound of the path's length, whatever the angle between velocity and acceleration.
  float len = v.magnitude() * T + 0.5f * a.magnitude() * T * T;
  if (len < 1e-7f || body.solids.empty()) return false;
  float h = body.solids.front()->shape_.thinness();
  // The thinnest solid sets the spacing: with half its thinness at 0.25, a path of 1 takes 4
  // samples.
  for (Collider* c : body.solids) h = std::min(h, c->shape_.thinness());
  h *= 0.5f;
  int n = std::clamp(static_cast<int>(std::ceil(len / h)), 1, kMaxSamples);

  using Pair = SweepPair;
  std::vector<Pair>& solids = sweepSolids_;
  std::vector<Pair>& triggers = sweepTriggers_;
  solids.clear();
  triggers.clear();
  for (Collider* own : body.solids)
    for (Collider* o : cands) {
      if (o->trigger_) {
        // Triggers are kept apart because they are recorded along the way without stopping the
        // body.
        triggers.push_back({own, o});
        continue;
      }
      Contact c;
      if (geom::collide(own->shape_, o->shape_, contactOffset, c)) {
        // Already inside, or touching without closing fast: left to the push-out after the move.
        if (c.depth > contactOffset) continue;
        // The normal points from own to the other collider, so a positive product is closing
        // speed.
        if (Vector3::Dot(v - o->velocity_, c.normal) <= bounceThreshold) continue;
      }
      solids.push_back({own, o});
    }
  if (solids.empty() && triggers.empty()) return false;

  auto offset = [&](float tau) { return v * tau + a * (0.5f * tau * tau); };
  auto overlaps = [&](const Pair& p, float tau, Contact& c) {
    // Only the body is moved along its path; the other collider is tested where it currently
    // stands.
    return geom::collide(p.own->shape_.translated(offset(tau)), p.other->shape_, 0, c) && c.depth > 0;
  };
  auto touchTriggers = [&](float tau) {
    for (const Pair& p : triggers) {
      Contact c;
      // May find the same trigger at several samples; record keeps the first meeting, so one entry
      // results.
      if (overlaps(p, tau, c)) record(*p.own, *p.other, c, p.other->velocity_ - (v + a * tau), {}, true);
    }
  };

  // Any value above T means no hit.
  float best = T * 2;
  for (int k = 1; k <= n; ++k) {
    float tau = T * static_cast<float>(k) / static_cast<float>(n);
    float prev = T * static_cast<float>(k - 1) / static_cast<float>(n);
    for (const Pair& p : solids) {
      Contact c;
      if (!overlaps(p, tau, c)) continue;
      // Halves the interval between two samples. With T at 0.02, four samples and the first
      // overlap at the third, it searches 0.010 to 0.015. The early end becomes the hit time, and
      // c holds the contact of the earliest overlap found.
      float lo = prev, hi = tau;
      for (int i = 0; i < geom::kSweepBisections; ++i) {
        float mid = (lo + hi) * 0.5f;
        Contact cm;
        if (overlaps(p, mid, cm)) {
          hi = mid;
          c = cm;
        } else {
          lo = mid;
        }
      }
      if (lo < best) {
        best = lo;
        hitCollider = p.other;
        hitOwn = p.own;
        hitContact = c;
      }
    }
    if (best <= T) {
      // Checked at the stopping time, not at the sample, since the body does not get as far as the
      // sample and must not report triggers behind the obstacle.
      touchTriggers(best);
      hitTime = best;
      return true;
    }
    touchTriggers(tau);
  }
  return false;
}

void PhysicsWorld::respond(Body& body, Collider& own, Collider& other, const Contact& c) {
  Rigidbody& rb = *body.rb;
  Vector3 n = -c.normal;  // toward the body
  Vector3 r = c.point - body.com;
  // Only another dynamic body receives the opposite impulse. Anything else acts as if it had
  // infinite mass, and contributes just its velocity.
  Rigidbody* orb = other.motion_ == Collider::Motion::Dynamic ? other.body_ : nullptr;
  Vector3 ro{};
  Vector3 vOther = other.velocity_;
  float invMo = 0, invIo = 0;
  if (orb) {
    ro = c.point - orb->transform().position();
    vOther = orb->velocity_ + Vector3::Cross(orb->angularVelocity_, ro);
    invMo = 1.f / orb->mass_;
    invIo = orb->invInertia_;
  }
  Vector3 relativeBefore = vOther - rb.velocity_;
  Vector3 J{};
  auto pointVelocity = [&] { return rb.velocity_ + Vector3::Cross(rb.angularVelocity_, r) - vOther; };
  auto apply = [&](Vector3 j) {
    rb.velocity_ += j * body.invMass;
    rb.angularVelocity_ += Vector3::Cross(r, j) * rb.invInertia_;
    if (orb) {
      orb->velocity_ -= j * invMo;
      orb->angularVelocity_ -= Vector3::Cross(ro, j) * invIo;
      // The other side's velocity has changed too, and pointVelocity reads it for the friction
      // that follows.
      vOther = orb->velocity_ + Vector3::Cross(orb->angularVelocity_, ro);
    }
    J += j;
  };
  auto effectiveInverse = [&](Vector3 dir) {
    // Velocity gained at the contact point along dir per unit of impulse: inverse mass plus the
    // turning share. A body of mass 2 hit straight through its centre against a wall gives 0.5.
    float k = body.invMass + Vector3::Cross(r, dir).sqrMagnitude() * rb.invInertia_;
    if (orb) k += invMo + Vector3::Cross(ro, dir).sqrMagnitude() * invIo;
    return k;
  };

  float vn = Vector3::Dot(pointVelocity(), n);
  // Bodies already separating get no impulse, though the contact is still recorded below.
  if (vn < 0) {
    const PhysicMaterial& m1 = own.material_;
    const PhysicMaterial& m2 = other.material_;
    float e = PhysicMaterial::combine(m1.bounciness, m2.bounciness, m1.bounceCombine, m2.bounceCombine);
    float mu = PhysicMaterial::combine(m1.friction, m2.friction, m1.frictionCombine, m2.frictionCombine);
    float rolling = PhysicMaterial::combine(m1.rollingResistance, m2.rollingResistance, m1.frictionCombine,
                                            m2.frictionCombine);
    if (-vn <= bounceThreshold) e = 0;
    // Cancels the approach and adds the bounce. At an approach of 4, bounciness 0.5 and an inverse
    // of 0.5, jn is 1.5 * 4 / 0.5 = 12, which turns -4 into +2 for a mass of 2.
    float jn = -(1.f + e) * vn / effectiveInverse(n);
    apply(n * jn);

    // Read again because the normal impulse may have changed the velocity at the contact through
    // spin.
    Vector3 vc = pointVelocity();
    Vector3 vt = vc - n * Vector3::Dot(vc, n);
    float slip = vt.magnitude();
    if (slip > 1e-6f && mu > 0) {
      Vector3 dir = vt / slip;
      // Friction stops the slide at most, and is capped by the normal impulse. With jn at 12 and
      // mu at 0.6 the cap is 7.2: at an inverse of 0.5, a slip of 3 needs 6 and ends, while a slip
      // of 5 needs 10 and goes on slower.
      float jt = std::min(slip / effectiveInverse(dir), mu * jn);
      apply(-dir * jt);
    }

    // Rolling resistance slows the body's travel along the surface and its matching spin.
    float radius = Vector3::Dot(body.com - c.point, n);
    if (rolling > 0 && radius > 1e-4f) {
      Vector3 rel = rb.velocity_ - vOther;
      Vector3 along = rel - n * Vector3::Dot(rel, n);
      float s = along.magnitude();
      if (s > 0) {
        // A travel speed of 2 with a resistance of 0.1, jn of 12 and inverse mass of 0.5 loses
        // 0.6, so the scale is 0.7. The clamp keeps it from rolling backwards.
        float scale = std::max(0.f, s - rolling * jn * body.invMass) / s;
        rb.velocity_ -= along * (1.f - scale);
        // Spin about the normal is kept. The rest shrinks by the same factor as the travel, so a
        // body that rolls without slipping still does so.
        Vector3 spinN = n * Vector3::Dot(rb.angularVelocity_, n);
        rb.angularVelocity_ = spinN + (rb.angularVelocity_ - spinN) * scale;
      }
    }
  }
  record(own, other, c, relativeBefore, J, false);
}

void PhysicsWorld::depenetrate(Body& body, const std::vector<Collider*>& cands) {
  Rigidbody& rb = *body.rb;
  Transform& t = rb.transform();
  // A push out of one collider may lead into another, so a second pass follows if the first one
  // moved the body.
  for (int pass = 0; pass < 2; ++pass) {
    bool moved = false;
    for (Collider* own : body.solids)
      for (Collider* o : cands) {
        if (o->trigger_) continue;
        Contact c;
        if (!geom::collide(own->shape_, o->shape_, contactOffset, c)) continue;
        if (c.depth > 0) {
          // This body takes the whole correction; the other collider stays in place even if it is
          // dynamic.
          Vector3 push = -c.normal * c.depth;
          t.setPosition(t.position() + push);
          // All solids shift with the transform, or the next candidates would be tested against
          // outdated shapes.
          for (Collider* s : body.solids) {
            s->shape_ = s->shape_.translated(push);
            s->box_ = s->shape_.bounds();
          }
          body.com += push;
          c.point += push * 0.5f;
          moved = true;
        }
        // Also reached across a small gap without any push. This takes the closing speed from a
        // resting body, whose slow contacts the sweep leaves alone.
        respond(body, *own, *o, c);
      }
    if (!moved) break;
  }
}

void PhysicsWorld::record(Collider& own, Collider& other, const Contact& c, Vector3 relativeBefore, Vector3 impulse,
                          bool trigger) {
  bool ownFirst = own.instanceId() < other.instanceId();
  Key key = keyOf(own, other);
  auto it = std::lower_bound(stepRecords_.begin(), stepRecords_.end(), key,
                             [](const auto& kv, const Key& k) { return kv.first < k; });
  // The first meeting in a step fixes the point, normal and relative velocity. Later ones for the
  // same pair add only their impulse, so callbacks receive the total.
  if (it == stepRecords_.end() || it->first != key) {
    Record r;
    r.a = ownFirst ? &own : &other;
    r.b = ownFirst ? &other : &own;
    r.trigger = trigger;
    r.point = c.point;
    // Stored from the side of the lower id. If own has id 7 and the other has 3, the other becomes
    // a, and relative velocity and impulse change sign.
    r.normal = ownFirst ? -c.normal : c.normal;
    r.relative = ownFirst ? relativeBefore : -relativeBefore;
    r.separation = -c.depth;
    it = stepRecords_.insert(it, {key, r});
  }
  it->second.impulse += ownFirst ? impulse : -impulse;
}

// ---------------- calls ----------------

void PhysicsWorld::deliver(const Record& r, int kind) {
  // A handler called earlier in this step may have destroyed either collider.
  if (!r.a->alive() || !r.b->alive()) return;
  // Looked up at call time, because earlier handlers may have added, removed or reparented bodies.
  auto body = [this](Collider& c) { return bodyOf(c); };
  static constexpr uint16_t kTriggerCalls[] = {detail::kCallsTriggerEnter, detail::kCallsTriggerStay,
                                               detail::kCallsTriggerExit};
  static constexpr uint16_t kCollisionCalls[] = {detail::kCallsCollisionEnter, detail::kCallsCollisionStay,
                                                 detail::kCallsCollisionExit};
  auto side = [&](Collider& self, Collider& other, Vector3 normal, Vector3 relative, Vector3 impulse) {
    std::vector<Behaviour*>& receivers = receivers_;
    gatherReceivers(self, body, r.trigger ? kTriggerCalls[kind] : kCollisionCalls[kind], receivers);
    if (receivers.empty()) return;
    if (r.trigger) {
      for (size_t i = 0; i < receivers.size(); ++i) {
        Behaviour& b = *receivers[i];
        // An earlier receiver's handler may have destroyed this one after the list was gathered.
        if (!b.alive()) continue;
        if (kind == 0) b.OnTriggerEnter(other);
        else if (kind == 1) b.OnTriggerStay(other);
        else b.OnTriggerExit(other);
      }
      return;
    }
    Collision& col = collision_;  // its contact list keeps its storage
    col.contacts.clear();
    col.collider = &other;
    col.gameObject = &other.gameObject();
    col.transform = &other.transform();
    col.rigidbody = bodyOf(other);
    col.relativeVelocity = relative;
    col.impulse = impulse;
    if (kind != 2) col.contacts.push_back({r.point, normal, r.separation, &self, &other});
    for (size_t i = 0; i < receivers.size(); ++i) {
      Behaviour& b = *receivers[i];
      if (!b.alive()) continue;
      if (kind == 0) b.OnCollisionEnter(col);
      else if (kind == 1) b.OnCollisionStay(col);
      else b.OnCollisionExit(col);
    }
  };
  side(*r.a, *r.b, r.normal, r.relative, r.impulse);
  // The first side's handlers may have destroyed b, so it is checked again. Directions are negated
  // because b sees the contact from the opposite side.
  if (r.b->alive()) side(*r.b, *r.a, -r.normal, -r.relative, -r.impulse);
}

}  // namespace host
