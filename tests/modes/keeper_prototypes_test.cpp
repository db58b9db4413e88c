/*
 * Steps a practice scene with a ball and two keepers through simulated time and checks the ball's
 * kick and bounce, the area lookup, the pick-up and throw, and the keeper that runs along a line.
 * The fixture loads the scene again for each test, caches the ball and its rigidbody, and lets the
 * ball settle first. The tests then place the ball by hand, advance with step() and run(), and
 * read the components' public state. Several make the body kinematic so that physics leaves the
 * ball where it was put.
 */
#include "content/modes/keeper_prototypes.h"

#include <cmath>

#include "host/camera.h"
#include "host/input.h"
#include "host/physics/rigidbody.h"
#include "modes/BallTestScript.h"
#include "modes/GoalKeeperAI.h"
#include "modes/GoalKeeperBehaviour.h"
#include "practice_fixture.h"

namespace {

struct Prototypes : PracticeFixture {
  host::GameObject* ball = nullptr;
  host::Rigidbody* body = nullptr;
  void SetUp() override {
    host::SceneManager::LoadScene(content::kKeeperPrototypesScene);
    step();
    ball = host::Find("Ball");
    ASSERT_NE(ball, nullptr);
    body = ball->GetComponent<host::Rigidbody>();
    run(0.5);  // the ball settles on the ground
  }
  GoalKeeperBehaviour& keeper() { return *host::Find("KeeperBehaviour")->GetComponent<GoalKeeperBehaviour>(); }
};

}  // namespace

TEST_F(Prototypes, AHoldOnTheBallKicksItByTheHeldTimeUpToFiveSeconds) {
  struct Case {
    double held;
    float speed;
  };
  // A hold of 2 s gives 20 and one of 7 s gives 50: ten per second held, with the hold cut at 5 s.
  for (Case c : {Case{2, 20}, Case{7, 50}}) {
    SCOPED_TRACE(c.held);
    body->setVelocity({});
    ball->transform().setPosition({0, 0.11f, 0});
    run(0.2);
    host::Vector3 screen = host::Camera::main()->WorldToScreenPoint(ball->transform().position());
    host::Input::setMousePosition({screen.x, screen.y});
    host::Input::pressMouseButton(0);
    step();
    // The step after the press already counts for one kDt of the hold, so this covers only the
    // rest.
    run(c.held - kDt);
    host::Input::releaseMouseButton(0);
    const host::Vector3 before = body->velocity();
    step();  // the release is seen
    step();  // the kick is applied at the physics step
    const host::Vector3 dv = ball->GetComponent<BallTestScript>()->prevVelocity - before;
    // The kick rises at 10 degrees along +z: speed 20 splits into about 3.47 up and 19.70 forward.
    const float up = 10 * host::kDeg2Rad;
    EXPECT_NEAR(dv.x, 0, 0.05f);
    EXPECT_NEAR(dv.y, c.speed * std::sin(up), 0.25f);
    EXPECT_NEAR(dv.z, c.speed * std::cos(up), 0.25f);
  }
}

TEST_F(Prototypes, ATapBesideTheBallDoesNotKick) {
  host::Input::setMousePosition({5, 5});
  host::Input::pressMouseButton(0);
  run(1);
  host::Input::releaseMouseButton(0);
  run(0.1);
  EXPECT_LT(body->velocity().magnitude(), 0.5f);
}

TEST_F(Prototypes, ALandingBallBouncesBackUpByTheBounceFactor) {
  ball->transform().setPosition({0, 3, 0});
  step();  // off the ground
  ball->transform().setPosition({0, 0.25f, 0});
  body->setVelocity({1, -10, 2});
  // Stops at the first step on which the ball no longer falls, before gravity can eat into the
  // rebound being measured.
  for (int i = 0; i < 10 && body->velocity().y < 0; ++i) step();
  EXPECT_NEAR(body->velocity().y, 9, 0.01f);
  EXPECT_NEAR(body->velocity().x, 1, 0.01f);
  EXPECT_NEAR(body->velocity().z, 2, 0.01f);
}

TEST_F(Prototypes, TheNearestAreaHoldingTheBallDecidesAndTheFirstAreaIsTheDefault) {
  GoalKeeperBehaviour& k = keeper();
  body->setIsKinematic(true);
  struct Case {
    float z;
    AreaStates area;
  };
  for (Case c : {Case{-5, AreaStates::Alert}, Case{4, AreaStates::Alert}, Case{13, AreaStates::Jump},
                 Case{15.5f, AreaStates::GoalKeeper}}) {
    SCOPED_TRACE(c.z);
    ball->transform().setPosition({0, 0.11f, c.z});
    EXPECT_EQ(k.ballArea(), c.area);
  }
  // An area that ignores the ball's tag is skipped.
  Boundary* pickUp = k.boundaries[2].boundaryArea.get();
  // The ball is still at 15.5 from the last case, so only the ignored tag can change the answer.
  pickUp->isIgnoreTag = true;
  pickUp->ignoreTag = "Ball";
  EXPECT_EQ(k.ballArea(), AreaStates::Jump);
}

TEST_F(Prototypes, TheKeeperPicksUpABallBesideItAndThrowsItBack) {
  body->setIsKinematic(true);
  ball->transform().setPosition({0, 0.11f, 15.5f});
  run(0.2);
  GoalKeeperBehaviour& k = keeper();
  EXPECT_EQ(k.ball->owner.get(), &k.transform());
  run(1.2);
  EXPECT_TRUE(host::Log::contains("Assingning Ball"));
  EXPECT_EQ(ball->transform().parent(), k.handPos.get());
  bool thrown = false;
  // The throw shows as the ball losing its parent, the keeper's hand.
  for (int i = 0; i < 250 && !thrown; ++i) {
    step();
    thrown = ball->transform().parent() == nullptr;
  }
  EXPECT_TRUE(thrown);
}

TEST_F(Prototypes, AKeeperWithNoAreasSaysSoOnceAndStands) {
  GoalKeeperBehaviour& k = keeper();
  k.boundaries.clear();
  host::Log::clear();
  const host::Vector3 at = k.transform().position();
  run(0.5);
  EXPECT_EQ(host::Log::count("no areas to watch"), 1);
  EXPECT_EQ(k.transform().position(), at);
}

TEST_F(Prototypes, ThePhysicsKeeperRunsAlongItsLineTowardTheBallWithinItsLimits) {
  body->setIsKinematic(true);
  ball->transform().setPosition({0, 0.11f, 6});
  run(4);
  host::Transform& ai = host::Find("KeeperAI")->transform();
  // The ball waits at z 6 but the keeper ends near 1.6, so its limit stops it and not the ball.
  EXPECT_NEAR(ai.position().z, 1.6f, 0.2f);
  EXPECT_FLOAT_EQ(ai.position().x, 12);
}
