// The wall clock, injectable so that date-based features can be tested.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace host {

struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
  auto operator<=>(const DateTime&) const = default;

  // "MM/dd/yyyy HH:mm:ss", the form stored dates use ("01/01/2000 00:00:00").
  std::string format() const;
  // Month/day/year with an optional time: one- or two-digit fields, 24-hour or with "AM"/"PM".
  // Empty when the text is not such a date or names an impossible one.
  static std::optional<DateTime> parse(std::string_view text);
  // Seconds from 1970-01-01 00:00:00 of the same zone; calendar arithmetic only.
  long long secondsSinceEpoch() const;
  static DateTime fromSecondsSinceEpoch(long long seconds);
  DateTime addSeconds(long long seconds) const { return fromSecondsSinceEpoch(secondsSinceEpoch() + seconds); }
  // Seconds from other to this one (negative when this one is earlier).
  long long secondsSince(const DateTime& other) const { return secondsSinceEpoch() - other.secondsSinceEpoch(); }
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
  // Fixes the clock at a UTC date.
  static void setFixed(const DateTime& utc);
  // Moves a fixed clock on (the system clock is left alone).
  static void advance(std::chrono::seconds by);
  // Offset of local time from UTC, in minutes (configurable for tests, default from the system).
  static int utcOffsetMinutes();
  static void setUtcOffsetMinutes(int minutes);
  static void clearUtcOffset();

  static DateTime toUtc(TimePoint t);
  static DateTime toLocal(TimePoint t);
  static TimePoint fromUtc(const DateTime& utc);
};

}  // namespace host
