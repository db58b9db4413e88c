/*
 * Plays penalty shoot-outs in the simulated scene: drags set the aim and the keeper's dive, a
 * button press starts the player's kick, and the tests wait on counters, panels and end screens.
 * playerKick() and opponentKick() must alternate when both sides kick, since each waits for its
 * own side's panel; levels for the player alone use playerKick() only. The tallies are static and
 * the referee zeroes them when it wakes. Tests of exact velocities script the random draws shortly
 * before the kick that uses them.
 */
#include <cmath>
#include <string>

#include "practice_fixture.h"

#include "host/ui/ui.h"
#include "modes/BallInPaneltyScene.h"
#include "modes/GoalKeeperJumperPanelty.h"
#include "host/physics/rigidbody.h"
#include "host/animation/animator.h"
#include "modes/PaneltyPlayerScript.h"
#include "modes/paneltyShootListener.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameStatsScript.h"
#include "host/input.h"

using Mode = GameModeManager::GameMode;
using Winner = GameConstants::Winner;
using P = PaneltyPlayerScript;

namespace {

struct ShootOut : PracticeFixture {
  paneltyShootListener* ref = nullptr;

  // Sets the mode before the boot. A test of a challenge level must also have stored its level
  // number by then, so that both are in place when the referee wakes.
  void start(Mode mode) {
    GameModeManager::mode = mode;
    ASSERT_TRUE(boot("PenaltyScene", "ShotPanel"));
    ref = paneltyShootListener::share.get();
    ASSERT_NE(ref, nullptr);
  }
  bool active(const char* name) {
    host::GameObject* g = host::Find(name);
    return g && g->activeInHierarchy();
  }
  // Runs until the condition holds; false after the limit.
  template <class F>
  bool until(F&& f, double limit = 30) {
    // The limit is turned into a number of simulated steps. The condition is tested before each
    // step, so one that already holds costs no time, and once more after the last step.
    for (int n = static_cast<int>(limit / kDt); n > 0; --n) {
      if (f()) return true;
      step();
    }
    return f();
  }
  void drag(const char* panel, float dx) {
    // With no sideways distance the pointer moves up by 1 instead, so there is still a movement
    // for the panel to handle and the aim goes back to the middle.
    ASSERT_TRUE(host::UiPointer::drag(*host::Find(panel), {dx, dx == 0 ? 1.f : 0.f}, 0.1f));
    // The drag is spread over several steps; waiting for its end lets callers rely on the finished
    // aim or swipe.
    ASSERT_TRUE(until([] { return !host::UiPointer::dragging(); }, 1));
  }
  // The player's turn: aim ('G' at the middle, 'M' wide of the post) and kick; then the aim is
  // put back to the middle before the opponent's kick takes it.
  void playerKick(char aim) {
    ASSERT_TRUE(until([&] { return active("KickButton"); })) << "the shot panel comes back";
    drag("ShotPanel", aim == 'G' ? 0 : 1500);
    // Taken before the press, so the wait below ends on this kick's booking and not on an earlier
    // one.
    int booked = P::Count;
    ASSERT_TRUE(host::Find("KickButton")->GetComponent<host::Button>()->Press());
    ASSERT_TRUE(until([&] { return P::Count > booked; }));
    drag("ShotPanel", 0);
  }
  // The opponent's turn: 'G' the keeper dives (swiped), 'S' it stays in the middle.
  void opponentKick(char keeper) {
    ASSERT_TRUE(until([&] { return active("KeeperPanel"); }));
    if (keeper == 'G') drag("KeeperPanel", 300);
    int booked = P::CountOponent;
    ASSERT_TRUE(until([&] { return P::CountOponent > booked; }));
  }
  // Counts root canvases by exact name, so an end screen opened twice shows as 2, where active()
  // would still only say true.
  int screensNamed(const char* root) {
    int n = 0;
    for (host::Canvas* c : host::rootCanvases()) n += c->gameObject().name() == root;
    return n;
  }
};

}  // namespace

