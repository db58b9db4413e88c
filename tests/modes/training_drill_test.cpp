/*
 * Drives training drills from start to result and checks how attempts are scored, where the player
 * starts, and what the power bar and the ball do. Most tests start a drill by its index, then
 * either hold a HUD button for a number of frames or call the trigger handlers directly, and read
 * the counters on the drill manager. Successes raise currentObjective and failures raise
 * currentAttempt; next() goes on to the following attempt. State outlives a drill, so a test that
 * loops over cases calls fresh() before each new start.
 */
#include "drill_fixture.h"

#include "host/animation/parent_constraint.h"
#include "host/physics/collider.h"
#include "host/ui/text.h"
#include "modes/ResetObject.h"
#include "modes/TrainingAIPlayer.h"
#include "modes/TrainingLevelSettings.h"

using GC = GameConstants;

namespace {
// Zero-based places on the challenge ladder, passed to start(); a wrong index starts another drill
// or a level that is no drill at all.
constexpr int kShortPass = 1, kFinishing = 4, kPowerShot = 8, kSprintRun = 10, kDribbling = 0;
// The bar gains 2/60 a frame, so 2 frames give about 0.07 and 13 give about 0.43, inside the band
// from 0.35 to 0.6.
constexpr int kWeak = 2, kGood = 13;  // frames a pass is charged: it stops short, it reaches the receiver
}  // namespace

// Two successes win the drill and five failures lose it. Each letter of the string is one attempt,
// S for a good pass and F for a weak one, so both ways to end are played through the real button.
TEST_F(DrillFixture, FourFailuresThenTwoSuccessesWinAndTheFifthFailureLoses) {
  struct Case {
    const char* attempts;
    const char* title;
  };
  for (Case c : {Case{"FFFFSS", "SUCCESS"}, Case{"SFFFFF", "FAILED"}}) {
    SCOPED_TRACE(c.attempts);
    fresh();
    start(kShortPass);
    for (int k = 0; c.attempts[k]; ++k) {
      kick("PassButton", c.attempts[k] == 'S' ? kGood : kWeak);
      // No next() after the last attempt: the drill has to end by itself and bring up its
      // dialogue.
      if (c.attempts[k + 1]) next();
    }
    // The title's first letter tells the cases apart: FFFFSS ends with 2 successes and 4 failures,
    // SFFFFF with 1 success and 5 failures.
    EXPECT_EQ(m->currentObjective, c.title[0] == 'S' ? 2 : 1);
    EXPECT_EQ(m->currentAttempt, c.title[0] == 'S' ? 4 : 5) << "successes never use up attempts";
    ASSERT_TRUE(framesUntil([&] { return active("ChallengeInGameDialogue"); }, 120));
    EXPECT_EQ(find("Status")->GetComponent<host::Text>()->text(), c.title);
    EXPECT_FALSE(active("AttemptPanel"));
    // After the win the requested level is 1 + 2 = 3; after the loss it is 1.
    EXPECT_EQ(GC::GetChallengeRequestedLevel(), c.title[0] == 'S' ? kShortPass + 2 : 1);
  }
}

// The three triggers arrive with no frame between them: the ball in the target, then the player
// and the ball in the miss zone. The first one decides the attempt, and isChallengeEnd is already
// set when the misses have been handled, so a success cannot also cost an attempt.
TEST_F(DrillFixture, OneResultPerAttemptEvenWhenTwoArriveInOneFrame) {
  start(kFinishing);
  auto& target = *find("Target")->GetComponent<host::Collider>();
  auto& missed = *find("Missed")->GetComponent<host::Collider>();
  m->ball->OnTriggerEnter(target);
  player().OnTriggerEnter(missed);
  m->ball->OnTriggerEnter(missed);
  EXPECT_EQ(m->currentObjective, 1);
  EXPECT_EQ(m->currentAttempt, 0);
  EXPECT_TRUE(m->isChallengeEnd);
  // The title is read some frames later, which also shows that the late misses did not replace the
  // success.
  frames(40);
  EXPECT_EQ(find("AttemptTitle")->GetComponent<host::Text>()->text(), "SUCCESS 1 / 2");
}

// ResetPlayer looks for the position named "Start" plus the objective count. The three markers
// stand at x = 0, 2 and 4, so the player's x tells which one was taken.
TEST_F(DrillFixture, StartPositionFollowsTheObjectiveCount) {
  start(kShortPass);
  std::vector<host::Ref<host::Transform>> spots;
  m->positions.clear();
  for (int i = 0; i < 3; ++i) {
    host::GameObject* g = host::GameObject::Create("Spot");
    g->transform().setPosition({float(i) * 2, 0, 0});
    m->positions.push_back({"Start" + std::to_string(i), &g->transform()});
  }
  struct Case {
    int objective;
    float x;
  };
  for (Case c : {Case{0, 0}, Case{1, 2}}) {
    SCOPED_TRACE(c.objective);
    m->currentObjective = c.objective;
    m->ResetPlayer();
    EXPECT_FLOAT_EQ(m->playerObject->transform().position().x, c.x);
  }
  // With objective 0 the name sought is "Start0", which is gone; the fallback is the first entry
  // left, at x = 4.
  m->positions.erase(m->positions.begin(), m->positions.begin() + 2);  // only "Start2"
  m->currentObjective = 0;
  m->ResetPlayer();
  EXPECT_FLOAT_EQ(m->playerObject->transform().position().x, 4) << "no match: the first position";
  // Moved to 9, a place no marker has, so that staying put can be told from any reset.
  m->playerObject->transform().setPosition({9, 0, 0});
  m->positions = {{"Start0", nullptr}};
  m->ResetPlayer();  // a position without its marker leaves the player where it is
  EXPECT_FLOAT_EQ(m->playerObject->transform().position().x, 9);
}

