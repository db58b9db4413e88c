// The footballer: steering, speeds from the skills, the chase and the slide, support play, the
// pass follow-up hooks and the celebration run.
#include "match_fixture.h"

#include <cmath>

#include "host/audio.h"
#include "state/GameConstants.h"

using host::Vector3;

namespace {

// Offers two starting points: still() for tests that set states or call a method by hand, and
// kickOff() for those that need the match running.
struct Footballer : MatchFixture {
  void still() {
    loadMatch();
    frames(2);
    game->state = CoreGame::GAME_OVER;
    ball->owner = nullptr;
  }
  // Holds the kick-off key until the match plays, for ten frames at most, and releases it either
  // way. It checks nothing itself, so the caller has to assert what it relies on.
  void kickOff() {
    loadMatch();
    frames(2);
    host::Input::pressKey(host::KeyCode::Z);
    for (int f = 0; f < 10 && game->state != CoreGame::PLAYING; ++f) frames(1);
    host::Input::releaseKey(host::KeyCode::Z);
  }
  // The heading in degrees. Callers compare it through DeltaAngle, which gives the short signed
  // way round: 348.75 against 0 is -11.25.
  static float yaw(const Player& p) { return p.transform().eulerAngles().y; }
};

}  // namespace

// The table follows two straight lines: 7.5 degrees per second for each degree off the heading (90
// gives 675, 180 gives 1350), and a loss of angle / 720 of the acceleration (90 costs 0.125, 180
// costs 0.25).
TEST_F(Footballer, SteeringTurnsInProportionToTheAngleAndCostsAcceleration) {
  struct Case {
    Vector3 target;  // from the footballer, who faces +z
    // Positive turns to the right. A target straight behind could go either way and is expected to
    // turn left.
    float degreesPerSecond;
    float accelerationKept;
  };
  const Case cases[] = {
      {{0, 0, 10}, 0, 1},             // straight ahead
      {{10, 0, 0}, 675, 0.875f},      // 90 degrees to the right
      {{-10, 0, 0}, -675, 0.875f},    // and to the left
      {{0, 0, -10}, -1350, 0.75f},    // straight behind: a quarter of the acceleration
  };
  still();
  Player& p = own(4);
  const float dt = host::Time::deltaTime();
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "target " << c.target);
    // The call changes both heading and acceleration, so each case starts again from the same pose
    // and from 0.8.
    p.transform().SetPositionAndRotation({0, 0, 0}, host::Quaternion::identity());
    p.currentAcceleration = 0.8f;
    p.TurnControlPlayer(c.target);
    float turned = host::mathf::DeltaAngle(0, yaw(p));
    EXPECT_NEAR(turned, c.degreesPerSecond * dt, 1e-3f);
    // For the target at 90 degrees 0.8 becomes 0.7, for the one straight behind 0.6.
    EXPECT_NEAR(p.currentAcceleration, 0.8f * c.accelerationKept, 1e-5f);
  }
}

