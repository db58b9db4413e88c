/*
 * Checks how the goalkeeper of the free-kick scene reacts to a ball: its animation parameters, the
 * moment and clip of its dive, the reach of its hands and its place in front of the goal. The
 * fixture raises the shoot event by hand and switches the judge off; the tests then set the ball's
 * flight and crossing point directly and step the engine. Difficulty comes from the shared
 * GoalKeeperLevel, which writes the delay factor into the keeper, so a level has to be set before
 * the shot it should affect.
 */
#include <cmath>

#include "free_kick_fixture.h"
#include "host/log.h"

namespace {

struct Keeper : FreeKick {
  host::Rigidbody* body = nullptr;
  host::Transform* target = nullptr;

  // The duel's keeper with the judge switched off, so that a shot stays in flight.
  void SetUp() override {
    // Opponent index 4 sets no keeper level, at the start or later, so nothing overrides the one a
    // test picks.
    start(4);
    judge->setEnabled(false);
    GoalKeeperHorizontalFly::share->setEnabled(false);
    body = ball->ballRigidbody.get();
    target = &BallTarget::share->transform();
    Shoot::EventShoot.raise();
  }
  // The ball at z flying toward the goal at speed, the crossing point at (x, y) beside the keeper.
  void shot(float z, float speed, float dx, float y) {
    // Without gravity the ball keeps its speed, so the time to the goal line is simply -z / speed:
    // from -20 at 0.5 it is 40 seconds, far too long for a dive to begin.
    body->setIsKinematic(false);
    body->setUseGravity(false);
    body->setPosition({0, 1, z});
    body->setVelocity({0, 0, speed});
    target->setPosition({keeper->transform().position().x + dx, y, 0});
  }
  float param(const char* name) const { return keeper->_animator->GetFloat(name); }
};

}  // namespace

TEST_F(Keeper, TheCrossingPointSetsDirectionDistanceAndHeight) {
  struct Case {
    float dx, direction, distance;
  };
  // The expected direction fits 0.5 + dx / 8 held between 0 and 1: 3 gives 0.875, 4 gives 1, and
  // -5 would give -0.125 and becomes 0.
  for (Case c : {Case{0, 0.5f, 0}, Case{3, 0.875f, 0}, Case{4, 1, 1}, Case{-5, 0, 1}}) {
    SCOPED_TRACE(c.dx);
    shot(-20, 0.5f, c.dx, 1.05f);
    step();
    EXPECT_FLOAT_EQ(param("direction"), c.direction);
    EXPECT_FLOAT_EQ(param("distance"), c.distance);
    EXPECT_FLOAT_EQ(param("height"), 0.5f);
    EXPECT_FLOAT_EQ(GoalKeeperClone::share->GetComponent<host::Animator>()->GetFloat("distance"), c.distance);
  }
  // The bounds are in the wrong order on purpose and the lower one is tested first: 3 is below 4
  // and gives 4, while 4.5 passes that test, exceeds 2.4 and gives 2.4.
  EXPECT_FLOAT_EQ(GoalKeeperInFlickSoccer::clampInOrder(3, 4, 2.4f), 4);
  EXPECT_FLOAT_EQ(GoalKeeperInFlickSoccer::clampInOrder(4.5f, 4, 2.4f), 2.4f);
}

TEST_F(Keeper, TheDiveStartsInTheWindowOfItsLevelWithTheClipForTheDistance) {
  struct Case {
    int level;
    float window;  // seconds: the idle pass of 1 s times the level's factor
  };
  for (Case c : {Case{0, 0.3f}, Case{1, 0.7f}, Case{2, 1.0f}, Case{5, 1.0f}}) {
    SCOPED_TRACE(c.level);
    GoalKeeperLevel::share->setLevel(c.level);
    step();
    // One ball is just outside the window and one just inside. At level 0 they start at z -3.5 and
    // -2.7, which at speed 10 is 0.35 and 0.27 seconds from the goal, around the window of 0.3.
    for (float lead : {0.05f, -0.03f}) {
      // Clears the dive of the round before; the event then announces a new shot.
      keeper->reset();
      Shoot::EventShoot.raise();
      const float dx = lead > 0 ? 1 : 4.5f;
      shot(-10 * (c.window + lead), 10, dx, 1);
      step();
      const bool dived = lead < 0;
      EXPECT_EQ(keeper->_animator->currentStateName().starts_with("save"), dived) << lead;
      EXPECT_EQ(keeper->_isJumped, dived);
      if (dived) { EXPECT_EQ(keeper->_animator->currentStateName(), dx < 4 ? "save center" : "save"); }
    }
  }
}

TEST_F(Keeper, ABallGoingAwayFromTheGoalNeverMakesItDive) {
  keeper->_isJumped = false;
  // At this distance a ball flying toward the goal would arrive in 0.13 seconds, inside even the
  // shortest window, so only its direction holds the keeper back.
  shot(-2, -15, 0, 1);
  run(0.5);
  EXPECT_FALSE(keeper->isShot);
  EXPECT_EQ(keeper->_animator->currentStateName(), "idle");
}

TEST_F(Keeper, ALateDivePlaysTheSaveFromItsEndAtTheLatest) {
  keeper->doJump(1.7f);
  step();
  const host::AnimatorStateInfo s = keeper->_animator->GetCurrentAnimatorStateInfo(0);
  // A save started at its end may already have gone back to idle after one step, so both states
  // are accepted.
  EXPECT_TRUE(s.IsName("save center") || s.IsName("idle"));
  EXPECT_LE(s.normalizedTime, 1.05f);
}

