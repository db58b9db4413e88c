/*
 * Tracks sounds by computing where they stand from a pausable clock instead of advancing them each
 * frame. Starting a clip stores a voice holding a start clock, a base position and a speed, and
 * the playing state and time queries derive their answers from it on demand. Pausing the listener
 * freezes that shared clock, so sources hold still without being visited. Plays and haptic pulses
 * go to per-engine services, and both logs fill only while the audio service records.
 */
#include "host/audio.h"

#include <algorithm>
#include <cmath>

namespace host {

AudioClipRef makeAudioClip(std::string name, float length) {
  auto c = std::make_shared<AudioClip>();
  c->name = std::move(name);
  c->length = std::max(0.f, length);
  return c;
}

// ---------------- AudioService ----------------

double AudioService::clock() const {
  // During a pause the reading is pinned to the moment it began. For a first pause from 10 to 14
  // the clock stays at 10, and at engine time 15 it reads 15 - 4 = 11.
  double now = paused_ ? pausedAt_ : Time::timeAsDouble();
  return now - pausedTotal_;
}

void AudioService::setPaused(bool p) {
  // Repeating the same state must do nothing: a second pause would move pausedAt_ forward, and a
  // second resume would add the same span again.
  if (p == paused_) return;
  if (p) pausedAt_ = Time::timeAsDouble();
  else pausedTotal_ += Time::timeAsDouble() - pausedAt_;
  paused_ = p;
}

std::vector<std::string> AudioService::clipNames() const {
  std::vector<std::string> out;
  out.reserve(plays_.size());
  for (auto& p : plays_) out.push_back(p.clip);
  return out;
}

namespace {
AudioService& audio() { return Engine::current().service<AudioService>(); }
}  // namespace

bool AudioListener::pause() { return audio().paused(); }
void AudioListener::setPause(bool paused) { audio().setPaused(paused); }

// ---------------- AudioSource ----------------

float AudioSource::positionOf(const Voice& v) const {
  double elapsed = audio().clock() - v.startClock;
  return v.basePos + static_cast<float>(std::max(0.0, elapsed) * v.speed);
}

void AudioSource::Play() {
  if (!clip || !alive() || !enabled() || !gameObject().activeInHierarchy()) return;
  playing_ = true;
  main_ = Voice{audio().clock(), 0, clip->length, std::fabs(pitch_)};
  if (audio().recording())
    audio().record({this, name(), clip->name, AudioPlayKind::Play, volume, mute, loop, Time::timeAsDouble()});
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
  if (!oneShot || !alive() || !enabled() || !gameObject().activeInHierarchy()) return;
  // Finished one-shots are removed here, before the new one joins, so the list does not grow with
  // sounds that have ended.
  std::erase_if(oneShots_, [&](const Voice& v) { return positionOf(v) >= v.length; });
  oneShots_.push_back(Voice{audio().clock(), 0, oneShot->length, std::fabs(pitch_)});
  if (audio().recording())
    audio().record({this, name(), oneShot->name, AudioPlayKind::OneShot, volume * volumeScale, mute, false,
                    Time::timeAsDouble()});
}

void AudioSource::Stop() {
  playing_ = false;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  if (!alive() || !Engine::exists()) return false;
  // playing_ stays true after a clip runs out, so the end is found by comparing position with
  // length. A looping clip has no end, but one of zero length never counts as playing.
  if (playing_ && (loop ? main_.length > 0 : positionOf(main_) < main_.length)) return true;
  for (auto& v : oneShots_)
    if (positionOf(v) < v.length) return true;
  return false;
}

float AudioSource::time() const {
  if (!playing_ || main_.length <= 0) return 0;
  float pos = positionOf(main_);
  if (loop) return std::fmod(pos, main_.length);
  return pos < main_.length ? pos : 0;
}

void AudioSource::setPitch(float p) {
  if (std::isnan(p)) return;
  // Keep the current position when the speed changes.
  double now = audio().clock();
  // The position must be read before the start and speed are overwritten. A voice started at clock
  // 6 with speed 1 stands at 4 at clock 10; changed to speed 2 it reads 6 at clock 11, without a
  // jump.
  auto rebase = [&](Voice& v) {
    v.basePos = positionOf(v);
    v.startClock = now;
    v.speed = std::fabs(p);
  };
  if (playing_) rebase(main_);
  for (auto& v : oneShots_) rebase(v);
  pitch_ = p;
}

// ---------------- Haptics ----------------

namespace {
struct HapticsService : EngineService {
  std::vector<HapticPulse> pulses;
};
HapticsService& haptics() { return Engine::current().service<HapticsService>(); }
}  // namespace

const char* hapticName(HapticKind k) {
  switch (k) {
    case HapticKind::None: return "None";
    case HapticKind::Selection: return "Selection";
    case HapticKind::Success: return "Success";
    case HapticKind::Warning: return "Warning";
    case HapticKind::Failure: return "Failure";
    case HapticKind::LightImpact: return "LightImpact";
    case HapticKind::MediumImpact: return "MediumImpact";
    case HapticKind::HeavyImpact: return "HeavyImpact";
  }
  return "?";
}

void Haptics::Play(HapticKind kind, bool fallbackVibrate) {
  if (audio().recording()) haptics().pulses.push_back({kind, fallbackVibrate, Time::unscaledTime()});
}
const std::vector<HapticPulse>& Haptics::played() { return haptics().pulses; }
std::vector<HapticKind> Haptics::kinds() {
  std::vector<HapticKind> out;
  for (auto& p : haptics().pulses) out.push_back(p.kind);
  return out;
}
void Haptics::clear() { haptics().pulses.clear(); }

}  // namespace host
