// The practice goalkeeper scene: the ball's reset, the keeper's dive decision, and a catch that
// ends in a throw towards the centre spot.
#include <gtest/gtest.h>

#include "../state/state_fixture.h"
#include "content/match/practice_keeper_scene.h"
#include "content/scenes.h"
#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "host/scene.h"
#include "match/BallScript.h"
#include "match/GoalKeeperScript.h"

using host::Vector3;
using GK = GoalKeeperScript;

namespace {

// SetUp refills these raw pointers for each test from the freshly loaded scene, which owns what
// they point to.
struct PracticeKeeper : StateTest {
  host::Engine e;
  GoalKeeperScript* keeper = nullptr;
  BallScript* ball = nullptr;
  host::Rigidbody* body = nullptr;
  void SetUp() override {
    StateTest::SetUp();
    content::registerScenes();
    host::SceneManager::LoadScene(content::kPracticeKeeperScene);
    step(2);
    keeper = GoalKeeperScript::gk.get();
    ASSERT_NE(keeper, nullptr);
    ball = host::FindObjectOfType<BallScript>();
    // A fatal assertion in SetUp keeps the test body from running, so the tests use keeper and
    // ball without null checks.
    ASSERT_NE(ball, nullptr);
    body = ball->BallRigidbody.get();
  }
  void TearDown() override {
    // The R test never lets go of its key, and the pressed keys are global, so they are released
    // here.
    host::Input::releaseAll();
    StateTest::TearDown();
  }
  void step(int n = 1) {
    for (int i = 0; i < n; ++i) e.step(1.0 / 60);
  }
  // The ball in flight at p with velocity v, gravity off.
  void fly(Vector3 p, Vector3 v) {
    // Without gravity the path stays straight, so the time to the keeper is simply distance over
    // speed.
    body->setUseGravity(false);
    ball->transform().setPosition(p);
    body->setVelocity(v);
  }
  Vector3 keeperAt() const { return keeper->transform().position(); }
};

TEST_F(PracticeKeeper, HoldingRPutsTheBallBackFacingTheGoal) {
  const Vector3 rest = ball->restPosition;
  ball->eventShoot();
  step(20);
  ASSERT_GT((ball->transform().position() - rest).magnitude(), 1);
  // R stays down through all three steps, so the position can be compared exactly.
  host::Input::pressKey(host::KeyCode::R);
  step(3);
  EXPECT_TRUE(ball->transform().position() == rest);
  EXPECT_NEAR(body->velocity().magnitude(), 0, 1e-4f);
  const Vector3 toGoal = (ball->goalPosition->position() - rest).normalized();
  EXPECT_NEAR(Vector3::Dot(ball->transform().forward(), toGoal), 1, 1e-4f);
}

TEST_F(PracticeKeeper, AShotLessThanASecondAwayFromBeyondThreeUnitsMakesHimDive) {
  const Vector3 k = keeperAt();
  struct Case {
    Vector3 from, velocity;
    int state;
  };
  // All four velocities have length 5, as (-3, 0, -4) is a 3-4-5 triangle, so the rows differ only
  // in distance and direction. In the third row, against a keeper at height 0, 2.95 along z and
  // 0.5 up make about 2.99, just within 3; a height of 1 would make 3.11.
  const Case cases[] = {
      {{k.x, 1, k.z + 4}, {0, 0, -5}, GK::STRAIGHT},       // 4 away at 5 u/s: 0.8 s
      {{k.x, 1, k.z + 4}, {-3, 0, -4}, GK::JUMP},          // heading to his left
      {{k.x, 0.5f, k.z + 2.95f}, {0, 0, -5}, GK::RESTING},  // within 3: too close to dive
      {{k.x, 1, k.z + 8}, {0, 0, -5}, GK::RESTING},        // 1.6 s away
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "from z " << c.from.z - k.z << ", vx " << c.velocity.x);
    // A dive does not end by itself within a case, so the state and its flag are put back by hand.
    keeper->state = GK::RESTING;
    keeper->isBallTriggered = false;
    fly(c.from, c.velocity);
    step();
    EXPECT_EQ(keeper->state, c.state);
    EXPECT_EQ(keeper->isBallTriggered, c.state != GK::RESTING);
    if (c.state == GK::JUMP) {
      // The decision shows after one step, the animator's clip one step later.
      step();
      EXPECT_EQ(keeper->animator->currentStateName(), "JumpLeft");
    }
    ball->resetPosition();
    keeper->animator->SetBool("JumpLeft", false);
    keeper->animator->SetBool("Straight", false);
    // This step lets the animator see the cleared flags before the next shot.
    step();
  }
}

TEST_F(PracticeKeeper, AStraightSaveThenALowTouchIsACatchAWaitAndAThrowToTheCentre) {
  const Vector3 k = keeperAt();
  fly({k.x, 1, k.z + 4}, {0, 0, -5});
  step();
  ASSERT_EQ(keeper->state, GK::STRAIGHT);
  // The ball drops at his feet.
  fly({k.x, 0.11f, k.z + 0.35f}, {0, 0, -0.5f});
  for (int f = 0; f < 30 && keeper->state != GK::GET_BALL; ++f) step();
  ASSERT_EQ(keeper->state, GK::GET_BALL);
  EXPECT_EQ(ball->owner.get(), &keeper->gameObject());
  EXPECT_TRUE(body->isKinematic());
  // 2.9 s and then 0.2 s more put the end of the wait between 2.9 and 3.1 s after the catch.
  e.run(2.9);
  EXPECT_EQ(keeper->state, GK::GET_BALL) << "he waits 3 s";
  e.run(0.2);
  ASSERT_EQ(keeper->state, GK::PASS_HAND);
  // Read while he still holds the ball, as the mark the throw has to pass.
  const float before = ball->transform().position().z;
  for (int f = 0; f < 60 * 3 && keeper->state == GK::PASS_HAND; ++f) step();
  EXPECT_EQ(keeper->state, GK::GO_ORIGIN_GOALKEEPER);
  EXPECT_TRUE(host::Log::contains("go to origin"));
  EXPECT_EQ(ball->owner.get(), nullptr);
  EXPECT_FALSE(body->isKinematic());
  step(10);
  EXPECT_GT(ball->transform().position().z, before + 0.5f) << "thrown towards the centre spot";
  // Four seconds, so that the loop outlasts the 3.5 s limit of his walk.
  for (int f = 0; f < 60 * 4 && keeper->state == GK::GO_ORIGIN_GOALKEEPER; ++f) step();
  // Back in RESTING (at his spot or after 3.5 s), the save that is still pending is made again.
  EXPECT_EQ(keeper->state, GK::STRAIGHT);
}

TEST_F(PracticeKeeper, ADiveIsForGood) {
  const Vector3 k = keeperAt();
  fly({k.x, 1, k.z + 4}, {-3, 0, -4});
  step();
  ASSERT_EQ(keeper->state, GK::JUMP);
  // Longer than the 3 s wait and the 3.5 s walk that end the other states.
  e.run(5);
  EXPECT_EQ(keeper->state, GK::JUMP) << "nothing leaves JUMP";
}

}  // namespace