TEST_F(Keeper, HandsReachOnlyDuringASaveBelowTwoAndAHalf) {
  shot(-3, 0.5f, 1, 2.4f);
  step();
  keeper->_animator->Play("save", 0, 0.5f);
  step();
  keeper->UpdateIK();
  EXPECT_GT(keeper->hitWeight, 0);
  const float w = keeper->hitWeight;
  auto* a = keeper->_animator.get();
  keeper->callMethod("OnAnimatorIK");
  // Direction shares the weight between the hands: at 0.5 both get w, and at 0.625, for a dx of 1,
  // the left gets 1.25 w and the right 0.75 w, each capped at 1.
  EXPECT_NEAR(a->GetIKPositionWeight(host::AvatarIKGoal::LeftHand), std::min(1.f, keeper->_direction * 2 * w), 1e-5f);
  EXPECT_NEAR(a->GetIKPositionWeight(host::AvatarIKGoal::RightHand), std::min(1.f, (1 - keeper->_direction) * 2 * w), 1e-5f);
  target->setPosition({target->position().x, 2.5f, 0});
  keeper->UpdateIK();
  EXPECT_EQ(keeper->hitWeight, 0);
  keeper->_animator->Play("idle", 0, 0);
  target->setPosition({target->position().x, 1, 0});
  step();
  keeper->UpdateIK();
  EXPECT_EQ(keeper->hitWeight, 0) << "no save, no reach";
}

TEST_F(Keeper, PlacementOnTheBisectorAndKeptWhereItCannotBeFound) {
  auto placed = [&](host::Vector3 at) {
    // Kinematic, so the ball stays where it is put while the keeper is placed.
    body->setIsKinematic(true);
    ball->transform().setPosition(at);
    keeper->placeGK();
    return keeper->transform().position();
  };
  host::Vector3 centred = placed({0, 0.11f, -20});
  EXPECT_NEAR(centred.x, 0, 1e-4f);
  EXPECT_NEAR(centred.z, -0.5f, 1e-4f);
  EXPECT_NEAR(centred.y, -0.25f * 19.5f / 20, 1e-4f);
  // Off-centre: the goal line is cut in the ratio of the distances to the posts.
  const float bl = std::hypot(10 + 3.66f, 20.f), br = std::hypot(10 - 3.66f, 20.f);
  // For the ball at x 10 the distances are about 24.22 and 20.98, so the line is cut at x 0.26 and
  // the keeper, 19.5 / 20 of the way there, stands near x 0.51.
  const float px = (bl * 3.66f - br * 3.66f) / (bl + br);
  host::Vector3 wide = placed({10, 0.11f, -20});
  EXPECT_NEAR(wide.x, 10 + (px - 10) * 19.5f / 20, 1e-3f);
  for (host::Vector3 at : {host::Vector3{-3.66f, 0.11f, 0}, host::Vector3{6, 0.11f, 0}}) {
    SCOPED_TRACE(at.x);
    // Cleared in each round, so the second cannot pass on the message of the first.
    host::Log::clear();
    EXPECT_EQ(placed(at), wide);
    EXPECT_TRUE(host::Log::contains("Keeper kept in place"));
  }
}

TEST_F(Keeper, ALevelInTheTableSetsTheWindowAndReachAndOneBeyondIsRefused) {
  GoalKeeperLevel& levels = *GoalKeeperLevel::share;
  levels.setLevel(3);
  EXPECT_EQ(levels._level, 3);
  EXPECT_FLOAT_EQ(keeper->_delayFactor, 1);
  EXPECT_FLOAT_EQ(GoalKeeperHorizontalFly::share->flyDistance(), 0.6f);
  levels.setLevel(1);
  EXPECT_EQ(levels._previousLevel, 3);
  host::Log::clear();
  // A refused level changes nothing: the level stays 1 and the factor 0.7.
  levels.setLevel(13);
  EXPECT_TRUE(host::Log::contains("Level 13 excceed tha max level : 7"));
  EXPECT_EQ(levels._level, 1);
  EXPECT_FLOAT_EQ(keeper->_delayFactor, 0.7f);
  GoalKeeperHorizontalFly::share->setIsAIControl(false);  // the player keeps: level 13
  EXPECT_EQ(levels._level, 1);
  EXPECT_FALSE(GoalKeeperHorizontalFly::share->IsAIControl());
}

TEST_F(Keeper, TouchingTheBallStopsTheReachAndTellsTheKit) {
  int hits = 0;
  struct Counter : host::Behaviour {
    int* n = nullptr;
    void hit() { ++*n; }
  };
  auto& counter = host::GameObject::Create("Counter")->AddComponent<Counter>();
  counter.n = &hits;
  GoalKeeperInFlickSoccer::EventBallHitGK.add(&counter, &Counter::hit);
  body->setIsKinematic(false);
  body->setUseGravity(true);
  body->setPosition({keeper->transform().position().x, 1, -3});
  body->setVelocity({0, 0, 20});
  // At speed 20 the ball covers 6 in this time, enough to reach the keeper from z -3.
  run(0.3);
  EXPECT_EQ(keeper->_isTouchedTheBall, 0);
  EXPECT_EQ(hits, 1);
  // The event outlives the test, while the counter points at a local variable, so the handler must
  // not stay registered.
  GoalKeeperInFlickSoccer::EventBallHitGK.remove(&counter, &Counter::hit);
}