TEST_F(Footballer, SpeedsComeFromTheStoredSkillsClampedToZeroToHundred) {
  struct Case {
    float performance, enemySpeed;
    float ownSpeed, ownAttack, opponentSpeed;
  };
  // Speed is 3.6 + 0.035 * skill: 30 gives 4.65, 70 gives 6.05. The attack speed is ((skill / 15 -
  // 2) * 3.5 + 40) / 10 - 0.1: 30 gives 3.9. Out of range, 250 counts as 100 and -40 as 0; a NAN
  // counts as 0 as well, hence 3.6 and 3.2.
  const Case cases[] = {
      {30, 70, 4.65f, 3.9f, 6.05f},
      {70, 30, 6.05f, ((70.f / 15 - 2) * 3.5f + 40) / 10 - 0.1f, 4.65f},
      {250, -40, 7.1f, ((100.f / 15 - 2) * 3.5f + 40) / 10 - 0.1f, 3.6f},  // stored values out of range
      {NAN, 30, 3.6f, 3.2f, 4.65f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "performance " << c.performance << ", enemy speed " << c.enemySpeed);
    // Set before the match loads, because the speeds are read right after it, with no frame in
    // between to bring them up to date.
    GameConstants::PLAYER_PERFORMANCE_VALUE = c.performance;
    GameConstants::ENEMY_SPEED_VALUE = c.enemySpeed;
    loadMatch();
    EXPECT_NEAR(own(0).Speed, c.ownSpeed, 1e-4f);
    EXPECT_NEAR(own(0).playerAttackSpeed, c.ownAttack, 1e-4f);
    EXPECT_EQ(own(0).playerRunningSpeed, own(0).playerAttackSpeed);
    EXPECT_NEAR(opp(0).Speed, c.opponentSpeed, 1e-4f);
    EXPECT_FLOAT_EQ(opp(0).playerAttackSpeed, 3.9f) << "the opponents keep their template's run speed";
    // The same in every row, whatever the enemy's speed skill is.
    EXPECT_FLOAT_EQ(opp(0).opponentOriginalSpeed, 3.2f);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(Footballer, OpponentChasingAnOwnHolderSlidesOnlyWithinPointEight) {
  kickOff();
  ASSERT_EQ(ball->owner.get(), &own(1).gameObject());
  frames(40);  // the kick-off pass has left
  // Leaves own(1) and opp(3) as the active footballers, so nobody else can take the ball or tackle
  // first.
  for (size_t i = 0; i < 10; ++i) {
    if (i != 1) own(i).gameObject().SetActive(false);
    if (i != 3) opp(i).gameObject().SetActive(false);
  }
  own(1).transform().setPosition({0, 0, 10});
  ball->transform().setPosition({0, 0.11f, 9});
  ball->owner = &own(1).gameObject();
  ball->BallRigidbody->setVelocity({});
  // The player runs along the camera's forward, toward the opponent, who rushes at once.
  Vector3 run = game->transform().forward();
  // The camera also looks downwards; without the flattening the 8 units below would not all lie
  // along the ground.
  run = Vector3{run.x, 0, run.z}.normalized();
  opp(3).transform().setPosition(Vector3{0, 0, 10} + run * 8 + Vector3{2, 0, 0});
  host::Input::setAxis("Vertical", 1);
  float lastDistance = 0;
  for (int f = 0; f < 240 && opp(3).state != Player::TACKLE; ++f) {
    EXPECT_NE(opp(3).state, Player::TACKLE);
    frames(1);
    Vector3 d = opp(3).transform().position() - ball->transform().position();
    // Keeps the distance of the last frame before the slide. If that is above 0.8, the slide did
    // not come late; the check on the distance afterwards shows that it did not come early.
    if (opp(3).state != Player::TACKLE) lastDistance = d.magnitude();
  }
  ASSERT_EQ(opp(3).state, Player::TACKLE);
  EXPECT_GT(lastDistance, 0.8f) << "no slide from farther out";
  // The 0.15 allows for the way covered between the decision and this reading.
  EXPECT_LE(Vector3::Distance(opp(3).transform().position(), ball->transform().position()), 0.8f + 0.15f);
  EXPECT_TRUE(opp(3).animator->GetBool("action"));
  // Blend value 3 is the slide among the action variants.
  EXPECT_FLOAT_EQ(opp(3).animator->GetFloat("BlendAction"), 3);
  EXPECT_EQ(opp(3).timeToWaitStole, 3);
  auto names = e.service<host::AudioService>().clipNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "SlidingTackle"), names.end());
}

TEST_F(Footballer, OpponentTakesAFreeBallOnlyWithinPointFour) {
  still();
  game->state = CoreGame::PLAYING;
  for (size_t i = 0; i < 10; ++i) {
    // One opponent stays active, 6 from a resting ball, so the distance shrinks by his own run.
    own(i).gameObject().SetActive(false);
    if (i != 7) opp(i).gameObject().SetActive(false);
  }
  ball->transform().setPosition({0, 0.11f, 0});
  ball->BallRigidbody->setVelocity({});
  opp(7).transform().setPosition({0, 0, -6});
  float closest = 100;
  for (int f = 0; f < 240 && !ball->owner; ++f) {
    frames(1);
    // Measured while the ball is still free, so it ends as the nearest he came without taking it,
    // and that must stay above 0.4.
    if (!ball->owner) closest = std::min(closest, opp(7).PlayerAndBallDistance);
  }
  ASSERT_EQ(ball->owner.get(), &opp(7).gameObject());
  EXPECT_LE(opp(7).PlayerAndBallDistance, 0.4f + 0.15f);
  EXPECT_GT(closest, 0.4f);
  // The ball changes hands first; his state follows a frame later at the latest.
  frames(1);
  EXPECT_EQ(opp(7).state, Player::OPONENT_ATTACK);
}

// Calls the support step once per distance and tells the three branches apart by what they leave
// behind: a changed heading, a zeroed timer or an untouched acceleration.
TEST_F(Footballer, SupportPlayByDistanceToTheBall) {
  struct Case {
    float ballDistance;
    bool steers;
    bool arrives;  // counts as arrived: the run ends, timeToRemove zeroed
  };
  const Case cases[] = {
      {8, true, false},   // far: runs to its support point
      {3, false, true},   // between 2 and 5: brakes
      {1, false, false},  // within 2: runs on straight ahead
  };
  still();
  Player& p = own(6);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ball at " << c.ballDistance);
    p.initialPosition = {10, 0, 20};
    p.transform().SetPositionAndRotation({10, 0, 20}, host::Quaternion::Euler(0, 90, 0));  // facing +x
    // The ball lies to the side of his heading, towards -z, so steering shows as a turn.
    ball->transform().setPosition({10, 0.11f, 20 - c.ballDistance});
    p.currentAcceleration = 0.5f;
    p.timeToRemove = 1;
    float y0 = yaw(p);
    p.MoveInsideLimits(Vector3::Distance(p.transform().position(), ball->transform().position()));
    EXPECT_EQ(std::abs(host::mathf::DeltaAngle(y0, yaw(p))) > 0.01f, c.steers);
    EXPECT_EQ(p.timeToRemove == 0, c.arrives);
    // Compared exactly: an arrival must not touch the 0.5, while both running cases must change
    // it.
    EXPECT_EQ(p.currentAcceleration == 0.5f, c.arrives) << "an arrival glides on at the same acceleration";
    EXPECT_GT(p.transform().position().x, 10) << "it moves along its facing in every case";
  }
}