// The sprint drill has three checkpoints and a finish as its fourth point. Touching a checkpoint
// hides it and shows the next.
TEST_F(DrillFixture, CheckpointTrailShowsOnePointAtATimeAndTheFinish) {
  start(kSprintRun);
  auto& points = m->currentLevelSettings->LevelPoints;
  ASSERT_EQ(points.size(), 4u);
  // One digit a point, 1 for shown: "1001" is the first checkpoint and the finish.
  auto shown = [&] {
    std::string s;
    for (auto& p : points) s += p->activeSelf() ? '1' : '0';
    return s;
  };
  // The numbered marker is not a child of the point; it is reached through the first source of the
  // point's parent constraint.
  auto markerOf = [&](int i) { return &points[i]->GetComponent<host::ParentConstraint>()->GetSource(0).sourceTransform->gameObject(); };
  EXPECT_EQ(shown(), "1001");
  EXPECT_TRUE(markerOf(0)->activeSelf());
  // The label is the index plus one, so point 0 reads "1".
  EXPECT_EQ(markerOf(0)->transform().GetChild(0)->gameObject().GetComponent<host::Text3D>()->text(), "1");
  EXPECT_EQ(markerOf(1)->transform().GetChild(0)->gameObject().GetComponent<host::Text3D>()->text(), "2");
  // The player runs into the checkpoints in turn.
  host::Collider* player = m->playerObject->GetComponent<host::Collider>();
  ASSERT_NE(player, nullptr);
  // The finish is hidden while the third checkpoint is up ("0010") and comes back once that one is
  // taken.
  for (const char* expect : {"0101", "0010", "0001"}) {
    host::GameObject* next = nullptr;
    // Two points can be active at once, so the tag is checked along with the active state.
    for (auto& p : points)
      if (p->activeSelf() && p->CompareTag("TrainingPoints")) next = p.get();
    ASSERT_NE(next, nullptr);
    m->playerObject->GetComponent<TrainingPlayer>()->OnTriggerEnter(*next->GetComponent<host::Collider>());
    EXPECT_EQ(shown(), expect);
  }
  EXPECT_EQ(m->currentObjective + m->currentAttempt, 0) << "checkpoints count nothing";
}

// Things hit during an attempt are gathered in hittedObjects, and next() puts them back and
// empties the list. The second half removes the coin's ResetObject to show that the return depends
// on it.
TEST_F(DrillFixture, ConesAndCoinsComeBackOnlyWithTheirResetObject) {
  start(kDribbling);
  host::GameObject* cone = find("Cone");
  host::GameObject* coin = find("Coin");
  ASSERT_TRUE(cone && coin);
  host::Vector3 conePlace = cone->transform().position();
  // The player runs through a coin and into a cone, which is knocked aside.
  coin->GetComponent<host::Behaviour>();
  // The trigger goes to every behaviour on the coin, so the test need not know which component
  // takes it.
  for (auto* b : coin->GetComponents<host::Behaviour>()) b->OnTriggerEnter(*m->playerObject->GetComponent<host::Collider>());
  EXPECT_FALSE(coin->activeSelf());
  player().OnTriggerEnter(*cone->GetComponent<host::Collider>());
  // The cone is shifted by hand in place of a physics push, so its return to conePlace can be
  // seen.
  cone->transform().setPosition(conePlace + host::Vector3{1, 0, 0});
  EXPECT_EQ(m->currentAttempt, 1);
  EXPECT_EQ(m->hittedObjects.size(), 2u);
  next();
  EXPECT_TRUE(coin->activeSelf());
  EXPECT_EQ(cone->transform().position(), conePlace);
  EXPECT_TRUE(m->hittedObjects.empty());

  // Without its reset record the coin stays taken.
  host::Destroy(coin->GetComponent<ResetObject>());
  // A frame passes so that the destroyed component is gone before the coin is taken again.
  frames(1);
  for (auto* b : coin->GetComponents<host::Behaviour>()) b->OnTriggerEnter(*m->playerObject->GetComponent<host::Collider>());
  // The same two hits as in the first half, so the missing record is the one difference.
  player().OnTriggerEnter(*cone->GetComponent<host::Collider>());
  next();
  EXPECT_FALSE(coin->activeSelf());
}

