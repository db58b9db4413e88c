/*
 * Gets scaled time running again and draws a whole number below 5.
 */
#include "flow/LoadingMenuManager.h"

#include "host/engine.h"
#include "host/random.h"

void LoadingMenuManager::Start() {
  host::Time::setTimeScale(1);
  number = host::Random::Range(1, 5);
}
