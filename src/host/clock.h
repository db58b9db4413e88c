// The wall clock, injectable so that date-based features can be tested.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace host {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;
};

class WallClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;
  static TimePoint now();
  static DateTime localNow();
  static DateTime utcNow();
  // Replaces the clock (nullptr restores the system clock).
  static void set(std::function<TimePoint()> source);
  static void setFixed(TimePoint t);
  // Offset of local time from UTC, in minutes (configurable for tests, default from the system).
  static int utcOffsetMinutes();
  static void setUtcOffsetMinutes(int minutes);
  static void clearUtcOffset();
};

}  // namespace host
