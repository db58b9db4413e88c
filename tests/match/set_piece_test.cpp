// Set pieces: who restarts after the ball crosses an end line, the line triggers and their 2 s
// pause, the corner chain, the throw-in's aim and button, and the ballistic launcher.
#include "match_fixture.h"

#include <cmath>

#include "content/match/pitch.h"
#include "host/physics/physics.h"
#include "match/BallLauncher.h"

using host::Vector3;

namespace {

// Each case starts from still(), which loads a match and parks it in GAME_OVER with a free ball.
// rollOut() then puts it back into play with a known last toucher, and until() waits for the
// restart under test.
struct SetPieces : MatchFixture {
  void still() {
    loadMatch();
    frames(2);
    // Parked in this state until a test sets up its own situation.
    game->state = CoreGame::GAME_OVER;
    ball->owner = nullptr;
  }
  void step() { e.step(0.02); }
  host::GameObject& line(const char* name) { return *host::Find(name); }
  // The ball rolling out over a line, last touched by who.
  void rollOut(Vector3 from, Vector3 velocity, host::GameObject* who) {
    game->state = CoreGame::PLAYING;
    // The last toucher and the ball's last owner are set to the same object, so the restart does
    // not depend on which of the two is read.
    game->lastTouched = who;
    ball->owner = nullptr;
    ball->lastBallOwner = who;
    // Made dynamic before it gets its velocity, since an earlier owner may have left it kinematic.
    ball->BallRigidbody->setIsKinematic(false);
    ball->transform().setPosition(from);
    ball->BallRigidbody->setVelocity(velocity);
  }
  // Runs until the match is in state s (or the time is up); true when it got there.
  bool until(int s, double seconds = 10) {
    // The state is checked before each frame, so a match already in s returns at once. The time
    // limit is turned into frames at 60 a second.
    for (int i = 0; i < seconds * 60 && game->state != s; ++i) frames(1);
    return game->state == s;
  }
  // The same candidate field holds the taker of a corner and of a throw-in.
  Player* taker() { return Player::of(game->candidateToThrowIn.get()); }
  // What the footballer's animator behaviour does for an action: "action" clears at 0.8 of the clip.
  void endActions() {
    for (size_t i = 0; i < 10; ++i)
      for (Player* p : {&own(i), &opp(i)}) {
        host::Animator* a = p->animator.get();
        // The flag is cleared only while the animator is in a state tagged Action. Without that
        // check the normalized time of some other clip could end an action that has not begun.
        if (a && a->GetBool("action") && a->GetCurrentAnimatorStateInfo().IsTag("Action") &&
            a->GetCurrentAnimatorStateInfo().normalizedTime > 0.8f)
          a->SetBool("action", false);
      }
  }
};

}  // namespace

