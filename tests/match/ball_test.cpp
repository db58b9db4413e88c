// The ball: its heights, the dribble, the capture volume, the high ball, the trick-shot follow,
// its texture, and the flight its mass gives a slide tackle.
#include "match_fixture.h"

#include <cmath>

#include "content/match/pitch.h"
#include "host/physics/collider.h"
#include "match/BallTrigger.h"
#include "state/GameConstants.h"

using host::Vector3;

namespace {

// Tests the ball by putting the match into a chosen state, running either one ball method or whole
// frames, and comparing the position, owner, colliders or texture that result. Most tests start
// from still(), which loads the match and freezes it, and those that need open play set the state
// to PLAYING afterwards. Tables of cases share one scene where nothing lasting is changed. Where a
// case leaves bodies switched off or the ball in flight, the Environment scene is loaded and the
// match statics are reset, so that the next case loads a fresh match.
struct BallFixture : MatchFixture {
  // Loaded, the kick-off placement done, then held still: no state action runs.
  void still() {
    loadMatch();
    // The placement has to run before the state is frozen, otherwise GAME_OVER would stop it and
    // the ball would not be set up.
    frames(2);
    game->state = CoreGame::GAME_OVER;
    // Cleared last, so that a holder left by the kick-off cannot carry the ball during a test.
    ball->owner = nullptr;
  }
  // One footballer at the origin facing +z, the ball beside him.
  Player& holderAtOrigin(Player& p) {
    p.transform().SetPositionAndRotation({0, 0, 0}, host::Quaternion::identity());
    // The ball starts short of every distance in the dribble table, so each case has to move it
    // forward.
    ball->transform().setPosition({0, 0.11f, 0.2f});
    ball->owner = &p.gameObject();
    return p;
  }
};

}  // namespace

TEST_F(BallFixture, HeightsOfAFreeAndAHeldBall) {
  struct Case {
    float y;
    bool held;
    float expected;
  };
  const Case cases[] = {
      {0.05f, false, 0.09f},  // a free ball is lifted to 0.09
      {0.05f, true, 0.05f},   // a held one is not
      {-0.3f, true, 0.09f},   // unless it fell below -0.2
      {0.5f, false, 0.5f},    // in the air
  };
  still();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "y " << c.y << (c.held ? " held" : " free"));
    // Ownership alone separates the first two cases: at height 0.05 the free ball rises to 0.09
    // and the held one stays.
    ball->owner = c.held ? &own(3).gameObject() : nullptr;
    // A non-zero start value makes the later check for 0 show that Update wrote it.
    ball->timeInAir = 7;
    ball->transform().setPosition({5, c.y, 5});
    ball->Update();
    EXPECT_FLOAT_EQ(ball->transform().position().y, c.expected);
    if (c.y == 0.5f) { EXPECT_EQ(ball->timeInAir, 0); }
  }
  // The shadow follows on the ground.
  Vector3 s = host::FindWithTag("ShadowBall")->transform().position();
  // Read after the last case, with the ball at height 0.5: the shadow takes the ball's x but keeps
  // its own height of 0.01.
  EXPECT_FLOAT_EQ(s.x, 5);
  EXPECT_FLOAT_EQ(s.y, 0.01f);
}

// Each FixedUpdate moves the ball part of the way to a point ahead of its holder. The distance
// ahead depends on the side, the run and, for an own holder, the sprint and power flags. An
// opponent at blend 2 has the ball closer, at 1, than one at blend 1, at 1.5.
TEST_F(BallFixture, DribbleKeepsTheBallAheadByTheHoldersRun) {
  struct Case {
    const char* what;
    bool own;
    bool moving;
    float blendVal;
    bool sprint, power;
    float ahead;
  };
  const Case cases[] = {
      {"own, standing", true, false, 0, false, false, 1},
      {"own, running", true, true, 1, false, false, 1.6f},
      {"own, sprint on", true, false, 0, true, false, 1.6f},
      {"own, power run", true, false, 0, false, true, 3},
      {"opponent, running", false, true, 1, false, false, 1.5f},
      {"opponent, sprinting", false, true, 2, false, false, 1},
  };
  still();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player& p = holderAtOrigin(c.own ? own(2) : opp(2));
    p.animator->SetBool("moving", c.moving);
    p.animator->SetFloat("BlendVal", c.blendVal);
    ControllerScript::sprintEnabled = c.sprint;
    ControllerScript::powerEnabled = c.power;
    // Taken before the step, because the expected point is interpolated from where the ball was.
    Vector3 before = ball->transform().position();
    ball->FixedUpdate();
    // The fraction covered in one step. With a delta of 1/60 it is 1/6, so a ball at z 0.2 with a
    // target of 1 ends at about z 0.33, and its height sinks from 0.11 to about 0.092.
    float f = 10 * host::Time::deltaTime();
    Vector3 expected = Vector3::LerpUnclamped(before, {0, 0, c.ahead}, f);
    EXPECT_TRUE(near(ball->transform().position(), expected)) << ball->transform().position() << " vs " << expected;
  }
  // Both flags are static and the last table row is not the only one to set them, so they are
  // cleared before the clip case, which must not depend on a run.
  ControllerScript::sprintEnabled = ControllerScript::powerEnabled = false;
  // An own holder in the first 0.4 of an action clip at "BlendVal" 4 keeps the ball at his ball node.
  Player& p = holderAtOrigin(own(2));
  p.animator->SetBool("action", true);
  p.animator->SetFloat("BlendVal", 4);
  ball->FixedUpdate();
  EXPECT_TRUE(near(ball->transform().position(), p.nodeBall->position()));
}

