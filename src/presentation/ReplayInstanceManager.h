// The goal replay's director: after a goal the last recording plays three times, slowed, from the
// goal cameras chosen by who scored and the half, with a skip from the second pass on; then an
// interstitial may follow by the remote setting, and play resumes. It lives on its own object,
// outside the main camera's tree, since it switches the main camera off while it plays.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"

namespace host {
class Button;
}
class CoreGame;
class Goal;
class GoalCameras;

class ReplayInstanceManager : public host::Behaviour {
 public:
  static constexpr float kSplashDelay = 0.4f;
  static constexpr float kFirstPassDelay = 2;
  static constexpr float kPassTimeScales[3] = {0.8f, 0.5f, 0.5f};

  static host::Ref<ReplayInstanceManager> Instance;

  host::Ref<GoalCameras> G_Cam;
  host::Ref<host::GameObject> GoalVFX;
  host::Ref<CoreGame> coreGame;
  host::Ref<host::Button> skipButton;
  host::Ref<host::Button> ReviveStamina;
  host::Ref<Goal> goal;  // found when the director starts; its banner is hidden while the replay plays
  // Longest stretch a recording keeps (scaled seconds; older samples are dropped as new ones come).
  float recordingWindow = 5;
  int counter = 0;
  int tap = 0;

  ReplayInstanceManager();
  void Awake() override;
  void Start() override;

  void StartRecording();
  void StopRecording();
  void PlayLastRecording();
  void SkipReplay();
  void replaySplash();
  void wait();
  void wait3();
  void CheckForAd();
  void CompleteGoalLevel();

  // A replay sequence is under way (from PlayLastRecording to its end).
  bool isRunning() const { return running_; }
  // The recorder is playing a recording back.
  static bool isPlayingRecording();
  // The rolling cap of every recording: the director's window, or the recorder's own without one.
  static float recordingCap();

 private:
  void mainCameraOn(bool on);
  // The first camera of a pair when exactly one of "the player scored" and "second half" holds.
  int pick(int first, int second) const;
  void setBanner(bool shown);
  bool running_ = false;
};
