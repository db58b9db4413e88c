// The review component of the ad service's object: its routine only waits; no review is requested.
#pragma once

#include "host/behaviour.h"

class InappReviewManager : public host::Behaviour {
 public:
  void showRateMenu() { StartCoroutine(requireRate()); }
  host::Routine requireRate() { co_await host::WaitForSecondsRealtime(0.1f); }
};
