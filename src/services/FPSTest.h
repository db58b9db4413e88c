// Measures the frame rate, can show it on screen, and reports it as one of three bands every
// report interval.
#pragma once

#include <optional>

#include "host/behaviour.h"
#include "host/object.h"
#include "host/ui/text.h"
#include "services/FirebaseManager.h"

class FPSTest : public host::Behaviour {
 public:
  static constexpr int kTargetFrameRate = 60;
  // Report intervals below this come from bad remote values; the report waits at least this long.
  static constexpr float kMinResendSeconds = 1.f;

  bool showFPS = false;
  float updateInterval = 0.5f;
  float ResendFPSTime = 30;
  float accum = 0;
  int frames = 0;
  float fpsRate = 0;
  float timeleft = 0;
  host::Ref<host::Text> fpsText;

  void Start() override;
  void Update() override;

  void OnFpsStatusUpdate(FirebaseManager::FirebaseRemoteData& data);
  void FPSRate(FirebaseManager::FirebaseRemoteData& data);
  void StartFPS();
  void PrintFpsRate() { StartCoroutine(report()); }
  void IncreaseFps() { fpsRate += 5; }
  void DecreaseFps() { fpsRate -= 5; }

  // The band of a measured rate: Normal 30-35, Average 25-29, Poor 20-24 (ends included); none otherwise.
  static std::optional<FirebaseManager::FPSAnalyticsState> bandOf(float rate);

 private:
  host::Routine report();
};
