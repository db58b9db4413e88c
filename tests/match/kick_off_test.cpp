// The match controller: the kick-off, the state gate, half time and the final minutes.
#include "match_fixture.h"

#include <algorithm>

#include "host/audio.h"
#include "host/ui/text.h"
#include "presentation/HudButtonListener.h"
#include "state/GameConstants.h"

using host::Vector3;

namespace {
// Counts the exact matches of the clip name in the audio service's list and gives 0 when there is
// none, so a test can tell "played once" from "played again".
int plays(host::Engine& e, const std::string& clip) {
  auto names = e.service<host::AudioService>().clipNames();
  return static_cast<int>(std::count(names.begin(), names.end(), clip));
}
}  // namespace

using MatchController = MatchFixture;

TEST_F(MatchController, FirstStepPlacesBothSidesAndGivesTheBallToTheKicker) {
  // Read before loadMatch because the load itself raises the counter by one. The check is
  // relative, since the counter may already hold matches from earlier tests.
  const int played = GameConstants::totalNumberOfMatchesPlayed();
  loadMatch();
  EXPECT_EQ(GameConstants::totalNumberOfMatchesPlayed(), played + 1);
  frames(2);
  // ADD_FAILURE does not stop the test, so every line above Debug level is listed in one run.
  for (auto& l : host::Log::lines())
    if (l.level != host::LogLevel::Debug) ADD_FAILURE() << "logged: " << l.text;
  ASSERT_EQ(game->state, CoreGame::PREPARE_TO_KICK_OFF);
  EXPECT_EQ(game->passer.get(), &own(1));
  EXPECT_EQ(game->passed.get(), &own(0));
  // The opponents' pair is mirrored: index 0 kicks and index 1 receives, while on the player's
  // side index 1 kicks to index 0.
  EXPECT_EQ(game->passer_opponent.get(), &opp(0));
  EXPECT_EQ(game->passed_opponent.get(), &opp(1));
  EXPECT_EQ(own(1).state, Player::KICK_OFFER);
  EXPECT_EQ(ball->owner.get(), &own(1).gameObject());
  // The ball is put at the centre + 1.5 every step; the kicker's dribble pulls it 0.1 to his feet.
  Vector3 b = ball->transform().position();
  // The tolerance covers the 0.1 pull: any offset from 1.39 to 1.61 passes.
  EXPECT_NEAR(b.x - centre().x, 1.5f, 0.11f);
  EXPECT_NEAR(b.z, centre().z, 0.01f);
  Vector3 k = own(1).transform().position();
  EXPECT_NEAR(k.x - centre().x, 2.f, 0.01f);
  EXPECT_NEAR(k.z, centre().z, 0.01f);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(opp(i).state, Player::RESTING) << i;
    EXPECT_LT(opp(i).transform().position().z, 0) << "opponents start in their half";
    // The kicker is in KICK_OFFER and stands on the halfway line, so neither check below fits him.
    // The opponents' checks come before this line, so opponent 1 is still covered.
    if (i == 1) continue;
    EXPECT_EQ(own(i).state, Player::RESTING) << i;
    EXPECT_GT(own(i).transform().position().z, 0) << "own footballers start in their half";
  }
}

TEST_F(MatchController, PassHeldTakesTheKickOffAndPlayStarts) {
  loadMatch();
  frames(3);
  ASSERT_EQ(game->state, CoreGame::PREPARE_TO_KICK_OFF);
  host::Input::pressKey(host::KeyCode::Z);
  int kickOffSteps = 0;
  // Steps one frame at a time, because a single frames(6) could run through KICK_OFF without the
  // test ever seeing it. The limit of six frames ends the loop if play never starts.
  for (int f = 0; f < 6 && game->state != CoreGame::PLAYING; ++f) {
    frames(1);
    if (game->state == CoreGame::KICK_OFF) ++kickOffSteps;
  }
  EXPECT_GE(kickOffSteps, 1) << "KICK_OFF comes between the preparation and play";
  ASSERT_EQ(game->state, CoreGame::PLAYING);
  EXPECT_FALSE(game->scoredbyvisiting);
  EXPECT_FALSE(game->scoredbylocal);
  EXPECT_FLOAT_EQ(ball->BallRigidbody->drag(), 0.5f);
  EXPECT_TRUE(own(1).animator->GetBool("action"));
  EXPECT_FLOAT_EQ(own(1).animator->GetFloat("BlendAction"), 0);
}