// One shoot-out of five kicks a side with its expected result. A diving keeper leaves the middle
// open and the opponent scores, so each G in the opponent string is also an opponent's goal: GGSSS
// gives opp 2.
struct OutcomeCase {
  Mode mode;
  const char *player, *opponent;  // per kick: G goal / M miss; G keeper dives / S keeper stays
  int own, opp;
  Winner winner;
  const char* screen;
};

// GoogleTest finds this function by its argument type and uses it to describe a failing case in
// place of the raw bytes.
void PrintTo(const OutcomeCase& c, std::ostream* os) {
  *os << "kicks " << c.player << ", keeper " << c.opponent << ", " << c.own << "-" << c.opp << ", ends on " << c.screen;
}
struct ShootOutOutcome : ShootOut, ::testing::WithParamInterface<OutcomeCase> {};

TEST_P(ShootOutOutcome, DecidedByTheTalliesWithOneEndScreenTwoSecondsAfterTheLastBooking) {
  const OutcomeCase& c = GetParam();
  start(c.mode);
  int wonBefore = ControllerScript::totalNumberOfMatchesWon();
  for (int k = 0; k < 5; ++k) {
    playerKick(c.player[k]);
    EXPECT_EQ(P::Count, k + 1);
    opponentKick(c.opponent[k]);
  }
  // Read right after the fifth opponent booking, because the two seconds to the end screen are
  // counted from there.
  double booked = now();
  EXPECT_EQ(P::ownGoal, c.own);
  EXPECT_EQ(P::OpponentGoal, c.opp);
  EXPECT_EQ(GameConstants::winner, c.winner);
  // The comparison adds 1 for a win by the player and 0 for a draw or a loss.
  EXPECT_EQ(ControllerScript::totalNumberOfMatchesWon(), wonBefore + (c.winner == Winner::PLAYER));
  for (int k = 0; k < 5; ++k) {
    EXPECT_EQ(ref->Score[k]->sprite(), c.player[k] == 'G' ? ref->success : ref->fail) << k;
    EXPECT_EQ(ref->ScoreOponent[k]->sprite(), c.opponent[k] == 'G' ? ref->success : ref->fail) << k;
  }
  ASSERT_TRUE(until([&] { return screensNamed(c.screen) > 0; }, 3));
  EXPECT_NEAR(now() - booked, 2.0, 0.03);
  EXPECT_TRUE(ref->isend);
  EXPECT_FALSE(active("PenaltyCanvas")) << "the in-game canvas is hidden";
  // Leaves time for a second screen to open, which must not happen even after the 2-2 draw.
  run(10);
  EXPECT_EQ(screensNamed(c.screen), 1) << "no second screen";
  EXPECT_EQ(P::CountOponent, 5) << "no sudden death";
}

// The screen depends on the result and the mode: a win opens a coin screen and the other results a
// plain end screen, and WORLDCUP has its own pair.
INSTANTIATE_TEST_SUITE_P(ByModeAndScore, ShootOutOutcome,
                         ::testing::Values(OutcomeCase{Mode::PENALTY, "GGGMM", "GGSSS", 3, 2, Winner::PLAYER, "CollectCoins"},
                                           OutcomeCase{Mode::PENALTY, "GGMMM", "GGSSS", 2, 2, Winner::DRAW, "MatchEndQuick"},
                                           OutcomeCase{Mode::WORLDCUP, "GMMMM", "GGGSS", 1, 3, Winner::AI, "WCMatchEndMenu"},
                                           OutcomeCase{Mode::WORLDCUP, "GGGGM", "SSSSG", 4, 1, Winner::PLAYER,
                                                       "WCMatchCollectCoins"}),
                         [](const auto& info) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores, so the screen and score are joined without a dash, as in
                           // CollectCoinsAfter3To2.
                           return std::string(info.param.screen) + "After" + std::to_string(info.param.own) + "To" +
                                  std::to_string(info.param.opp);
                         });

