/*
 * Update averages the frame rate over each interval into fpsRate, and the report coroutine
 * periodically sends the band that holds the latest average. Rates outside the bands are not sent.
 */
#include "services/FPSTest.h"

#include <cmath>
#include <cstdio>
#include <limits>

#include "host/application.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/scene.h"

std::optional<FirebaseManager::FPSAnalyticsState> FPSTest::bandOf(float r) {
  using S = FirebaseManager::FPSAnalyticsState;
  // Values between the whole-number ends belong to no band: 29.5 gives none, as do 60 and a rate
  // that is not a number.
  if (r >= 30 && r <= 35) return S::Normal;
  if (r >= 25 && r <= 29) return S::Average;
  if (r >= 20 && r <= 24) return S::Poor;
  return std::nullopt;
}

void FPSTest::StartFPS() {
  host::Application::setTargetFrameRate(kTargetFrameRate);
  timeleft = updateInterval;
}

void FPSTest::Start() {
  StartFPS();
  host::Log::Debug("FPS meter started in scene " + host::SceneManager::GetActiveScene().name());
  StartCoroutine(report());
}

void FPSTest::Update() {
  float dt = host::Time::deltaTime();
  float scale = host::Time::timeScale();
  timeleft -= dt;
  // A frame of no scaled time has no rate: its sum is not a number, as is the interval's.
  accum += dt > 0 ? scale / dt : std::numeric_limits<float>::quiet_NaN();
  ++frames;
  if (timeleft > 0) return;
  // The mean of per-frame rates: at time scale 1, frames of 0.02 s add 50 each, so the result is
  // 50.
  fpsRate = accum / static_cast<float>(frames);
  if (showFPS) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "FPS = %.2f", fpsRate);
    if (auto* t = fpsText.get()) t->setText(buf);
    else if (auto* t3 = GetComponent<host::Text3D>()) t3->setText(buf);
  }
  accum = 0;
  frames = 0;
  timeleft = updateInterval;
}

host::Routine FPSTest::report() {
  while (true) {
    // The interval is read anew on each pass, so a changed ResendFPSTime applies from the next
    // wait.
    co_await host::WaitForSeconds(std::max(ResendFPSTime, kMinResendSeconds));
    if (auto band = bandOf(fpsRate)) {
      if (auto* m = FirebaseManager::instance.get()) m->SendFpsAnalytics(static_cast<int>(*band));
    }
  }
}

void FPSTest::OnFpsStatusUpdate(FirebaseManager::FirebaseRemoteData& data) {
  showFPS = data.DefaultValue_Boolean;
  StartFPS();
}

void FPSTest::FPSRate(FirebaseManager::FirebaseRemoteData& data) {
  ResendFPSTime = std::max(static_cast<float>(data.DefaultValue_Number), kMinResendSeconds);
}
