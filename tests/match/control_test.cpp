// The player's control of his footballer through the stick and the HUD's flags, the power run,
// and the computer's attack, on the real match scene.
#include "play_fixture.h"

#include <cmath>

#include "host/animation/animator.h"
#include "host/input.h"
#include "host/physics/collider.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using host::Vector3;

namespace {

// Drives footballers in the real match scene the way a player would, by setting stick axes, flags
// on the ball or HUD switches, then running frames and reading the footballer's state and
// animator. The ball takes in the flags and the footballer acts on them in a later step, so a
// result needs several frames to show. A started action is seen as the "action" flag together with
// a "BlendAction" number that tells which one it is. Cases that change the match reload it through
// the Environment scene and reset the statics.
struct Control : PlayFixture {
  // The controlled own footballer at the origin facing -z.
  Player& controlled(size_t i = 0) {
    Player& p = own(i);
    place(p, {0, 0, 0}, 180);
    p.state = Player::CONTROLLING;
    // Set together with the CONTROLLING state, so the ball's input goes to the same footballer who
    // is ready to act on it.
    ball->inputPlayer = &p.gameObject();
    return p;
  }
  void step() { frames(4); }  // the ball reads the flags in a frame, the footballer acts in the next step
  float yaw(const Player& p) const { return p.transform().eulerAngles().y; }
  static float angleTo(const Player& p, Vector3 at) {
    Vector3 d = at - p.transform().position();
    Vector3 f = p.transform().forward();
    // Heights are dropped from both vectors, so a goal aim point above the ground adds nothing to
    // the angle. The result has no sign: left and right count alike.
    return Vector3::Angle(Vector3{f.x, 0, f.z}, Vector3{d.x, 0, d.z});
  }
};

}  // namespace