TEST_F(Footballer, ShadowingTheBallOnTopOfItGivesNoNotANumber) {
  still();
  Player& p = opp(2);
  p.transform().setPosition({5, 0, 5});
  // The direction from footballer to ball now has length zero, and normalising it by plain
  // division would give 0 / 0.
  ball->transform().setPosition(p.transform().position());
  p.state = Player::WAITING_TO_STOLE_BALL;
  frames(3);
  EXPECT_EQ(p.inputSteer, 0);
  host::Quaternion q = p.transform().rotation();
  // A NaN in the rotation would stay there and spread to everything computed from it, so all four
  // parts are checked.
  EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z) && std::isfinite(q.w));
}

TEST_F(Footballer, PassReceiverReturnsToSupportPlayAfterThreeTenths) {
  still();
  Player& p = own(8);
  p.state = Player::WAITING_FOR_PASS;
  frames(18);  // 0.3 s of steps
  EXPECT_EQ(p.state, Player::WAITING_FOR_PASS);
  // 21 frames are 0.35 s, safely past the limit that 18 frames only just reach.
  frames(3);
  EXPECT_EQ(p.state, Player::MOVE_AUTOMATIC);
  // The timer is full again, ready for the next pass.
  EXPECT_FLOAT_EQ(p.timeToFinishWaitForPass, 0.3f);
}

TEST_F(Footballer, PassFollowUpHooksGoWithTheirFootballers) {
  loadMatch();
  // One hook for each of the ten footballers of both sides.
  EXPECT_EQ(Player::MoveNow.count(), 20u);
  host::Destroy(&own(9).gameObject());
  frames(1);
  EXPECT_EQ(Player::MoveNow.count(), 19u);
  // A new match scene: the old footballers' hooks are gone, not piled up.
  host::SceneManager::LoadScene("Environment");
  frames(2);
  EXPECT_EQ(Player::MoveNow.count(), 0u);
  resetMatchStatics();
  loadMatch();
  // Hooks surviving from the first match would make this 40.
  EXPECT_EQ(Player::MoveNow.count(), 20u);
}

// Puts a whole side into the victory run and, after 12 s, measures how far each one stands from
// the spot he had to reach.
TEST_F(Footballer, CelebrationRunsStopWithinTheirRadius) {
  struct Case {
    bool opponentScored;
    int kind;  // GameConstants::randomCelebration
  };
  for (Case c : {Case{true, 1}, Case{false, 1}, Case{false, 2}}) {
    SCOPED_TRACE(testing::Message() << (c.opponentScored ? "opponent" : "own") << " scorer, kind " << c.kind);
    still();
    GameConstants::randomCelebration = c.kind;
    // The last toucher stands for the scorer, so it has to belong to the side that is sent
    // running.
    ball->lastBallOwner = c.opponentScored ? &opp(0).gameObject() : &own(0).gameObject();
    auto& side = c.opponentScored ? game->opponents : game->players;
    for (auto& g : side) g->GetComponent<Player>()->state = Player::VICTORY_RUN;
    seconds(12);
    for (auto& g : side) {
      Player& p = *g->GetComponent<Player>();
      EXPECT_TRUE(p.state == Player::CELEBRATION_WAITING || p.state == Player::CELEBRATION) << g->name();
      Vector3 target = c.kind == 1 ? centre() : p.initialPosition;
      // Opponents share a radius of 3; the player's side use the radius dealt to each of them.
      float radius = c.opponentScored ? 3 : p.randomCelebrationPoint;
      Vector3 d = target - p.transform().position();
      d.y = 0;
      // The margin is one 0.02 s step at a speed of 7.5, or 0.15.
      EXPECT_LT(d.magnitude(), radius + 7.5f * 0.02f) << g->name();
      EXPECT_TRUE(p.celebCompleted);
    }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(Footballer, CelebrationRadiiAreDealtSoThatIAndIPlusFiveShareOne) {
  loadMatch();
  std::vector<float> first;
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(own(i).randomCelebrationPoint, own(i + 5).randomCelebrationPoint);
    EXPECT_EQ(own(i).randomCelebrationPoint, opp(i).randomCelebrationPoint);
    first.push_back(own(i).randomCelebrationPoint);
  }
  // The order of the deal is left open, so the values are sorted: 2 to 6 must each turn up once
  // among the first five.
  std::sort(first.begin(), first.end());
  EXPECT_EQ(first, (std::vector<float>{2, 3, 4, 5, 6}));
}