TEST_F(MatchController, OpponentKicksOffAfterAboutThreeSeconds) {
  loadMatch();
  frames(2);
  // The two flags decide who kicks off: with scoredbylocal set, the opponents take it. They are
  // written after the load, once the preparation is already running.
  game->scoredbyvisiting = false;
  game->scoredbylocal = true;
  double waited = 0;
  // Each pass adds 1/60 s, so a wait of 3.0 within 0.1 means about 174 to 186 frames. The 5 second
  // cap keeps a stuck state from hanging the test.
  while (game->state == CoreGame::PREPARE_TO_KICK_OFF && waited < 5) {
    frames(1);
    waited += 1.0 / 60;
  }
  EXPECT_EQ(ball->lastBallOwner.get(), &opp(0).gameObject());
  EXPECT_NEAR(waited, 3.0, 0.1);
  EXPECT_NE(game->state, CoreGame::PREPARE_TO_KICK_OFF);
}

// Play starts while the kicker's pass animation runs: the computer's kicker must not turn to the
// goal (and find nobody in front) before the ball leaves his foot. The halves exchange the sets.
class OpponentKickOff : public MatchFixture {
 protected:
  // Half is written to bFirstHalf as it stands: 0 for the first half, 2 for the second. The
  // placement calls are repeated after that write because loadMatch has already placed everyone
  // for its own half, and the kick-off spots are set after the home spots.
  void passGoesToThePartner(int half) {
    loadMatch();
    game->bFirstHalf = half;
    game->SetInitialPositions();
    game->SetKickOffPositions();
    frames(2);
    game->scoredbyvisiting = false;
    game->scoredbylocal = true;
    bool started = false;
    // Waits up to six seconds for two things in order: play has started, then the ball has no
    // owner. Since started latches, a ball without an owner before play does not end the loop, and
    // a later change of state does not undo it.
    for (int f = 0; f < 6 * 60 && !(started && !ball->owner); ++f) {
      frames(1);
      started = started || game->state == CoreGame::PLAYING;
    }
    ASSERT_TRUE(started);
    ASSERT_EQ(ball->owner.get(), nullptr) << "the kick-off pass has left";
    EXPECT_TRUE(ball->isPassing);
    // The destination is compared by address, so the pass must aim at the partner's own transform
    // and not merely at a point near him.
    EXPECT_EQ(ball->passingDest.get(), &game->passed_opponent->transform());
    EXPECT_EQ(game->passed_opponent->state, Player::WAITING_FOR_PASS);
  }
};

TEST_F(OpponentKickOff, ThePassGoesToThePartnerInTheFirstHalf) { passGoesToThePartner(0); }
TEST_F(OpponentKickOff, ThePassGoesToThePartnerInTheSecondHalf) { passGoesToThePartner(2); }