TEST_F(ShootOut, TurnTimelineFromTheKickEventAndAPauseShiftsIt) {
  for (double pause : {0.0, 3.0}) {
    SCOPED_TRACE(pause);
    fresh();
    start(Mode::PENALTY);
    ASSERT_TRUE(until([&] { return active("KickButton"); }));
    drag("ShotPanel", 0);
    host::Find("KickButton")->GetComponent<host::Button>()->Press();
    BallInPaneltyScene* ball = BallInPaneltyScene::share.get();
    // The first owner marks the kick event, which comes some time after the press. The times below
    // are measured from it, so the length of the run-up does not matter.
    ASSERT_TRUE(until([&] { return ball->lastBallOwner.get() != nullptr; }, 2));
    double kick = now();
    if (pause > 0) {
      run(1);
      // now() keeps counting while the scale is 0, but the game's timers stand still. Each later
      // mark therefore moves by the full pause: with 3 s the booking comes at 5 instead of 2 and
      // the turn change at 10 instead of 7.
      host::Time::setTimeScale(0);
      run(pause);
      host::Time::setTimeScale(1);
    }
    ASSERT_TRUE(until([] { return P::Count == 1; }));
    EXPECT_NEAR(now() - kick, 2 + pause, 0.05) << "booking";
    ASSERT_TRUE(until([&] { return active("AiTurn"); }));
    EXPECT_NEAR(now() - kick, 7 + pause, 0.05) << "turn change";
    EXPECT_TRUE(active("KeeperPanel"));
    EXPECT_FALSE(active("InputPanel"));
    // No keeper swipe: the opponent still kicks 7 s into its turn, and the keeper does not dive.
    host::GameObject* opponent = host::FindWithTag("OponentTeam");
    ASSERT_TRUE(until([&] { return ball->lastBallOwner.get() == opponent; }));
    // The sum is 7 s to the turn change, 7 s of waiting in the opponent's turn and 0.5 s of its
    // kick clip.
    EXPECT_NEAR(now() - kick, 14.5 + pause, 0.05) << "opponent's kick event, half way into its clip";
    ASSERT_TRUE(until([] { return P::CountOponent == 1; }));
    EXPECT_EQ(P::OpponentGoal, 0) << "saved by the keeper standing in the middle";
    ASSERT_TRUE(until([&] { return active("MyTurn"); }));
    double turn = now();
    EXPECT_FALSE(active("KickButton"));
    ASSERT_TRUE(until([&] { return active("KickButton"); }));
    EXPECT_NEAR(now() - turn, 5, 0.05) << "the shot panel returns 5 s into the player's turn";
  }
}

TEST_F(ShootOut, TalliesLeftFromAnEarlierShootOutAreZeroedWhenTheRefereeWakes) {
  // The counters are static and outlive a scene, so leftovers are planted before start() and must
  // be gone once it returns.
  P::ownGoal = 3;
  P::OpponentGoal = 2;
  P::Count = P::CountOponent = 4;
  start(Mode::QUICK_MATCH);
  EXPECT_EQ(P::ownGoal, 0);
  EXPECT_EQ(P::OpponentGoal, 0);
  EXPECT_EQ(P::Count + P::CountOponent, 0);
  EXPECT_EQ(GameStatsScript::ownTeamGoals, 0);
  EXPECT_EQ(GameStatsScript::otherTeamGoals, 0);
}

TEST_F(ShootOut, ControlsHintsOfTheFirstShootOuts) {
  struct Case {
    int played, after;
    bool tutorialShown, keeperHint;
  };
  // The stored count goes up when the shoot-out starts, but no further than 3. The tutorial shows
  // while the count was below 3, the keeper hint only when it was 0.
  for (Case c : {Case{0, 1, true, true}, Case{1, 2, true, false}, Case{2, 3, true, false}, Case{3, 3, false, false}}) {
    SCOPED_TRACE(c.played);
    fresh();
    host::Prefs::SetInt("PaneltyPlayed", c.played);
    start(Mode::PENALTY);
    EXPECT_EQ(GameConstants::GettotalNumberOfPaneltyPlayed(), c.after);
    EXPECT_EQ(active("Tutorial"), c.tutorialShown);
    playerKick('G');
    ASSERT_TRUE(until([&] { return active("AiTurn"); }));
    EXPECT_EQ(active("GoalkeeperTutorial"), c.keeperHint);
    run(2.1);
    EXPECT_FALSE(active("GoalkeeperTutorial")) << "gone 2 s later";
  }
}

