// The cut-scene timeline player. It advances on scaled time from the frame calls; its activation
// tracks keep each bound object active exactly while the time is inside one of the track's clips
// (the engine runs the object's enable and start as usual). When the time reaches the duration,
// the player stops, applies each track's post-playback state and raises `stopped`.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/event.h"

namespace host {

struct ActivationClip {
  double start = 0, end = 0;  // seconds; active for start <= t < end (up to the end of the timeline)
};

struct ActivationTrack {
  enum class PostPlayback { LeaveAsIs, Active, Inactive, Revert };
  Ref<GameObject> target;
  std::vector<ActivationClip> clips;
  PostPlayback postPlayback = PostPlayback::LeaveAsIs;
};

class TimelinePlayer : public Behaviour {
 public:
  enum class State { Stopped, Playing, Paused };

  double duration = 0;
  // Plays when the object first wakes.
  bool playOnAwake = true;
  std::vector<ActivationTrack> tracks;
  // Raised after the player stops, at the end or by Stop.
  Event<TimelinePlayer&> stopped;

  ActivationTrack& addActivation(GameObject& target, double start, double end);

  // From the start when stopped; a paused player resumes.
  void Play();
  void Pause();
  void Resume();
  void Stop();
  State state() const { return state_; }
  bool isPlaying() const { return state_ == State::Playing; }
  double time() const { return time_; }
  // Moves the time (clamped to the timeline) and applies the tracks there unless stopped.
  void setTime(double t);

  void Awake() override;
  void Update() override;

 private:
  void evaluate(bool atEnd);
  void finish();
  State state_ = State::Stopped;
  double time_ = 0;
  std::vector<bool> initial_;  // each track target's own active flag when playback began
};

}  // namespace host
