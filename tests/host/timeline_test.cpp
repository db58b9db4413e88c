/*
 * Plays a cut scene of three activation windows frame by frame and compares the objects' active
 * flags, the player's state and the number of stop notifications with expected values. CutScene
 * builds the objects from a template and keeps the pointers, call log and counter that the tests
 * read after make(). An Engine is created before make() in each test, and runFrames() is what
 * moves the timeline on.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/timeline.h"

using namespace host;

namespace {
struct Calls : Behaviour {
  std::vector<std::string>* out;
  explicit Calls(std::vector<std::string>* o) : out(o) {}
  void OnEnable() override { out->push_back(name() + ".OnEnable"); }
  void Start() override { out->push_back(name() + ".Start"); }
  void OnDisable() override { out->push_back(name() + ".OnDisable"); }
};

struct CutScene {
  TimelinePlayer* player = nullptr;
  GameObject *intro = nullptr, *players = nullptr, *end = nullptr;
  std::vector<std::string> calls;
  int stops = 0;

  // Intro for [0, 1), players for [1, 2.5), the end object from 2.75 to the end at 3.
  GameObject* make(bool playOnAwake = true) {
    return Instantiate(makePrefab("Template", [&](GameObject& root) {
      intro = GameObject::Create("Intro", &root.transform());
      players = GameObject::Create("Players", &root.transform());
      end = GameObject::Create("End", &root.transform());
      end->AddComponent<Calls>(&calls);
      // Starting inactive keeps the log down to the one OnEnable and Start that come when the
      // timeline shows the object.
      end->SetActive(false);
      player = &root.AddComponent<TimelinePlayer>();
      player->duration = 3;
      player->playOnAwake = playOnAwake;
      player->addActivation(*intro, 0, 1);
      player->addActivation(*players, 1, 2.5);
      player->addActivation(*end, 2.75, 3);
      player->stopped.add(nullptr, "count", [this](TimelinePlayer&) { ++stops; });
    }));
  }
};
}  // namespace

TEST(Timeline, ActivationTimes) {
  struct Row {
    int frames;  // of 0.25 s since the template was made
    bool intro, players, end, playing;
  };
  // Windows include their start and exclude their end: at frame 4 (1.0 s) the intro gives way to
  // the players, and at frame 10 (2.5 s) nothing is shown until frame 11 (2.75 s). At frame 12 (3
  // s) playing stops, yet the end object stays on.
  const Row rows[] = {
      {0, true, false, false, true},  {3, true, false, false, true},  {4, false, true, false, true},
      {9, false, true, false, true},  {10, false, false, false, true}, {11, false, false, true, true},
      {12, false, false, true, false}, {16, false, false, true, false},
  };
  Engine e;
  CutScene cs;
  cs.make();
  int done = 0;
  for (const Row& r : rows) {
    // Rows hold totals, so only the difference is run, such as 5 frames from row 4 to row 9. Rows
    // must stay in rising order.
    e.runFrames(r.frames - done, 0.25);
    done = r.frames;
    SCOPED_TRACE(r.frames);
    EXPECT_EQ(cs.intro->activeSelf(), r.intro);
    EXPECT_EQ(cs.players->activeSelf(), r.players);
    EXPECT_EQ(cs.end->activeSelf(), r.end);
    EXPECT_EQ(cs.player->isPlaying(), r.playing);
  }
  EXPECT_EQ(cs.stops, 1);
  EXPECT_EQ(cs.calls, (std::vector<std::string>{"End.OnEnable", "End.Start"}));
}

TEST(Timeline, ScaledTimePauseResumeAndStop) {
  Engine e;
  CutScene cs;
  cs.make(false);
  EXPECT_EQ(cs.player->state(), TimelinePlayer::State::Stopped);
  EXPECT_TRUE(cs.players->activeSelf()) << "nothing is applied before playing";
  cs.player->Play();
  // Play() applies time 0 at once, without waiting for a frame.
  EXPECT_FALSE(cs.players->activeSelf());

  e.setTimeScale(0);
  e.runFrames(8, 0.25);
  EXPECT_EQ(cs.player->time(), 0) << "time scale 0 holds the timeline";
  e.setTimeScale(0.5f);
  e.runFrames(8, 0.25);
  // 8 frames of 0.25 s at half speed make 1.0 s, exactly where the players' window opens.
  EXPECT_DOUBLE_EQ(cs.player->time(), 1.0);
  EXPECT_TRUE(cs.players->activeSelf());

  e.setTimeScale(1);
  cs.player->Pause();
  e.runFrames(8, 0.25);
  EXPECT_DOUBLE_EQ(cs.player->time(), 1.0);
  cs.end->SetActive(true);  // a skip shows the end object itself
  e.runFrames(1, 0.25);
  EXPECT_TRUE(cs.end->activeSelf()) << "a paused timeline leaves objects alone";
  cs.player->Resume();
  e.runFrames(1, 0.25);
  // The resumed player reaches 1.25 s, before the end object's window, so it hides what was
  // switched on by hand.
  EXPECT_FALSE(cs.end->activeSelf());

  // Track 0 drives the intro, which is off at 1.25 s but was on before Play().
  cs.player->tracks[0].postPlayback = ActivationTrack::PostPlayback::Revert;
  cs.player->Stop();
  EXPECT_EQ(cs.stops, 1);
  EXPECT_TRUE(cs.intro->activeSelf()) << "revert restores the state from before playing";
  EXPECT_EQ(cs.player->state(), TimelinePlayer::State::Stopped);
  // Stopping a stopped player sends no second notification.
  cs.player->Stop();
  EXPECT_EQ(cs.stops, 1);
}

TEST(Timeline, DestroyedTargetsAreSkipped) {
  Engine e;
  CutScene cs;
  cs.make();
  Destroy(cs.players);
  e.runFrames(13, 0.25);
  EXPECT_EQ(cs.stops, 1);
  EXPECT_TRUE(cs.end->activeSelf());
}

TEST(Timeline, EndsOnTheFrameThatReachesItsDuration) {
  Engine e;
  TimelinePlayer* made = nullptr;
  Instantiate(makePrefab("Countdown", [&](GameObject& root) {
    made = &root.AddComponent<TimelinePlayer>();  // plays on waking
    made->duration = 10.5;
  }));
  TimelinePlayer& player = *made;
  // 10.5 s is 630 default frames of 1/60 s. Summed frame times can fall a hair short of 10.5, and
  // the player must still end on frame 630, not 631.
  e.runFrames(629);
  EXPECT_TRUE(player.isPlaying());
  e.runFrames(1);
  EXPECT_FALSE(player.isPlaying());
}