TEST_F(ShootOut, PenaltyOnlyLevelEndsAtItsTargetOrAfterFiveKicks) {
  struct Case {
    const char* kicks;
    int bookings;
    bool won;
    const char* screen;
  };
  // GGG reaches the target of 3 at the third booking and ends early. GMGMM has only two goals when
  // the fifth kick is booked, so the level is lost and the winner is the AI.
  for (Case c : {Case{"GGG", 3, true, "CollectCoins"}, Case{"GMGMM", 5, false, "MatchEndQuick"}}) {
    SCOPED_TRACE(c.kicks);
    fresh();
    GameConstants::SetCurrentChallengeToPlay(2);  // "Spot Kick": 3 goals, the player alone
    start(Mode::WORLDMAP);
    ASSERT_NE(ref->penaltyLevel(), nullptr);
    ASSERT_TRUE(ref->isPenaltyOnlyChallenge());
    EXPECT_TRUE(active("ChallengeInstructionDialog"));
    int wonBefore = ControllerScript::totalNumberOfMatchesWon();
    for (int k = 0; c.kicks[k]; ++k) {
      playerKick(c.kicks[k]);
      EXPECT_EQ(P::CountOponent, 0) << "only the player kicks";
      // A further letter means that another kick is due, so the level may not have ended yet.
      // After the last letter the checks below the loop take over.
      if (c.kicks[k + 1]) {
        EXPECT_FALSE(ref->isend);
        ASSERT_TRUE(until([&] { return active("MyTurn") && active("KickButton"); })) << "the player again";
      }
    }
    EXPECT_EQ(P::Count, c.bookings);
    EXPECT_TRUE(ref->isend);
    EXPECT_EQ(GameConstants::matchWin, c.won);
    EXPECT_EQ(GameConstants::winner, c.won ? Winner::PLAYER : Winner::AI);
    EXPECT_EQ(ControllerScript::totalNumberOfMatchesWon(), wonBefore + c.won);
    ASSERT_TRUE(until([&] { return screensNamed(c.screen) == 1; }, 2.1));
    run(8);
    EXPECT_EQ(screensNamed(c.screen), 1);
  }
}

TEST_F(ShootOut, MidChallengeHintOneGoalAway) {
  GameConstants::SetCurrentChallengeToPlay(2);
  start(Mode::WORLDMAP);
  playerKick('G');
  playerKick('G');
  // The level asks for 3 goals, so two of them leave one to go, which is when the hint appears.
  ASSERT_TRUE(until([&] { return active("MidChallengeInstructions"); }));
  EXPECT_EQ(host::Find("Hint")->GetComponent<host::Text>()->text(),
            "YOU ARE ONLY 1  GOALS AWAY TO WIN THIS TRAINING LEVEL");
  run(5.05);
  EXPECT_FALSE(active("MidChallengeInstructions"));
}

TEST_F(ShootOut, AChallengeWonByItsTargetStaysWonAndOpensOneScreen) {
  GameConstants::SetCurrentChallengeToPlay(5);  // "Shoot-Out": 3 goals, both sides kick
  start(Mode::WORLDMAP);
  ASSERT_FALSE(ref->isPenaltyOnlyChallenge());
  // The player trails 2-4 and scores the third goal with the last kick.
  const char* player = "GMGMG";
  const char* keeper = "GGGGS";
  // The player's fifth kick is left out of this loop because the level ends on it and the opponent
  // gets no fifth kick.
  for (int k = 0; k < 4; ++k) {
    playerKick(player[k]);
    opponentKick(keeper[k]);
  }
  playerKick(player[4]);
  ASSERT_EQ(P::ownGoal, 3);
  ASSERT_EQ(P::OpponentGoal, 4);
  // The level's check saw the third goal at its booking and ended the level.
  EXPECT_TRUE(ref->isend);
  EXPECT_TRUE(GameConstants::matchWin);
  // Going by the tallies, 3-4 would have made the AI the winner.
  EXPECT_EQ(GameConstants::winner, Winner::PLAYER) << "not decided by the count";
  run(12);
  EXPECT_EQ(P::CountOponent, 4) << "no further kick";
  EXPECT_EQ(screensNamed("CollectCoins"), 1);
  EXPECT_EQ(screensNamed("MatchEndQuick"), 0);
}

