// Goals: what counts and for whom, the goal's timeline, the celebration kinds, the recording
// window, and no second goal from a replayed ball.
#include "match_fixture.h"

#include "content/match/pitch.h"

#include "host/physics/collider.h"
#include "host/replay/replay_recorder.h"
#include "presentation/ReplayInstanceManager.h"
#include "shell/CutSceneStates.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using host::Vector3;

namespace {

// Prepares a match in a chosen state and gives the tests both goal mouths, so that a goal can be
// made either by a rolling ball or by calling OnTriggerEnter directly.
struct Goals : MatchFixture {
  Goal* mouthOwn = nullptr;       // +z: the opponents score here in the first half
  Goal* mouthOpponent = nullptr;  // -z: the player scores here

  // Loads a new match, so the mouths are looked up again on each call; pointers from an earlier
  // scene must not be used. The state is set after two frames, when the scene has started up.
  void still(int state = CoreGame::PLAYING) {
    loadMatch();
    frames(2);
    game->state = state;
    ball->owner = nullptr;
    mouthOwn = game->goalTrigger1->GetComponent<Goal>();
    mouthOpponent = game->goalTrigger2->GetComponent<Goal>();
    ASSERT_NE(mouthOwn, nullptr);
    ASSERT_NE(mouthOpponent, nullptr);
  }
  host::Collider& ballCollider() { return *ball->GetComponent<host::SphereCollider>(); }
  GoalKeeper* keeper(const host::Ref<host::GameObject>& g) { return g->GetComponent<GoalKeeper>(); }
  // Advances the game by 0.02 s, for tests that count steps instead of frames.
  void step() { e.step(0.02); }
  // A ball rolling into the -z goal.
  void shootIntoOpponentGoal() {
    ball->owner = nullptr;
    // A kinematic body ignores its velocity, so this has to be off for the shot to roll. From z =
    // -48 at speed 10 the line at -50 is about 0.2 s away.
    ball->BallRigidbody->setIsKinematic(false);
    ball->transform().setPosition({1, 0.5f, -48});
    ball->BallRigidbody->setVelocity({0, 0, -10});
    keeper(game->goalKeeperOpponent)->transform().setPosition({8, 0, -47});  // out of the way
  }
  // The celebration templates, named after their kinds.
  void addCelebrationTemplates() {
    using K = CutSceneStates;
    // The templates are empty objects with nothing but a name, so the name of the running
    // cut-scene tells which kind was chosen. The first entry spells out std::pair to give the
    // braced ones their type.
    for (auto [kind, name] : {std::pair{K::GoalWin1, "GoalWin1"}, {K::GoalWin2, "GoalWin2"}, {K::GoalWin3, "GoalWin3"},
                              {K::GoalLose1, "GoalLose1"}, {K::GoalLose2, "GoalLose2"}, {K::GoalLose3, "GoalLose3"}})
      useTemplate(kind, host::makePrefab(name, [](host::GameObject&) {}));
  }
};

}  // namespace

