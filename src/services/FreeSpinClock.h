// The free-spin clock of the fortune wheel and the daily-spin button: the last use in "PlayDate",
// written in the one fixed date form, and the 24-hour wait after it.
#pragma once

#include <string>

#include "host/clock.h"

class FreeSpinClock {
 public:
  static constexpr const char* kNeverPlayed = "01/01/2000 00:00:00";
  static constexpr long long kDay = 24 * 60 * 60;

  std::string stringDate, stringNextDate;
  host::DateTime oldDate, nextDate;

  // Reads "PlayDate". An unreadable date counts as never played (warned once); a date after now
  // (the clock was moved back) is stored as now.
  void read();
  // Whole days from the last use to now are above 0.
  bool dayPassed(const host::DateTime& now) const;
  // The rest of the wait as "H:M:S", plain integers.
  std::string remaining(const host::DateTime& now) const;

  static host::DateTime now() { return host::WallClock::localNow(); }
  // "PlayDate" = now, saved.
  static void markUsed(const host::DateTime& now);
  static void reset();

 private:
  std::string warned_;  // the unreadable text already reported
};
