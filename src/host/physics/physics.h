// The physics world of the current engine and its queries.
//
// One step (run by the engine after the FixedUpdate calls of each physics step):
//   kinematic moves; dynamic bodies integrate (forces, gravity, drag), swept so that a fast body
//   neither skips a solid collider nor passes a trigger unseen, then pushed out of what they
//   overlap; contact calls: all trigger calls, then all collision calls, each in collider
//   creation order (enter, stay or exit per pair; the lower collider first).
// Contacts are reported for every pair except static-static, and two triggers meet only when at
// least one of them has a rigid body. Calls go to every
// behaviour (enabled or not) on the collider's object and on its body's object when that is
// another one. A collider without a body counts as moving in a step when its transform changed
// since the last one; contacts it already has go on while it stands still.
#pragma once

#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "host/engine.h"
#include "host/physics/character_controller.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"

namespace host {

struct RaycastHit {
  Vector3 point{};
  Vector3 normal{};
  float distance = 0;
  Collider* collider = nullptr;

  GameObject* gameObject() const { return collider ? &collider->gameObject() : nullptr; }
  Transform* transform() const { return collider ? &collider->transform() : nullptr; }
  Rigidbody* rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
};

class PhysicsWorld final : public EngineService {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;

  // The world of the current engine (created on first use).
  static PhysicsWorld& current();

  Vector3 gravity = {0, -9.81f, 0};
  // Closing speeds below this do not bounce, so resting bodies settle.
  float bounceThreshold = 2;
  // Gap within which two solids still count as touching.
  float contactOffset = 0.01f;
  bool queriesHitTriggers = true;
  // A collider without a body, or a kinematic body, that moved faster than this over a step was
  // put there rather than moved: it gets no velocity, so placing it over a ball does not launch it.
  float teleportSpeed = 50;

  // One simulation step of dt seconds (the engine runs it with the fixed step).
  void step(float dt);

  bool raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit) const;
  std::vector<RaycastHit> raycastAll(Vector3 origin, Vector3 direction, float maxDistance) const;
  std::vector<Collider*> overlap(const geom::Shape& shape) const;

  // Pointer press, drag and release over colliders: the press picks the first collider along the
  // ray and calls OnMouseDown on its object; drag and release go to that same object. At the start
  // of every frame the primary mouse button drives these through the main camera.
  void pointerDown(Vector3 rayOrigin, Vector3 rayDirection);
  void pointerDrag();
  void pointerUp();
  Collider* pointerTarget() const { return pointerTarget_.get(); }

  // Registration (by the components themselves).
  void add(Collider& c);
  void remove(Collider& c);
  void add(Rigidbody& b);
  void remove(Rigidbody& b);
  void dropContacts(const Collider& c);

  // Sweeps the controller's capsule; used by CharacterController::Move.
  int moveController(CharacterController& cc, Vector3 motion);

 private:
  struct Record {
    Collider* a = nullptr;  // the collider created first
    Collider* b = nullptr;
    bool trigger = false;
    Vector3 point{};
    Vector3 normal{};    // toward a
    Vector3 relative{};  // b's velocity minus a's, before the solve
    Vector3 impulse{};   // applied to a
    float separation = 0;
  };
  using Key = std::pair<uint64_t, uint64_t>;
  using ContactList = std::vector<std::pair<Key, Record>>;  // sorted by key
  struct Body;
  // A collider's box as the sweep reads it: along x, then across (y and z), and its id for order.
  struct Span {
    float lo, hi;
    float y0, y1, z0, z1;
    uint64_t id;
    Collider* c;
    static Span of(Collider* c);
    // Whether the boxes, widened by margin, meet across (the sweep has seen them meet along x).
    bool meetsAcross(const Span& o, float margin) const {
      return y0 <= o.y1 + margin && o.y0 <= y1 + margin && z0 <= o.z1 + margin && o.z0 <= z1 + margin;
    }
  };
  struct ContactEvent {
    Record r;
    int kind;  // 0 enter, 1 stay, 2 exit
  };
  struct SweepPair {
    Collider* own;
    Collider* other;
  };
  static bool findContact(ContactList::iterator first, ContactList::iterator last, const Key& k);

  // The collider's pose, motion and velocity for this step; true when its shape was built again.
  bool refresh(Collider& c, float dt);
  // The collider's body, looked up again only when a body came or went or its chain of parents changed.
  Rigidbody* bodyOf(Collider& c);
  Rigidbody* bodyOf(Collider& c, uint64_t chain);
  // Moves the collider to rb's list of colliders.
  void setBody(Collider& c, Rigidbody* rb);
  Vector3 movedVelocity(Vector3 displacement, float dt) const;
  void integrate(Body& body, float dt);
  bool sweep(Body& body, Vector3 p0, Vector3 v, Vector3 a, float T, const std::vector<Collider*>& cands,
             float& hitTime, Collider*& hitCollider, geom::Contact& hitContact, Collider*& hitOwn);
  void respond(Body& body, Collider& own, Collider& other, const geom::Contact& c);
  void depenetrate(Body& body, const std::vector<Collider*>& cands);
  void record(Collider& own, Collider& other, const geom::Contact& c, Vector3 relativeBefore, Vector3 impulse,
              bool trigger);
  void deliver(const Record& r, int kind);
  static Key keyOf(const Collider& a, const Collider& b);

  void pointerFrame();

  int hook_ = 0, pointerHook_ = 0;
  uint64_t bodyEpoch_ = 1;  // bumped when a body comes or goes
  std::vector<Collider*> colliders_;  // creation order
  std::vector<Rigidbody*> bodies_;
  ContactList contacts_;     // touching after the last step
  ContactList stepRecords_;  // found by the solver during the current step
  // Working lists of the step, kept so that a steady step allocates nothing.
  ContactList now_;
  std::vector<Collider*> moving_, near_;  // moving_: the active colliders not standing still
  std::vector<Body> dynamics_;
  std::vector<Span> spans_;
  std::vector<Span> statics_;  // the active colliders standing still, by their boxes' low x
  std::vector<ContactEvent> events_;
  std::vector<SweepPair> sweepSolids_, sweepTriggers_;
  std::vector<Behaviour*> receivers_;
  Collision collision_;
  Ref<Collider> pointerTarget_;
};

// Static access to the current engine's physics world.
class Physics {
 public:
  static constexpr float kInfinity = std::numeric_limits<float>::infinity();

  static Vector3 gravity();
  static void setGravity(Vector3 g);

  // First hit along the ray (triggers included unless the world says otherwise).
  static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance = kInfinity);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity);
  static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity);
  // Every hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity);
  // Active colliders touching the volume, in creation order.
  static std::vector<Collider*> OverlapSphere(Vector3 center, float radius);
  static std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents,
                                           Quaternion orientation = Quaternion::identity());
};

}  // namespace host
