// The persistent sound and haptic effects player: menu music, match ambience, whistle, kicks, saves,
// goal and final-whistle sounds, and the haptic pulses that go with some of them. Every operation
// that starts a sound asks the stored sound setting first; the pulses are given whatever it says.
#pragma once

#include <functional>

#include "host/audio.h"
#include "host/behaviour.h"
#include "host/event.h"
#include "host/object.h"

class SoundEffectManager : public host::Behaviour {
 public:
  static host::Ref<SoundEffectManager> mInstance;
  // Raised by playGoalCommentary: the running commentary says its goal line.
  static host::Event<> onGoalCommentary;

  // Sources that play their own clip.
  host::Ref<host::AudioSource> menuSound;
  host::Ref<host::AudioSource> roundUpSound;
  host::Ref<host::AudioSource> matchBgSound;
  host::Ref<host::AudioSource> goalCelebrationSound;
  host::Ref<host::AudioSource> penaltyGoalSound;
  host::Ref<host::AudioSource> finalTimeSound;

  // One-shot clips, played on this object's own source.
  host::AudioClipRef goodSave;
  host::AudioClipRef whislteSound;
  host::AudioClipRef passSound;
  host::AudioClipRef typeWriterSound;
  host::AudioClipRef kickSound;
  host::AudioClipRef kick2;
  host::AudioClipRef skitSound;
  host::AudioClipRef metalSound;
  host::AudioClipRef deathSound;
  host::AudioClipRef eventSound;

  SoundEffectManager();
  void Start() override;

  void playMenuBackgroundSound();
  void stopMenuBackgroundSound();
  void playMatchBackgroundSound();
  void stopMatchBackgroundSound();
  void playRoundUpSound();
  void playWhislteSound();
  void goodSaveSound();
  void playGoalSound();
  void playGoalCommentary();
  void stopGoalSound();
  void playFinalTimeSound();
  void stopFinalTimeSound();
  void playPenaltyGoalSound();
  void playMetalSound();
  void playKickSound();
  void playPowerKickSound();
  void playSkitSound();
  void playTypeWriterSound();
  void playEventSound();
  void playPassSound();
  void playDeathSound();
  void callForRateMenu() {}

  static void ResetStatics();

 private:
  // The menu music is not playing.
  bool musicSilent() const;
  // Starts source when the sound is on and the menu music is silent.
  void playUnderSilentMusic(const host::Ref<host::AudioSource>& source);
  // One-shot on the own source: always, or only while it is idle.
  void oneShot(const host::AudioClipRef& clip, bool onlyWhenIdle);
  host::AudioSource* ownSource() const;
};
