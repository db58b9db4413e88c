/*
 * Checks when an audio source counts as playing, and what the audio service records. Each test
 * creates an engine, adds sources to new game objects and advances simulated time in steps of a
 * quarter second, so clip ends are reached without real sound or waiting. Time scale, listener
 * pause and pitch all change how fast a source's position moves. Plays and haptic pulses share one
 * recording switch on the audio service.
 */
#include <gtest/gtest.h>

#include "host/audio.h"

using namespace host;

namespace {
AudioSource& makeSource(const char* name, float clipLength, bool loop = false) {
  auto& s = GameObject::Create(name)->AddComponent<AudioSource>();
  // The clip is named after its object, so a source called "Effects" shows up in the records as
  // "EffectsClip".
  s.clip = makeAudioClip(std::string(name) + "Clip", clipLength);
  s.loop = loop;
  return s;
}
}  // namespace

TEST(Audio, IsPlayingFollowsClipLengthOnScaledClock) {
  struct Case {
    const char* what;
    float timeScale;
    bool loop;
    bool listenerPaused;
    double seconds;
    bool playing;
  };
  // The clip lasts one second of scaled time. At scale 0.5, 1.75 s advances it 0.875 s and it
  // still plays, while 2.25 s advances it 1.125 s, past the end.
  const Case cases[] = {
      {"half way", 1, false, false, 0.5, true},
      {"past the end", 1, false, false, 1.25, false},
      {"looping keeps playing", 1, true, false, 5, true},
      {"time scale 0 holds it", 0, false, false, 5, true},
      {"slow motion", 0.5f, false, false, 1.75, true},
      {"slow motion past the end", 0.5f, false, false, 2.25, false},
      {"listener pause holds it", 1, false, true, 5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Engine e;
    AudioSource& s = makeSource("Music", 1.0f, c.loop);
    e.setTimeScale(c.timeScale);
    // Set on every row, including to false, so that a paused row cannot influence a later one.
    AudioListener::setPause(c.listenerPaused);
    s.Play();
    EXPECT_TRUE(s.isPlaying());
    e.run(c.seconds, 0.25);
    EXPECT_EQ(s.isPlaying(), c.playing);
  }
}

TEST(Audio, ListenerPauseResumesWhereItStopped) {
  Engine e;
  AudioSource& s = makeSource("Crowd", 1.0f);
  s.Play();
  e.run(0.5, 0.25);
  AudioListener::setPause(true);
  e.run(3, 0.25);
  // The three paused seconds add nothing. After resuming, the position goes to 0.75, still
  // playing, and then to 1.25, past the one-second clip.
  EXPECT_FLOAT_EQ(s.time(), 0.5f);
  AudioListener::setPause(false);
  e.run(0.25, 0.25);
  EXPECT_TRUE(s.isPlaying());
  e.run(0.5, 0.25);
  EXPECT_FALSE(s.isPlaying());
}

TEST(Audio, OneShotsCountAsPlayingAndAreRecorded) {
  Engine e;
  e.service<AudioService>().setRecording(true);
  AudioSource& fx = makeSource("Effects", 2.0f);
  auto kick = makeAudioClip("kick", 0.5f);
  auto whistle = makeAudioClip("whistle", 1.0f);
  fx.volume = 0.8f;
  fx.PlayOneShot(kick, 0.5f);
  e.run(0.25, 0.25);
  EXPECT_TRUE(fx.isPlaying());
  // At 0.75 s the 0.5 s kick is over, although the source's own clip would last 2 s.
  e.run(0.5, 0.25);
  EXPECT_FALSE(fx.isPlaying()) << "a one-shot ends with its clip";

  fx.PlayOneShot(whistle);
  fx.Stop();
  EXPECT_FALSE(fx.isPlaying()) << "stop ends one-shots too";

  fx.mute = true;
  fx.Play();
  EXPECT_TRUE(fx.isPlaying()) << "a muted source still plays";

  auto& plays = e.service<AudioService>().plays();
  // Stopping a sound does not remove its entry, and a muted play is recorded as well.
  ASSERT_EQ(plays.size(), 3u);
  EXPECT_EQ(e.service<AudioService>().clipNames(), (std::vector<std::string>{"kick", "whistle", "EffectsClip"}));
  EXPECT_EQ(plays[0].kind, AudioPlayKind::OneShot);
  // The source volume is multiplied by the one-shot's scale: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(plays[0].volume, 0.4f);
  EXPECT_EQ(plays[0].object, "Effects");
  EXPECT_EQ(plays[0].source.get(), &fx);
  EXPECT_EQ(plays[2].kind, AudioPlayKind::Play);
  EXPECT_TRUE(plays[2].muted);
}

// A run keeps no record of what it played or pulsed unless asked to.
TEST(Audio, PlaysAreKeptOnlyWhileRecording) {
  Engine e;
  AudioSource& s = makeSource("Crowd", 1.0f);
  auto& audio = e.service<AudioService>();
  s.Play();
  s.PlayOneShot(s.clip);
  Haptics::Play(HapticKind::Success);
  EXPECT_TRUE(audio.plays().empty());
  EXPECT_TRUE(Haptics::played().empty());
  audio.setRecording(true);
  s.Play();
  audio.setRecording(false);
  s.PlayOneShot(s.clip);
  // Just the middle play is listed: switching recording off stops new entries but keeps those
  // already made.
  EXPECT_EQ(audio.clipNames(), (std::vector<std::string>{"CrowdClip"}));
}

TEST(Audio, InactiveOrDisabledSourcesDoNotPlay) {
  Engine e;
  e.service<AudioService>().setRecording(true);
  AudioSource& s = makeSource("Ball", 1.0f);
  s.Play();
  s.gameObject().SetActive(false);
  EXPECT_FALSE(s.isPlaying()) << "deactivation stops the source";
  // A play requested while inactive is dropped, not postponed until the object is activated again.
  s.Play();
  s.gameObject().SetActive(true);
  s.setEnabled(false);
  s.PlayOneShot(s.clip);
  EXPECT_FALSE(s.isPlaying());
  s.setEnabled(true);
  s.clip = nullptr;
  s.Play();
  EXPECT_FALSE(s.isPlaying());
  // Only the first play is counted; the attempts while inactive, while disabled and without a clip
  // leave no entry.
  EXPECT_EQ(e.service<AudioService>().plays().size(), 1u);
}

TEST(Audio, PitchChangesSpeedKeepingPosition) {
  Engine e;
  AudioSource& s = makeSource("Voice", 1.0f);
  s.Play();
  e.run(0.25, 0.25);
  s.setPitch(0.5f);
  e.run(1.25, 0.25);  // 0.25 + 1.25 * 0.5 = 0.875
  EXPECT_NEAR(s.time(), 0.875f, 1e-5);
  EXPECT_TRUE(s.isPlaying());
  // Another 0.25 * 0.5 = 0.125 brings the position to exactly 1.0, and reaching the clip length
  // already counts as finished.
  e.run(0.25, 0.25);
  EXPECT_FALSE(s.isPlaying());
}

TEST(Haptics, PulsesAreRecordedInOrder) {
  Engine e;
  // Haptic pulses are kept under the audio service's switch, so without this the list would stay
  // empty.
  e.service<AudioService>().setRecording(true);
  Haptics::Play(HapticKind::HeavyImpact);
  Haptics::Play(HapticKind::Success, true);
  Haptics::Play(HapticKind::Warning);
  EXPECT_EQ(Haptics::kinds(),
            (std::vector<HapticKind>{HapticKind::HeavyImpact, HapticKind::Success, HapticKind::Warning}));
  EXPECT_TRUE(Haptics::played()[1].fallbackVibrate);
  EXPECT_STREQ(hapticName(HapticKind::MediumImpact), "MediumImpact");
  Haptics::clear();
  EXPECT_TRUE(Haptics::played().empty());
}
