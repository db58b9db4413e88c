/*
 * Starts a scale shake, waits, and repeats without end in a coroutine; each call of Again adds
 * another such loop.
 */
#include "menus/DoVibrate.h"

#include "host/random.h"
#include "host/tween.h"

DoVibrate::DoVibrate() { exposeMethod("Again", [this] { Again(); }); }

void DoVibrate::Start() { StartCoroutine(shakeLoop()); }

void DoVibrate::Again() { StartCoroutine(shakeLoop()); }

host::Routine DoVibrate::shakeLoop() {
  for (;;) {
    int rest = host::Random::Range(1, 10);
    host::Tween::ShakeScale(transform(), Duration, {Strenght, Strenght, Strenght}, Vibrate, Randomness, true);
    // The wait counts from the shake's start, so Duration is part of the rest.
    co_await host::WaitForSeconds(static_cast<float>(rest));
  }
}