// The fill grows by 2/60 a frame and goes round in 30 frames. The test follows one long press
// through the white part, the green band, the full bar and the restart, then lets go.
TEST_F(DrillFixture, ChargeFillsWrapsAndShowsTheBand) {
  start(kShortPass);
  host::Button* pass = button("PassButton");
  ASSERT_NE(pass, nullptr);
  auto& fillImage = *m->uiManager->powerImageFiller;
  // Seven frames held: a fill of 7 x 2 / 60.
  pass->PointerDown();
  frames(7);
  EXPECT_NEAR(fill(), 7 * 2.0 / 60, 1e-4);
  EXPECT_TRUE(active("PowerBar"));
  // 7 frames give 0.23, short of the 0.35 where the bar turns green.
  EXPECT_EQ(fillImage.color(), (host::Color{1, 1, 1, 1})) << "below the band";
  frames(9);  // 0.53: inside [0.35, 0.6)
  EXPECT_EQ(fillImage.color(), (host::Color{0, 1, 0, 1}));
  frames(14);  // reaches 1 at the 30th frame
  // Thirty small float steps may add up to slightly less than 1, hence the tolerance.
  EXPECT_GE(fill(), 1 - 1e-4);
  frames(1);  // dropped to 0, then charged one frame again
  EXPECT_NEAR(fill(), 2.0 / 60, 1e-4) << "a held charge runs round the bar";
  pass->PointerUp();
  frames(1);
  EXPECT_TRUE(m->uiManager->isShooting);
  // Letting go starts the shot, but the ball leaves later, so the test waits for isBallShooted
  // before it reads the speed.
  ASSERT_TRUE(framesUntil([&] { return player().isBallShooted; }, 60));
  // The expected speed is 2/60 x 1000 x 0.02, about 0.67: the charge at release, not the full bar
  // passed on the way.
  EXPECT_NEAR(m->ball->body->velocity().z, 2.0 / 60 * 1000 * 0.02, 0.05) << "the kick takes the charge at its clip's event";
}

// The release comes after exactly 30 frames, with the bar at 1 and one frame before it restarts.
// No kick follows and the bar ends empty, unlike a release one frame later, which shoots with
// 2/60.
TEST_F(DrillFixture, ReleasingRightAfterTheBarIsFullShootsNothing) {
  start(kShortPass);
  host::Button* pass = button("PassButton");
  pass->PointerDown();
  frames(30);
  ASSERT_GE(fill(), 1 - 1e-4);
  pass->PointerUp();
  frames(30);
  EXPECT_FALSE(player().isBallShooted);
  EXPECT_FALSE(m->uiManager->isShooting);
  EXPECT_EQ(fill(), 0);
}

// 16 frames charge 0.53 and the ball comes to rest in the zone; 24 frames charge 0.8 and carry it
// through, which costs an attempt.
TEST_F(DrillFixture, StopZoneCountsOnlyABallThatStopsInIt) {
  struct Case {
    int held;
    bool success;
  };
  for (Case c : {Case{16, true}, Case{24, false}}) {
    SCOPED_TRACE(c.held);
    fresh();
    start(kPowerShot);
    kick("ShootButton", c.held);
    EXPECT_EQ(m->currentObjective, c.success ? 1 : 0);
    EXPECT_EQ(m->currentAttempt, c.success ? 0 : 1) << "a ball through the zone fails beyond it";
  }
}

// The reach is 1.5, and the two distances lie just inside and just outside it.
TEST_F(DrillFixture, ReceiverCatchesWithinReach) {
  for (float d : {1.4f, 1.6f}) {
    SCOPED_TRACE(d);
    fresh();
    start(kShortPass);
    auto* receiver = m->currentLevelSettings->aiPlayersinLevel[0].get();
    // The ball is set up by hand as already kicked: no owner, the shot flag on, and gravity off so
    // that it does not drop during the frame.
    m->ball->owner = nullptr;
    player().isBallShooted = true;
    m->ball->body->setUseGravity(false);
    m->ball->transform().setPosition(receiver->transform().position() + host::Vector3{0, 0, -d});
    // At this speed one frame moves the ball about 0.01, too little to bring 1.6 within reach.
    m->ball->body->setVelocity({0, 0, 0.5f});
    frames(1);
    EXPECT_EQ(m->currentObjective, d < 1.5f ? 1 : 0);
    EXPECT_EQ(m->ball->body->velocity().z, d < 1.5f ? 0 : 0.5f) << "a caught ball stops";
  }
}

// The training scene is booted while the stored index points at a penalty level. It must open the
// level selection and log why, rather than start a drill.
TEST_F(DrillFixture, ANonDrillAtTheStoredIndexGoesBackToTheLadder) {
  GC::SetCurrentChallengeToPlay(2);  // a penalty level
  GameModeManager::mode = GameModeManager::GameMode::TRAINING;
  ASSERT_TRUE(boot("Training", "TrainingHUD"));
  ASSERT_TRUE(framesUntil([&] { return active("TrainingLevelsSelection"); }, 300));
  EXPECT_GE(host::Log::count("is not a drill"), 1);
}