TEST_F(ShootOut, JKeyEndsTheShootOutWithoutAResult) {
  start(Mode::PENALTY);
  playerKick('G');
  host::Input::pressKey(host::KeyCode::J);
  step();
  host::Input::releaseKey(host::KeyCode::J);
  EXPECT_TRUE(ref->isend);
  // Long enough to pass both the turn change, 7 s after a kick, and the opponent's kick at 14.5 s,
  // so neither is merely still to come.
  run(30);
  EXPECT_FALSE(active("AiTurn")) << "no turn change";
  EXPECT_EQ(P::CountOponent, 0) << "no further kick";
  for (const char* s : {"CollectCoins", "MatchEndQuick"}) EXPECT_EQ(screensNamed(s), 0);
}

TEST_F(ShootOut, PlayersKickVelocityFromTheAimDrag) {
  struct Case {
    float drag;
    int lift;  // the drawn upward speed
  };
  for (Case c : {Case{0, 5}, Case{300, 6}, Case{-300, 5}}) {
    SCOPED_TRACE(c.drag);
    fresh();
    start(Mode::PENALTY);
    ASSERT_TRUE(until([&] { return active("KickButton"); }));
    if (c.drag != 0) drag("ShotPanel", c.drag);
    // Scripted values are handed out in order, so they are set once the panel is ready and right
    // before the press; an earlier draw would use up the first ones.
    host::Random::scriptFloats({0.3f, 10, 20, 30});  // the opponent keeper's side, then the ball's spin
    host::Random::scriptInts({c.lift});
    host::Find("KickButton")->GetComponent<host::Button>()->Press();
    BallInPaneltyScene* ball = BallInPaneltyScene::share.get();
    ASSERT_TRUE(until([&] { return ball->lastBallOwner.get() != nullptr; }, 2));
    host::Vector3 v = ball->BallRigidbody->velocity();
    // The kick goes the way the player faces, so the expected speed along z takes its sign and
    // size from the forward vector.
    float f = host::FindWithTag("PlayerTeam1")->transform().forward().z;
    // For 300 pixels: 300 / 3 is 100, divided by 15 is 6.67, divided by 3 is 2.22.
    EXPECT_NEAR(v.x, -c.drag / 3 / 15 / 3, 1e-3) << "right on the screen is -x; 300 pixels give about 2.2";
    EXPECT_NEAR(v.y, c.lift, 1e-3);
    EXPECT_NEAR(v.z, 15 * f, 1e-3) << "no power bar: the least power";
    EXPECT_NEAR(ref->randomGoalkeeperJump, 0.3f, 1e-6);
  }
}