// Hands a collider straight to the mouth in each situation. Every refusing row differs from the
// first, counting one in a single respect, so a wrong score points at the rule concerned.
TEST_F(Goals, WhatCountsAsAGoal) {
  enum What { TheBall, AFootballer };
  struct Case {
    const char* what;
    int state;
    int keeperState;
    // goalBeingScored is copied to isGoalScored, the mark of a goal already under way.
    bool goalBeingScored, tutorial;
    What entered;
    bool counts;
  };
  const Case cases[] = {
      {"a ball in play", CoreGame::PLAYING, GoalKeeper::RESTING, false, false, TheBall, true},
      {"a ball during the line's pause", CoreGame::CORNER, GoalKeeper::RESTING, false, false, TheBall, false},
      {"a ball after the whistle", CoreGame::BREAK_TIME, GoalKeeper::RESTING, false, false, TheBall, false},
      {"a ball held for the throw", CoreGame::PLAYING, GoalKeeper::PASS_HAND, false, false, TheBall, false},
      {"a second ball of one goal", CoreGame::PLAYING, GoalKeeper::RESTING, true, false, TheBall, false},
      {"a ball while the goal is celebrated", CoreGame::GOAL, GoalKeeper::RESTING, false, false, TheBall, false},
      {"a ball in the tutorial", CoreGame::PLAYING, GoalKeeper::RESTING, false, true, TheBall, false},
      {"a footballer", CoreGame::PLAYING, GoalKeeper::RESTING, false, false, AFootballer, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    still(c.state);
    GameConstants::TutorialOnHai = c.tutorial;
    game->isGoalScored = c.goalBeingScored;
    keeper(game->goalKeeperOpponent)->state = c.keeperState;
    int raised = 0;
    // Counts how often the goal event is raised; the counting row must raise it exactly once.
    Goal::onGoal.add(nullptr, "count", [&] { ++raised; });
    // One unit behind the goal line. The tutorial row relies on it too: there the ball must end up
    // at the centre spot instead.
    ball->transform().setPosition({0, 1, -51});
    host::Collider& entered =
        c.entered == TheBall ? ballCollider() : *own(3).GetComponent<host::CapsuleCollider>();
    mouthOpponent->OnTriggerEnter(entered);
    // Both scores are checked in every row, so a refused ball must not be booked for the other
    // side either.
    EXPECT_EQ(game->score_local, c.counts ? 1 : 0);
    EXPECT_EQ(game->score_visiting, 0);
    if (c.counts) {
      EXPECT_EQ(raised, 1);
      EXPECT_TRUE(Goal::playerGoal);
      EXPECT_TRUE(game->scoredbylocal);
      EXPECT_FALSE(game->scoredbyvisiting);
      EXPECT_EQ(GameStatsScript::ownTempTeamGoals, 1);
      EXPECT_EQ(GoalHud::totalGoals, "1");
      EXPECT_EQ(GoalHud::teamName, ControllerScript::team1Name);
      EXPECT_TRUE(game->goalHud->activeSelf());
    }
    if (c.tutorial) {
      EXPECT_TRUE(near(ball->transform().position(), centre()));
    }
    // A global flag that would otherwise turn the next rows into tutorial rows.
    GameConstants::TutorialOnHai = false;
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
  // The +z goal counts for the opponents; a mouth whose keeper is of neither side counts for nobody.
  still();
  mouthOwn->OnTriggerEnter(ballCollider());
  EXPECT_EQ(game->score_visiting, 1);
  EXPECT_EQ(game->ai_kick, 1);
  EXPECT_FALSE(Goal::playerGoal);
  EXPECT_EQ(GoalHud::teamName, ControllerScript::team2Name);
  // The goal just given would itself refuse the next ball. With the mark cleared, the refusal
  // below can come from the keeper alone.
  game->isGoalScored = false;
  // The referee is neither side's keeper, so the mouth cannot tell whom to credit.
  mouthOpponent->goalKeeper = game->referee;
  host::Log::clear();
  mouthOpponent->OnTriggerEnter(ballCollider());
  EXPECT_EQ(game->score_local, 0);
  EXPECT_FALSE(game->isGoalScored);
  EXPECT_TRUE(host::Log::contains("no keeper of either side"));
}

// At half speed real and match time part, which shows by which of them each delay runs. Counted
// from the goal, the checks fall at 0.45, 0.55, 0.9, 1.1, 4.1 and 4.3 s of real time, half of that
// in match time.
TEST_F(Goals, TimelineAtHalfSpeed) {
  still();
  game->shouldKickOffNow = true;
  host::Time::setTimeScale(0.5f);
  host::CapsuleCollider* body = game->goalKeeperOpponent->GetComponent<host::CapsuleCollider>();
  // Started by hand, so that there is a recording for the goal to stop.
  host::ReplayRecorder::BeginRecording();
  shootIntoOpponentGoal();
  for (int i = 0; i < 120 && !game->isGoalScored; ++i) frames(1);
  ASSERT_TRUE(game->isGoalScored);
  EXPECT_EQ(game->score_local, 1);
  EXPECT_FALSE(body->enabled()) << "the keeper's body is off";
  // The clock's reading at the goal, to be found unchanged 0.9 s later.
  const float clock = ScorerTimeHUD::share->timeMatch;
  seconds(0.45);
  EXPECT_TRUE(host::ReplayRecorder::IsRecording());
  seconds(0.1);
  EXPECT_FALSE(host::ReplayRecorder::IsRecording()) << "stopped 0.5 s of real time after the goal";
  EXPECT_EQ(game->state, CoreGame::PLAYING) << "the celebration waits 0.5 s of match time";
  // 0.9 s of real time, 0.45 of match time: just short of the 0.5 s wait.
  seconds(0.35);
  EXPECT_EQ(game->state, CoreGame::PLAYING);
  EXPECT_EQ(ScorerTimeHUD::share->timeMatch, clock) << "the clock holds while the goal is scored";
  // 1.1 s of real time, 0.55 of match time: the wait is over.
  seconds(0.2);
  EXPECT_EQ(game->state, CoreGame::GOAL) << "PRE_GOAL ran";
  EXPECT_FALSE(body->enabled());
  seconds(3.0);
  EXPECT_FALSE(body->enabled()) << "4.1 s of real time, 2.05 of match time";
  // 4.3 s of real time, 2.15 of match time.
  seconds(0.2);
  EXPECT_TRUE(body->enabled()) << "back 2.1 s of match time after the goal";
}

// Both sides share one counter: goal n takes kind n % 3 + 1, and the scoring side chooses between
// Win and Lose. Goal 4 gives 4 % 3 + 1 = 2, so GoalWin2; goal 5 gives GoalLose3.
TEST_F(Goals, FiveGoalsCycleTheCelebrations) {
  still();
  addCelebrationTemplates();
  // Player, player, opponent (an own goal), player, opponent.
  const bool byPlayer[] = {true, true, false, true, false};
  const char* expected[] = {"GoalWin2", "GoalWin3", "GoalLose1", "GoalWin2", "GoalLose3"};
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(testing::Message() << "goal " << i + 1);
    game->state = CoreGame::PLAYING;
    ball->owner = nullptr;
    // Goal 3 is last touched by own(6) and enters his own side's mouth, which makes it an own
    // goal.
    ball->lastBallOwner = i == 2 ? &own(6).gameObject() : &opp(6).gameObject();
    // Clears what the previous goal's celebration left, so that a victory run or sadness seen
    // below belongs to this goal.
    for (size_t j = 0; j < 10; ++j) opp(j).SetState(Player::RESTING);
    // Far from every celebration target, so both still run when the goal state begins.
    own(2).transform().setPosition({-22, own(2).altura, 30});
    opp(2).transform().setPosition({22, opp(2).altura, -30});
    ball->BallRigidbody->setIsKinematic(true);
    ball->transform().setPosition({30, 3, 0});  // out of everyone's reach
    (byPlayer[i] ? mouthOpponent : mouthOwn)->OnTriggerEnter(ballCollider());
    // The goal state starts 0.5 s of match time after the goal, about 25 steps; 60 leave room to
    // spare.
    for (int s = 0; s < 60 && game->state != CoreGame::GOAL; ++s) step();
    ASSERT_EQ(game->state, CoreGame::GOAL);
    ASSERT_NE(game->curCutScene.get(), nullptr);
    EXPECT_EQ(game->curCutScene->name(), expected[i]);
    EXPECT_EQ(own(2).state, byPlayer[i] ? Player::VICTORY_RUN : Player::SAD);
    if (i == 2) {
      EXPECT_NE(opp(2).state, Player::VICTORY_RUN) << "an own goal leaves the opponents as they were";
      EXPECT_NE(opp(2).state, Player::SAD);
    } else {
      EXPECT_EQ(opp(2).state, byPlayer[i] ? Player::SAD : Player::VICTORY_RUN);
    }
    // The celebration's end: the kick-off of the side that conceded.
    game->state = CoreGame::PREPARE_TO_KICK_OFF;
    game->SetKickOffPositions();
    step();
    // The mark has to be gone before the next round, or the mouth would refuse that goal.
    EXPECT_FALSE(game->isGoalScored);
  }
  EXPECT_EQ(game->score_local, 3);
  EXPECT_EQ(game->score_visiting, 2);
}

// The countdown runs at 0.6 per second, so a 0.02 s step takes 0.012 off. All start values here
// are built from that amount.
TEST_F(Goals, GoalStatesCountDownAndReplaceTheSides) {
  still();
  mouthOpponent->OnTriggerEnter(ballCollider());
  for (int s = 0; s < 60 && game->state != CoreGame::GOAL; ++s) step();
  ASSERT_EQ(game->state, CoreGame::GOAL);
  game->timeToKickOff = 0.6f * 0.02f * 10;  // ten steps left
  for (int s = 0; s < 9; ++s) step();
  EXPECT_EQ(game->state, CoreGame::GOAL);
  // Nominally the tenth step reaches zero; the eleventh absorbs rounding in the repeated
  // subtraction.
  step();
  step();
  EXPECT_EQ(game->state, CoreGame::GOAL_CELEBRATION_DELAY);
  // A position no placement would give, so any other value shows that the sides were placed again.
  own(0).initialPosition = {99, 0, 99};
  // Half a step above -5, so the next step passes below it and the countdown starts again at 14.
  game->timeToKickOff = -5 + 0.6f * 0.02f * 0.5f;
  step();
  EXPECT_EQ(game->timeToKickOff, 14) << "every 19 / 0.6 s the sides are placed again";
  EXPECT_NE(own(0).initialPosition, (Vector3{99, 0, 99}));
  EXPECT_EQ(game->state, CoreGame::GOAL_CELEBRATION_DELAY) << "only the cut-scene's end leaves it";
}

TEST_F(Goals, RecordingWindow) {
  still();
  host::Transform& b = ball->transform();
  // nearGoal is 29 from the -z goal and so within the window's reach: when the window closes
  // there, the state is the reason and not the distance.
  const Vector3 nearGoal{0, 0.11f, -21}, farFromBoth{0, 0.11f, 0};
  // States in which the window closes.
  for (int s : {CoreGame::PREPARE_TO_KICK_OFF, CoreGame::KICK_OFF, CoreGame::PRE_GOAL, CoreGame::GOAL,
                CoreGame::GOAL_KICK, CoreGame::BREAK_TIME, CoreGame::THROW_IN, CoreGame::THROW_IN_CHASING,
                CoreGame::THROW_IN_DOING, CoreGame::THROW_IN_DONE, CoreGame::GOAL_CELEBRATION_DELAY}) {
    SCOPED_TRACE(CoreGame::stateName(s));
    host::ReplayRecorder::BeginRecording();
    // The game's mark and the recorder are set together, as if the window had been opened earlier;
    // both must be closed by the single call below.
    game->isRecordingStarted = true;
    game->state = s;
    b.setPosition(nearGoal);
    game->CheckForRecording();
    EXPECT_FALSE(game->isRecordingStarted);
    EXPECT_FALSE(host::ReplayRecorder::IsRecording());
  }
  // In the other states a ball within 30 of a goal opens it; it stays open far from both goals until
  // a keeper holds the ball.
  for (int s : {CoreGame::PLAYING, CoreGame::CORNER, CoreGame::CORNER_DOING_2, CoreGame::GOAL_KICK_KICKING,
                CoreGame::FREE_KICK}) {
    SCOPED_TRACE(CoreGame::stateName(s));
    host::ReplayRecorder::StopRecording();
    game->isRecordingStarted = false;
    game->state = s;
    b.setPosition(farFromBoth);
    // 50 from either goal: too far to open the window.
    game->CheckForRecording();
    EXPECT_FALSE(game->isRecordingStarted);
    b.setPosition({0, 0.11f, 20.5f});  // 29.5 from the +z goal
    game->CheckForRecording();
    EXPECT_TRUE(game->isRecordingStarted);
    EXPECT_TRUE(host::ReplayRecorder::IsRecording());
    b.setPosition(farFromBoth);
    game->CheckForRecording();
    EXPECT_TRUE(game->isRecordingStarted) << "no keeper has the ball";
    keeper(game->goalKeeperOwn)->state = GoalKeeper::GET_BALL;
    game->CheckForRecording();
    EXPECT_FALSE(game->isRecordingStarted);
    EXPECT_FALSE(host::ReplayRecorder::IsRecording());
    // A keeper still holding the ball would close the window again in the next state's round.
    keeper(game->goalKeeperOwn)->state = GoalKeeper::RESTING;
  }
}

TEST_F(Goals, AReplayEndingWithTheBallInTheMouthScoresNothing) {
  GameModeManager::mode = GameModeManager::GameMode::QUICK_MATCH;
  still();
  game->shouldKickOffNow = true;
  ReplayInstanceManager* replay = ReplayInstanceManager::Instance.get();
  ASSERT_NE(replay, nullptr);
  shootIntoOpponentGoal();
  // Waits for the real goal first; its score of 1 is what must not change from here on.
  for (int i = 0; i < 120 && !game->isGoalScored; ++i) frames(1);
  ASSERT_EQ(game->score_local, 1);
  // The celebration, then the replay's passes, each one carrying the recorded ball into the mouth.
  int f = 0;
  // f runs on through the three loops, so 20, 40 and 50 s are all counted from the goal.
  for (; f < 60 * 20 && !replay->isRunning(); ++f) frames(1);
  ASSERT_TRUE(replay->isRunning()) << "the celebration hands over to the replay";
  bool ballInMouth = false;
  for (; f < 60 * 40 && replay->isRunning(); ++f) {
    frames(1);
    // Looked at during playback alone, because the ball of the real goal has also been beyond -50.
    if (host::ReplayRecorder::IsReplaying()) ballInMouth |= ball->transform().position().z < -50;
    // Asserted on every frame, so a second goal is reported at the moment it is given.
    ASSERT_EQ(game->score_local, 1) << "frame " << f;
  }
  ASSERT_FALSE(replay->isRunning());
  EXPECT_TRUE(ballInMouth) << "the replayed ball went into the mouth";
  for (; f < 60 * 50 && game->state != CoreGame::PLAYING; ++f) frames(1);
  EXPECT_EQ(game->state, CoreGame::PLAYING) << "kicked off again";
  // One more second, in case a leftover of the replay scores after the kick-off.
  seconds(1);
  EXPECT_EQ(game->score_local, 1);
  EXPECT_EQ(game->score_visiting, 0);
  EXPECT_FALSE(game->isGoalScored);
}

// A shot that rises into the net's roof or runs along its side is one goal and nothing else: the end
// line keeps clear of the net's inside. A ball over the bar or past the post, or one that drops onto
// the roof, is out.
TEST_F(Goals, OnlyABallOverTheNetGoesOverTheEndLine) {
  // Start point and velocity of the ball, and whether it is a goal; what is not a goal must be
  // given as a corner.
  struct Case {
    const char* what;
    Vector3 from, velocity;
    bool goal;
  };
  const float h = content::pitch::kGoalHeight;
  // The shot over the bar shows the sums: from z = -48.5 at speed 10 it reaches the line at -50
  // after 0.15 s, having climbed at most 0.45, to 3.25. The last ball starts behind the line, 0.7
  // above the goal's height, and simply falls.
  const Case cases[] = {
      {"a shot rising into the roof", {0, 1.5f, -49}, {0, 7, -14}, true},
      {"a fast shot rising steeply into the roof", {0, 1, -49.2f}, {0, 20, -20}, true},
      {"a shot across into the side netting", {-2.7f, 1.1f, -50.15f}, {-9, -0.8f, -6}, true},
      {"a shot over the bar", {0, 2.8f, -48.5f}, {0, 3, -10}, false},
      {"a ball past the post", {4.3f, 0.11f, -49}, {0, 0, -8}, false},
      {"a ball dropped onto the roof", {0, h + 0.7f, -51}, {0, 0, 0}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    still();
    keeper(game->goalKeeperOpponent)->transform().setPosition({8, 0, -47});  // out of the way
    // The end line's message is searched for below, and one from an earlier case would be found as
    // well.
    host::Log::clear();
    ball->BallRigidbody->setIsKinematic(false);
    ball->transform().setPosition(c.from);
    ball->BallRigidbody->setVelocity(c.velocity);
    bool lineCalled = false;
    for (int i = 0; i < 90; ++i) {
      frames(1);
      // Latched, because the corner may already have moved on to its next state when the 90 frames
      // are over.
      lineCalled |= game->state == CoreGame::CORNER;
    }
    EXPECT_EQ(game->score_local, c.goal ? 1 : 0);
    EXPECT_EQ(lineCalled, !c.goal) << "the end line's call";
    EXPECT_EQ(host::Log::contains("Ball is triggered"), !c.goal);
    if (c.goal) {
      // The 90 frames are 1.5 s, longer than the 0.5 s between the goal and this state.
      EXPECT_EQ(game->state, CoreGame::GOAL) << "the goal's chain runs on";
    }
    host::SceneManager::LoadScene("Environment");
    frames(2);
    resetMatchStatics();
  }
}
