/*
 * Records moving objects with the static ReplayRecorder, plays the samples back and checks the
 * scene during and after. The fixture supplies a moving ball and a flag that carry ReplayTarget,
 * plus a mover without one. recordOneSecond() makes a one-second take and then changes the scene,
 * so that replayed and restored states can be told apart. Samples are taken and shown as the
 * engine runs, so each begin call is followed by engine time before the results are read.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "host/replay/replay_recorder.h"

using namespace host;

namespace {

// A recorded second is 50 frames and half a second is 25; the expected sample counts add one for
// the sample taken at the start.
constexpr double kDt = 1.0 / 50;

// Moves along +x at 1 unit per scaled second and turns 90 degrees per second.
struct Mover : Behaviour {
  // Position and angle both follow scaled time, so from a zero pose the yaw in degrees is 90 times
  // x. The half-speed test checks rotation through that relation.
  void Update() override {
    transform().setPosition(transform().position() + Vector3(Time::deltaTime(), 0, 0));
    transform().Rotate(Vector3(0, 90 * Time::deltaTime(), 0));
  }
};

struct ReplayTest : ::testing::Test {
  Engine e;
  GameObject* ball = nullptr;
  GameObject* flag = nullptr;
  Mover* mover = nullptr;
  void SetUp() override {
    ball = GameObject::Create("Ball");
    mover = &ball->AddComponent<Mover>();
    ball->AddComponent<ReplayTarget>();
    flag = GameObject::Create("Flag");
    flag->AddComponent<ReplayTarget>();
    GameObject::Create("Unrecorded")->AddComponent<Mover>();
  }
  // Records one scaled second, hiding the flag after half of it, then moves the scene on.
  void recordOneSecond() {
    e.step(kDt);  // the mover starts
    // Clears any movement from the step above, so the first sample is at x = 0 and x equals the
    // recorded seconds from then on.
    ball->transform().setPosition({});
    ball->transform().setRotation({});
    ReplayRecorder::BeginRecording();
    e.run(0.5, kDt);
    flag->SetActive(false);
    e.run(0.5, kDt);
    ReplayRecorder::StopRecording();
    e.run(0.2, kDt);  // not recorded
    // Everything from here differs from the recording: the flag is visible and the ball stands
    // where no sample puts it. With the mover off, later movement can only come from playback.
    flag->SetActive(true);
    mover->setEnabled(false);
    ball->transform().setPosition({50, 0, 7});
  }
};

TEST_F(ReplayTest, RecordsEveryFrameInScaledTime) {
  recordOneSecond();
  EXPECT_FALSE(ReplayRecorder::IsRecording());
  EXPECT_NEAR(ReplayRecorder::RecordingLength(), 1.0, 1e-4);
  EXPECT_EQ(ReplayRecorder::SampleCount(), 51);  // the moment it began, then every frame
  e.setTimeScale(0);
  ReplayRecorder::BeginRecording();
  e.run(1, kDt);
  EXPECT_EQ(ReplayRecorder::SampleCount(), 1);  // the old recording is gone; paused frames add none
  EXPECT_EQ(ReplayRecorder::RecordingLength(), 0);
}

TEST_F(ReplayTest, PlaysAtHalfSpeedAndHoldsTheEnd) {
  recordOneSecond();
  // Playback runs on scaled time too, so the one-second take needs two real seconds.
  e.setTimeScale(0.5f);
  ReplayRecorder::BeginPlayback();
  EXPECT_TRUE(ReplayRecorder::IsReplaying());
  EXPECT_NEAR(ball->transform().position().x, 0, 1e-4);  // the first sample is shown at once
  struct Case {
    double realSeconds;  // since playback began
    float x;
    bool flagActive;
  };
  double t = 0;
  // Half the real time is both the playback time and x: 1.2 s gives 0.6, which is past the flag's
  // hiding at 0.5, while 0.99 s gives 0.495, just before it. At 3.0 s playback would be at 1.5 and
  // is held at 1.0.
  for (Case k : {Case{0.5, 0.25f, true}, Case{0.99, 0.495f, true}, Case{1.2, 0.6f, false}, Case{2.0, 1.0f, false},
                 Case{3.0, 1.0f, false}}) {
    // The cases give absolute times, so only the gap since the previous case is run.
    e.run(k.realSeconds - t, kDt);
    t = k.realSeconds;
    SCOPED_TRACE(t);
    EXPECT_NEAR(ball->transform().position().x, k.x, 2e-3);
    EXPECT_NEAR(ball->transform().eulerAngles().y, 90 * k.x, 0.3);
    EXPECT_EQ(flag->activeSelf(), k.flagActive);
  }
  EXPECT_TRUE(ReplayRecorder::IsReplaying());  // held at the end until stopped
}

TEST_F(ReplayTest, StopRestoresTheSceneAndRestartKeepsTheFirstState) {
  recordOneSecond();
  ReplayRecorder::BeginPlayback();
  e.run(0.7, kDt);
  ASSERT_FALSE(flag->activeSelf());
  // The flag is hidden by the replay at this moment. If the restart saved the scene again,
  // StopPlayback would bring back this replayed state instead of the one before the first
  // playback.
  ReplayRecorder::BeginPlayback();  // restarts from the start
  EXPECT_NEAR(ReplayRecorder::PlaybackTime(), 0, 1e-6);
  EXPECT_NEAR(ball->transform().position().x, 0, 1e-4);
  e.run(0.3, kDt);
  ReplayRecorder::StopPlayback();
  EXPECT_FALSE(ReplayRecorder::IsReplaying());
  EXPECT_EQ(ball->transform().position(), Vector3(50, 0, 7));
  EXPECT_TRUE(flag->activeSelf());
  e.run(0.5, kDt);
  EXPECT_EQ(ball->transform().position(), Vector3(50, 0, 7));  // nothing plays any more
}

TEST_F(ReplayTest, IdleCallsAndDestroyedObjectsAreHarmless) {
  ReplayRecorder::StopPlayback();
  ReplayRecorder::StopRecording();
  ReplayRecorder::DiscardRecording();
  ReplayRecorder::BeginPlayback();  // nothing recorded: plays nothing
  e.run(0.2, kDt);
  ReplayRecorder::StopPlayback();
  EXPECT_EQ(ReplayRecorder::RecordingLength(), 0);

  recordOneSecond();
  Destroy(flag);
  e.step(kDt);
  // The recording still holds samples of the destroyed flag; playback has to pass over them and go
  // on with the ball.
  ReplayRecorder::BeginPlayback();
  e.run(0.5, kDt);
  ReplayRecorder::BeginRecording({ball});  // ends the playback, restoring the ball
  EXPECT_FALSE(ReplayRecorder::IsReplaying());
  EXPECT_EQ(ball->transform().position(), Vector3(50, 0, 7));
  ReplayRecorder::DiscardRecording();
  EXPECT_FALSE(ReplayRecorder::IsRecording());
  EXPECT_EQ(ReplayRecorder::SampleCount(), 0);
}

TEST_F(ReplayTest, RigidBodiesFollowThePlaybackAndGetTheirVelocitiesBack) {
  auto* shot = GameObject::Create("Shot");
  auto& body = shot->AddComponent<Rigidbody>();
  body.setUseGravity(false);
  body.setVelocity({2, 0, 0});
  ReplayRecorder::BeginRecording({shot});
  e.run(1, kDt);
  ReplayRecorder::StopRecording();
  // Velocities unlike the recorded motion show whether the stop restores the values from just
  // before playback.
  body.setVelocity({0, 0, 5});
  body.setAngularVelocity({0, 1, 0});
  Vector3 before = shot->transform().position();
  ASSERT_NEAR(before.x, 2, 0.05);

  ReplayRecorder::BeginPlayback();
  // While kinematic, the body is not driven by its velocity, so z stays 0 below despite the 5
  // units per second set above.
  EXPECT_TRUE(body.isKinematic());
  e.run(0.5, kDt);
  EXPECT_NEAR(shot->transform().position().x, 1, 0.05);  // the samples, not the simulation
  EXPECT_NEAR(shot->transform().position().z, 0, 1e-4);
  ReplayRecorder::StopPlayback();
  EXPECT_FALSE(body.isKinematic());
  EXPECT_EQ(shot->transform().position(), before);
  EXPECT_EQ(body.velocity(), Vector3(0, 0, 5));
  EXPECT_EQ(body.angularVelocity(), Vector3(0, 1, 0));
  // The body simulates again without gravity: 0.5 s at 5 units per second adds 2.5 to z.
  e.run(0.5, kDt);
  EXPECT_NEAR(shot->transform().position().z, before.z + 2.5f, 0.05);
}

}  // namespace

TEST_F(ReplayTest, ARecordingKeepsARollingWindowOfItsLength) {
  e.step(kDt);
  ball->transform().setPosition({});
  ReplayRecorder::BeginRecording(0.5f);
  e.run(2, kDt);  // the ball moves to x = 2
  EXPECT_NEAR(ReplayRecorder::RecordingLength(), 0.5, 1e-4);
  // Half a second is 25 frame intervals, and counting both ends gives 26 samples.
  EXPECT_EQ(ReplayRecorder::SampleCount(), 26);
  e.run(600, kDt);  // never stopped: it stays that long
  EXPECT_EQ(ReplayRecorder::SampleCount(), 26);
  EXPECT_TRUE(ReplayRecorder::IsRecording());
  ReplayRecorder::StopRecording();
  mover->setEnabled(false);
  // Read after the mover is off, so this is also the x of the newest sample; the oldest one lies
  // 0.5 s, and therefore 0.5 units, behind it.
  const float end = ball->transform().position().x;
  ReplayRecorder::BeginPlayback();
  EXPECT_NEAR(ball->transform().position().x, end - 0.5f, 2e-3) << "playback starts at the oldest sample kept";
  e.run(0.25, kDt);
  EXPECT_NEAR(ball->transform().position().x, end - 0.25f, 2e-3);
  e.run(1, kDt);
  EXPECT_NEAR(ball->transform().position().x, end, 2e-3);
  ReplayRecorder::StopPlayback();

  // A length of -1 does not stop the recording from starting; it is logged and replaced by 30 s.
  ReplayRecorder::BeginRecording(-1);
  EXPECT_TRUE(Log::contains("is no length; recording 30 s"));
}