TEST_F(Control, TheStickSteersInTheCamerasFrame) {
  struct Case {
    float x, y;
    Vector3 along;  // the camera turned to face +x: its right is -z
  };
  for (Case c : {Case{0, 1, {1, 0, 0}}, Case{1, 0, {0, 0, -1}}, Case{-1, 0, {0, 0, 1}}}) {
    SCOPED_TRACE(testing::Message() << "stick " << c.x << " " << c.y);
    quiet();
    // With yaw 90, stick up must run to +x and stick right to -z. The pitch of 20 checks that the
    // camera's downward tilt does not leak into the run, which has to stay level.
    game->transform().setRotation(host::Quaternion::Euler(20, 90, 0));  // looking down a little
    Player& p = controlled();
    host::Input::setAxis("Horizontal", c.x);
    host::Input::setAxis("Vertical", c.y);
    // A third of a second, enough to finish the turn and cover more than the half unit checked
    // below.
    frames(20);
    Vector3 f = p.transform().forward();
    EXPECT_NEAR(f.x, c.along.x, 1e-3f);
    EXPECT_NEAR(f.z, c.along.z, 1e-3f);
    EXPECT_GT(Vector3::Dot(p.transform().position(), c.along), 0.5f) << "he runs that way";
    // The stick is centred again before the next case sets up its own scene.
    host::Input::setAxis("Horizontal", 0);
    host::Input::setAxis("Vertical", 0);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

// The factor 2.5 needs both the ball and the sprint switch; either one alone leaves 2. At a
// running speed of 4, for example, that is 10 against 8.
TEST_F(Control, AHolderSprintsAtTwoAndAHalfTimesHisRunningSpeed) {
  struct Case {
    bool holds, sprint;
    float factor;
  };
  for (Case c : {Case{true, true, 2.5f}, Case{true, false, 2}, Case{false, true, 2}}) {
    SCOPED_TRACE(testing::Message() << "holds " << c.holds << " sprint " << c.sprint);
    quiet();
    Player& p = controlled();
    // A ball lying free is put 40 away, so he cannot pick it up during the run and turn into a
    // holder.
    if (c.holds) give(p);
    else ball->transform().setPosition({0, 0.11f, 40});
    hud().isSprintButtonPressed = c.sprint;  // the HUD keeps the sprint switch while it is held
    host::Input::setAxis("Vertical", 1);
    frames(10);
    EXPECT_FLOAT_EQ(p.playerAttackSpeed, p.playerRunningSpeed * c.factor);
    host::Input::setAxis("Vertical", 0);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

// One flag leads to three outcomes, chosen by who has the ball: his own ball is passed, a free or
// opposing one is tackled for, and a team-mate's sends him back to automatic movement without an
// action.
TEST_F(Control, PassHeldPassesWithTheBallAndSlidesOrLetsGoWithout) {
  struct Case {
    const char* what;
    int holder;  // -1 free, 0 himself, 1 a team-mate, 2 an opponent
    Player::Player_State after;
    float blend;  // the action started, -1 for none
  };
  const Case cases[] = {
      {"with the ball: a pass", 0, Player::PASSING, 0},
      {"at a free ball: a slide", -1, Player::TACKLE, 3},
      {"at an opponent's ball: a slide", 2, Player::TACKLE, 3},
      {"at a team-mate's ball: back to support", 1, Player::MOVE_AUTOMATIC, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet();
    Player& p = controlled();
    // Three units in front of him, as controlled() faces him to -z.
    ball->transform().setPosition({0, 0.11f, -3});
    if (c.holder == 0) give(p);
    // Only the owner changes here, so the ball stays in front of him and ownership alone decides
    // between slide and support.
    if (c.holder == 1) ball->owner = &own(5).gameObject();
    if (c.holder == 2) ball->owner = &opp(5).gameObject();
    ball->pressiPhonePassButton = true;
    step();
    EXPECT_EQ(p.state, c.after);
    // The support case starts no action, so neither the animator nor the use of the press is
    // checked for it.
    if (c.blend >= 0) {
      EXPECT_TRUE(p.animator->GetBool("action"));
      EXPECT_FLOAT_EQ(p.animator->GetFloat("BlendAction"), c.blend);
      EXPECT_FALSE(ball->pressiPhonePassButton) << "one press, one action";
    }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

// A release counts only for the footballer recorded as pressing. The power switch then selects
// blend 4 in place of 1, and a shot uses up both the switch and the release.
TEST_F(Control, AKickReleasedByItsPresserShootsAndThePowerButtonMakesItAPowerShot) {
  struct Case {
    const char* what;
    bool presser, power;
    Player::Player_State after;
    float blend;
  };
  const Case cases[] = {
      {"the presser: a shot", true, false, Player::SHOOTING, 1},
      {"armed with the power button: a power shot", true, true, Player::SHOOTING, 4},
      {"released by another footballer: nothing", false, false, Player::CONTROLLING, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet();
    Player& p = controlled();
    give(p);
    hud().isPowerButtonPressed = c.power;
    // A power shot holds only over the idle variants 2 and 4, which the idle state draws: fix it.
    p.animator->SetFloat("BlendVal", 2);
    // In the last case the controlled footballer has the ball but another is recorded as pressing,
    // so he has to stay in CONTROLLING.
    ball->setPlayerPressing(c.presser ? &p.gameObject() : &own(4).gameObject());
    ball->pressiPhoneShootButtonEnded = true;
    step();
    EXPECT_EQ(p.state, c.after);
    if (c.blend >= 0) {
      EXPECT_FLOAT_EQ(p.animator->GetFloat("BlendAction"), c.blend);
      EXPECT_FALSE(hud().isPowerButtonPressed);
      EXPECT_FALSE(ball->pressiPhoneShootButtonEnded);
    }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

// Every shot numbered a multiple of goals + 2 is turned exactly to the goal. At nil, shots 2 and 4
// of four are aimed; at three goals, shots 5 and 10 of ten. Running two full rounds shows that the
// count repeats.
TEST_F(Control, EverySecondShotIsAimedAtTheGoalAtNilAndEveryFifthAtThree) {
  for (int score : {0, 3}) {
    SCOPED_TRACE(testing::Message() << "goals " << score);
    quiet();
    game->score_local = score;
    host::GameObject* goal = host::FindWithTag("Goal_Trigger_Opponent");
    ASSERT_NE(goal, nullptr);
    std::vector<int> aimed;
    for (int shot = 1; shot <= 2 * (score + 2); ++shot) {
      // An action still running would keep the next shot from starting, and the count would slip.
      own(0).animator->SetBool("action", false);  // the last shot's animation left
      frames(1);
      Player& p = controlled();
      // Set after controlled(), which faces him to yaw 180. From here only a deliberate aim can
      // bring the angle under 0.1 degrees.
      place(p, {0, 0, 0}, 160);  // 20 degrees off the goal
      give(p);
      ball->setPlayerPressing(&p.gameObject());
      ball->pressiPhoneShootButtonEnded = true;
      host::Random::scriptFloats({4});  // the help's small turn
      step();
      if (angleTo(p, goal->transform().position()) < 0.1f) aimed.push_back(shot);
      // Dropped after each shot, so that an unused value does not carry over to the next.
      host::Random::clearScript();
    }
    EXPECT_EQ(aimed, (std::vector<int>{score + 2, 2 * (score + 2)}));
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(Control, ThePowerRunCarriesTheBallToFifteenFromGoalAndTheShotEndsIt) {
  quiet();
  game->state = CoreGame::PLAYING;
  game->timeToChangeState = 1000;  // the controller's own steps hold
  Player& p = controlled();
  const Vector3 goal = p.goalPosition->position();
  // Thirty units out and facing the goal, twice the distance at which the run releases its kick.
  place(p, goal + Vector3{0, 0, 30}, 180);
  p.state = Player::CONTROLLING;
  give(p);
  // Two kicks in stock, so the final count of 1 shows that one run costs exactly one.
  GameConstants::setPowerKickRemaining(2);
  hud().powerButtonPressed();
  ASSERT_TRUE(ControllerScript::powerEnabled);
  auto* ballBody = ball->GetComponent<host::SphereCollider>();
  bool colliderOff = false;
  float nearest = 1000;
  // Ends as soon as he leaves CONTROLLING. The limit of 240 frames gives him four seconds to cover
  // the first 15 units.
  for (int f = 0; f < 240 && p.state == Player::CONTROLLING; ++f) {
    // Repeated each frame, so the choice of controlled footballer cannot move to someone else
    // during the run.
    ball->inputPlayer = &p.gameObject();
    frames(1);
    // Recorded during the run, because the collider is on again once the run has ended.
    colliderOff = colliderOff || !ballBody->enabled();
    nearest = std::min(nearest, Vector3::Distance(p.transform().position(), goal));
  }
  EXPECT_TRUE(colliderOff) << "the ball runs through everyone on the way";
  EXPECT_EQ(p.state, Player::SHOOTING);
  EXPECT_LT(nearest, 15);
  // The lower bound shows that the kick comes soon after he crosses 15 and not deep in the area.
  EXPECT_GT(nearest, 13) << "the kick is released on coming within 15";
  EXPECT_FLOAT_EQ(p.animator->GetFloat("BlendAction"), 4) << "a power shot";
  // The run outlasts the change to SHOOTING, so up to a second is allowed for the shot to end it.
  for (int f = 0; f < 60 && ControllerScript::powerEnabled; ++f) frames(1);
  EXPECT_FALSE(ControllerScript::powerEnabled) << "the shot ends the run";
  EXPECT_TRUE(ballBody->enabled());
  EXPECT_EQ(GameConstants::getPowerKickRemaining(), 1);
}

TEST_F(Control, APowerRunEndsWhenTheBallIsLostOrPlayStops) {
  for (bool lost : {true, false}) {
    SCOPED_TRACE(lost ? "the ball lost" : "play stopped");
    quiet();
    game->state = CoreGame::PLAYING;
    game->timeToChangeState = 1000;
    Player& p = controlled();
    give(p);
    // Set directly and not through the HUD button, since only the ending is tested here.
    ControllerScript::powerEnabled = true;
    frames(3);
    // The run has to survive three frames of normal play, otherwise the check below would pass
    // without the ball being lost or play stopping.
    ASSERT_TRUE(ControllerScript::powerEnabled);
    if (lost) ball->owner = &opp(2).gameObject();
    else game->state = CoreGame::THROW_IN;
    frames(2);
    EXPECT_FALSE(ControllerScript::powerEnabled);
    // The collider must come back along with the flag, or the ball would go on running through
    // everyone.
    EXPECT_TRUE(ball->GetComponent<host::SphereCollider>()->enabled());
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(Control, AKickReleaseLeftFromBeforeTheKickOffIsNoShot) {
  loadMatch();
  frames(2);
  ball->pressiPhoneShootButtonEnded = true;  // a goal released the HUD's buttons
  ball->pressiPhonePassButton = true;
  // Pass is held while waiting at most ten frames for play to start, and is let go afterwards.
  for (int f = 0; f < 10 && game->state != CoreGame::PLAYING; ++f) frames(1);
  ball->pressiPhonePassButton = false;
  ASSERT_EQ(game->state, CoreGame::PLAYING);
  // Once play is on, a release still set could be taken as a shot by the footballer with the ball,
  // so it has to be gone by then.
  EXPECT_FALSE(ball->pressiPhoneShootButtonEnded);
}

// The holder's choice depends on the pass timer, a team-mate ahead, the distance to goal and the
// goal's plane. In the last case he is about 6 from the goal, inside shooting range, but half a
// unit beyond the plane, so he passes.
TEST_F(Control, TheComputerPassesAheadRunsOnAndShootsFromCloseButNotPastTheGoalLine) {
  struct Case {
    const char* what;
    Vector3 fromGoal;  // where the holder stands, from the goal he attacks
    bool mateAhead;
    float timeToPass;
    Player::Player_State after;
  };
  // The opponents attack the +z goal; positions are from its aim point.
  const Case cases[] = {
      {"a team-mate ahead when the timer runs out: a pass", {0, 0, -30}, true, -1, Player::PASSING},
      {"nobody ahead: he runs on", {0, 0, -30}, false, -1, Player::OPONENT_ATTACK},
      {"close and facing the goal: a shot", {0, 0, -8}, false, 3, Player::SHOOTING},
      {"past the goal's plane: a pass back", {6, 0, 0.5f}, false, 3, Player::PASSING},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet();
    Player& o = opp(3);
    // Only the holder and one possible receiver stay active, so that no other team-mate can count
    // as being ahead.
    for (size_t i = 0; i < 10; ++i)
      if (i != 3 && i != 6) opp(i).gameObject().SetActive(false);
    const Vector3 goal = o.goalPosition->position();
    place(o, Vector3{goal.x, 0, goal.z} + c.fromGoal, 0);
    give(o);
    o.state = Player::OPONENT_ATTACK;
    // A value of -1 has already run out, while 3 cannot run out in two frames, so the last two
    // cases are not decided by the timer.
    o.timeToPass = c.timeToPass;
    // Fixed at 12, so 30 away is out of range and 8 is within it.
    o.randomDistanceToShoot = 12;
    if (c.mateAhead) place(opp(6), o.transform().position() + Vector3{2, 0, 8});
    else opp(6).gameObject().SetActive(false);
    host::Random::scriptInts({0});  // the angle's random allowance
    frames(2);
    EXPECT_EQ(o.state, c.after);
    if (c.after == Player::OPONENT_ATTACK) {
      // With nobody to pass to, the timer is drawn again between 2 and 4. The 0.05 allows for the
      // countdown over the two frames, about 0.033.
      EXPECT_GE(o.timeToPass, 2 - 0.05f);
      EXPECT_LE(o.timeToPass, 4);
    }
    host::Random::clearScript();
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

// No shoot button is pressed here: entering the tagged zone with the ball is enough to start the
// shot.
TEST_F(Control, AHolderRunningIntoAShootingTriggerShootsAtTheGoal) {
  quiet();
  Player& p = controlled();
  give(p);
  host::GameObject* zone = host::GameObject::Create("ShootingZone");
  zone->setTag("ShootingTrigger");
  zone->transform().setPosition({0, 1, -3});
  auto& box = zone->AddComponent<host::BoxCollider>();
  // The zone spans z -3.5 to -2.5 and x -2 to 2, across his straight path from the origin.
  box.setSize({4, 2, 1});
  box.setIsTrigger(true);
  host::Input::setAxis("Vertical", 1);
  game->transform().setRotation(host::Quaternion::Euler(0, 180, 0));  // the stick's up runs to -z
  bool shooting = false;
  for (int f = 0; f < 60 && !shooting; ++f) {
    frames(1);
    // Blend 1 is the ordinary shot. The loop stops in the first frame that shows it, so the angle
    // is measured as the shot begins.
    shooting = p.animator->GetBool("action") && p.animator->GetFloat("BlendAction") == 1;
  }
  host::Input::setAxis("Vertical", 0);
  EXPECT_TRUE(shooting);
  host::GameObject* goal = host::FindWithTag("Goal_Trigger_Opponent");
  EXPECT_LT(angleTo(p, goal->transform().position()), 1) << "facing the goal";
}

TEST_F(Control, PlayGoesOnAfterTheHudIsDestroyed) {
  loadMatch();
  frames(2);
  ball->pressiPhonePassButton = true;
  frames(4);
  ball->pressiPhonePassButton = false;
  // Switched on before the HUD goes, so that the power run also has to cope without it.
  ControllerScript::powerEnabled = true;
  host::Destroy(host::FindWithTag("HUD"));  // as at full time
  // Destroy takes effect at the end of a frame, so one has to pass before the HUD's static
  // reference reads as null.
  frames(1);
  ASSERT_EQ(HudButtonListener::share.get(), nullptr);
  // Ten seconds of repeated input: pass is held for the first 3 of every 90 frames, and shoot for
  // frames 151 to 199 of every 200, with the release on the last of them.
  for (int f = 0; f < 10 * 60; ++f) {
    ball->pressiPhonePassButton = f % 90 < 3;
    ball->pressiPhoneShootButton = f % 200 > 150;
    ball->pressiPhoneShootButtonEnded = f % 200 == 199;
    frames(1);
  }
  // No particular result of play is expected, only that nothing was logged as an error.
  for (auto& l : host::Log::lines()) EXPECT_NE(l.level, host::LogLevel::Error) << l.text;
}