// Both sides line up for a kick-off in their own half, and everybody but the two strikers (who stand
// by the ball) on the wing of his home spot, so nobody crosses the pitch once play starts.
TEST_F(MatchController, KickOffSpotsAreOnEachFootballersOwnSide) {
  for (int half : {0, 2}) {
    SCOPED_TRACE(half ? "second half" : "first half");
    loadMatch();
    game->bFirstHalf = half;
    game->SetInitialPositions();
    game->SetKickOffPositions();
    for (size_t i = 0; i < 10; ++i)
      for (Player* p : {&own(i), &opp(i)}) {
        // The expression is true when side and half agree. An own footballer gives 1 in half 0 and
        // -1 in half 2; an opponent gives -1 and then 1. Multiplying z by it makes "own half"
        // positive for everyone.
        const float ownEnd = p->isOwn() == (half == 0) ? 1.f : -1.f;  // the z sign of his goal
        const Vector3 at = p->transform().position(), home = p->initialPosition;
        EXPECT_GT(at.z * ownEnd, 0) << p->name() << " stands in his own half";
        if (i >= 2) {
          // The product is positive only when both x values have the same sign, so a footballer on
          // the other wing fails, and so does one exactly on the middle line.
          EXPECT_GT(at.x * home.x, 0) << p->name() << " stands on the wing of his home spot " << home.x;
        }
      }
    // Leaves the match scene and clears the static state before the next pass, so that the second
    // half's loadMatch does not start from what the first one left behind.
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}

TEST_F(MatchController, WithoutAPairTheKickOffIsSkippedWithAnError) {
  loadMatch();
  frames(2);
  for (size_t i = 1; i < 10; ++i) own(i).gameObject().SetActive(false);
  own(0).gameObject().SetActive(false);
  // Cleared after the deactivation, so the message found below must come from the next two frames.
  host::Log::clear();
  frames(2);
  EXPECT_TRUE(host::Log::contains("No kick-off pair of the player's side"));
  EXPECT_EQ(game->state, CoreGame::PREPARE_TO_KICK_OFF);
  // One footballer left is a pair of one: he kicks off to himself.
  own(4).gameObject().SetActive(true);
  frames(2);
  EXPECT_EQ(game->passer.get(), &own(4));
  EXPECT_EQ(own(4).state, Player::KICK_OFFER);
}

TEST_F(MatchController, DeactivatingTheKickerReplacesBothSidesWithNewPairs) {
  loadMatch();
  frames(2);
  own(1).gameObject().SetActive(false);
  frames(2);
  // Footballer 0 is still active but does not take over the kick: he stays the receiver and the
  // next active one, index 2, becomes the kicker, just as 1 was with 0 before.
  EXPECT_EQ(game->passer.get(), &own(2));
  EXPECT_EQ(own(2).state, Player::KICK_OFFER);
  EXPECT_EQ(ball->owner.get(), &own(2).gameObject());
}

// One physics step of PLAYING from a given half, minute and gate.
TEST_F(MatchController, HalfTimeStepsOverHalfMinuteAndGate) {
  struct Case {
    int firstHalf;
    int minute;
    float gate;
    int firstHalfAfter;
    int stateAfter;
  };
  const Case cases[] = {
      {0, 44, 0, 0, CoreGame::PLAYING},      // not yet
      {0, 45, 0, 2, CoreGame::BREAK_TIME},   // due and taken in the same step
      {1, 14, 0, 1, CoreGame::PLAYING},      // a level that starts at half time waits for minute 15
      {1, 15, 0, 2, CoreGame::BREAK_TIME},
      {2, 50, 0, 2, CoreGame::PLAYING},      // second half
      {0, 45, 2, 0, CoreGame::PLAYING},      // the gate closed: no check runs
  };
  loadMatch();
  frames(2);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "half " << c.firstHalf << " minute " << c.minute << " gate " << c.gate);
    // Every input is written again for each case, because a case that ends in BREAK_TIME also
    // leaves a changed half behind.
    game->state = CoreGame::PLAYING;
    game->bFirstHalf = c.firstHalf;
    CoreGame::gameTime = c.minute;
    game->timeToChangeState = c.gate;
    // With the flag already set the final-minutes sound stays out of these steps.
    game->playedFinalSound = true;
    // Called directly instead of through frames(), so exactly one step runs and the minute and
    // gate are still the values just written.
    game->FixedUpdate();
    EXPECT_EQ(game->bFirstHalf, c.firstHalfAfter);
    EXPECT_EQ(game->state, c.stateAfter);
    if (c.stateAfter == CoreGame::BREAK_TIME) { EXPECT_TRUE(GameConstants::isHalfTimeAnimationRunning); }
    // The flag is static and outlives the step; without this reset a later BREAK_TIME case would
    // pass on the value left by an earlier one.
    GameConstants::isHalfTimeAnimationRunning = false;
  }
}

TEST_F(MatchController, BreakTimeWalksEveryoneOffWithNoBallHolder) {
  loadMatch();
  frames(2);
  game->state = CoreGame::BREAK_TIME;
  frames(3);
  EXPECT_EQ(ball->owner.get(), nullptr);
  for (size_t i = 0; i < 10; ++i) {
    EXPECT_EQ(own(i).state, Player::WALK_OUT_GROUND);
    EXPECT_EQ(opp(i).state, Player::WALK_OUT_GROUND);
  }
  // Set by hand, so the walk back in is tested without waiting for the break to end.
  game->state = CoreGame::START_TIME;
  frames(3);
  EXPECT_EQ(own(3).state, Player::WALK_IN_GROUND);
  EXPECT_TRUE(near(ball->transform().position(), centre(), 0.2f));
}

TEST_F(MatchController, FinalMinutesSoundOnceAt41AndAgainAt85OnlyAfterTheSummaryClearsIt) {
  loadMatch();
  frames(2);
  const std::string clip = "FinalWhistleCrowd";
  // Puts the clock at a minute and runs three frames of play. The lambda returns nothing because
  // ASSERT_NE needs a void function; on failure it leaves only the lambda.
  auto playAt = [&](int minute) {
    ScorerTimeHUD* clock = ScorerTimeHUD::share.get();
    ASSERT_NE(clock, nullptr);
    // The clock counts in seconds, so minute 41 is 2460. UpdateTime is called at once so that the
    // new time is taken over before the frames run.
    clock->timeMatch = minute * 60.f;
    clock->UpdateTime();
    game->bFirstHalf = 2;  // no half-time hand-over in this test
    game->state = CoreGame::PLAYING;
    frames(3);
  };
  playAt(40);
  EXPECT_EQ(plays(e, clip), 0);
  playAt(41);
  EXPECT_EQ(plays(e, clip), 1);
  playAt(44);
  // Minute 85 would trigger the sound, but the flag set at 41 still blocks it, so the count stays
  // at 1.
  playAt(85);
  EXPECT_EQ(plays(e, clip), 1) << "the flag stays set until the summary screen clears it";
  game->playedFinalSound = false;
  playAt(85);
  EXPECT_EQ(plays(e, clip), 2);
  // Never with the sound off.
  game->playedFinalSound = false;
  ControllerScript::toggleSoundOnOff(false);
  playAt(86);
  EXPECT_EQ(plays(e, clip), 2);
  // A muted match must not use up the flag either.
  EXPECT_FALSE(game->playedFinalSound);
}

