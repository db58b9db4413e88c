// What the footballer's clip events release (passes, shots, the header, the corner's wait) and how
// a footballer takes the ball by contact, on the real match scene.
#include "play_fixture.h"

#include <cmath>

#include "host/animation/animator.h"
#include "host/audio.h"
#include "host/physics/collider.h"
#include "match/GoalKeeper.h"
#include "state/GameConstants.h"
#include "state/GameStatsScript.h"

using host::Vector3;

namespace {

// Sets up one footballer with a known place and facing, so the cases can put others ahead of him
// or to his side without working out world coordinates.
struct BallActions : PlayFixture {
  // The own passer at the origin facing -z (the way the player's side attacks).
  Player& passer() {
    Player& p = own(0);
    place(p, {0, 0, 0}, 180);
    return p;
  }
  // A point `ahead` along the passer's facing and `side` to his right.
  static Vector3 rel(float ahead, float side = 0) { return {-side, 0, -ahead}; }
};

}  // namespace

TEST_F(BallActions, ThePassGoesToTheLeastAngleAndHalfTheDistanceAmongTeamMatesOnThePitch) {
  struct Case {
    const char* what;
    bool opponentPasser;
    std::vector<std::pair<Vector3, bool>> mates;  // place, active
    int expected;                                 // index into mates, -1 for nobody
  };
  // A mate 6 ahead and 6 to the side is 45 degrees off and about 8.5 away, yet loses to one 12
  // straight ahead.
  const Case cases[] = {
      {"the nearer of two on a line", false, {{rel(10), true}, {rel(5), true}}, 1},
      {"an angle costs more than distance", false, {{rel(6, 6), true}, {rel(12), true}}, 1},
      {"every team-mate 50 or more behind", false, {{rel(-51), true}, {rel(-60, 5), true}}, -1},
      {"a computer passer with nobody ahead", true, {{rel(-2, 5), true}, {rel(-1, -3), true}}, -1},
      {"a nearest team-mate off the pitch is skipped", false, {{rel(4), false}, {rel(9), true}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet();
    Player& from = c.opponentPasser ? opp(0) : own(0);
    place(from, {0, 0, 0}, 180);
    auto& side = c.opponentPasser ? game->opponents : game->players;
    // Switches off all team-mates but the passer; the loop below turns on just those the case
    // lists.
    for (size_t i = 1; i < 10; ++i) side[i]->gameObject().SetActive(false);
    for (size_t i = 0; i < c.mates.size(); ++i) {
      Player& m = *side[i + 1];
      m.gameObject().SetActive(c.mates[i].second);
      place(m, c.mates[i].first);
    }
    // Index 0 of the side is the passer himself, so mate i sits at i + 1.
    host::GameObject* want = c.expected < 0 ? nullptr : &side[static_cast<size_t>(c.expected) + 1]->gameObject();
    EXPECT_EQ(from.choosePassReceiver(), want);
    // Loads the scene afresh and resets the static match state, which a scene load alone does not
    // undo, so the next case starts clean of this one.
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(BallActions, APassLeavesAtClampedSpeedAboveTheReceiverAndMarksHimWaiting) {
  struct Case {
    float distance, speed;
  };
  // The speed is 1.2 times the distance, held between 14 and 40: 5 gives 6 and is raised to 14, 20
  // gives 24, and 40 gives 48 and is cut to 40.
  for (Case c : {Case{5, 14}, Case{20, 24}, Case{40, 40}}) {
    SCOPED_TRACE(c.distance);
    quiet();
    Player& p = passer();
    // Leaves own(1) as the one team-mate who can receive the pass.
    for (size_t i = 2; i < 10; ++i) own(i).gameObject().SetActive(false);
    Player& r = own(1);
    place(r, rel(c.distance));
    give(p);
    // Read before the pass, as the speed and the direction are worked out from where the ball
    // lies, not from the passer.
    const Vector3 from = ball->transform().position();
    p._eventPass();
    Vector3 v = ball->BallRigidbody->velocity();
    EXPECT_NEAR(v.magnitude(), std::clamp(Vector3::Distance(from, r.transform().position()) * 1.2f, 14.f, 40.f), 1e-3f);
    // A looser check against the round number in the table, since the ball lies a little away from
    // the origin; at 20 the margin is 1.01.
    EXPECT_NEAR(v.magnitude(), c.speed, c.distance * 0.05f + 0.01f);
    // The extent is half the collider's height, so the aim point is one and a half halves above
    // the receiver's position.
    const float aimHeight = 1.5f * r.capsuleCollider->bounds().extents.y;
    const Vector3 aim = r.transform().position() + Vector3::up() * aimHeight;
    // A dot product above 0.9999 means the two directions differ by less than about 0.8 degrees.
    EXPECT_GT(Vector3::Dot(v.normalized(), (aim - from).normalized()), 0.9999f) << "aimed above the receiver";
    EXPECT_EQ(ball->owner.get(), nullptr);
    EXPECT_EQ(r.state, Player::WAITING_FOR_PASS);
    EXPECT_EQ(ball->inputPlayer.get(), &r.gameObject());
    EXPECT_TRUE(ball->isPassing);
    EXPECT_EQ(ball->passingDest.get(), &r.transform());
    EXPECT_TRUE(p.shouldGetPass);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(BallActions, APassEventWithoutTheBallOnlyHidesTheSprintBar) {
  quiet();
  Player& p = passer();
  // Gives the passer somebody to pass to, so the missing ball is the reason nothing happens.
  place(own(1), rel(8));
  // Shown first, as otherwise its being hidden afterwards would prove nothing.
  hud().playersprintBar->SetActive(true);
  p._eventPass();
  EXPECT_FALSE(hud().playersprintBar->activeSelf());
  EXPECT_EQ(own(1).state, Player::RESTING);
  EXPECT_FALSE(ball->isPassing);
  EXPECT_EQ(ball->BallRigidbody->velocity().magnitude(), 0);
}

TEST_F(BallActions, OwnShotsTakeTheBarClampedAndThePowerShotItsOwnRise) {
  struct Case {
    const char* what;
    float bar;
    float blendAction;
    float horizontalSpeed, rise;
    bool powerSound;
  };
  // Scripted draws: the rise 5 (uniform 4 .. speed / 4), the power shot's whole rise 6, the spins.
  const Case cases[] = {
      {"a bar of 0 still leaves at 15", 0, 1, 15, 5, false},
      {"a full bar leaves at 35 with the power-kick sound", 100, 1, 35, 5, true},
      {"the power shot rises by a whole 4 to 7", 100, 4, 35, 6, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet();
    seconds(1.5);  // the kick-off whistle has ended
    Player& p = passer();
    give(p);
    p.barPosition = c.bar;
    // The event reads the kind of shot from the animator, so the flag and blend value are set
    // before it; 4 selects the power shot.
    p.animator->SetBool("action", true);
    p.animator->SetFloat("BlendAction", c.blendAction);
    // Scripted draws are used up in order, so they are set just before the shot. The power shot
    // takes its rise from the integer 6, the others from the float 5.
    host::Random::scriptFloats({5, 0, 0, 0});
    host::Random::scriptInts({6});
    // Empties the list of played clips, so any PowerKick found below belongs to this shot.
    e.service<host::AudioService>().clear();
    p._eventShoot();
    Vector3 v = ball->BallRigidbody->velocity();
    EXPECT_NEAR(horizontal(v), c.horizontalSpeed, 1e-3f);
    EXPECT_NEAR(v.y, c.rise, 1e-4f);
    EXPECT_LT(v.z, 0) << "along his facing";
    EXPECT_TRUE(ball->hasShoot);
    EXPECT_TRUE(game->hasShooted);
    EXPECT_EQ(p.barPosition, 0);
    EXPECT_EQ(game->ballvelocity, v);
    auto played = e.service<host::AudioService>().clipNames();
    EXPECT_EQ(std::count(played.begin(), played.end(), "PowerKick") > 0, c.powerSound);
    // Unused draws must not reach the scene reload or the next case.
    host::Random::clearScript();
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(BallActions, TheComputersShotSpeedComesFromItsAttackAndTwoDraws) {
  quiet();
  Player& o = opp(2);
  place(o, {0, 0, 20}, 0);
  give(o);
  // a = 65, b = 25; an even draw: he looks at the goal. Rise 3 (uniform 2 .. c / 5.15), then spins.
  host::Random::scriptInts({65, 25, 4});
  host::Random::scriptFloats({3, 0, 0, 0});
  o._eventShoot();
  // The draws make the factor 65 / 25 = 2.6 on a seventh of the attack value; an attack value of
  // 70 would give 10 * 2.6 = 26.
  const float c = GameConstants::ENEMY_ATTACK_VALUE / 7 * 65 / 25;
  Vector3 v = ball->BallRigidbody->velocity();
  EXPECT_NEAR(horizontal(v), c, 1e-3f);
  EXPECT_NEAR(v.y, 3, 1e-4f);
  // The height is left out of both directions, because the rise would tilt the shot away from the
  // goal line being compared.
  Vector3 toGoal = o.goalPosition->position() - o.transform().position();
  EXPECT_GT(Vector3::Dot(Vector3{v.x, 0, v.z}.normalized(), Vector3{toGoal.x, 0, toGoal.z}.normalized()), 0.9999f);
  EXPECT_FALSE(ball->hasShoot) << "only the player's shots mark the ball";
}

TEST_F(BallActions, ABallTouchedOnItsWayIsStoppedAndTakenAndTheReceiverLetGo) {
  quiet();
  Player& p = passer();
  for (size_t i = 3; i < 10; ++i) own(i).gameObject().SetActive(false);
  place(own(1), rel(14));
  place(own(2), rel(6), 0);  // in the way, facing the passer
  give(p);
  // Off during the choice of receiver, so the pass is meant for own(1) farther back, and on again
  // straight after, so he stands in the ball's path.
  own(2).gameObject().SetActive(false);  // not a candidate
  p._eventPass();
  own(2).gameObject().SetActive(true);
  ASSERT_EQ(ball->passingDest.get(), &own(1).transform());
  // Ends at the first owner; the limit of 60 frames turns a ball nobody takes into a failure and
  // not an endless loop.
  for (int f = 0; f < 60 && !ball->owner; ++f) frames(1);
  EXPECT_EQ(ball->owner.get(), &own(2).gameObject());
  // The pass had set him waiting for the ball, a state he must leave once somebody else has it.
  EXPECT_EQ(own(1).state, Player::MOVE_AUTOMATIC);
  EXPECT_EQ(ball->passingDest.get(), nullptr);
  EXPECT_FALSE(ball->isPassing);
}

TEST_F(BallActions, AFreeBallAtTheFeetIsTakenAndAComputerTakerKeepsHisSetPiece) {
  struct Case {
    const char* what;
    Player::Player_State before, after;
  };
  const Case cases[] = {
      {"an opponent starts his attack", Player::RESTING, Player::OPONENT_ATTACK},
      {"a corner taker keeps taking it", Player::CORNER_KICK, Player::CORNER_KICK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet();
    Player& o = opp(4);
    // Facing +z, towards the ball that comes in from z = 2.
    place(o, {0, 0, 0}, 0);
    o.state = c.before;
    // A ball rolling in at shin height.
    ball->transform().setPosition({0, 0.5f, 2});
    ball->BallRigidbody->setVelocity({0, 0, -3});
    for (int f = 0; f < 60 && !ball->owner; ++f) frames(1);
    EXPECT_EQ(ball->owner.get(), &o.gameObject());
    EXPECT_EQ(o.state, c.after);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(BallActions, AKeepersThrowStopsAtTheFeetOfWhoeverItTouches) {
  quiet();
  Player& p = own(4);
  place(p, {0, 0, 0}, 0);
  // The flag marks the ball as thrown by a keeper; contact with a player clears it, which is what
  // the loop waits for.
  GoalKeeper::keeperThrow = true;
  ball->transform().setPosition({0, 0.5f, 2});
  ball->BallRigidbody->setVelocity({0, 0, -6});
  for (int f = 0; f < 60 && GoalKeeper::keeperThrow; ++f) frames(1);
  EXPECT_FALSE(GoalKeeper::keeperThrow);
  // One more frame, so the ball is at the foot node when its place and speed are read.
  frames(1);
  EXPECT_LT(Vector3::Distance(ball->transform().position(), p.nodeBall->position()), 0.2f);
  EXPECT_LT(ball->BallRigidbody->velocity().magnitude(), 0.5f);
}

TEST_F(BallActions, RunningIntoTheSceneryLosesTheBallAndStopsTheRun) {
  quiet();
  Player& p = own(5);
  const float wall = 42;  // the side wall's inner face
  // Starts 0.6 short of the wall and faces it; at 0.1 a frame his centre would reach it after six
  // frames, well inside the 30 allowed.
  place(p, {wall - 0.6f, 0, 0}, 90);
  give(p);
  p.state = Player::MOVE_AUTOMATIC;
  bool lost = false;
  for (int f = 0; f < 30 && !lost; ++f) {
    // Set again each frame, so a value of 0 after the loop must come from the collision in the
    // last frame.
    p.currentAcceleration = 1;
    p.transform().setPosition(p.transform().position() + Vector3{0.1f, 0, 0});
    frames(1);
    lost = !ball->owner;
  }
  EXPECT_TRUE(lost);
  EXPECT_EQ(p.currentAcceleration, 0);
  EXPECT_LT(p.transform().position().x, wall) << "pushed back out of the wall";
}

TEST_F(BallActions, TheHeaderWaitsAtFourAndGoesAtTwoAndAKeeperTargetIsCleared) {
  quiet();
  Player& h = own(4);
  place(h, {0, 0, -20}, 180);
  game->headerPlayer = &h.gameObject();
  GameConstants::headerPlayerCheck = true;
  // Without gravity the ball stays at 1.5 high, so the distance to the header is what the two
  // placements set.
  ball->BallRigidbody->setUseGravity(false);
  // 4 in front of him along z: near enough to start the heading move, too far for the contact.
  ball->transform().setPosition({0, 1.5f, -16});
  frames(2);
  EXPECT_TRUE(h.animator->GetBool("action"));
  EXPECT_FLOAT_EQ(h.animator->GetFloat("BlendAction"), 6);
  EXPECT_TRUE(GameConstants::headerPlayerCheck) << "not yet within 2.5";
  EXPECT_TRUE(h.capsuleCollider->enabled());
  // Now 1.5 away, inside the 2.5 at which the header is carried out.
  ball->transform().setPosition({0, 1.5f, -18.5f});
  frames(2);
  EXPECT_FALSE(GameConstants::headerPlayerCheck);
  EXPECT_TRUE(game->hasShooted);
  EXPECT_LT(ball->BallRigidbody->velocity().z, -10) << "headed at the goal";

  // Arms the check again with a keeper as the header, to see that the request is dropped.
  game->headerPlayer = game->goalKeeperOwn;
  GameConstants::headerPlayerCheck = true;
  frames(2);
  EXPECT_FALSE(GameConstants::headerPlayerCheck) << "a keeper does not head the cross";
}

TEST_F(BallActions, TheCornersLateHandBackLeavesAThrowInThatCameMeanwhile) {
  struct Case {
    const char* what;
    int meanwhile;
    int after;
  };
  const Case cases[] = {
      {"play goes on: still playing", CoreGame::PLAYING, CoreGame::PLAYING},
      {"a throw-in 1 s after the corner stands", CoreGame::THROW_IN, CoreGame::THROW_IN},
      {"a goal stands", CoreGame::PRE_GOAL, CoreGame::PRE_GOAL},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    quiet();
    Player& t = own(3);
    place(t, {30, 0, -48}, 0);
    give(t);
    // Puts the match back in play at once and arms the header check; a later hand-back follows,
    // which must not overwrite a state set in the meantime.
    t._eventCornerKick();
    EXPECT_EQ(game->state, CoreGame::PLAYING);
    EXPECT_TRUE(GameConstants::headerPlayerCheck);
    // Switched off so that no header can take place while the test waits.
    GameConstants::headerPlayerCheck = false;
    seconds(1);
    game->timeToChangeState = 100;  // the state machine holds whatever is set
    game->state = c.meanwhile;
    // 1.7 seconds after the corner in all, by which time the hand-back must have left the state
    // alone.
    seconds(0.7);
    EXPECT_EQ(game->state, c.after);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(BallActions, PassesAndShotsAreCountedAtMostOnceEveryTwoSeconds) {
  quiet();
  GameStatsScript::resetStatsData();
  // The first call counts and closes a window that both teams and both kinds of event share, so
  // the opponent's pass and the own attack right after it are dropped.
  own(1).UpdateGameStatsPassValues();
  opp(1).UpdateGameStatsPassValues();
  own(1).UpdateGameStatsAttackValues();
  EXPECT_EQ(GameStatsScript::ownTeamPasses, 1);
  // One sum stands for two checks: counters that only go up can add to 0 only if both are 0.
  EXPECT_EQ(GameStatsScript::otherTeamPasses + GameStatsScript::ownTeamAttacks, 0);
  seconds(2.1);
  opp(1).UpdateGameStatsAttackValues();
  EXPECT_EQ(GameStatsScript::otherTeamAttacks, 1);
}
