/*
 * Supplies the current time and converts between instants and calendar fields. One process-wide
 * state holds a fixed instant or a source function, plus an optional UTC offset; now() tries the
 * fixed instant, then the source, then the system clock. Conversions count whole days from 1970
 * and add the seconds within the day, rounding down so that earlier times work too. Local time
 * uses the configured offset when there is one and the system's zone otherwise.
 */
#include "host/clock.h"

#include <cctype>
#include <cstdio>
#include <ctime>

namespace host {

namespace {

struct ClockState {
  std::function<WallClock::TimePoint()> source;
  std::optional<WallClock::TimePoint> fixed;
  std::optional<int> offsetMinutes;
};
ClockState& state() {
  static ClockState s;
  return s;
}

// Days from 1970-01-01 of a proleptic Gregorian date (H. Hinnant's algorithm).
long long daysFromCivil(long long y, unsigned m, unsigned d) {
  // The year is counted from March, which puts the leap day at its very end; January and February
  // therefore belong to the year before.
  y -= m <= 2;
  // An era is 400 years, or 146097 days. Subtracting 399 makes the division round down for
  // negative years: -1 falls in era -1, not 0.
  long long era = (y >= 0 ? y : y - 399) / 400;
  unsigned yoe = static_cast<unsigned>(y - era * 400);
  // With March as month 0, the formula gives the days before each month: 0 for March, 31 for
  // April, 61 for May.
  unsigned doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
  unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // The constant moves day 0 from 1 March of year 0 to 1 January 1970. For that date era is 4 and
  // doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + static_cast<long long>(doe) - 719468;
}

void civilFromDays(long long z, int& y, int& m, int& d) {
  z += 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  unsigned doe = static_cast<unsigned>(z - era * 146097);
  // Leap days are taken out before dividing by 365, so that the last day of a leap year does not
  // spill into the next. For doe 135080 this gives 134991 / 365 = 369.
  unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  unsigned mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

int daysInMonth(int y, int m) {
  // The month indexes this table, so it must be 1 to 12; parse checks that before calling.
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  return m == 2 && leap ? 29 : days[m - 1];
}

// Plain division rounds towards zero. Here -1 over 86400 gives -1, so one second before the epoch
// is 23:59:59 of the previous day.
long long floorDiv(long long a, long long b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0))); }

}  // namespace

std::string DateTime::format() const {
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", month, day, year, hour, minute, second);
  return buf;
}

std::optional<DateTime> DateTime::parse(std::string_view text) {
  size_t i = 0;
  auto skipSpaces = [&] {
    while (i < text.size() && text[i] == ' ') ++i;
  };
  // Reads up to maxDigits digits and leaves the index after them; no digit at all is a failure.
  // Signs are not accepted.
  auto number = [&](int maxDigits) -> std::optional<int> {
    int v = 0, n = 0;
    while (i < text.size() && n < maxDigits && std::isdigit(static_cast<unsigned char>(text[i]))) {
      v = v * 10 + (text[i++] - '0');
      ++n;
    }
    if (n == 0) return std::nullopt;
    return v;
  };
  auto expect = [&](char c) {
    if (i < text.size() && text[i] == c) {
      ++i;
      return true;
    }
    return false;
  };
  DateTime dt;
  skipSpaces();
  auto mo = number(2);
  if (!mo || !expect('/')) return std::nullopt;
  auto d = number(2);
  if (!d || !expect('/')) return std::nullopt;
  auto y = number(4);
  if (!y) return std::nullopt;
  dt.month = *mo, dt.day = *d, dt.year = *y;
  dt.hour = dt.minute = dt.second = 0;
  skipSpaces();
  // A date alone means midnight. When a time follows, its seconds and its AM or PM mark are
  // optional.
  if (i < text.size()) {
    auto h = number(2);
    if (!h || !expect(':')) return std::nullopt;
    auto mi = number(2);
    if (!mi) return std::nullopt;
    dt.hour = *h, dt.minute = *mi;
    if (expect(':')) {
      auto s = number(2);
      if (!s) return std::nullopt;
      dt.second = *s;
    }
    skipSpaces();
    if (i < text.size()) {
      auto rest = text.substr(i);
      bool pm = rest == "PM" || rest == "pm";
      if (!pm && rest != "AM" && rest != "am") return std::nullopt;
      if (dt.hour < 1 || dt.hour > 12) return std::nullopt;
      // Twelve wraps to 0 before the afternoon is added: 12 AM becomes 0, 12 PM stays 12 and 3 PM
      // becomes 15.
      dt.hour = dt.hour % 12 + (pm ? 12 : 0);
      i = text.size();
    }
  }
  if (dt.month < 1 || dt.month > 12 || dt.day < 1 || dt.day > daysInMonth(dt.year, dt.month) || dt.hour > 23 ||
      dt.minute > 59 || dt.second > 59)
    return std::nullopt;
  return dt;
}