TEST_F(ShootOut, OpponentsKickFromItsDrawsAndThePlayersLastAim) {
  struct Case {
    int r1, r2, r3, r4;
    float turn;
  };
  for (Case c : {Case{65, 25, 5, 3, 2.f}, Case{60, 29, 4, 8, 0}}) {
    SCOPED_TRACE(c.r4);
    fresh();
    start(Mode::PENALTY);
    playerKick('G');
    ASSERT_TRUE(until([&] { return active("KeeperPanel"); }));
    drag("ShotPanel", 300);  // the player's aim still counts for the opponent
    host::GameObject* opponent = host::FindWithTag("OponentTeam");
    auto* a = opponent->GetComponent<host::Animator>();
    // Waiting for the clip keeps draws made earlier in the turn from using up the script; the kick
    // event inside the clip then takes the values.
    ASSERT_TRUE(until([&] { return a->currentStateName() == "kick"; }));
    float yaw = opponent->transform().eulerAngles().y;
    host::Random::scriptInts({c.r1, c.r2, c.r3, c.r4});
    // An odd r4 makes the kick draw one more float, the turn, ahead of the three others. So r4 = 3
    // gets four floats and r4 = 8 gets three.
    host::Random::scriptFloats(c.r4 % 2 ? std::vector<float>{c.turn, 0, 0, 0} : std::vector<float>{0, 0, 0});
    BallInPaneltyScene* ball = BallInPaneltyScene::share.get();
    ASSERT_TRUE(until([&] { return ball->lastBallOwner.get() == opponent; }, 2));
    // With 65 and 25 this is about 22.29. The aim of 300 pixels counts as 100, so x becomes 100 /
    // 22.29 * -0.5, about -2.24. With 60 and 29 the speed is 17.73 and x about -2.82: the slower
    // kick goes further to the side.
    float v = 60.f / 7 * c.r1 / c.r2;
    host::Vector3 toGoal = host::Vector3{0, 0, 20} - opponent->transform().position();
    // An odd draw turns the kicker a little; an even one faces it to the goal's centre.
    float expectYaw = c.r4 % 2 ? yaw + c.turn : std::atan2(toGoal.x, toGoal.z) * host::kRad2Deg;
    // Compared as an angle difference because yaw wraps round: 359.99 and 0.01 are 0.02 apart and
    // not almost 360.
    EXPECT_NEAR(host::mathf::DeltaAngle(opponent->transform().eulerAngles().y, expectYaw), 0, 0.05f);
    float f = opponent->transform().forward().z;
    host::Vector3 vel = ball->BallRigidbody->velocity();
    EXPECT_NEAR(vel.x, 100 / v * -0.5f, 1e-3);
    EXPECT_NEAR(vel.y, c.r3, 1e-3);
    EXPECT_NEAR(vel.z, v * f, 1e-3);
  }
}

TEST_F(ShootOut, KeeperDivesOnlyForAFastBallInItsWindow) {
  start(Mode::PENALTY);
  host::GameObject* keeper = host::Find("OpponentKeeper");
  auto* a = keeper->GetComponent<host::Animator>();
  BallInPaneltyScene* ball = BallInPaneltyScene::share.get();
  struct Case {
    float d, s;
    bool dives;
  };
  // The speed needed for a dive grows with the distance: it lies between 9.4 and 10.6 at 1.6, and
  // between 11.4 and 12.6 at 6. At 11 the ball is outside the window and even 30 brings no dive.
  for (Case c : {Case{1.6f, 10.6f, true}, Case{1.6f, 9.4f, false}, Case{6, 12.6f, true}, Case{6, 11.4f, false},
                 Case{11, 30, false}}) {
    SCOPED_TRACE(testing::Message() << c.d << " " << c.s);
    // The triggers, the clip and the keeper's check flag are all put back for each case, so a dive
    // in one case cannot count in the next.
    a->ResetTrigger("LeftTrigger");
    a->ResetTrigger("RightTrigger");
    a->Play("idle", 0, 0);
    step();
    ball->lastBallOwner = host::FindWithTag("PlayerTeam1");
    ball->GetComponentInChildren<host::Rigidbody>()->setIsKinematic(false);
    ball->BallRigidbody->setUseGravity(false);
    keeper->GetComponentInChildren<GoalKeeperJumperPanelty>()->goalkeeperSaveAnimationCheck = false;
    ref->randomGoalkeeperJump = -0.2f;
    host::Vector3 k = keeper->transform().position() + host::Vector3{0, 1, 0};
    // Placed one step's travel too far out, so that the ball is at distance d when the step below
    // has moved it. Gravity is off to keep the flight straight.
    ball->transform().setPosition(k + host::Vector3{0.3f, 0, c.d + c.s * float(kDt)});
    ball->BallRigidbody->setVelocity({0, 0, -c.s});
    step();
    // The step may leave the trigger pending or have already used it to enter the dive, so either
    // one counts.
    EXPECT_EQ(a->GetTrigger("LeftTrigger") || a->currentStateName() == "dive_left", c.dives);
    ball->BallRigidbody->setVelocity({});
  }
}

