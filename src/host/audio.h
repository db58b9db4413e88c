// Audio sources, the listener's global pause and haptic pulses. Nothing is heard: while recording
// is on (tests switch it on) every play is recorded so that tests can read it, and a source's
// playing state follows its clip's length on the scaled clock (the clock stands still while the
// listener is paused).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/engine.h"

namespace host {

// A sound asset (registrable through Resources).
struct AudioClip {
  std::string name;
  float length = 0;  // seconds
};
using AudioClipRef = std::shared_ptr<const AudioClip>;
AudioClipRef makeAudioClip(std::string name, float length);

class AudioSource;

enum class AudioPlayKind { Play, OneShot };

// One recorded play.
struct AudioPlay {
  Ref<AudioSource> source;
  std::string object;  // name of the source's object
  std::string clip;
  AudioPlayKind kind = AudioPlayKind::Play;
  float volume = 1;    // source volume, times the one-shot scale for one-shots
  bool muted = false;
  bool loop = false;
  double time = 0;     // scaled time of the play
};

class AudioSource : public Behaviour {
 public:
  AudioSource() { oneShots_.reserve(4); }  // room for the usual one-shots at once
  AudioClipRef clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;   // a muted source still plays, silently

  // Plays clip from its start (restarting it when it already plays). Ignored without a clip or
  // while the source is disabled or its object inactive.
  void Play();
  // Plays a clip beside whatever plays; the source counts as playing until it ends.
  void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
  // Stops the clip and every one-shot.
  void Stop();
  bool isPlaying() const;
  // Seconds into the current clip (wrapped for a looping clip); 0 when stopped.
  float time() const;
  // Playback speed (its size); 0 holds the sound where it is.
  float pitch() const { return pitch_; }
  void setPitch(float p);

  void OnDisable() override { Stop(); }

 private:
  struct Voice {
    double startClock = 0;  // audio clock when the position was basePos
    float basePos = 0;
    float length = 0;
    float speed = 1;
  };
  float positionOf(const Voice& v) const;
  float pitch_ = 1;
  bool playing_ = false;
  Voice main_;
  std::vector<Voice> oneShots_;
};

// The listener: pausing it holds every source where it is.
class AudioListener : public Component {
 public:
  static bool pause();
  static void setPause(bool paused);
};

// Per-engine audio state: the audio clock and the log of plays.
class AudioService : public EngineService {
 public:
  // Scaled seconds of unpaused audio since the engine started.
  double clock() const;
  bool paused() const { return paused_; }
  void setPaused(bool p);

  // The plays since recording was switched on (off by default, so a run keeps nothing).
  void setRecording(bool on) { recording_ = on; }
  bool recording() const { return recording_; }
  const std::vector<AudioPlay>& plays() const { return plays_; }
  // Names of the clips played so far, in order.
  std::vector<std::string> clipNames() const;
  void clear() { plays_.clear(); }
  void record(AudioPlay p) {
    if (recording_) plays_.push_back(std::move(p));
  }

 private:
  bool recording_ = false;
  bool paused_ = false;
  double pausedAt_ = 0;    // engine time when the pause began
  double pausedTotal_ = 0; // engine time spent paused
  std::vector<AudioPlay> plays_;
};

// Haptic feedback kinds of the device.
enum class HapticKind { None, Selection, Success, Warning, Failure, LightImpact, MediumImpact, HeavyImpact };
const char* hapticName(HapticKind k);

struct HapticPulse {
  HapticKind kind;
  bool fallbackVibrate;  // may fall back to a plain vibration where the kind is unsupported
  double time;           // unscaled time of the request
};

// Haptic pulses are recorded (while the audio service records), not performed.
class Haptics {
 public:
  static void Play(HapticKind kind, bool fallbackVibrate = false);
  static const std::vector<HapticPulse>& played();
  static std::vector<HapticKind> kinds();
  static void clear();
};

}  // namespace host
