// A daily-spin button with the wheel's 24-hour countdown. Pressing it restarts the wait and grants
// nothing by itself.
#pragma once

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/text.h"
#include "services/FreeSpinClock.h"

class DailyRewards : public host::Behaviour {
 public:
  host::Ref<host::Button> dailySpinButton;
  bool spinButtonAvailable = false;
  FreeSpinClock clock;
  host::DateTime newDate;
  host::Ref<host::Text> remainingTime;

  DailyRewards();
  void OnEnable() override;
  void LateUpdate() override;
  void playdailySpinButton();
  void resetTime();

 private:
  void setButton(bool on);
};
