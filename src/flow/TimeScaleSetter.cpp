/*
 * Delays a time scale change until the first play is marked, which a return to the foreground
 * does.
 */
#include "flow/TimeScaleSetter.h"

#include "host/engine.h"
#include "host/prefs.h"
#include "state/PrefKeys.h"

TimeScaleSetter::TimeScaleSetter() {
  exposeMethod("SetTimeScale", [this](const host::MethodArg& a) {
    // Takes a float or an int; any other argument means 1.
    const float* f = std::get_if<float>(&a);
    const int* i = std::get_if<int>(&a);
    StartCoroutine(SetTimeScale(f ? *f : i ? static_cast<float>(*i) : 1.0f));
  });
}

void TimeScaleSetter::OnApplicationPause(bool paused) {
  if (!paused) host::Prefs::SetInt(keys::IsFirstTimePlayed, 1);
}

// Waits in real time, since a scaled wait would not end at time scale 0.
host::Routine TimeScaleSetter::SetTimeScale(float value) {
  while (host::Prefs::GetInt(keys::IsFirstTimePlayed, 0) != 1) co_await host::WaitForSecondsRealtime(1);
  shouldForceTimeScaleZero = false;
  host::Time::setTimeScale(value);
}
