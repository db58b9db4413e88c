// Watches the return to the foreground, and can hold the time scale until the first play is marked.
#pragma once

#include "host/behaviour.h"

class TimeScaleSetter : public host::Behaviour {
 public:
  bool shouldForceTimeScaleZero = false;

  TimeScaleSetter();
  // Every return to the foreground marks "IsFirstTimePlayed" (no explicit save).
  void OnApplicationPause(bool paused) override;
  // Polls once per real second until "IsFirstTimePlayed" is 1, then sets the time scale to value.
  host::Routine SetTimeScale(float value);
};
