// The footballer's animator state behaviours on the real animator file, and the trick shot they
// close.
#include "play_fixture.h"

#include "host/animation/animator.h"
#include "host/physics/collider.h"
#include "match/FootballerSMBs.h"
#include "state/GameConstants.h"

using host::Vector3;

namespace {

// Drives own(2) through the animator's action state and samples him after every frame, because a
// collider that goes off and comes back within one clip would leave no trace at the end.
struct Behaviours : PlayFixture {
  // Runs an action of that variant on own(2) and records what the body and the states did.
  struct Seen {
    // Latched: each turns true at the first frame that shows it and stays true.
    bool capsuleOffDuring = false, throwIn = false;
    bool actionLeft = false, capsuleBack = false;
    Player::Player_State end{};
  };
  // Runs seconds * 60 frames, the fraction cut off, so 2 gives 120. The run has to outlast the
  // clip, since actionLeft, capsuleBack and end are read once, after the last frame.
  Seen act(float variant, double seconds) {
    Player& p = own(2);
    place(p, {0, 0, 0});
    // A known state before the action, so that a different one at the end is the action's doing.
    p.state = Player::MOVE_AUTOMATIC;
    p.playAnimation("action", variant);
    Seen s;
    for (int f = 0; f < static_cast<int>(seconds * 60); ++f) {
      frames(1);
      s.capsuleOffDuring = s.capsuleOffDuring || !p.capsuleCollider->enabled();
      s.throwIn = s.throwIn || p.state == Player::THROW_IN;
    }
    // Both are asked for: a cleared bool alone would also pass while the animator is still in the
    // Action state.
    s.actionLeft = !p.animator->GetBool("action") && p.animator->currentStateName() != "Action";
    s.capsuleBack = p.capsuleCollider->enabled();
    s.end = p.state;
    return s;
  }
};

}  // namespace

