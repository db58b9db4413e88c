/*
 * Runs small physics scenes and compares motion, contact calls and queries with results worked out
 * by hand. Behaviours on the objects append their contact calls as text to one shared list, which
 * tests empty and compare, so in whole-list checks the order of calls counts too. The fixture owns
 * the engine, builds ground, balls and bare colliders, and advances time in steps of 0.02. Tests
 * that loop over scenes destroy their objects and run a frame of zero length before building the
 * next one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/camera.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/physics/physics.h"

using namespace host;

namespace {

constexpr float kDt = 0.02f;
constexpr float kR = 0.11f;

// Shared by the behaviours of all objects in a scene, which is what makes the order of calls
// across objects visible. It outlives a test, so the fixture clears it in SetUp.
std::vector<std::string> events;

// Logs every contact call as "<receiver> <call> <other>".
struct Log : Behaviour {
  void OnTriggerEnter(Collider& o) override { add("trigger-enter", o.name()); }
  void OnTriggerStay(Collider& o) override { add("trigger-stay", o.name()); }
  void OnTriggerExit(Collider& o) override { add("trigger-exit", o.name()); }
  void OnCollisionEnter(const Collision& c) override {
    add("enter", c.gameObject->name());
    // Only an enter is kept, so later stays and exits leave the data of the newest first touch to
    // be read after the step.
    last = c;
  }
  void OnCollisionStay(const Collision& c) override { add("stay", c.gameObject->name()); }
  void OnCollisionExit(const Collision& c) override { add("exit", c.gameObject->name()); }
  void add(const char* what, const std::string& other) { events.push_back(name() + " " + what + " " + other); }
  Collision last;
};

// Hands over the lines and leaves the list empty, so the next call returns only what was logged in
// between.
std::vector<std::string> take() { return std::exchange(events, {}); }
int count(const std::vector<std::string>& v, const std::string& s) {
  return static_cast<int>(std::count(v.begin(), v.end(), s));
}

struct PhysicsTest : ::testing::Test {
  void SetUp() override { events.clear(); }
  // gtest builds a new fixture for each test, so each one starts with an engine of its own.
  Engine e;

  void steps(int n) { e.runFrames(n, kDt); }

  GameObject* ground(float bounce = 0, float friction = 0.6f, float rolling = 0) {
    GameObject* g = GameObject::Create("Ground");
    auto& p = g->AddComponent<PlaneCollider>();
    p.setMaterial({bounce, friction, rolling});
    return g;
  }
  // The position is the centre, so a ball resting on the ground has y = kR. Bounce and friction
  // usually have to be given to the ground as well, because a contact involves both materials.
  Rigidbody& ball(Vector3 pos, float bounce = 0, float friction = 0.6f, float rolling = 0, const char* n = "Ball") {
    GameObject* g = GameObject::Create(n);
    g->transform().setPosition(pos);
    auto& s = g->AddComponent<SphereCollider>();
    s.setRadius(kR);
    s.setMaterial({bounce, friction, rolling});
    auto& rb = g->AddComponent<Rigidbody>();
    rb.setMass(0.43f);
    // Without angular drag only contacts and torques change the spin, which the rolling results
    // rely on.
    rb.setAngularDrag(0);
    return rb;
  }
  // Adds no Rigidbody: such an object moves only when a test writes its transform or gives it a
  // body.
  template <class C>
  C& solid(const char* n, Vector3 pos) {
    GameObject* g = GameObject::Create(n);
    g->transform().setPosition(pos);
    return g->AddComponent<C>();
  }
};

}  // namespace

TEST_F(PhysicsTest, GravityDefaultsAndCanBeSet) {
  EXPECT_EQ(Physics::gravity(), Vector3(0, -9.81f, 0));
  Physics::setGravity({0, -20, 0});
  Rigidbody& b = ball({0, 10, 0});
  // One step from rest gives -20 * 0.02 = -0.4.
  steps(1);
  EXPECT_NEAR(b.velocity().y, -20 * kDt, 1e-5);
}

TEST_F(PhysicsTest, LaunchedBallFollowsTheClosedFormAndLandsOnIt) {
  struct Case {
    Vector3 v0;
  } cases[] = {{{5, 8, 0}}, {{0, 12, -7}}, {{14, 3, 9}}, {{2, 20, 2}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "v0 " << c.v0);
    events.clear();
    ground();
    Rigidbody& b = ball({0, kR, 0});
    Log& log = b.gameObject().AddComponent<Log>();
    b.setVelocity(c.v0);
    float g = 9.81f;
    float flight = 2 * c.v0.y / g;
    // The step during which the ball comes down: for a vertical speed of 8 the flight lasts 1.631,
    // which is 81.55 steps, so the contact belongs to step 82 and the loop below runs the 81
    // before it.
    int landingStep = static_cast<int>(std::ceil(flight / kDt));
    float top = 0;
    for (int k = 1; k < landingStep; ++k) {
      steps(1);
      float t = k * kDt;
      // The half g t squared term must hold at each step. Adding gravity to the speed first and
      // then moving by the new speed would lag by g * dt * t / 2, about 0.098 after one second,
      // far over the tolerance.
      Vector3 expected = Vector3{0, kR, 0} + c.v0 * t + Vector3{0, -0.5f * g * t * t, 0};
      ASSERT_NEAR((b.position() - expected).magnitude(), 0, 2e-3) << "step " << k;
      top = std::max(top, b.position().y - kR);
    }
    // The peak is sampled only at step ends. The true one is at most half a step away, which costs
    // under 0.0005.
    EXPECT_NEAR(top, c.v0.y * c.v0.y / (2 * g), 2e-3);
    // The ball starts out touching the ground, yet leaving it must not count as an enter.
    EXPECT_EQ(count(take(), "Ball enter Ground"), 0);
    steps(1);
    ASSERT_EQ(count(take(), "Ball enter Ground"), 1);
    // The contact point belongs to the moment of impact, not to the end of the step: at speed 5
    // the ball lands at x = 8.155, while a full 82 steps would carry it to 8.2, outside the
    // tolerance.
    Vector3 landing = log.last.GetContact(0).point;
    EXPECT_NEAR(landing.x, c.v0.x * flight, 0.01);
    EXPECT_NEAR(landing.z, c.v0.z * flight, 0.01);
    EXPECT_NEAR(landing.y, 0, 1e-4);
    // Back at its launch height without drag, the ball has its launch speed again.
    EXPECT_NEAR(log.last.relativeVelocity.magnitude(), c.v0.magnitude(), 0.05);
    Destroy(&b.gameObject());
    Destroy(Find("Ground"));
    e.step(0);
  }
}

TEST_F(PhysicsTest, BounceHeightFollowsRestitution) {
  const float drop = 3;
  for (float restitution : {0.f, 0.3f, 0.6f, 0.9f}) {
    SCOPED_TRACE(restitution);
    ground(restitution, 0);
    Rigidbody& b = ball({0, drop + kR, 0}, restitution, 0);
    float t = std::sqrt(2 * drop / 9.81f);
    // The fall takes 0.782, so the impact is in step 40 and this runs 41. Measuring from earlier
    // would record the drop height instead of the rebound.
    steps(static_cast<int>(t / kDt) + 2);  // just after the impact
    float top = 0;
    for (int i = 0; i < 150; ++i) {
      steps(1);
      top = std::max(top, b.position().y - kR);
    }
    // Speed scales with restitution and height with its square: 0.6 gives 0.36 * 3 = 1.08.
    EXPECT_NEAR(top, restitution * restitution * drop, 0.01 + 0.01 * drop);
    Destroy(&b.gameObject());
    Destroy(Find("Ground"));
    e.step(0);
  }
}

TEST_F(PhysicsTest, RollingBallComesToRestOnlyWithRollingResistance) {
  struct Case {
    float rolling;
    bool rests;
  } cases[] = {{0, false}, {0.05f, true}, {0.1f, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rolling);
    ground(0, 0.6f, c.rolling);
    Rigidbody& b = ball({0, kR, 0}, 0, 0.6f, c.rolling);
    // Rolling at about 2.1 needs a spin of about 19.5, above the default cap of 7; with that cap
    // the ball could never stop sliding.
    b.setMaxAngularVelocity(1000);
    b.setVelocity({3, 0, 0});
    steps(50);
    // Friction has turned sliding into rolling: the spin matches the speed.
    EXPECT_NEAR(b.angularVelocity().magnitude() * kR, b.velocity().magnitude(), 0.02);
    EXPECT_NEAR(b.position().y, kR, 1e-3);
    float x50 = b.position().x, v50 = b.velocity().x;
    // Ten seconds. At the smaller resistance the ball slows by 0.49 per second, so even the full 3
    // would be gone after about 6.1.
    steps(500);
    if (c.rests) {
      // Exactly zero: the ball must come to rest, not creep on at a tiny speed.
      EXPECT_EQ(b.velocity().x, 0);
      EXPECT_LT(b.angularVelocity().magnitude(), 1e-3);
      // While rolling it slows by rolling * g.
      float expected = x50 + v50 * v50 / (2 * c.rolling * 9.81f);
      EXPECT_NEAR(b.position().x, expected, 0.01 * expected);
    } else {
      // A solid sphere that starts without spin keeps 5/7 of its sliding speed once it rolls, here
      // 2.14, and without rolling resistance nothing takes the rest.
      EXPECT_NEAR(b.velocity().x, 3 * 5.f / 7.f, 0.05);
    }
    Destroy(&b.gameObject());
    Destroy(Find("Ground"));
    e.step(0);
  }
}

TEST_F(PhysicsTest, FastBallSeesAThinTriggerOnce) {
  struct Case {
    // At 50 the ball covers 1 unit a step and at 120 it covers 2.4, so it can be before the zone
    // at one step end and behind it at the next. Looking only at those positions could miss it.
    float speed, thickness;
  } cases[] = {{50, 0.5f}, {50, 0.05f}, {120, 0.5f}, {10, 0.5f}};
  Physics::setGravity({0, 0, 0});
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.speed << " through " << c.thickness);
    events.clear();
    Rigidbody& b = ball({-3, 1, 0});
    b.gameObject().AddComponent<Log>();
    auto& zone = solid<BoxCollider>("Line", {0, 1, 0});
    zone.setSize({c.thickness, 4, 4});
    zone.setIsTrigger(true);
    zone.gameObject().AddComponent<Log>();
    b.setVelocity({c.speed, 0, 0});
    // Time for 6 units, twice the way to the zone's centre, and two more steps so that the exit is
    // reported as well.
    steps(static_cast<int>(6 / (c.speed * kDt)) + 2);
    auto got = take();
    EXPECT_GT(b.position().x, 2);
    EXPECT_EQ(count(got, "Line trigger-enter Ball"), 1);
    EXPECT_EQ(count(got, "Ball trigger-enter Line"), 1);
    EXPECT_EQ(count(got, "Line trigger-exit Ball"), 1);
    EXPECT_EQ(b.velocity(), Vector3(c.speed, 0, 0));  // triggers don't push
    Destroy(&b.gameObject());
    Destroy(&zone.gameObject());
    e.step(0);
  }
}

TEST_F(PhysicsTest, FastBallBouncesOffAPost) {
  Physics::setGravity({0, 0, 0});
  for (int shape = 0; shape < 2; ++shape) {
    SCOPED_TRACE(shape);
    events.clear();
    GameObject* post = GameObject::Create("Post");
    post->transform().setPosition({0, 1, 0});
    // Both shapes have their near surface at x = -0.06 on the ball's line, so the same checks
    // serve for either.
    if (shape == 0) {
      auto& c = post->AddComponent<CapsuleCollider>();
      c.setRadius(0.06f);
      c.setHeight(2.4f);
    } else {
      post->AddComponent<BoxCollider>().setSize({0.12f, 2.4f, 0.12f});
    }
    post->AddComponent<Log>();
    Rigidbody& b = ball({-3, 1, 0}, 1, 0);
    post->GetComponent<Collider>()->setMaterial({1, 0});
    Log& log = b.gameObject().AddComponent<Log>();
    b.setVelocity({50, 0, 0});
    float minGap = 1e9f;
    for (int i = 0; i < 20; ++i) {
      steps(1);
      // Distance between the post's near surface and the front of the ball, negative when they
      // overlap. At the touch the centre is at x = -0.17. The smallest value over the steps shows
      // any sinking in.
      minGap = std::min(minGap, -0.06f - kR - b.position().x);
    }
    auto got = take();
    EXPECT_EQ(count(got, "Ball enter Post"), 1);
    EXPECT_EQ(count(got, "Post enter Ball"), 1);
    EXPECT_GT(minGap, -2e-3);  // never inside the post
    EXPECT_NEAR(b.velocity().x, -50, 0.5);
    EXPECT_NEAR(log.last.GetContact(0).normal.x, -1, 1e-3);  // toward the ball
    EXPECT_NEAR(log.last.relativeVelocity.x, -50, 0.5);      // before the solve
    // The hit comes after 2.83 units and 20 steps cover about 20, so the ball is well past its
    // starting point on the way back.
    EXPECT_LT(b.position().x, -3);
    Destroy(&b.gameObject());
    Destroy(post);
    e.step(0);
  }
}

// A capsule moved by its transform through a trigger and into a wall; the trigger overlaps the
// wall, but static pairs never report.
TEST_F(PhysicsTest, MovingCapsuleEntersStaysAndExitsInOrder) {
  auto& zone = solid<BoxCollider>("Zone", {0, 1, 0});
  // The zone spans x from -1.1 to 1.1 and the wall begins at 1.0, so they share a strip in which
  // the capsule can touch both.
  zone.setSize({2.2f, 2, 1});
  zone.setIsTrigger(true);
  zone.gameObject().AddComponent<Log>();
  auto& wall = solid<BoxCollider>("Wall", {1.5f, 1, 0});
  wall.setSize({1, 2, 1});
  wall.gameObject().AddComponent<Log>();
  auto& man = solid<CapsuleCollider>("Man", {-2, 1, 0});
  man.setRadius(0.3f);
  man.gameObject().AddComponent<Log>();
  steps(1);
  // Nothing is logged although zone and wall already overlap.
  EXPECT_TRUE(take().empty());

  using V = std::vector<std::string>;
  // With radius 0.3 the capsule reaches from x - 0.3 to x + 0.3. At 0.75 its front is at 1.05,
  // inside the wall while still in the zone; at 1.5 its back is at 1.2, clear of the zone. The
  // jump from 1.5 to -2 passes over the zone without a trigger call, as only the place it lands in
  // counts.
  struct Step {
    float x;
    V expected;
  } path[] = {
      {-1.6f, {}},
      {-1, {"Zone trigger-enter Man", "Man trigger-enter Zone"}},
      {-1, {"Zone trigger-stay Man", "Man trigger-stay Zone"}},  // standing still inside
      {0.75f, {"Zone trigger-stay Man", "Man trigger-stay Zone", "Wall enter Man", "Man enter Wall"}},
      {1.5f, {"Zone trigger-exit Man", "Man trigger-exit Zone", "Wall stay Man", "Man stay Wall"}},
      {-2, {"Wall exit Man", "Man exit Wall"}},
      {-2, {}},
  };
  for (const Step& st : path) {
    man.transform().setPosition({st.x, 1, 0});
    steps(1);
    // Compares the whole list, so missing, extra or reordered calls fail too.
    EXPECT_EQ(take(), st.expected) << "at x " << st.x;
  }
}

TEST_F(PhysicsTest, ContactsOfChildCollidersReachTheBodysObject) {
  ground();
  Rigidbody& b = ball({0, 2, 0});
  // The body's own sphere goes, and the empty frame completes that, so the child's sphere is the
  // only thing left to hold it up.
  Destroy(b.GetComponent<SphereCollider>());
  e.step(0);
  GameObject* child = GameObject::Create("BallShell", &b.transform());
  child->AddComponent<SphereCollider>().setRadius(kR);
  // Receivers sit on both objects: the one with the collider and the one with the body are each
  // told once.
  child->AddComponent<Log>();
  b.gameObject().AddComponent<Log>();
  // The fall of 1.89 takes about 0.62, so these 1.2 seconds leave time to settle.
  steps(60);
  auto got = take();
  EXPECT_EQ(count(got, "BallShell enter Ground"), 1);
  EXPECT_EQ(count(got, "Ball enter Ground"), 1);
  EXPECT_NEAR(b.position().y, kR, 1e-3);
}

TEST_F(PhysicsTest, CollisionReportsPreSolveVelocityAndPostSolveBody) {
  ground(1, 0);
  Rigidbody& b = ball({0, 1 + kR, 0}, 1, 0);
  struct Probe : Log {
    Rigidbody* body = nullptr;
    Vector3 seen{};
    void OnCollisionEnter(const Collision& c) override {
      Log::OnCollisionEnter(c);
      // Read inside the call, because after the step it would no longer show whether the bounce
      // was already applied when the behaviour was told.
      seen = body->velocity();
    }
  };
  Probe& probe = b.gameObject().AddComponent<Probe>();
  probe.body = &b;
  Log& floor = Find("Ground")->AddComponent<Log>();
  // The fall of 1 unit takes 0.45 and the ball would be back only after another 0.9, so 0.6
  // seconds hold exactly one impact.
  steps(30);
  ASSERT_EQ(count(take(), "Ball enter Ground"), 1);
  float impact = std::sqrt(2 * 9.81f * 1);
  EXPECT_NEAR(probe.last.GetContact(0).normal.y, 1, 1e-4);   // toward the ball
  EXPECT_NEAR(floor.last.GetContact(0).normal.y, -1, 1e-4);  // toward the ground
  // The velocity is the other's minus the receiver's: the ball sees 0 - (-4.43), and the ground
  // sees the opposite sign.
  EXPECT_NEAR(probe.last.relativeVelocity.y, impact, 0.05);
  EXPECT_NEAR(floor.last.relativeVelocity.y, -impact, 0.05);
  EXPECT_GT(probe.seen.y, impact * 0.9f);  // already bounced
  // The field names the other side's body: the ground has none, while the ground is told of the
  // ball's.
  EXPECT_EQ(probe.last.rigidbody, nullptr);
  EXPECT_EQ(floor.last.rigidbody, &b);
}

TEST_F(PhysicsTest, DynamicBodiesExchangeMomentum) {
  Physics::setGravity({0, 0, 0});
  struct Case {
    // From conserved momentum and energy: v1 = 10 (m1 - m2) / (m1 + m2) and v2 = 20 m1 / (m1 +
    // m2). For 1 on 3 that is -5 and 5.
    float m1, m2, v1, v2;  // v1, v2 after a head-on elastic hit of ball 1 at 10 on ball 2 at rest
  } cases[] = {{1, 1, 0, 10}, {1, 3, -5, 5}, {3, 1, 5, 15}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.m1 << " on " << c.m2);
    Rigidbody& a = ball({-1, 0, 0}, 1, 0, 0, "A");
    Rigidbody& b = ball({1, 0, 0}, 1, 0, 0, "B");
    a.setMass(c.m1);
    b.setMass(c.m2);
    a.setVelocity({10, 0, 0});
    // The surfaces are 1.78 apart, which takes 0.178 at speed 10, so the hit falls in step 9 of
    // these 10.
    steps(10);
    EXPECT_NEAR(a.velocity().x, c.v1, 1e-3);
    EXPECT_NEAR(b.velocity().x, c.v2, 1e-3);
    EXPECT_GT(b.position().x - a.position().x, 2 * kR - 1e-3);
    Destroy(&a.gameObject());
    Destroy(&b.gameObject());
    e.step(0);
  }
}

TEST_F(PhysicsTest, SleepingBodyWaitsUntilWoken) {
  Rigidbody& b = ball({0, 5, 0});
  b.setVelocity({1, 0, 0});
  // Sleeping also drops the speed set just before, as the checks after ten steps show: no drift
  // and no fall.
  b.Sleep();
  steps(10);
  EXPECT_TRUE(b.IsSleeping());
  EXPECT_EQ(b.position(), Vector3(0, 5, 0));
  EXPECT_EQ(b.velocity(), Vector3::zero());
  b.AddForce({0, 0, 1}, ForceMode::VelocityChange);
  // Adding a force wakes the body at once; its effect on the speed waits for the step.
  EXPECT_FALSE(b.IsSleeping());
  steps(1);
  EXPECT_NEAR(b.velocity().z, 1, 1e-5);
  EXPECT_LT(b.position().y, 5);
}

TEST_F(PhysicsTest, TeleportBelowTheGroundGainsNoBounce) {
  for (float depth : {0.05f, 0.5f, 3.f}) {
    SCOPED_TRACE(depth);
    ground(1, 0);
    Rigidbody& b = ball({0, kR, 0}, 1, 0);
    steps(5);
    // Pushing the ball out must not count as speed: 3 units in one step would be 150 per second,
    // and with restitution 1 any speed gained would show as a rise in the steps that follow.
    b.setPosition({0, -depth, 0});
    steps(1);
    EXPECT_NEAR(b.position().y, kR, 1e-4);
    float top = 0;
    for (int i = 0; i < 50; ++i) {
      steps(1);
      top = std::max(top, b.position().y);
    }
    EXPECT_LT(top, kR + 1e-3);
    Destroy(&b.gameObject());
    Destroy(Find("Ground"));
    e.step(0);
  }
}

TEST_F(PhysicsTest, PositionWritesKeepVelocity) {
  Physics::setGravity({0, 0, 0});
  Rigidbody& b = ball({0, 0, 0});
  b.setVelocity({1, 2, 0});
  steps(1);
  b.transform().setPosition({10, 0, 0});
  steps(1);
  EXPECT_EQ(b.velocity(), Vector3(1, 2, 0));
  // The written position is kept and one step of the old velocity is added. The jump of 10 units
  // is not turned into speed.
  EXPECT_NEAR(b.position().x, 10 + kDt, 1e-5);
  EXPECT_NEAR(b.position().y, 2 * kDt, 1e-5);
}

TEST_F(PhysicsTest, ForceModes) {
  Physics::setGravity({0, 0, 0});
  struct Case {
    ForceMode mode;
    // With the force of 3 used below, the 2 kg body gains 0.03, 0.06, 1.5 and 3. Only Force and
    // Impulse divide by the mass, and only Force and Acceleration scale with the step.
    float dv;  // per unit of force on a 2 kg body over one step
  } cases[] = {{ForceMode::Force, kDt / 2}, {ForceMode::Acceleration, kDt}, {ForceMode::Impulse, 0.5f},
               {ForceMode::VelocityChange, 1}};
  for (const Case& c : cases) {
    Rigidbody& b = ball({0, 0, 0});
    b.setMass(2);
    b.AddForce({3, 0, 0}, c.mode);
    EXPECT_EQ(b.velocity(), Vector3::zero());  // acts at the step
    steps(1);
    EXPECT_NEAR(b.velocity().x, 3 * c.dv, 1e-5) << static_cast<int>(c.mode);
    steps(1);
    EXPECT_NEAR(b.velocity().x, 3 * c.dv, 1e-5) << "once only";
    Destroy(&b.gameObject());
    e.step(0);
  }
}

TEST_F(PhysicsTest, TorqueIsCappedAndDragSlows) {
  Physics::setGravity({0, 0, 0});
  Rigidbody& b = ball({0, 0, 0});
  b.AddTorque({1000, -1000, 0});
  steps(1);
  // The limit applies to the length of the spin vector, not to its components one by one.
  EXPECT_NEAR(b.angularVelocity().magnitude(), 7, 1e-4);
  // The new limit is needed for the next check: 7 and 1 at right angles make 7.07, which a limit
  // of 7 would scale down, taking z below 1.
  b.setMaxAngularVelocity(50);
  b.AddTorque({0, 0, 1}, ForceMode::VelocityChange);
  steps(1);
  EXPECT_NEAR(b.angularVelocity().z, 1, 1e-5);
  b.setDrag(1);
  b.setVelocity({10, 0, 0});
  steps(1);
  // Drag divides by 1 + drag * dt, giving 9.804. Multiplying by 1 - drag * dt would give 9.8,
  // which the tolerance tells apart.
  EXPECT_NEAR(b.velocity().x, 10 / (1 + kDt), 1e-4);
}

TEST_F(PhysicsTest, KinematicToggles) {
  ground();
  Rigidbody& b = ball({0, 2, 0});
  b.setVelocity({3, 0, 0});
  b.setIsKinematic(true);
  EXPECT_EQ(b.velocity(), Vector3::zero());
  b.setVelocity({5, 5, 5});  // ignored
  // Dropped, not saved up: when the body turns dynamic again below, it has only one step of
  // gravity.
  b.AddForce({0, 100, 0}, ForceMode::VelocityChange);
  steps(10);
  EXPECT_EQ(b.velocity(), Vector3::zero());
  EXPECT_EQ(b.position(), Vector3(0, 2, 0));

  // A kinematic mover pushes a resting dynamic ball.
  Rigidbody& rest = ball({1, kR, 0}, 0, 0, 0, "Rest");
  steps(5);
  // Brings the kinematic ball down to the height of the resting one before the moves begin, so the
  // steady pushing starts from a known place.
  b.setPosition({0, kR, 0});
  steps(1);
  for (int i = 1; i <= 10; ++i) {
    // 0.1 a step is a speed of 5. Unlike a plain write of the position, this carries the body
    // there during the step, and the speed is passed on to what it meets.
    b.MovePosition({0.1f * i, kR, 0});
    steps(1);
  }
  EXPECT_NEAR(b.position().x, 1, 1e-5);
  // The mover ends at x = 1, and the other ball must be at least two radii ahead of it.
  EXPECT_GT(rest.position().x, 1 + 2 * kR - 1e-3);
  EXPECT_GT(rest.velocity().x, 4);  // at least the mover's 5 units per second

  // Dynamic again: from rest, under gravity.
  b.setPosition({-5, 2, 0});
  b.setIsKinematic(false);
  EXPECT_EQ(b.velocity(), Vector3::zero());
  steps(1);
  EXPECT_NEAR(b.velocity().y, -9.81f * kDt, 1e-4);
  EXPECT_NEAR(b.velocity().x, 0, 1e-6);
}

TEST_F(PhysicsTest, MovedCollidersPushWithTheirSpeedButPlacingOneDoesNot) {
  struct Case {
    // Coming from -0.4 is 0.1 in a step, a speed of 5 that is passed on. Coming from -20 would be
    // 985, which counts as placing the capsule, not as a push.
    float fromX;  // where the capsule was one step before it reaches x = -0.3
    float minSpeed, maxSpeed;
  } cases[] = {{-0.4f, 4.5f, 6}, {-20, 0, 0.5f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fromX);
    ground(0, 0);
    Rigidbody& b = ball({0, kR, 0}, 0, 0);
    auto& man = solid<CapsuleCollider>("Man", {c.fromX, 0.8f, 0});
    man.setRadius(0.3f);
    steps(2);
    man.transform().setPosition({-0.3f, 0.8f, 0});  // overlaps the ball
    steps(1);
    float speed = b.velocity().magnitude();
    EXPECT_GE(speed, c.minSpeed);
    EXPECT_LE(speed, c.maxSpeed);
    // The capsule's surface is then at x = 0, so a ball clear of it has its centre at kR or
    // beyond.
    EXPECT_GE(b.position().x, kR - 1e-3);  // out of the capsule either way
    Destroy(&b.gameObject());
    Destroy(&man.gameObject());
    Destroy(Find("Ground"));
    e.step(0);
  }
}

// A collider standing still keeps its volume between steps; each way of moving or resizing it puts
// the volume where it now is, for a man moving on the spot beside it.
TEST_F(PhysicsTest, ACollidersVolumeFollowsEveryChangeWhileItStandsStill) {
  struct OnTheSpot : Behaviour {
    int tick = 0;
    // Swings between 5.001 and 5, so the man moves in each step without leaving his place. The
    // zone itself has no motion of its own that would refresh its volume.
    void FixedUpdate() override { transform().setPosition({5.f + 0.001f * static_cast<float>(++tick % 2), 1, 0}); }
  };
  using Change = void (*)(BoxCollider& zone, Transform& holder, Transform& other);
  // At first the zone is around x = 0, away from the man at 5. Each change makes it cover him: by
  // moving it there, or by stretching it to a width of 12, which reaches x = 6.
  struct Case {
    const char* what;
    Change change;
  } cases[] = {
      {"its position", [](BoxCollider& z, Transform&, Transform&) { z.transform().setPosition({5, 1, 0}); }},
      {"its parent's position", [](BoxCollider&, Transform& h, Transform&) { h.setPosition({5, 0, 0}); }},
      {"its parent's scale", [](BoxCollider&, Transform& h, Transform&) { h.setLocalScale({12, 1, 1}); }},
      {"its size", [](BoxCollider& z, Transform&, Transform&) { z.setSize({12, 1, 1}); }},
      {"its centre", [](BoxCollider& z, Transform&, Transform&) { z.setCenter({5, 0, 0}); }},
      {"another parent", [](BoxCollider& z, Transform&, Transform& o) { z.transform().SetParent(&o, false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* holder = GameObject::Create("Holder");
    GameObject* other = GameObject::Create("Other");
    other->transform().setPosition({5, 0, 0});
    GameObject* zoneObject = GameObject::Create("Zone", &holder->transform());
    zoneObject->transform().setLocalPosition({0, 1, 0});
    auto& zone = zoneObject->AddComponent<BoxCollider>();
    zone.setIsTrigger(true);
    zoneObject->AddComponent<Log>();
    auto& man = solid<CapsuleCollider>("Man", {5, 1, 0});
    man.gameObject().AddComponent<OnTheSpot>();
    // Lets the zone stand still for some steps first, so that a volume is already kept when the
    // change comes.
    steps(3);
    EXPECT_TRUE(take().empty());
    c.change(zone, holder->transform(), other->transform());
    steps(2);
    // Only the zone has a Log, so two steps give one enter and one stay.
    EXPECT_EQ(take(), (std::vector<std::string>{"Zone trigger-enter Man", "Zone trigger-stay Man"}));
    Destroy(holder);
    Destroy(other);
    Destroy(&man.gameObject());
    e.step(0);
  }
}

// A body moves with the colliders that are its own now: one taken from it and put under another
// body goes with that one.
TEST_F(PhysicsTest, AColliderGivenToAnotherBodyMovesWithIt) {
  ground(0, 0);
  GameObject* first = GameObject::Create("First");
  first->transform().setPosition({0, kR, 0});
  first->AddComponent<Rigidbody>();
  GameObject* second = GameObject::Create("Second");
  second->transform().setPosition({10, 3, 0});
  second->AddComponent<Rigidbody>();
  GameObject* sphere = GameObject::Create("Sphere", &first->transform());
  sphere->AddComponent<SphereCollider>().setRadius(kR);
  steps(20);
  EXPECT_NEAR(first->transform().position().y, kR, 2e-3);  // resting on its sphere
  // Passing false keeps the local position, so the sphere jumps from the first body's centre to
  // the second's. The second had no collider until now and has already fallen to about 2.2.
  sphere->transform().SetParent(&second->transform(), false);
  // In 1.2 seconds an unsupported body falls about 7 units, while the second reaches the ground
  // and settles.
  steps(60);
  EXPECT_LT(first->transform().position().y, -1);  // nothing holds it up now
  EXPECT_NEAR(second->transform().position().y, kR, 2e-3);
}

// Contact calls reach the behaviours whose class, or a class it derives from, overrides them; the
// others on the object are not called.
TEST_F(PhysicsTest, ContactCallsReachTheBehavioursThatOverrideThem) {
  struct Enters : Behaviour {
    void OnTriggerEnter(Collider& o) override { events.push_back(name() + " enters " + o.name()); }
  };
  // Overrides nothing itself, so its call is found only through its base class; Stays adds one
  // more level and a call of its own.
  struct EntersToo : Enters {};
  struct Stays : EntersToo {
    void OnTriggerStay(Collider& o) override { events.push_back(name() + " stays " + o.name()); }
  };
  struct Quiet : Behaviour {};
  auto& zone = solid<BoxCollider>("Zone", {0, 1, 0});
  zone.setIsTrigger(true);
  zone.setSize({4, 4, 4});
  // Put on the object first, so a behaviour without contact calls stands before the one that has
  // them.
  zone.gameObject().AddComponent<Quiet>();
  zone.gameObject().AddComponent<EntersToo>();
  auto& man = solid<CapsuleCollider>("Man", {-5, 1, 0});
  man.gameObject().AddComponent<Stays>();
  man.gameObject().AddComponent<Quiet>();
  steps(1);
  man.transform().setPosition({0, 1, 0});
  steps(2);
  // The second step adds a stay for the man alone, because nothing on the zone overrides that
  // call.
  EXPECT_EQ(take(), (std::vector<std::string>{"Zone enters Man", "Man enters Zone", "Man stays Zone"}));
}

TEST_F(PhysicsTest, DisablingEndsContactsWithoutExit) {
  auto& zone = solid<BoxCollider>("Zone", {0, 0, 0});
  zone.setIsTrigger(true);
  zone.setSize({4, 4, 4});
  zone.gameObject().AddComponent<Log>();
  auto& man = solid<CapsuleCollider>("Man", {-5, 0, 0});
  man.gameObject().AddComponent<Log>();
  steps(1);
  man.transform().setPosition({0, 0, 0});
  steps(2);
  // Drops the first enter and stay, so that the lists below hold only what the switching causes.
  take();
  using Switch = void (*)(CapsuleCollider&, bool);
  Switch switches[] = {
      [](CapsuleCollider& c, bool on) { c.setEnabled(on); },
      [](CapsuleCollider& c, bool on) { c.gameObject().SetActive(on); },
  };
  // Coming back is an enter, not a stay: switching off forgets the pair.
  const std::vector<std::string> enter{"Zone trigger-enter Man", "Man trigger-enter Zone"};
  for (Switch s : switches) {
    s(man, false);
    steps(3);
    EXPECT_TRUE(take().empty());
    s(man, true);
    steps(1);
    EXPECT_EQ(take(), enter);
    steps(1);
    take();
  }
  // Off and on again between two steps still begins anew.
  man.setEnabled(false);
  man.setEnabled(true);
  steps(1);
  EXPECT_EQ(take(), enter);
}

TEST_F(PhysicsTest, RaycastAllHitsInDistanceOrder) {
  // Created out of order along the +x axis.
  auto& box = solid<BoxCollider>("Box", {6, 0, 0});
  box.setSize({2, 2, 2});
  auto& far = solid<SphereCollider>("Far", {12, 0, 0});
  far.setRadius(1);
  auto& capsule = solid<CapsuleCollider>("Capsule", {3, 0, 0});
  capsule.setRadius(0.5f);
  auto& zone = solid<SphereCollider>("Zone", {9, 0, 0});
  zone.setIsTrigger(true);
  auto& wall = solid<PlaneCollider>("Wall", {15, 0, 0});
  wall.transform().setRotation(Quaternion::Euler(0, 0, 90));  // facing -x
  solid<SphereCollider>("Behind", {-4, 0, 0});

  // The direction has length 2, yet the distances below are in world units: it is normalised
  // first.
  auto hits = Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{2, 0, 0});
  std::vector<std::string> names;
  for (auto& h : hits) names.push_back(h.gameObject()->name());
  EXPECT_EQ(names, (std::vector<std::string>{"Capsule", "Box", "Zone", "Far", "Wall"}));
  struct Expect {
    // Distances to the near surfaces: 3 - 0.5 for the capsule, 6 - 1 for the box, 9 - 0.5 for the
    // zone with its default radius, 12 - 1 for the far sphere, and the plane itself at 15.
    float distance;
  } expect[] = {{2.5f}, {5}, {8.5f}, {11}, {15}};
  for (size_t i = 0; i < hits.size() && i < 5; ++i) {
    EXPECT_NEAR(hits[i].distance, expect[i].distance, 1e-4) << names[i];
    EXPECT_NEAR(hits[i].point.x, expect[i].distance, 1e-4) << names[i];
    EXPECT_NEAR(hits[i].normal.x, -1, 1e-4) << names[i];
  }

  RaycastHit first;
  ASSERT_TRUE(Physics::Raycast(Ray({0, 0, 0}, {1, 0, 0}), first));
  EXPECT_EQ(first.collider, &capsule);
  EXPECT_EQ(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{1, 0, 0}, 6).size(), 2u);  // max distance
  EXPECT_EQ(Physics::RaycastAll(Vector3{6, 0, 0}, Vector3{1, 0, 0}).size(), 3u);    // not the box it starts in
  PhysicsWorld::current().queriesHitTriggers = false;
  // One fewer than the five above, as the trigger no longer counts.
  EXPECT_EQ(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{1, 0, 0}).size(), 4u);
  // No step runs before the next query, so a disabled collider must drop out at once.
  box.setEnabled(false);
  EXPECT_EQ(Physics::RaycastAll(Vector3{0, 0, 0}, Vector3{1, 0, 0}).size(), 3u);
}

TEST_F(PhysicsTest, OverlapQueries) {
  auto& a = solid<SphereCollider>("A", {0, 0, 0});
  auto& b = solid<BoxCollider>("B", {3, 0, 0});
  b.transform().setRotation(Quaternion::Euler(0, 45, 0));
  auto& c = solid<CapsuleCollider>("C", {0, 0, 5});
  c.setDirection(0);
  c.setHeight(4);
  using V = std::vector<Collider*>;
  // The query sphere spans x from 0.4 to 2.0: it reaches A, which ends at 0.5, but not B's corner
  // at 2.29.
  EXPECT_EQ(Physics::OverlapSphere({1.2f, 0, 0}, 0.8f), (V{&a}));
  // The query ends at x = 2.4. The turned corner is at 3 - 0.707 = 2.293, whereas the unturned
  // face at 2.5 would be out of reach.
  EXPECT_EQ(Physics::OverlapSphere({1.9f, 0, 0}, 0.5f), (V{&b}));  // the turned box's corner
  // Lying along X the capsule reaches x = 2. Upright it would end at 0.5 and be missed, as the
  // query begins at 1.4.
  EXPECT_EQ(Physics::OverlapSphere({1.9f, 0, 5}, 0.5f), (V{&c}));       // along its X axis
  EXPECT_EQ(Physics::OverlapBox({0, 0, 2.5f}, {0.5f, 0.5f, 2.5f}), (V{&a, &c}));
  EXPECT_EQ(Physics::OverlapBox({0, 3, 0}, {1, 1, 1}), V{});
}

TEST_F(PhysicsTest, CharacterControllerSlidesAlongAWall) {
  ground();
  auto& wall = solid<BoxCollider>("Wall", {2, 1, 0});
  wall.setSize({1, 2, 20});
  GameObject* p = GameObject::Create("Player");
  p->transform().setPosition({0, 1.1f, 0});
  auto& cc = p->AddComponent<CharacterController>();
  cc.setRadius(0.5f);
  cc.setHeight(2);
  e.step(0.02);

  // Asks for far more than the 0.1 of free height, so the controller has to stop on the ground,
  // half its height plus the skin above it.
  cc.Move({0, -1, 0});
  EXPECT_TRUE(cc.isGrounded());
  EXPECT_NEAR(p->transform().position().y, 1 + cc.skinWidth(), 1e-3);
  for (int i = 0; i < 20; ++i) {
    // The small downward part presses the controller onto the ground in each move, which is what
    // reports the contact below. Of the sideways part the wall stops x, and z goes on for 20 * 0.2
    // = 4.
    int flags = cc.Move({0.2f, -0.1f, 0.2f});
    EXPECT_TRUE(flags & CollisionBelow);
  }
  Vector3 at = p->transform().position();
  EXPECT_NEAR(at.x, 1.5f - 0.5f - cc.skinWidth(), 2e-3);  // against the wall
  EXPECT_NEAR(at.z, 4, 1e-3);                             // slid the whole way
  EXPECT_TRUE(cc.Move({1, 0, 0}) & CollisionSides);
  // Grounded tells of the last move only: a purely sideways one finds no ground, although the
  // controller has not left it.
  EXPECT_FALSE(cc.isGrounded());
  EXPECT_NEAR(p->transform().position().x, at.x, 2e-3);
  // Far from everything it goes the whole way.
  p->transform().setPosition({-5, 10, 0});
  EXPECT_EQ(cc.Move({0, 1, 0.5f}), CollisionNone);
  EXPECT_NEAR(p->transform().position().y, 11, 1e-4);
  EXPECT_NEAR(p->transform().position().z, 0.5f, 1e-4);
}

TEST_F(PhysicsTest, PointerPressDragReleaseThroughTheMainCamera) {
  struct Clicks : Behaviour {
    std::string log;
    void OnMouseDown() override { log += "down "; }
    void OnMouseDrag() override { log += "drag "; }
    void OnMouseUp() override { log += "up "; }
  };
  GameObject* eye = GameObject::Create("Eye");
  eye->setTag("MainCamera");
  Camera& cam = eye->AddComponent<Camera>();
  auto& target = solid<SphereCollider>("Target", {0, 0, 10});
  Clicks& clicks = target.gameObject().AddComponent<Clicks>();
  // The camera is left at the origin, so the middle of its picture looks straight at the target 10
  // units ahead.
  Vector2 centre{cam.pixelWidth / 2.f, cam.pixelHeight / 2.f};

  Input::setMousePosition({0, 0});  // the corner: nothing there
  Input::pressMouseButton(0);
  e.step(kDt);
  EXPECT_EQ(PhysicsWorld::current().pointerTarget(), nullptr);
  Input::releaseMouseButton(0);
  e.step(kDt);

  Input::setMousePosition(centre);
  Input::pressMouseButton(0);
  e.step(kDt);
  EXPECT_EQ(PhysicsWorld::current().pointerTarget(), &target);
  // The collider that took the press keeps getting the drags and the release, wherever the pointer
  // goes.
  Input::setMousePosition({0, 0});  // dragged off the collider
  e.runFrames(2, kDt);
  Input::releaseMouseButton(0);
  e.step(kDt);
  // The frame of the press gives only the down and that of the release only the up; the two frames
  // between give one drag each.
  EXPECT_EQ(clicks.log, "down drag drag up ");
  EXPECT_EQ(PhysicsWorld::current().pointerTarget(), nullptr);

  // A tap between two frames is a press and a release.
  Input::setMousePosition(centre);
  Input::pressMouseButton(0);
  // Both happen before any frame runs, so the frame must not look only at the final state of the
  // button, which is up.
  Input::releaseMouseButton(0);
  clicks.log.clear();
  e.step(kDt);
  EXPECT_EQ(clicks.log, "down up ");
}

TEST_F(PhysicsTest, TwoTriggersMeetWhenOneHasABody) {
  auto& mouth = solid<BoxCollider>("GoalMouth", {0, 1, 0});
  mouth.setSize({2, 2, 1});
  mouth.setIsTrigger(true);
  mouth.gameObject().AddComponent<Log>();
  auto& indicator = solid<SphereCollider>("Indicator", {-3, 1, 0});
  indicator.setRadius(0.2f);
  indicator.setIsTrigger(true);
  indicator.gameObject().AddComponent<Log>();
  // A kinematic body is enough to let a trigger meet other triggers.
  indicator.gameObject().AddComponent<Rigidbody>().setIsKinematic(true);
  auto& marker = solid<SphereCollider>("Marker", {-3, 1, 0});  // a trigger without a body
  marker.setRadius(0.2f);
  marker.setIsTrigger(true);
  marker.gameObject().AddComponent<Log>();
  steps(1);
  // Indicator and marker start in the same place, so the first step already logs their meeting; it
  // is dropped here.
  take();
  using V = std::vector<std::string>;
  // The mouth spans x from -1 to 1, so the indicator of radius 0.2 is inside at 0 and 0.5 and
  // clear of it at 3.
  struct Step {
    float x;
    V expected;
  } path[] = {
      {0, {"GoalMouth trigger-enter Indicator", "Indicator trigger-enter GoalMouth"}},
      {0.5f, {"GoalMouth trigger-stay Indicator", "Indicator trigger-stay GoalMouth"}},
      {3, {"GoalMouth trigger-exit Indicator", "Indicator trigger-exit GoalMouth"}},
  };
  for (const Step& st : path) {
    indicator.transform().setPosition({st.x, 1, 0});
    // The marker goes along with the indicator, close enough to keep overlapping it, and so passes
    // through the same mouth.
    marker.transform().setPosition({st.x, 1, 0.05f});
    steps(1);
    auto got = take();
    // The two balls overlap each other the whole way: one of them has a body.
    std::erase_if(got, [](const std::string& s) { return s.find("Marker") != std::string::npos && s.find("Indicator") != std::string::npos; });
    // Only lines naming both balls were taken out, so a call between the marker and the mouth
    // would still be in the list and fail here.
    EXPECT_EQ(got, st.expected) << "at x " << st.x << " (the marker has no body and meets no trigger)";
  }
}
