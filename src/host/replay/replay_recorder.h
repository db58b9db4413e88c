// The replay recorder: records the motion of chosen objects and plays it back.
//
// While recording, the position, rotation and active flag of every recorded object are sampled
// at the end of every frame in which scaled time passed; sample times are scaled seconds since
// the recording began. Playback starts from the first sample, advances in scaled time (a time
// scale of 0.5 plays at half speed), writes the samples (interpolated) at the end of every
// frame and holds the last one once the recording is over, until StopPlayback restores every
// recorded object as it was when playback began: pose, active flag and, for rigid bodies, the
// kinematic flag and velocities (bodies are kinematic while playing back, so the simulation
// leaves them to the samples). Stopping or discarding while idle does nothing.
//
// A recording keeps a rolling window: samples older than its length cap (in scaled seconds, set
// when it begins) are dropped as new ones come, so one that is never stopped stays bounded.
#pragma once

#include <vector>

#include "host/game_object.h"

namespace host {

// Marks an object that BeginRecording() without a list records (also while inactive).
class ReplayTarget : public Component {
 public:
  ReplayTarget() = default;
};

class ReplayRecorder {
 public:
  static constexpr float kDefaultWindow = 30;

  // Begins a new recording of at most maxSeconds, discarding the old one (and ending a playback
  // first).
  static void BeginRecording(float maxSeconds = kDefaultWindow);  // every object with a ReplayTarget
  static void BeginRecording(const std::vector<GameObject*>& objects, float maxSeconds = kDefaultWindow);
  static void StopRecording();
  // Forgets the recording (a playback is stopped first, restoring the scene).
  static void DiscardRecording();
  static bool IsRecording();

  // Plays the recording from its start; while playing already, restarts from the start.
  static void BeginPlayback();
  static void StopPlayback();
  static bool IsReplaying();

  // Seconds (scaled) from the first kept sample to the last; 0 without samples.
  static float RecordingLength();
  static float PlaybackTime();
  static int SampleCount();
};

}  // namespace host