long long DateTime::secondsSinceEpoch() const {
  return daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) * 86400 + hour * 3600LL +
         minute * 60LL + second;
}

DateTime DateTime::fromSecondsSinceEpoch(long long seconds) {
  long long days = floorDiv(seconds, 86400);
  long long rest = seconds - days * 86400;
  DateTime dt;
  civilFromDays(days, dt.year, dt.month, dt.day);
  dt.hour = static_cast<int>(rest / 3600);
  dt.minute = static_cast<int>(rest / 60 % 60);
  dt.second = static_cast<int>(rest % 60);
  return dt;
}

WallClock::TimePoint WallClock::now() {
  auto& s = state();
  if (s.fixed) return *s.fixed;
  if (s.source) return s.source();
  return std::chrono::system_clock::now();
}

DateTime WallClock::localNow() { return toLocal(now()); }
DateTime WallClock::utcNow() { return toUtc(now()); }

void WallClock::set(std::function<TimePoint()> source) {
  auto& s = state();
  // The fixed instant wins in now(), so it must go or the new source would not be asked. An empty
  // function brings back the system clock.
  s.fixed.reset();
  s.source = std::move(source);
}

void WallClock::setFixed(TimePoint t) {
  auto& s = state();
  s.source = nullptr;
  s.fixed = t;
}

void WallClock::setFixed(const DateTime& utc) { setFixed(fromUtc(utc)); }

void WallClock::advance(std::chrono::seconds by) {
  auto& s = state();
  // Only a fixed instant can be moved; with a source or the system clock this does nothing.
  if (s.fixed) *s.fixed += by;
}

int WallClock::utcOffsetMinutes() {
  auto& s = state();
  if (s.offsetMinutes) return *s.offsetMinutes;
  // The zone is asked about now(), so a replaced clock also decides whether daylight saving
  // applies.
  std::time_t t = std::chrono::system_clock::to_time_t(now());
  std::tm local{};
  if (!localtime_r(&t, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);
}

void WallClock::setUtcOffsetMinutes(int minutes) { state().offsetMinutes = minutes; }
void WallClock::clearUtcOffset() { state().offsetMinutes.reset(); }

DateTime WallClock::toUtc(TimePoint t) {
  auto secs = std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
  return DateTime::fromSecondsSinceEpoch(secs);
}

DateTime WallClock::toLocal(TimePoint t) {
  auto& s = state();
  auto secs = std::chrono::floor<std::chrono::seconds>(t.time_since_epoch()).count();
  // The offset is added to the seconds and the sum is split as if it were UTC: 330 minutes adds
  // 19800 seconds.
  if (s.offsetMinutes) return DateTime::fromSecondsSinceEpoch(secs + *s.offsetMinutes * 60LL);
  std::time_t tt = static_cast<std::time_t>(secs);
  std::tm local{};
  if (!localtime_r(&tt, &local)) return DateTime::fromSecondsSinceEpoch(secs);
  return DateTime{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

WallClock::TimePoint WallClock::fromUtc(const DateTime& utc) {
  return TimePoint(std::chrono::seconds(utc.secondsSinceEpoch()));
}

}  // namespace host
