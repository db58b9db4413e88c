// The goal replay on the real match scene: its passes and timings, the goal cameras, the ad check,
// the skips, what playback restores and the recording's rolling cap.
#include <gtest/gtest.h>

#include "../match/match_fixture.h"
#include "host/camera.h"
#include "host/replay/replay_recorder.h"
#include "host/ui/button.h"
#include "match/Goal.h"
#include "presentation/GoalCameras.h"
#include "presentation/ReplayInstanceManager.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::ReplayRecorder;
using host::Vector3;

namespace {

// Runs the director, a ReplayInstanceManager, on a loaded match and reads the result from its
// counters, GoalCameras, the recorder and the time scale. The constructor sets the mode before the
// match loads and takes the director from the scene. Most tests then make a recording, start
// playback through play() and step frames until a flag or counter changes, while the camera and ad
// tests call the director's steps directly. The recording, the camera choice and Goal::playerGoal
// are static and outlive a test, so the destructor clears them.
struct Replay : MatchFixture {
  ReplayInstanceManager* director = nullptr;
  Replay() {
    GameModeManager::mode = GameModeManager::GameMode::QUICK_MATCH;
    loadMatch();
    frames(2);
    director = ReplayInstanceManager::Instance.get();
  }
  ~Replay() override {
    ReplayRecorder::DiscardRecording();
    GoalCameras::ResetStatics();
    Goal::playerGoal = false;
  }
  // A recording of one second of scaled time.
  void recordOneSecond() {
    // The loop below stops at 0.999 rather than 1, so that frame steps adding up to a hair under a
    // second do not cost one more frame.
    ReplayRecorder::BeginRecording(5);
    while (ReplayRecorder::RecordingLength() < 0.999f) frames(1);
    ReplayRecorder::StopRecording();
  }
  // The flag goes up before playback starts, and the tests then wait for it to fall, since the
  // director lowers it at the natural end and on a skip.
  void play() {
    game->isReplayPlaying = true;
    director->PlayLastRecording();
  }
  GoalCameras& rig() { return *director->G_Cam; }
  bool skipShown() const { return director->skipButton->gameObject().activeSelf(); }
};

// The marks are in scaled time, so a one-second recording fills one second in each pass whatever
// its speed: passes start at 2, 3 and 4 and the end comes at 5, even at scale 0.5.
TEST_F(Replay, ThreePassesOfTheRecordingThenPlayGoesOn) {
  ASSERT_NE(director, nullptr);
  EXPECT_FALSE(director->gameObject().transform().IsChildOf(game->transform())) << "outside the main camera's tree";
  recordOneSecond();
  ASSERT_NEAR(ReplayRecorder::RecordingLength(), 1, 0.01f);
  game->state = CoreGame::PREPARE_TO_KICK_OFF;
  // One footballer is left celebrating and one passing, because the end of the replay must put the
  // first to rest and leave the second alone.
  own(3).SetState(Player::VICTORY_RUN);
  own(4).SetState(Player::PASSING);
  Goal::playerGoal = true;
  const float t0 = host::Time::time();
  play();
  struct Mark {
    const char* what;
    float at;
    bool seen = false;
  } marks[] = {{"splash", 0.4f}, {"pass 0", 2.0f}, {"pass 1", 3.0f}, {"pass 2", 4.0f}, {"end", 5.0f}};
  // Checks a step only on the first frame it is seen; later calls for the same index do nothing.
  auto mark = [&](int i) {
    if (!marks[i].seen) {
      marks[i].seen = true;
      EXPECT_NEAR(host::Time::time() - t0, marks[i].at, 0.02f) << marks[i].what;
    }
  };
  int passCams[3] = {-1, -1, -1};
  float scales[3] = {0, 0, 0};
  // The cap counts frames, not scaled time. Two seconds, then one at 0.8 and two at 0.5, take
  // about 2 + 1.25 + 2 + 2 = 7.25 real seconds, which fits in ten.
  for (int f = 0; f < 60 * 10 && !marks[4].seen; ++f) {
    frames(1);
    if (rig().gameObject().activeSelf()) mark(0);
    // The counter is already 1 during the first pass, hence the minus one. The third pass is told
    // by tap instead.
    const int pass = director->counter - 1;
    if (director->tap == 1 && !marks[3].seen) {
      mark(3);
      passCams[2] = GoalCameras::CurrentCam;
      scales[2] = host::Time::timeScale();
    } else if (pass == 1 && !marks[2].seen) {
      mark(2);
      EXPECT_TRUE(skipShown()) << "the skip from the second pass";
      passCams[1] = GoalCameras::CurrentCam;
      scales[1] = host::Time::timeScale();
    } else if (pass == 0 && !marks[1].seen) {
      mark(1);
      EXPECT_FALSE(skipShown());
      EXPECT_TRUE(ReplayRecorder::IsReplaying());
      EXPECT_FALSE(game->gameObject().activeSelf()) << "the main camera is off while the goal cameras film";
      passCams[0] = GoalCameras::CurrentCam;
      scales[0] = host::Time::timeScale();
    }
    if (!game->isReplayPlaying) mark(4);
  }
  for (const Mark& m : marks) EXPECT_TRUE(m.seen) << m.what;
  // These are the cameras for a goal by the player in the first half, the first row of the camera
  // test below.
  EXPECT_EQ(passCams[0], 1);
  EXPECT_EQ(passCams[1], 3);
  EXPECT_EQ(passCams[2], 0);
  EXPECT_FLOAT_EQ(scales[0], 0.8f);
  EXPECT_FLOAT_EQ(scales[1], 0.5f);
  EXPECT_FLOAT_EQ(scales[2], 0.5f);
  // The end: the main camera back at field of view 40, time scale 1, everyone resting but a passer.
  EXPECT_TRUE(game->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(game->GetComponent<host::Camera>()->fieldOfView, 40);
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_FALSE(ReplayRecorder::IsReplaying());
  EXPECT_FALSE(rig().gameObject().activeSelf());
  EXPECT_FALSE(skipShown());
  EXPECT_EQ(own(3).state, Player::RESTING);
  EXPECT_FALSE(own(3).celebCompleted);
  EXPECT_EQ(own(4).state, Player::PASSING);
  EXPECT_FALSE(director->isRunning());
  // Both counters must return to zero, or the next replay would not begin at its first pass.
  EXPECT_EQ(director->counter, 0);
  EXPECT_EQ(director->tap, 0);
}

// The set depends on whether the two flags differ: scorer and half unlike give cameras 1, 3, 0,
// and alike give 2, 4, 6.
TEST_F(Replay, TheGoalCamerasFollowWhoScoredAndTheHalf) {
  struct Case {
    bool playerScored, secondHalf;
    int first, second, third;
  };
  for (Case c : {Case{true, false, 1, 3, 0}, Case{false, true, 1, 3, 0}, Case{true, true, 2, 4, 6},
                 Case{false, false, 2, 4, 6}}) {
    SCOPED_TRACE(testing::Message() << "player scored " << c.playerScored << ", second half " << c.secondHalf);
    Goal::playerGoal = c.playerScored;
    game->isHalfTime = c.secondHalf;
    const int expected[3] = {c.first, c.second, c.third};
    for (int pass = 0; pass < 3; ++pass) {
      // Each direct call stands for the start of one pass, so three calls walk through the cameras
      // without a recording or any frames.
      director->wait();
      EXPECT_EQ(GoalCameras::CurrentCam, expected[pass]);
      ASSERT_NE(rig().curCamera.get(), nullptr);
      EXPECT_TRUE(rig().curCamera->gameObject().activeSelf());
    }
    // Closes the round; the next case expects to begin again at its own first camera.
    director->wait3();
  }
}

// Setting 1 ignores scorer and score, while 2 and 3 need a goal by the player and an even or odd
// score. With setting 2, a player's goal making it 2 shows an ad, but making it 1, or a goal
// against at 2, does not.
TEST_F(Replay, TheAdAfterAGoalFollowsTheRemoteSetting) {
  struct Case {
    int condition;
    bool playerScored;
    int score;
    const char* line;  // nullptr: no ad
  };
  const Case cases[] = {
      {0, true, 2, nullptr},  {0, false, 1, nullptr},
      {1, true, 1, "jx AD at every goal"},  {1, false, 2, "jx AD at every goal"},
      {2, true, 2, "jx AD at even number"}, {2, true, 1, nullptr},  {2, false, 2, nullptr},
      {3, true, 1, "jx AD at odd number"},  {3, true, 2, nullptr},  {3, false, 1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "setting " << c.condition << ", player scored " << c.playerScored << ", score "
                                    << c.score);
    // The checks count log lines, so lines from the case before must go first.
    host::Log::clear();
    GameConstants::AdCondition = c.condition;
    Goal::playerGoal = c.playerScored;
    game->score_local = c.score;
    director->CheckForAd();
    EXPECT_EQ(host::Log::count("jx AD"), c.line ? 1 : 0);
    EXPECT_TRUE(!c.line || host::Log::contains(c.line));
    // Only setting 0 logs the refusal. A setting whose condition merely fails, such as 2 with a
    // score of 1, logs neither line.
    EXPECT_EQ(host::Log::contains("jx No AD"), c.condition == 0);
  }
  host::Log::clear();
  // Setting 1 would give an ad at every goal, so the silence that follows can only come from the
  // revived stamina.
  GameConstants::AdCondition = 1;
  GameConstants::isRevivedStamina = true;
  director->CheckForAd();
  EXPECT_FALSE(host::Log::contains("jx")) << "no ad for the rest of a run with a revived stamina";
}

// The same director and recording serve every round, so each skip must also leave them ready for
// the next play().
TEST_F(Replay, SkipsBeforeDuringAndWithoutAReplay) {
  recordOneSecond();
  // Without a replay: nothing at all.
  host::Time::setTimeScale(0.3f);
  host::Log::clear();
  director->SkipReplay();
  // 0.3 is a scale no replay pass uses, so a skip that wrongly reset the time would show here.
  EXPECT_FLOAT_EQ(host::Time::timeScale(), 0.3f);
  EXPECT_FALSE(host::Log::contains("jx"));
  host::Time::setTimeScale(1);

  // Before the first pass: the splash and the goal effect do not outlive the skip.
  play();
  // Six frames are 0.1 s: the goal effect is already on, but the splash, due at 0.4 s, is not.
  frames(6);
  EXPECT_TRUE(director->GoalVFX->activeSelf());
  director->SkipReplay();
  EXPECT_FALSE(game->isReplayPlaying);
  EXPECT_FALSE(director->GoalVFX->activeSelf());
  // Three seconds run past both the splash at 0.4 s and the first pass at 2 s, so a step left
  // waiting after the skip would be caught.
  seconds(3);
  EXPECT_FALSE(rig().gameObject().activeSelf()) << "no splash after the skip";
  EXPECT_FALSE(ReplayRecorder::IsReplaying()) << "no pass after the skip";
  EXPECT_TRUE(game->gameObject().activeSelf());

  // During the first pass, while its button is still hidden.
  play();
  while (!ReplayRecorder::IsReplaying()) frames(1);
  ASSERT_FLOAT_EQ(host::Time::timeScale(), 0.8f);
  director->SkipReplay();
  EXPECT_FALSE(game->isReplayPlaying);
  EXPECT_FALSE(ReplayRecorder::IsReplaying());
  EXPECT_EQ(host::Time::timeScale(), 1);
  seconds(2);
  EXPECT_FALSE(ReplayRecorder::IsReplaying()) << "no later pass";

  // During the second pass, by its button.
  play();
  while (director->counter < 2) frames(1);
  ASSERT_TRUE(skipShown());
  // Goes through the button's own binding, where the rounds above call SkipReplay directly.
  director->skipButton->Press();
  EXPECT_FALSE(game->isReplayPlaying);
  EXPECT_FALSE(ReplayRecorder::IsReplaying());
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_FALSE(skipShown());
}

TEST_F(Replay, AnEmptyRecordingRunsItsPassesBackToBack) {
  ReplayRecorder::BeginRecording(5);
  ReplayRecorder::StopRecording();
  ASSERT_EQ(ReplayRecorder::RecordingLength(), 0);
  play();
  int frame = 0;
  while (game->isReplayPlaying && frame < 60 * 10) {
    frames(1);
    ++frame;
  }
  EXPECT_FALSE(game->isReplayPlaying);
  // The first pass is due at 2 s, which leaves 0.2 s, or twelve frames, for all three empty passes
  // to follow each other.
  EXPECT_LT(frame / 60.0, 2.2) << "the splash and its delay, then three passes of no length";
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_FALSE(director->isRunning());
}

TEST_F(Replay, HalfTimeTakingOverEndsTheSequence) {
  recordOneSecond();
  play();
  // The break begins before the first pass is due at 2 s, so by 2.1 s the director must have given
  // up instead of starting it.
  game->state = CoreGame::BREAK_TIME;
  seconds(2.1);
  EXPECT_FALSE(game->isReplayPlaying) << "the match is not left frozen";
  EXPECT_FALSE(director->isRunning());
  EXPECT_FALSE(ReplayRecorder::IsReplaying());
}

TEST_F(Replay, PlaybackRestoresWhatItMovedAndRecordingsKeepTheirLastSeconds) {
  host::Transform& mover = own(3).transform();
  mover.setPosition({5, 0, 5});
  ReplayRecorder::BeginRecording(5);
  for (int f = 0; f < 60; ++f) {
    // The recorded run goes from z 5 to 10.9, and the footballer is then placed at z 2, so a z
    // above 4.5 can only come from playback.
    mover.setPosition({5, 0, 5 + f * 0.1f});
    frames(1);
  }
  ReplayRecorder::StopRecording();
  const Vector3 placed{-3, 0, 2};
  mover.setPosition(placed);
  play();
  while (!ReplayRecorder::IsReplaying()) frames(1);
  frames(2);
  EXPECT_GT(mover.position().z, 4.5f) << "the recorded run plays back";
  director->SkipReplay();
  // What comes back is the place held just before playback, not the one held when the recording
  // began.
  EXPECT_TRUE(near(mover.position(), placed)) << "and the kick-off spot comes back";

  // A recording that is never stopped keeps only the director's window.
  director->StartRecording();
  // Three seconds more than the window, so the oldest frames must have been dropped for the length
  // to stay within a frame of it.
  seconds(director->recordingWindow + 3);
  EXPECT_LE(ReplayRecorder::RecordingLength(), director->recordingWindow + 0.02f);
  EXPECT_GE(ReplayRecorder::RecordingLength(), director->recordingWindow - 0.1f);
  EXPECT_EQ(ReplayInstanceManager::recordingCap(), director->recordingWindow);
}

}  // namespace
