/*
 * Counts currentDelay down each frame and shows one star whenever it runs out, until isEnd stops
 * the countdown; _reset starts it over.
 */
#include "presentation/StarWonController.h"

#include <algorithm>

#include "host/engine.h"

StarWonController::StarWonController() { exposeMethod("_reset", [this] { _reset(); }); }

void StarWonController::Start() { _reset(); }

void StarWonController::_reset() {
  for (size_t i = 0; i < std::min<size_t>(3, starFX.size()); ++i)
    if (starFX[i]) starFX[i]->SetActive(false);
  currentStar = 0;
  isEnd = false;
  currentDelay = delay;
}

// With delay 0.5 and two stars to spawn, they appear at about 0.5 and 1.0 seconds, and isEnd is
// set at 1.5.
void StarWonController::Update() {
  if (isEnd) return;
  currentDelay -= host::Time::deltaTime();
  if (currentDelay > 0) return;
  currentDelay = delay;
  // A count past the stars there are ends the sequence with the last one.
  if (currentStar >= std::min<int>(starsToSpawn, static_cast<int>(starFX.size()))) {
    isEnd = true;
    currentStar = 0;
    return;
  }
  if (starFX[static_cast<size_t>(currentStar)]) starFX[static_cast<size_t>(currentStar)]->SetActive(true);
  ++currentStar;
}