// The trigger's handler is called directly with a footballer's capsule, so the result depends on
// speed, side and ownership and not on physics contacts. The speed limit is exclusive: 1.9 is
// taken and 2.0 is not.
TEST_F(BallFixture, CaptureVolumeTakesOnlyASlowFreeBallForTheOwnSide) {
  struct Case {
    float speed;
    bool ownFootballer;
    bool free;
    bool taken;
  };
  const Case cases[] = {
      {1.9f, true, true, true},
      {2.0f, true, true, false},
      {0.5f, false, true, false},  // an opponent never takes it this way
      {0.5f, true, false, false},  // a held ball stays held
  };
  still();
  game->state = CoreGame::PLAYING;
  BallTrigger* trigger = ball->GetComponentInChildren<BallTrigger>();
  ASSERT_NE(trigger, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.speed << (c.ownFootballer ? " own" : " opponent"));
    // Set again for every case, since a successful capture leaves the ball owned. The held case
    // uses an opponent other than the one tested.
    ball->owner = c.free ? nullptr : &opp(0).gameObject();
    ball->BallRigidbody->setVelocity({c.speed, 0, 0});
    Player& p = c.ownFootballer ? own(5) : opp(5);
    trigger->OnTriggerEnter(*p.capsuleCollider);
    EXPECT_EQ(ball->owner.get() == &p.gameObject(), c.taken);
  }
}

TEST_F(BallFixture, SlowBallRollingIntoAnOwnFootballerIsTakenByTheVolume) {
  still();
  game->state = CoreGame::PLAYING;
  for (size_t i = 0; i < 10; ++i) {
    // Everyone else is switched off, so nobody can take or deflect the ball first.
    own(i).gameObject().SetActive(i == 5);
    opp(i).gameObject().SetActive(false);
  }
  // Resting and left out of the control choice, so only the volume can give him the ball.
  own(5).state = Player::RESTING;
  own(5).temporallyUnselectable = true;
  own(5).timeToBeSelectable = 100;
  own(5).transform().setPosition({0, 0, 20});
  ball->transform().setPosition({0, 0.11f, 18.6f});
  // Below the capture limit of 2. The ball is 1.4 short of him and needs under a second, well
  // within the 120 frames allowed.
  ball->BallRigidbody->setVelocity({0, 0, 1.5f});
  for (int f = 0; f < 120 && !ball->owner; ++f) frames(1);
  EXPECT_EQ(ball->owner.get(), &own(5).gameObject());
}

