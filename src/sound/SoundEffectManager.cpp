/*
 * Plays the game's sounds along two private paths and pairs some of them with a haptic pulse.
 * Sounds with a source of their own go through playUnderSilentMusic, which drops them while the
 * menu music plays; short clips go through oneShot on this object's source. The first copy to
 * start becomes mInstance, survives scene changes and starts the menu music.
 */
#include "sound/SoundEffectManager.h"

#include "host/application.h"
#include "host/engine.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameState.h"

using host::HapticKind;
using host::Haptics;

host::Ref<SoundEffectManager> SoundEffectManager::mInstance;
host::Event<> SoundEffectManager::onGoalCommentary;

// Drops the listeners as well as the instance, so a subscriber to onGoalCommentary has to
// subscribe again after a reset.
void SoundEffectManager::ResetStatics() {
  mInstance = nullptr;
  onGoalCommentary.clear();
}

// The folder's one reset, added to the game state's.
[[maybe_unused]] static const bool kResetAdded = GameState::addReset("sound", &SoundEffectManager::ResetStatics);

// These strings are the names for calls by name. playGoalSound passes "playGoalCommentary" to
// Invoke, so that name has to change in both places together.
SoundEffectManager::SoundEffectManager() {
  exposeMethod("playGoalCommentary", [this] { playGoalCommentary(); });
  exposeMethod("playMenuBackgroundSound", [this] { playMenuBackgroundSound(); });
  exposeMethod("stopMenuBackgroundSound", [this] { stopMenuBackgroundSound(); });
  exposeMethod("playMatchBackgroundSound", [this] { playMatchBackgroundSound(); });
  exposeMethod("stopMatchBackgroundSound", [this] { stopMatchBackgroundSound(); });
  exposeMethod("playWhislteSound", [this] { playWhislteSound(); });
  exposeMethod("playTypeWriterSound", [this] { playTypeWriterSound(); });
  exposeMethod("playEventSound", [this] { playEventSound(); });
  exposeMethod("playSkitSound", [this] { playSkitSound(); });
  exposeMethod("callForRateMenu", [this] { callForRateMenu(); });
}

void SoundEffectManager::Start() {
  if (mInstance && mInstance.get() != this) {
    // A later copy leaves at once: it plays nothing and changes nothing.
    host::Destroy(&gameObject());
    return;
  }
  mInstance = this;
  host::DontDestroyOnLoad(gameObject());
  GameConstants::loadAllPlayerGymValues();
  host::Application::setSleepTimeout(host::Application::kNeverSleep);
  playMenuBackgroundSound();
}

host::AudioSource* SoundEffectManager::ownSource() const { return GetComponent<host::AudioSource>(); }

// A missing menu source counts as silent, so the match sounds still play when none is assigned.
bool SoundEffectManager::musicSilent() const { return !menuSound || !menuSound->isPlaying(); }

// A request made under the menu music is dropped, not queued, and the music is not stopped here.
// Call stopMenuBackgroundSound first when the sound has to be heard.
void SoundEffectManager::playUnderSilentMusic(const host::Ref<host::AudioSource>& source) {
  if (ControllerScript::isSoundOn() && musicSilent() && source) source->Play();
}

void SoundEffectManager::oneShot(const host::AudioClipRef& clip, bool onlyWhenIdle) {
  if (!ControllerScript::isSoundOn()) return;
  host::AudioSource* own = ownSource();
  if (!own || !clip) return;
  // The test looks at the shared source, not at this clip: a kick still sounding also suppresses a
  // pass or metal sound. The whistle and the save pass false and so overlap what is playing.
  if (onlyWhenIdle && own->isPlaying()) return;
  own->PlayOneShot(clip);
}

void SoundEffectManager::playMenuBackgroundSound() {
  // The isPlaying test keeps a repeated call from restarting the track.
  if (ControllerScript::isSoundOn() && menuSound && !menuSound->isPlaying()) menuSound->Play();
}

void SoundEffectManager::stopMenuBackgroundSound() {
  if (menuSound) menuSound->Stop();
}

void SoundEffectManager::playMatchBackgroundSound() { playUnderSilentMusic(matchBgSound); }

void SoundEffectManager::stopMatchBackgroundSound() {
  if (matchBgSound) matchBgSound->Stop();
}

void SoundEffectManager::playRoundUpSound() {
  Haptics::Play(HapticKind::HeavyImpact, false);
  playUnderSilentMusic(roundUpSound);
}

void SoundEffectManager::playWhislteSound() {
  Haptics::Play(HapticKind::HeavyImpact, false);
  oneShot(whislteSound, false);
}

void SoundEffectManager::goodSaveSound() {
  Haptics::Play(HapticKind::Failure, false);
  oneShot(goodSave, false);
}

void SoundEffectManager::playGoalSound() {
  Haptics::Play(HapticKind::Success, false);
  playUnderSilentMusic(goalCelebrationSound);
  // Scheduled whatever became of the celebration sound: with the sound off, the listeners are
  // still told of the goal one second later.
  Invoke("playGoalCommentary", 1.0f);
}

void SoundEffectManager::playGoalCommentary() { onGoalCommentary.raise(); }

void SoundEffectManager::stopGoalSound() {
  if (goalCelebrationSound) goalCelebrationSound->Stop();
}

void SoundEffectManager::playFinalTimeSound() {
  Haptics::Play(HapticKind::Warning, false);
  playUnderSilentMusic(finalTimeSound);
}

void SoundEffectManager::stopFinalTimeSound() {
  Haptics::Play(HapticKind::Warning, false);
  if (finalTimeSound) finalTimeSound->Stop();
}

void SoundEffectManager::playPenaltyGoalSound() {
  Haptics::Play(HapticKind::Success, false);
  playUnderSilentMusic(penaltyGoalSound);
}

void SoundEffectManager::playMetalSound() {
  Haptics::Play(HapticKind::MediumImpact, false);
  oneShot(metalSound, true);
}

void SoundEffectManager::playKickSound() { oneShot(kickSound, true); }
void SoundEffectManager::playPowerKickSound() { oneShot(kick2, true); }
void SoundEffectManager::playSkitSound() { oneShot(skitSound, true); }
void SoundEffectManager::playTypeWriterSound() { oneShot(typeWriterSound, true); }
void SoundEffectManager::playEventSound() { oneShot(eventSound, true); }
void SoundEffectManager::playPassSound() { oneShot(passSound, true); }
void SoundEffectManager::playDeathSound() { oneShot(deathSound, true); }