TEST_F(ShootOut, KeeperSwipeIsMeasuredFromThePressOnTheKeeperPanel) {
  start(Mode::PENALTY);
  playerKick('G');
  ASSERT_TRUE(until([&] { return active("KeeperPanel"); }));
  // This press elsewhere is a decoy. Measured from it, the swipe would give (1260 - 100) / 3,
  // about 387, instead of 100.
  host::UiPointer::press(*host::Find("ShotPanel"), {100, 100});
  host::UiPointer::release();
  host::GameObject* panel = host::Find("KeeperPanel");
  ASSERT_TRUE(host::UiPointer::press(*panel, {960, 540}));
  host::UiPointer::moveTo({1260, 600});
  host::UiPointer::release();
  // A third of the way from the press on the panel: (1260 - 960) / 3 is 100 and (600 - 540) / 3 is
  // 20.
  EXPECT_NEAR(ref->GoalkeeperDive.x, 100, 1e-3);
  EXPECT_NEAR(ref->GoalkeeperDive.y, 20, 1e-3);
  // A swipe right sends the own keeper to its left, the player's right on this view.
  auto* a = host::Find("OwnKeeper")->GetComponent<host::Animator>();
  ASSERT_TRUE(until([&] { return a->currentStateName() == "dive_left"; }, 10));
  ASSERT_TRUE(until([] { return P::CountOponent == 1; }));
  EXPECT_EQ(P::OpponentGoal, 1);
}

// The own keeper against a kick about a metre to one side (the player's last aim, 300 pixels, sends
// it there): a dive that way keeps it out, at any of the kicker's speeds; a dive the other way, or
// none, lets it in.
TEST_F(ShootOut, TheOwnKeeperSavesOnlyByDivingTheWayTheKickGoes) {
  struct Case {
    const char* what;
    float aim, swipe;  // pixels; right positive
    int r1, r2;        // the kicker's speed draws: 60/7 x r1/r2
    bool saved;
  };
  // In the saved cases the aim and the swipe have opposite signs; equal signs send the keeper the
  // wrong way. The draws give speeds of about 20.6, 22.3 and 29.6.
  const Case cases[] = {
      {"to the player's right, a slow kick", 300, -300, 60, 25, true},
      {"to the player's right", 300, -300, 65, 25, true},
      {"to the player's right, the fastest kick", 300, -300, 69, 20, true},
      {"to the player's left", -300, 300, 65, 25, true},
      {"the wrong way", 300, 300, 65, 25, false},
      {"no dive", 300, 0, 65, 25, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fresh();
    start(Mode::PENALTY);
    playerKick('G');
    ASSERT_TRUE(until([&] { return active("KeeperPanel"); }));
    drag("ShotPanel", c.aim);
    if (c.swipe != 0) drag("KeeperPanel", c.swipe);
    auto* a = host::FindWithTag("OponentTeam")->GetComponent<host::Animator>();
    ASSERT_TRUE(until([&] { return a->currentStateName() == "kick"; }));
    host::Random::scriptInts({c.r1, c.r2, 4, 3});  // an odd last draw: the kicker turns by the float
    // The first float is the kicker's turn; at zero it leaves the side of the kick to the aim
    // alone.
    host::Random::scriptFloats({0, 0, 0, 0});
    // Cleared before the kick, so that a touch logged earlier cannot pass for a save here.
    host::Log::clear();
    ASSERT_TRUE(until([] { return P::CountOponent == 1; }));
    EXPECT_EQ(P::OpponentGoal, c.saved ? 0 : 1);
    // Ties the tally to the keeper's touch: a ball that stayed out by missing the goal would fail
    // here.
    EXPECT_EQ(host::Log::contains("Penalty ball touched by OwnKeeper"), c.saved);
  }
}