TEST_F(BallFixture, HighBallSwitchesAFootballersBodyOffForOneSecond) {
  struct Case {
    float height;
    bool passesThrough;
  };
  for (Case c : {Case{1.4f, true}, Case{0.5f, false}}) {
    SCOPED_TRACE(testing::Message() << "ball at height " << c.height);
    still();
    for (size_t i = 0; i < 10; ++i) opp(i).gameObject().SetActive(false);
    Player& p = own(6);
    p.transform().setPosition({0, 0, 10});
    ball->transform().setPosition({0, c.height, 7});
    // Without gravity the ball reaches him at the height the case names.
    ball->BallRigidbody->setUseGravity(false);
    // It covers the 3 units to him in about 0.25 seconds, or 15 of the 30 frames.
    ball->BallRigidbody->setVelocity({0, 0, 12});
    bool disabled = false;
    for (int f = 0; f < 30; ++f) {
      frames(1);
      // Remembers that the capsule was off in some frame, so the check does not depend on which
      // one.
      disabled = disabled || !p.capsuleCollider->enabled();
    }
    EXPECT_EQ(disabled, c.passesThrough);
    if (c.passesThrough) {
      ball->transform().setPosition({0, 0.11f, -20});  // the touch stopped it; out of the way
      // Slightly longer than the one second the body stays off.
      seconds(1.1);
      EXPECT_TRUE(p.capsuleCollider->enabled()) << "back on a second later";
    }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(BallFixture, TrickShotFollowEndsAtItsBoundWithCollidersAndAVelocity) {
  still();
  host::GameObject* foot = host::GameObject::Create("AnimatedFoot");
  ball->FollowAnimationBall = true;
  ball->followObjectTransform = &foot->transform();
  // Switched off beforehand, so that finding them on at the end shows that the follow restored
  // them.
  for (host::Collider* c : ball->gameObject().GetComponents<host::Collider>()) c->setEnabled(false);
  double t = 0;
  // The five-second cap keeps a follow that never ends from hanging the test.
  while (ball->FollowAnimationBall && t < 5) {
    // The foot advances 2 units a second along z, which is the velocity expected of the ball on
    // release.
    foot->transform().setPosition({0, 1, static_cast<float>(2 * t)});
    frames(1);
    t += 1.0 / 60;
    // The frame that ends the follow is left out, since the ball is no longer tied to the foot
    // then.
    if (ball->FollowAnimationBall) { EXPECT_TRUE(near(ball->transform().position(), foot->transform().position())); }
  }
  EXPECT_FALSE(ball->FollowAnimationBall);
  EXPECT_NEAR(t, Ball::kFollowLimit, 0.05);
  for (host::Collider* c : ball->gameObject().GetComponents<host::Collider>()) EXPECT_TRUE(c->enabled());
  EXPECT_NEAR(ball->BallRigidbody->velocity().z, 2, 0.3) << "flies on as the foot moved";
  // The stick and pressing work again (nothing waits on the follow).
  game->state = CoreGame::PLAYING;
  host::Input::setAxis("Horizontal", 1);
  frames(1);
  EXPECT_FLOAT_EQ(ball->fHorizontal, 1);
}

TEST_F(BallFixture, StoredBallTextureIsCheckedAgainstItsTable) {
  // Stored before the load, because the texture is chosen while the match loads.
  GameConstants::updateSelectedBall(2);
  loadMatch();
  const auto& table = TexturesAssignScript::instance()->Football;
  ASSERT_GT(table.size(), 2u);
  EXPECT_EQ(ball->ballMaterial->mainTexture(), table[2]);
  host::SceneManager::LoadScene("Environment");
  frames(2);
  resetMatchStatics();
  GameConstants::updateSelectedBall(9999);
  // Cleared so that the message can only come from the second load.
  host::Log::clear();
  loadMatch();
  EXPECT_TRUE(host::Log::contains("Stored selectedBall 9999 is outside 0..7; using 0"));
  EXPECT_EQ(ball->ballMaterial->mainTexture(), table[0]) << "an index outside the table picks the first ball";
}

TEST_F(BallFixture, SlideTacklesPokeTheBallOnThePitch) {
  // A slide's release: 25 x forward + (0, 30, 0) as an impulse, in open play (drag 0.5).
  struct Case {
    Vector3 from;
    float yaw;
  };
  for (Case c : {Case{{0, 0.11f, 0}, 0}, Case{{10, 0.11f, -30}, 180}, Case{{-20, 0.11f, 20}, 90}}) {
    SCOPED_TRACE(testing::Message() << "from " << c.from << " facing " << c.yaw);
    still();
    for (size_t i = 0; i < 10; ++i) {
      own(i).gameObject().SetActive(false);
      opp(i).gameObject().SetActive(false);
    }
    // Yaw 180 sends the ball along -z and yaw 90 along +x, so the three cases cover different
    // directions on the pitch.
    host::Vector3 forward = host::Quaternion::Euler(0, c.yaw, 0) * Vector3::forward();
    ball->transform().setPosition(c.from);
    ball->BallRigidbody->setDrag(0.5f);
    // An impulse is divided by the body's mass, so the bounds on peak and distance below hold only
    // for a suitable mass and drag.
    ball->BallRigidbody->AddForce(forward * 25 + Vector3(0, 30, 0), host::ForceMode::Impulse);
    float peak = 0;
    // Eight seconds cover the flight and the roll, so the ball should be at rest when measured.
    for (int f = 0; f < 8 * 60; ++f) {
      frames(1);
      peak = std::max(peak, ball->transform().position().y);
    }
    Vector3 rest = ball->transform().position();
    // Only the distance along the tackle counts, which lets the same bounds serve every yaw.
    float travelled = Vector3::Dot(rest - c.from, forward);
    EXPECT_GT(peak, 1.5f);
    EXPECT_LT(peak, 6);
    EXPECT_GT(travelled, 5);
    EXPECT_LT(travelled, 20);
    EXPECT_LT(std::abs(rest.x), content::pitch::kHalfWidth);
    EXPECT_LT(std::abs(rest.z), content::pitch::kHalfLength);
    EXPECT_LT(ball->BallRigidbody->velocity().magnitude(), 0.5f) << "it comes to rest";
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}