TEST_F(MatchController, WaitPlayingReturnsToPlayAfterThreeTenths) {
  loadMatch();
  frames(2);
  game->state = CoreGame::WAIT_PLAYING;
  game->bFirstHalf = 2;
  frames(18);  // 15 physics steps: 0.3 s, not above it
  EXPECT_EQ(game->state, CoreGame::WAIT_PLAYING);
  // Three frames are 0.05 s, at least two more physics steps of 0.02 s, which takes the wait past
  // 0.3 s.
  frames(3);
  EXPECT_EQ(game->state, CoreGame::PLAYING);
  EXPECT_EQ(game->timeWaiting, 0);
}

TEST_F(MatchController, ControlsTutorialKicksOffWhileTheOpponentsLeaveOnePerStep) {
  // Must be set before the load: the tutorial's texts and TRAINING_MODE are checked right after
  // it, before any frame runs.
  GameConstants::TutorialOnHai = true;
  loadMatch();
  HudButtonListener& hud = *HudButtonListener::share;
  EXPECT_TRUE(hud.StartTutorialText->gameObject().activeSelf());
  EXPECT_EQ(hud.TutorialDialogText->text(), " Press Pass button to Start the game. ");
  EXPECT_EQ(game->state, CoreGame::TRAINING_MODE);
  EXPECT_EQ(host::Time::timeScale(), 1) << "the kick-off placement undoes the tutorial's time scale 0";
  // Switched on first, so that finding it hidden later proves the kick-off did it.
  hud.Kick->SetActive(true);
  // Ten opponents leaving one per step need ten steps; the twelve here leave two to spare.
  frames(15);  // 12 physics steps
  EXPECT_FALSE(hud.Kick->activeSelf()) << "the tutorial kick-off hides the kick and sprint buttons";
  EXPECT_FALSE(hud.Sprint->activeSelf());
  EXPECT_TRUE(game->gameplayHud->activeSelf()) << "the tutorial's kick-off shows the HUD";
  for (size_t i = 0; i < 10; ++i) EXPECT_FALSE(opp(i).gameObject().activeSelf()) << i;
  EXPECT_EQ(own(1).state, Player::KICK_OFFER);
  EXPECT_EQ(ball->owner.get(), &own(1).gameObject());
  host::Input::pressKey(host::KeyCode::Z);
  for (int f = 0; f < 6 && game->state != CoreGame::PLAYING; ++f) frames(1);
  EXPECT_EQ(game->state, CoreGame::PLAYING);
  EXPECT_TRUE(host::Log::contains(".... in training mode player"));
  EXPECT_FALSE(hud.StartTutorialText->gameObject().activeSelf());
}

TEST_F(MatchController, InMatchCutScenesComeFromTheFactoryTableByKind) {
  loadMatch();
  // A reference to the manager's own table, so entries dropped here are also gone for
  // LoadCutScene.
  auto& table = InstantiateMenuManager::mInstance->cutScenes;
  auto drop = [&table](CutSceneStates kind) {
    std::erase_if(table, [kind](const GameCutScenes& c) { return c.cutSceneType == kind; });
  };
  drop(CutSceneStates::HalfTime);
  game->LoadCutScene(CutSceneStates::HalfTime);
  EXPECT_EQ(game->curCutScene.get(), nullptr) << "no half-time cut-scene in the table: nothing is made";
  EXPECT_TRUE(host::Log::contains("No cut-scene of kind 10"));
  useTemplate(CutSceneStates::HalfTime, host::makePrefab("HalfTimeStandIn", [](host::GameObject&) {}));
  game->LoadCutScene(CutSceneStates::HalfTime);
  ASSERT_NE(game->curCutScene.get(), nullptr);
  EXPECT_EQ(game->curCutScene->name(), "HalfTimeStandIn");
  host::GameObject* made = game->curCutScene.get();
  drop(CutSceneStates::GoalWin2);
  game->LoadCutScene(CutSceneStates::GoalWin2);
  // A kind with no entry leaves the current cut-scene in place; it is neither cleared nor
  // replaced.
  EXPECT_EQ(game->curCutScene.get(), made);
}
