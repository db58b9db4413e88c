/*
 * Drives a SoundEffectManager inside a host engine and judges it by two recordings: the clip names
 * kept by the audio service and the pulses kept by host::Haptics. A test builds its engine, then
 * start() writes the stored sound flag, creates the manager and steps one frame so that its
 * startup has run. That startup can itself play the menu music, so tests clear the recordings
 * before the call they want to measure. Stored preferences and static instances outlive a single
 * engine, which is why loops that repeat a scenario call fresh() before building the next one.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "content/shell/sound_effects.h"
#include "host/application.h"
#include "host/audio.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "presentation/Commentary.h"
#include "services/PluginCallBacksManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "sound/SoundEffectManager.h"
#include "../host/temp_dir.h"
#include "../state/state_fixture.h"

using host::HapticKind;

namespace {

struct SoundTest : StateTest {
  void SetUp() override {
    StateTest::SetUp();
    host::Application::resetDefaults();
  }
  void TearDown() override {
    PluginCallBacksManager::ResetStatics();
    StateTest::TearDown();
  }
  // Recording is switched on and the stored flag written before the manager exists, because its
  // first frame reads the flag and may start the menu music. A flag written after the step would
  // be too late for that decision.
  static SoundEffectManager& start(host::Engine& e, bool soundOn) {
    e.service<host::AudioService>().setRecording(true);
    host::Prefs::SetInt("soundEnabled", soundOn ? 1 : 0);
    host::GameObject* g = content::createSoundEffectManager();
    e.step(1.0 / 60);
    return *g->GetComponent<SoundEffectManager>();
  }
  static std::vector<std::string> played(host::Engine& e) { return e.service<host::AudioService>().clipNames(); }
  // Searches everything recorded since the last clear, so true means the clip played at least
  // once, not exactly once.
  static bool playedClip(host::Engine& e, const std::string& clip) {
    auto v = played(e);
    return std::find(v.begin(), v.end(), clip) != v.end();
  }
};

}  // namespace

// Runs 16 operations through the 8 combinations of sound, music and busy, 128 rounds in total, and
// works out the expected result from the guard instead of listing it per round.
TEST_F(SoundTest, EveryOperationByGuards) {
  // None needs only the sound setting, Music also needs the menu music to be silent, and Idle also
  // needs the manager's own audio source to be free.
  enum Guard { None, Music, Idle };
  struct Op {
    const char* name;
    void (SoundEffectManager::*fn)();
    const char* clip;
    Guard guard;
    HapticKind haptic;
  };
  const Op ops[] = {
      {"menu music", &SoundEffectManager::playMenuBackgroundSound, "MenuTheme", Music, HapticKind::None},
      {"match ambience", &SoundEffectManager::playMatchBackgroundSound, "StadiumAmbience", Music, HapticKind::None},
      {"round up", &SoundEffectManager::playRoundUpSound, "RoundUpFanfare", Music, HapticKind::HeavyImpact},
      {"whistle", &SoundEffectManager::playWhislteSound, "Whistle", None, HapticKind::HeavyImpact},
      {"good save", &SoundEffectManager::goodSaveSound, "GoodSave", None, HapticKind::Failure},
      {"goal", &SoundEffectManager::playGoalSound, "GoalCrowd", Music, HapticKind::Success},
      {"final time", &SoundEffectManager::playFinalTimeSound, "FinalWhistleCrowd", Music, HapticKind::Warning},
      {"penalty goal", &SoundEffectManager::playPenaltyGoalSound, "PenaltyGoalCrowd", Music, HapticKind::Success},
      {"metal", &SoundEffectManager::playMetalSound, "PostHit", Idle, HapticKind::MediumImpact},
      {"kick", &SoundEffectManager::playKickSound, "Kick", Idle, HapticKind::None},
      {"power kick", &SoundEffectManager::playPowerKickSound, "PowerKick", Idle, HapticKind::None},
      {"skit", &SoundEffectManager::playSkitSound, "SlidingTackle", Idle, HapticKind::None},
      {"type writer", &SoundEffectManager::playTypeWriterSound, "TypeWriter", Idle, HapticKind::None},
      {"event", &SoundEffectManager::playEventSound, "Event", Idle, HapticKind::None},
      {"pass", &SoundEffectManager::playPassSound, "Pass", Idle, HapticKind::None},
      {"death", &SoundEffectManager::playDeathSound, "Death", Idle, HapticKind::None},
  };
  for (const Op& op : ops)
    for (bool soundOn : {true, false})
      for (bool music : {true, false})
        for (bool busy : {true, false}) {
          SCOPED_TRACE(::testing::Message() << op.name << " sound " << soundOn << " music " << music << " busy "
                                            << busy);
          fresh();
          host::Engine e;
          // Started with sound on whatever the round asks for, since otherwise the menu music
          // would not be playing and the rounds with music could not be set up. The round's own
          // setting is written only after music and busy are in place.
          SoundEffectManager& m = start(e, true);
          if (!music) m.stopMenuBackgroundSound();
          // No frame is stepped between this and the operation, so the source is still occupied
          // when the guard looks at it.
          if (busy) m.GetComponent<host::AudioSource>()->PlayOneShot(host::makeAudioClip("Busy", 30));
          host::Prefs::SetInt("soundEnabled", soundOn ? 1 : 0);
          // Drops what the setup recorded; the MenuTheme from startup would otherwise count as a
          // play in the "menu music" row.
          e.service<host::AudioService>().clear();
          host::Haptics::clear();

          (m.*op.fn)();

          // For example, "goal" with sound on is expected only once the menu music is stopped,
          // busy or not, while "kick" with sound on is expected only when not busy, music or not.
          const bool expectPlay =
              soundOn && !(op.guard == Music && music) && !(op.guard == Idle && busy);
          EXPECT_EQ(playedClip(e, op.clip), expectPlay);
          // The pulse is checked in every combination, also where the clip is held back: neither
          // the sound setting nor a guard may suppress it.
          if (op.haptic == HapticKind::None) {
            EXPECT_TRUE(host::Haptics::played().empty());
          } else {
            ASSERT_EQ(host::Haptics::played().size(), 1u);
            EXPECT_EQ(host::Haptics::played()[0].kind, op.haptic);
            EXPECT_FALSE(host::Haptics::played()[0].fallbackVibrate);
          }
        }
}

TEST_F(SoundTest, StopsAndTheirPulses) {
  host::Engine e;
  SoundEffectManager& m = start(e, true);
  // The menu music has to stop first, because the ambience, goal and final-time clips are held
  // back while it plays.
  m.stopMenuBackgroundSound();
  m.playMatchBackgroundSound();
  m.playGoalSound();
  m.playFinalTimeSound();
  ASSERT_TRUE(m.matchBgSound->isPlaying() && m.goalCelebrationSound->isPlaying() && m.finalTimeSound->isPlaying());
  host::Haptics::clear();
  m.stopMatchBackgroundSound();
  m.stopGoalSound();
  m.stopFinalTimeSound();
  EXPECT_FALSE(m.matchBgSound->isPlaying());
  EXPECT_FALSE(m.goalCelebrationSound->isPlaying());
  EXPECT_FALSE(m.finalTimeSound->isPlaying());
  // Three stops give a single Warning pulse between them, so two of the three are silent.
  EXPECT_EQ(host::Haptics::kinds(), std::vector<HapticKind>{HapticKind::Warning});
  // Stopping what is not playing changes nothing.
  m.stopMatchBackgroundSound();
  m.stopGoalSound();
  m.stopMenuBackgroundSound();
  EXPECT_FALSE(m.menuSound->isPlaying());
}

TEST_F(SoundTest, GoalWithSoundOffStillPulsesAndCommentatesASecondLater) {
  host::Engine e;
  auto& receiver = host::GameObject::Create("Plugin")->AddComponent<PluginCallBacksManager>();
  host::Log::clear();
  auto& commentary = host::GameObject::Create("Commentary")->AddComponent<Commentary>();
  SoundEffectManager& m = start(e, false);
  auto commentaries = [&] { return host::Log::count("commentary: "); };
  ASSERT_EQ(PluginCallBacksManager::instance.get(), &receiver);
  e.service<host::AudioService>().clear();

  m.playGoalSound();
  EXPECT_EQ(host::Haptics::kinds(), std::vector<HapticKind>{HapticKind::Success});
  EXPECT_TRUE(played(e).empty());
  // The goal line is due one second after the goal: nothing at 0.9 s, then one line once the total
  // reaches 1.1 s.
  e.run(0.9);
  EXPECT_EQ(commentaries(), 0);
  e.run(0.2);
  EXPECT_EQ(commentaries(), 1);
  std::string line;
  ASSERT_TRUE(Commentary::lineFor(Commentary::goal, commentary.randomVoices, line));
  EXPECT_EQ(commentary.voice, line);

  // The setting is turned off before the goal, and the 1.5 s run is long enough for a delayed line
  // to have shown up, so an unchanged count means none was said.
  receiver.isCommentaryOn = false;
  m.playGoalSound();
  e.run(1.5);
  EXPECT_EQ(commentaries(), 1);

  // A second commentary that starts takes over the goal line; the goal is still said once.
  receiver.isCommentaryOn = true;
  auto& second = host::GameObject::Create("Commentary")->AddComponent<Commentary>();
  // Lets the second commentary start before the goal. The count then goes from 1 to 2, not 3,
  // which shows that the first one no longer answers.
  e.step(1.0 / 60);
  m.playGoalSound();
  e.run(1.5);
  EXPECT_EQ(commentaries(), 2);
  EXPECT_FALSE(second.voice.empty());
}

TEST_F(SoundTest, StartLoadsSkillsKeepsScreenAwakeAndPlaysMusicOnlyWhenSoundIsOn) {
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn);
    fresh();
    host::Application::resetDefaults();
    host::Engine e;
    host::Prefs::SetFloat("Speed", 44);
    SoundEffectManager& m = start(e, soundOn);
    EXPECT_EQ(SoundEffectManager::mInstance.get(), &m);
    EXPECT_EQ(m.menuSound->isPlaying(), soundOn);
    EXPECT_EQ(host::Application::sleepTimeout(), host::Application::kNeverSleep);
    EXPECT_FLOAT_EQ(GameConstants::PLAYER_SPEED_VALUE, 44);
  }
}

TEST_F(SoundTest, FirstCopyWinsAndSurvivesSceneLoads) {
  host::SceneManager::Register("SoundTestA", -1, [] {});
  host::Engine e;
  SoundEffectManager& first = start(e, true);
  e.service<host::AudioService>().clear();
  // A marker value: a copy that loaded the stored skills would overwrite it.
  GameConstants::PLAYER_SPEED_VALUE = 12;

  // Held through a Ref so that it can be tested after the step, when the duplicate has been
  // destroyed; a raw pointer would dangle.
  host::Ref<host::GameObject> dup = content::createSoundEffectManager();
  e.step(1.0 / 60);
  EXPECT_EQ(SoundEffectManager::mInstance.get(), &first);
  EXPECT_FALSE(dup);
  EXPECT_TRUE(played(e).empty()) << "the copy plays no music";
  EXPECT_FLOAT_EQ(GameConstants::PLAYER_SPEED_VALUE, 12) << "the copy loads nothing";

  host::SceneManager::LoadScene("SoundTestA");
  e.step(1.0 / 60);
  ASSERT_TRUE(SoundEffectManager::mInstance);
  EXPECT_TRUE(first.menuSound->isPlaying()) << "music keeps playing across the load";
}

TEST_F(SoundTest, ToggleSoundStoresSavesAndDrivesTheMenuMusic) {
  testutil::TempDir dir;
  host::Prefs::open(dir.file("prefs.txt"));
  host::Engine e;
  SoundEffectManager& m = start(e, true);
  ControllerScript::toggleSoundOnOff(false);
  EXPECT_FALSE(ControllerScript::isSoundOn());
  EXPECT_FALSE(m.menuSound->isPlaying());
  // A store that is not dirty shows that the toggle saved its change already and did not leave it
  // waiting in memory.
  EXPECT_FALSE(host::Prefs::dirty());
  ControllerScript::toggleSoundOnOff(true);
  EXPECT_EQ(host::Prefs::GetInt("soundEnabled"), 1);
  EXPECT_TRUE(m.menuSound->isPlaying());
}
