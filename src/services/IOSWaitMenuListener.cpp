/*
 * Keeps game time stopped while the overlay is enabled, and on disable or destroy sets the time
 * scale to 1, whatever it was before.
 */
#include "services/IOSWaitMenuListener.h"

#include "host/engine.h"

IOSWaitMenuListener::IOSWaitMenuListener() {
  exposeMethod("continueButtonClicked", [this] { continueButtonClicked(); });
}

void IOSWaitMenuListener::OnEnable() { host::Time::setTimeScale(0); }

// Frozen until closed, whatever else sets the time scale meanwhile.
void IOSWaitMenuListener::Update() {
  if (host::Time::timeScale() != 0) host::Time::setTimeScale(0);
}

void IOSWaitMenuListener::OnDisable() { host::Time::setTimeScale(1); }
void IOSWaitMenuListener::OnDestroy() { host::Time::setTimeScale(1); }

// Destroying the object also ends the freeze, through OnDisable and OnDestroy.
void IOSWaitMenuListener::continueButtonClicked() { host::Destroy(&gameObject()); }