// Every line and last toucher: the restart, the side that takes it, its taker and its spot.
TEST_F(SetPieces, ExitsByLineAndLastTouchRestartFromTheirSpot) {
  // The order must match the who array below, which is indexed with these values.
  enum Who { OwnFootballer, OwnKeeper, OpponentFootballer, OpponentKeeper };
  enum Restart { GoalKick, Corner, ThrowIn };
  struct Case {
    const char* line;
    // This is x for an end line and z for a side line.
    float x;  // where along the line the ball goes out
    Who last;
    Restart restart;
    bool ownSide;        // the player's side takes it
    const char* spot;    // the corner flag, for a corner
    bool tutorial = false;
  };
  const float w = content::pitch::kHalfWidth, l = content::pitch::kHalfLength;
  // Over an end line, a last touch by the side that defends it gives the others a corner, and a
  // touch by the other side gives the defenders a goal kick. A keeper counts as one of his side.
  // The tutorial row is the exception: the own side's touch over its own line is a goal kick. Over
  // a side line the side that did not touch the ball throws in. The flag follows the sign of x, as
  // with Corner_2 at 12 and Corner_1 at -12.
  const Case cases[] = {
      {"EndLine_Opponent", 12, OwnFootballer, GoalKick, false, ""},
      {"EndLine_Opponent", -12, OwnKeeper, GoalKick, false, ""},
      {"EndLine_Opponent", 12, OpponentFootballer, Corner, true, "Corner_2"},
      {"EndLine_Opponent", -12, OpponentKeeper, Corner, true, "Corner_1"},  // a parry
      {"EndLine_Own", -12, OwnFootballer, Corner, false, "Corner_3"},
      {"EndLine_Own", 12, OwnKeeper, Corner, false, "Corner_4"},
      {"EndLine_Own", 12, OpponentFootballer, GoalKick, true, ""},
      {"EndLine_Own", -12, OpponentKeeper, GoalKick, true, ""},  // a long kick
      {"EndLine_Own", -12, OwnFootballer, GoalKick, true, "", true},
      {"SideLine_Left", -10, OwnFootballer, ThrowIn, false, ""},
      {"SideLine_Left", 10, OwnKeeper, ThrowIn, false, ""},
      {"SideLine_Right", -10, OpponentFootballer, ThrowIn, true, ""},
      {"SideLine_Right", 10, OpponentKeeper, ThrowIn, true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.line << " at " << c.x << " last touched by " << c.last
                                    << (c.tutorial ? " in the tutorial" : ""));
    still();
    // Set after the load for this case alone, and cleared again before the next scene.
    GameConstants::TutorialOnHai = c.tutorial;
    host::GameObject* who[] = {&own(4).gameObject(), game->goalKeeperOwn.get(), &opp(4).gameObject(),
                               game->goalKeeperOpponent.get()};
    host::GameObject* ownKeeper = game->goalKeeperOwn.get();
    host::GameObject* otherKeeper = game->goalKeeperOpponent.get();
    const bool endLine = c.restart != ThrowIn;
    const bool farEnd = std::string(c.line) == "EndLine_Opponent";
    const bool leftLine = std::string(c.line) == "SideLine_Left";
    // Keeper of the other end, as a goal kick there leaves it.
    game->goalKeeper = farEnd ? ownKeeper : otherKeeper;
    // The ball starts 1 unit inside the line at 6 units a second, so it crosses after about a
    // sixth of a second, well within the 1 s allowed below.
    if (endLine)
      rollOut({c.x, 0.11f, farEnd ? -l + 1 : l - 1}, {0, 0, farEnd ? -6.f : 6.f}, who[c.last]);
    else
      rollOut({leftLine ? -w + 1 : w - 1, 0.11f, c.x}, {leftLine ? -6.f : 6.f, 0, 0}, who[c.last]);
    ASSERT_TRUE(until(endLine ? CoreGame::CORNER : CoreGame::THROW_IN, 1));
    if (endLine) {
      EXPECT_EQ(game->cornerTrigger.get(), &line(c.line));
    }
    // The taker is the nearest of his side to the ball as it stops.
    const Vector3 out = ball->transform().position();
    host::GameObject* nearest = nullptr;
    for (const auto& f : c.ownSide ? game->players : game->opponents)
      if (!nearest || Vector3::Distance(f->transform().position(), out) <
                          Vector3::Distance(nearest->transform().position(), out))
        nearest = &f->gameObject();
    // Skips the pause after the ball has gone out, which has a test of its own.
    game->timeToChangeState = 0;
    step();
    if (c.restart == GoalKick) {
      EXPECT_EQ(game->state, CoreGame::GOAL_KICK);
      // The first step chose the goal kick; this one hands the ball to the keeper and starts it.
      step();
      EXPECT_EQ(game->state, CoreGame::GOAL_KICK_RUNNING);
      host::GameObject* keeper = c.ownSide ? ownKeeper : otherKeeper;
      // The field was preset to the keeper of the other end, so this holds only if the restart
      // replaced him.
      EXPECT_EQ(game->goalKeeper.get(), keeper) << "the keeper of the end the ball left";
      EXPECT_EQ(keeper->GetComponent<GoalKeeper>()->state, GoalKeeper::GOAL_KICK);
      EXPECT_EQ(ball->owner.get(), keeper);
      host::Transform* spot = c.ownSide ? game->goal_kick_own.get() : game->goal_kick_opponent.get();
      EXPECT_TRUE(near(ball->transform().position(), spot->position()));
      // The opponents' end line is at negative z, so a goal kick there has its spot below 0.
      EXPECT_EQ(spot->position().z > 0, !farEnd) << "the goal kick is taken at the end the ball left";
    } else {
      EXPECT_EQ(game->state, c.restart == Corner ? CoreGame::CORNER_CHASING : CoreGame::THROW_IN_CHASING);
      Player* t = taker();
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->isOwn(), c.ownSide);
      EXPECT_EQ(&t->gameObject(), nearest);
      EXPECT_EQ(t->state, c.restart == Corner ? Player::CORNER_KICK : Player::THROW_IN);
      const Vector3 at = t->transform().position();
      if (c.restart == Corner) {
        EXPECT_EQ(game->cornerSource->name(), c.spot) << "the flag on the side the ball went out";
        const Vector3 flag = game->cornerSource->position();
        EXPECT_NEAR(at.x, flag.x, 1e-3f);
        EXPECT_NEAR(at.z, flag.z, 1e-3f);
        const Vector3 b = ball->transform().position();
        // Half a unit from the flag could lie on either side of it. The check against the half
        // width below settles that it is on the pitch.
        EXPECT_NEAR(std::abs(b.x - flag.x), 0.5f, 1e-3f);
        EXPECT_LT(std::abs(b.x), w) << "the corner ball lies inside the touch line";
      } else {
        // The spot is just outside the touch line, and its sign names the line.
        EXPECT_GT(std::abs(game->positionSide.x), w);
        EXPECT_EQ(game->positionSide.x < 0, leftLine);
        EXPECT_NEAR(game->positionSide.z, c.x, 1.5f) << "thrown in where the ball went out";
        EXPECT_NEAR(at.x, game->positionSide.x, 1e-3f);
        EXPECT_NEAR(at.z, game->positionSide.z, 1e-3f);
      }
    }
    GameConstants::TutorialOnHai = false;
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(SetPieces, ABallOverEachLineStopsPlayForTwoSeconds) {
  struct Case {
    const char* line;
    Vector3 from, velocity;
    int state;
  };
  const float w = content::pitch::kHalfWidth, l = content::pitch::kHalfLength;
  const Case cases[] = {
      {"EndLine_Own", {-15, 0.11f, l - 1}, {0, 0, 6}, CoreGame::CORNER},
      {"EndLine_Opponent", {15, 0.11f, -l + 1}, {0, 0, -6}, CoreGame::CORNER},
      {"SideLine_Left", {-w + 1, 0.11f, 10}, {-6, 0, 0}, CoreGame::THROW_IN},
      {"SideLine_Right", {w - 1, 0.11f, -10}, {6, 0, 0}, CoreGame::THROW_IN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    still();
    // Last touched by an opponent in all four rows; only the line and the state it brings differ.
    rollOut(c.from, c.velocity, &opp(2).gameObject());
    ASSERT_TRUE(until(c.state, 1));
    // Read within a frame or so of the crossing, hence the small tolerance below the full 2 s.
    EXPECT_NEAR(game->timeToChangeState, 2, 0.05f);
    if (c.state == CoreGame::THROW_IN) {
      EXPECT_TRUE(game->sideTrigger);
      EXPECT_GT(std::abs(game->positionSide.x), w);
    }
    // 1.8 s and then 0.4 s more place the end of the pause between 1.8 and 2.2 s after the
    // crossing.
    seconds(1.8);
    EXPECT_EQ(game->state, c.state) << "nothing runs while the gate is closed";
    seconds(0.4);
    EXPECT_NE(game->state, c.state);
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(SetPieces, AnOwnCornerWaitsForThePressThenFliesFromTheTakersFoot) {
  struct Case {
    const char* what;
    bool clipEventReached, keeperWalksHome;
  };
  // Three ways in which the ball can leave the taker. Only the watchdog row expects its message in
  // the log.
  for (const Case& c : {Case{"the kick's clip event releases the ball", true, false},
                        Case{"a keeper walking home frees the ball before the kick", true, true},
                        Case{"the watchdog releases it", false, false}}) {
    SCOPED_TRACE(c.what);
    const bool clipEventReached = c.clipEventReached;
    still();
    // An opponent sends the ball over his own end line at -z, which gives the player's side the
    // corner.
    rollOut({15, 0.11f, -49}, {0, 0, -6}, &opp(3).gameObject());
    ASSERT_TRUE(until(CoreGame::CORNER_CHASING, 3));
    Player* t = taker();
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(t->isOwn());
    // Longer than the 2 s after which the computer takes a throw-in, so a taker acting by himself
    // would show here.
    seconds(3);
    EXPECT_EQ(game->state, CoreGame::CORNER_CHASING) << "an own corner waits for the player";
    EXPECT_TRUE(ball->BallRigidbody->isKinematic());
    host::Input::pressKey(host::KeyCode::Z);
    frames(2);
    host::Input::releaseKey(host::KeyCode::Z);
    ASSERT_TRUE(until(CoreGame::CORNER_DOING_2, 1));
    // With the animator stopped the clip's event never comes, and the watchdog is the one thing
    // left to release the ball.
    if (!clipEventReached) t->animator->setSpeed(0);  // the kick's clip never gets to its event
    if (c.keeperWalksHome) {
      // His walk home makes the ball dynamic at every step.
      GoalKeeper* k = game->goalKeeperOpponent->GetComponent<GoalKeeper>();
      // Four units from home, so that he really has a way to walk while the kick is being taken.
      k->transform().setPosition(k->initial_Position + Vector3{4, 0, 0});
      k->state = GoalKeeper::GO_ORIGIN_GOALKEEPER;
    }
    // Cleared after the kick has begun, so the message looked for below belongs to this kick.
    host::Log::clear();
    ASSERT_TRUE(until(CoreGame::PLAYING, 4));
    EXPECT_TRUE(GameConstants::headerPlayerCheck) << "the cross looks for its header";
    EXPECT_EQ(host::Log::contains("released without it"), !clipEventReached);
    EXPECT_EQ(ball->owner.get(), nullptr);
    t->animator->setSpeed(1);
    seconds(1);
    EXPECT_GT(ball->transform().position().y, 5) << "the cross is in the air";
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(SetPieces, OwnThrowInAimsWithinTwoAndOnlyPassThrows) {
  still();
  const float w = content::pitch::kHalfWidth;
  rollOut({w - 1, 0.11f, -10}, {6, 0, 0}, &opp(2).gameObject());
  ASSERT_TRUE(until(CoreGame::THROW_IN_CHASING, 3));
  Player* t = taker();
  ASSERT_NE(t, nullptr);
  EXPECT_TRUE(t->isOwn());
  EXPECT_EQ(t->state, Player::THROW_IN);
  // The aim's starting z, which the limit of 2 is measured from.
  const float centreZ = game->target_throw_in_z_value;
  // The stick is held fully over for 2 s and the aim must end at the limit, not merely within it.
  host::Input::setAxis("Horizontal", 1);
  seconds(2);
  EXPECT_NEAR(std::abs(game->target_throw_in.z - centreZ), 2, 1e-3f) << "the aim stops 2 from where it began";
  host::Input::setAxis("Horizontal", 0);
  // Shoot is held for a whole second, far longer than the two frames of the pass key that do
  // throw.
  host::Input::pressKey(host::KeyCode::X);
  seconds(1);
  host::Input::releaseKey(host::KeyCode::X);
  EXPECT_EQ(game->state, CoreGame::THROW_IN_CHASING) << "shoot does not throw";
  host::Input::pressKey(host::KeyCode::Z);
  frames(2);
  host::Input::releaseKey(host::KeyCode::Z);
  ASSERT_TRUE(until(CoreGame::THROW_IN_DOING, 1));
  EXPECT_TRUE(t->animator->GetBool("action"));
  // The throw ends with its action and play goes on.
  bool ended = false;
  // Allows 5 s. endActions() has to run before each frame, because the throw is over only when
  // "action" has been cleared and this is what clears it here.
  for (int i = 0; i < 5 * 60 && !ended; ++i) {
    endActions();
    frames(1);
    ended = game->state == CoreGame::PLAYING;
  }
  EXPECT_TRUE(ended);
  EXPECT_NE(t->state, Player::THROW_IN) << "the thrower plays on";
}

TEST_F(SetPieces, ComputerThrowInWaitsTwoSeconds) {
  still();
  rollOut({-content::pitch::kHalfWidth + 1, 0.11f, 10}, {-6, 0, 0}, &own(2).gameObject());
  ASSERT_TRUE(until(CoreGame::THROW_IN_CHASING, 3));
  EXPECT_FALSE(taker()->isOwn());
  // 1.9 s and then 0.2 s more bracket the computer's wait of 2 s, counted from the moment its
  // taker stands ready.
  seconds(1.9);
  EXPECT_EQ(game->state, CoreGame::THROW_IN_CHASING);
  seconds(0.2);
  EXPECT_EQ(game->state, CoreGame::THROW_IN_DOING);
}

TEST_F(SetPieces, LaunchFlightsAndTheArcsThatCannotBeFlown) {
  struct Case {
    float dy, h, g;
    bool flies;
  };
  // An arc rises h above its start and then falls to the target, so it needs gravity pointing
  // down, a positive height and a target no higher than the top. The rows that fail break one of
  // these: a target at 25.5 above a top of 25, no gravity, gravity pointing up, and a negative
  // height.
  const Case cases[] = {{0, 25, -9.8f, true},   {5, 25, -9.8f, true},   {-3, 25, -9.8f, true},
                        {25.5f, 25, -9.8f, false}, {0, 25, 0, false},   {0, 25, 9.8f, false},
                        {0, -1, -9.8f, false}};
  // The rise to 25 takes the root of 50 / 9.8, about 2.26 s, and the fall to the same level as
  // much again, so about 4.52 s in all.
  EXPECT_NEAR(BallLauncher::arc({0, 0, 0}, {10, 0, 0}, 25, -9.8f).timeToTarget, 2 * std::sqrt(50 / 9.8f), 1e-4f);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "dy " << c.dy << " h " << c.h << " g " << c.g);
    still();
    // No footballer is left to touch the ball in its flight.
    for (size_t i = 0; i < 10; ++i) {
      own(i).gameObject().SetActive(false);
      opp(i).gameObject().SetActive(false);
    }
    auto* launcher = ball->GetComponent<BallLauncher>();
    ASSERT_NE(launcher, nullptr);
    launcher->height = c.h;
    launcher->gravity = c.g;
    Vector3 from{-10, 5, 5};
    host::Transform* target = game->myTarget.get();
    target->setPosition(from + Vector3{14, c.dy, -9});
    launcher->setTarget(target);
    ball->BallRigidbody->setIsKinematic(false);
    // A drag that would bend the arc. It is given here so that the last check can tell whether the
    // launcher put it back.
    ball->BallRigidbody->setDrag(0.5f);
    ball->BallRigidbody->setVelocity({});
    ball->transform().setPosition(from);
    host::Log::clear();
    EXPECT_EQ(launcher->Launch(), c.flies);
    if (!c.flies) {
      // The velocity was zeroed before the launch, so a refused launch must leave it at zero.
      EXPECT_EQ(ball->BallRigidbody->velocity(), Vector3{});
      EXPECT_TRUE(host::Log::contains("No arc reaches the launch target"));
    } else {
      float T = launcher->CalculateLaunchData().timeToTarget;
      EXPECT_TRUE(std::isfinite(T));
      Vector3 to = target->position(), prev = ball->transform().position();
      float closest = 1000;
      // The flight time in steps of 0.02 s, with 5 to spare for rounding. For 4.52 s that is about
      // 231 steps.
      for (int i = 0; i < T / 0.02f + 5; ++i) {
        step();
        Vector3 p = ball->transform().position();
        // The nearest point of this step's chord.
        Vector3 d = p - prev;
        // The target is projected onto the way covered in this step, and u is held between the
        // chord's two ends. A step without movement would divide by zero and uses 0. Comparing end
        // points alone would be too coarse: falling at about 22 units a second, the ball covers
        // some 0.44 in a step, more than the 0.1 allowed.
        float u = d.sqrMagnitude() > 0 ? std::clamp(Vector3::Dot(to - prev, d) / d.sqrMagnitude(), 0.f, 1.f) : 0;
        closest = std::min(closest, Vector3::Distance(prev + d * u, to));
        prev = p;
      }
      EXPECT_LT(closest, 0.1f);
      // The launcher's gravity has become that of the whole physics world, not just of the ball.
      EXPECT_NEAR(host::Physics::gravity().y, c.g, 1e-6f);
      // The drag returns after the arc, so a little more time passes before it is checked.
      seconds(0.5);
      EXPECT_FLOAT_EQ(ball->BallRigidbody->drag(), 0.5f) << "its drag back once the arc is flown";
    }
    // The gravity and the inactive footballers belong to this row, so the next one starts from a
    // new match.
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}