TEST_F(Behaviours, ActionVariantsCloseTheirBodyAndFlags) {
  struct Case {
    const char* what;
    float variant;
    bool capsuleOff, throwIn;
    Player::Player_State end;
  };
  const Case cases[] = {
      {"a pass frees the body while it plays", 0, true, false, Player::MOVE_AUTOMATIC},
      {"a throw-in holds the thrower", 2, true, true, Player::THROW_IN},
      {"a slide keeps the body", 3, false, false, Player::MOVE_AUTOMATIC},
      {"a header keeps the body", 6, false, false, Player::MOVE_AUTOMATIC},
      {"a simple action ends resting", 8, true, false, Player::RESTING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet();
    // Raised for the header alone, so that finding it false afterwards shows that the header's end
    // cleared it.
    GameConstants::headerPlayerCheck = c.variant == 6;
    Seen s = act(c.variant, 2);
    EXPECT_EQ(s.capsuleOffDuring, c.capsuleOff);
    EXPECT_EQ(s.throwIn, c.throwIn);
    EXPECT_TRUE(s.actionLeft) << "the action ends with its clip";
    EXPECT_TRUE(s.capsuleBack);
    if (c.variant == 6) { EXPECT_FALSE(GameConstants::headerPlayerCheck) << "a header's end calls the header off"; }
    // MOVE_AUTOMATIC in the table means that no end state is demanded; the throw-in and the simple
    // action are the rows compared here.
    if (c.end != Player::MOVE_AUTOMATIC) { EXPECT_EQ(s.end, c.end); }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

// The wait is counted in frames of 1/60 s, not in scaled time, which hardly moves at a scale of
// 0.001.
TEST_F(Behaviours, TheWindUpHoldsTheGameUntilFiredOrAtMostThreeSeconds) {
  for (bool fired : {true, false}) {
    SCOPED_TRACE(fired ? "the fire button" : "nobody fires");
    quiet();
    Player& p = own(2);
    place(p, {0, 0, 0});
    p.playAnimation("action", 9);
    frames(3);
    EXPECT_FLOAT_EQ(host::Time::timeScale(), 0.001f);
    ASSERT_NE(ball->powerButton.get(), nullptr);
    EXPECT_TRUE(ball->powerButton->activeSelf());
    if (fired) hud().PowerKickButtonReleased();
    double waited = 0;
    // The bound of 10 s turns a game that is never released into a failed check instead of an
    // endless loop.
    while (host::Time::timeScale() < 1 && waited < 10) {
      frames(1);
      waited += 1.0 / 60;
    }
    EXPECT_EQ(host::Time::timeScale(), 1);
    // Firing has to release the game within a few frames: five of them make 0.083 s. Without it
    // the limit itself must do so, with 0.1 s of slack.
    EXPECT_LT(waited, fired ? 0.1 : ActionSMB::kWindUpLimit + 0.1);
    EXPECT_FALSE(ball->powerButton->activeSelf());
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(Behaviours, ACelebrationEndsAfterAboutASecondAndTheIdlesVary) {
  quiet();
  Player& p = own(3);
  p.playAnimation("celebration", 2);
  frames(2);
  EXPECT_EQ(p.animator->currentStateName(), "Celebration");
  EXPECT_FALSE(p.animator->GetBool("moving"));
  seconds(1.1);
  EXPECT_FALSE(p.animator->GetBool("celebration"));
  // The bool is cleared first; the change to Idle gets two more frames to show.
  frames(2);
  EXPECT_EQ(p.animator->currentStateName(), "Idle");
  const float idle = p.animator->GetFloat("BlendVal");
  // The idle is picked anew, so the test checks the range of the blend value and not one number.
  EXPECT_GE(idle, 1);
  EXPECT_LE(idle, 4);
}

// The thrower idles in THROW_IN before his throw and for a step after it, until play goes on.
TEST_F(Behaviours, AnIdleThrowerHoldsTheBallUntilItIsThrown) {
  quiet();
  Player& p = own(2);
  place(p, {0, 0, 0});
  p.state = Player::THROW_IN;
  // A kinematic ball is not moved by gravity, so any change of its place comes from the idle
  // state.
  ball->BallRigidbody->setIsKinematic(true);
  for (bool thrown : {false, true}) {
    SCOPED_TRACE(thrown ? "thrown" : "not yet thrown");
    ball->hasThrown = thrown;
    // A spot well away from the hand, so that a ball left alone and a ball held cannot be mistaken
    // for each other.
    const Vector3 away{5, 2, 5};
    ball->transform().setPosition(away);
    // Starts Idle from its beginning in both passes, the second time with the throw already made.
    p.animator->Play("Idle", 0, 0);
    frames(2);
    ASSERT_EQ(p.animator->currentStateName(), "Idle");
    const Vector3 at = thrown ? away : p.rightHandBone->position();
    EXPECT_LT(Vector3::Distance(ball->transform().position(), at), 1e-3f);
  }
}

// Runs the shot once to its end and once cut short, and expects the same clean-up from both ways
// out.
TEST_F(Behaviours, TheTrickShotHoldsEveryoneAndGivesEachOpponentHisOwnSpeedBack) {
  for (bool kicked : {true, false}) {
    SCOPED_TRACE(kicked ? "kicked" : "interrupted before the kick");
    quiet();
    Player& p = own(1);
    place(p, {0, 0, 0}, 180);
    give(p);
    // Ten different speeds, 4.0 to 4.9: giving everyone one common value back would fail for nine
    // of them.
    for (size_t i = 0; i < 10; ++i) opp(i).Speed = 4 + 0.1f * static_cast<float>(i);
    p.animator->Play("TrickShot", 0, 0);
    frames(1);
    for (int f = 0; f < 60 && !p.isDoingTrickShoot; ++f) frames(1);
    ASSERT_TRUE(p.isDoingTrickShoot) << "the clip's first event";
    // His own speed was 4.4. Opponents drop to 0.1 in both running and animation, while
    // team-mates' animators go to 0.25.
    EXPECT_FLOAT_EQ(opp(4).Speed, 0.1f);
    EXPECT_FLOAT_EQ(opp(4).animator->speed(), 0.1f);
    EXPECT_FLOAT_EQ(own(5).animator->speed(), 0.25f);
    EXPECT_FALSE(ball->GetComponent<host::SphereCollider>()->enabled());
    if (!kicked) p.playAnimation("action", 0);  // another action cuts it short
    seconds(1.5);
    EXPECT_FALSE(p.isDoingTrickShoot);
    for (size_t i = 0; i < 10; ++i) EXPECT_FLOAT_EQ(opp(i).Speed, 4 + 0.1f * static_cast<float>(i)) << i;
    EXPECT_FLOAT_EQ(opp(4).animator->speed(), 1);
    EXPECT_FLOAT_EQ(own(5).animator->speed(), 1);
    EXPECT_TRUE(ball->GetComponent<host::SphereCollider>()->enabled());
    EXPECT_FALSE(ball->FollowAnimationBall);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}
