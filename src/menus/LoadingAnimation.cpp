/*
 * Keeps at most one dot loop running: starting first stops the loop held in animationCoroutine,
 * then stores the new one there.
 */
#include "menus/LoadingAnimation.h"

#include "host/engine.h"

LoadingAnimation::LoadingAnimation() {
  exposeMethod("StartLoadingAnimation", [this] { StartLoadingAnimation(); });
  exposeMethod("StopLoadingAnimation", [this] { StopLoadingAnimation(); });
}

void LoadingAnimation::Start() {
  // The time scale is global, so this also ends a pause that left it at 0.
  host::Time::setTimeScale(1);
  StartLoadingAnimation();
}

void LoadingAnimation::StartLoadingAnimation() {
  StopLoadingAnimation();
  animationCoroutine = StartCoroutine(cycle());
}

void LoadingAnimation::StopLoadingAnimation() {
  if (animationCoroutine) StopCoroutine(animationCoroutine);
  // An emptied handle makes a second stop do nothing.
  animationCoroutine = {};
}

host::Routine LoadingAnimation::cycle() {
  static const char* const dots[] = {".", "..", "..."};
  for (int i = 0;; i = (i + 1) % 3) {
    // Checked on each round, so the loop survives a missing text.
    if (loadingText) loadingText->setText(dots[i]);
    co_await host::WaitForSeconds(kPeriod);
  }
}
