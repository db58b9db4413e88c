/*
 * Checks calendar dates and the replaceable wall clock. Date texts go through parse and back
 * through format, second counts are added and then recovered by subtraction, and local time is UTC
 * plus an offset in minutes. The clock source and the offset are static state, so the fixture puts
 * both back after each test.
 */
#include <gtest/gtest.h>

#include "host/clock.h"

using namespace host;
using namespace std::chrono;

namespace {

struct ClockTest : ::testing::Test {
  void TearDown() override {
    WallClock::set(nullptr);
    WallClock::clearUtcOffset();
  }
};

TEST_F(ClockTest, ParsesStoredDateTexts) {
  struct Case {
    // A 12-hour time maps 12 AM to 0 and 7 PM to 19; missing seconds or a missing time read as
    // zero. Out-of-range fields, text left over at the end and year-first dates give no value.
    const char* text;
    std::optional<DateTime> expected;
  } cases[] = {
      {"01/01/2000 00:00:00", DateTime{2000, 1, 1, 0, 0, 0}},
      {"12/31/2023 23:59:59", DateTime{2023, 12, 31, 23, 59, 59}},
      {"2/29/2024 7:05:09 PM", DateTime{2024, 2, 29, 19, 5, 9}},
      {"2/3/2024 12:00:00 AM", DateTime{2024, 2, 3, 0, 0, 0}},
      {"2/3/2024 12:30 PM", DateTime{2024, 2, 3, 12, 30, 0}},
      {"07/04/1999", DateTime{1999, 7, 4, 0, 0, 0}},
      {"02/29/2023 00:00:00", std::nullopt},  // not a leap year
      {"13/01/2000 00:00:00", std::nullopt},
      {"01/01/2000 24:00:00", std::nullopt},
      {"01/01/2000 13:00:00 PM", std::nullopt},
      {"01/01/2000 00:00:00 later", std::nullopt},
      {"2000-01-01 00:00:00", std::nullopt},
      {"", std::nullopt},
  };
  for (auto& c : cases) EXPECT_EQ(DateTime::parse(c.text), c.expected) << c.text;
  EXPECT_EQ(DateTime({2024, 3, 5, 7, 8, 9}).format(), "03/05/2024 07:08:09");
  EXPECT_EQ(DateTime::parse("01/01/2000 00:00:00")->format(), "01/01/2000 00:00:00");
}

TEST_F(ClockTest, CalendarArithmeticAcrossMonthsYearsAndLeapDays) {
  // 2100 divides by 100 but not by 400, so it has no 29 February and the day after the 28th is 1
  // March.
  struct Case {
    DateTime from;
    long long seconds;
    DateTime to;
  } cases[] = {
      {{2000, 1, 1, 0, 0, 0}, 0, {2000, 1, 1, 0, 0, 0}},
      {{2023, 12, 31, 23, 59, 59}, 1, {2024, 1, 1, 0, 0, 0}},
      {{2024, 2, 28, 12, 0, 0}, 86400, {2024, 2, 29, 12, 0, 0}},
      {{2100, 2, 28, 0, 0, 0}, 86400, {2100, 3, 1, 0, 0, 0}},
      {{1970, 1, 1, 0, 0, 0}, -1, {1969, 12, 31, 23, 59, 59}},
  };
  for (auto& c : cases) {
    EXPECT_EQ(c.from.addSeconds(c.seconds), c.to) << c.from.format();
    EXPECT_EQ(c.to.secondsSince(c.from), c.seconds) << c.from.format();
  }
  EXPECT_EQ(DateTime({1970, 1, 2, 0, 0, 0}).secondsSinceEpoch(), 86400);
}

TEST_F(ClockTest, InjectedClockDrivesUtcAndLocalTime) {
  WallClock::setFixed(DateTime{2024, 6, 30, 22, 30, 0});
  WallClock::setUtcOffsetMinutes(120);
  EXPECT_EQ(WallClock::utcNow(), (DateTime{2024, 6, 30, 22, 30, 0}));
  // 22:30 plus 120 minutes passes midnight and so changes the month; further down, 22:30 less 330
  // minutes is 17:00.
  EXPECT_EQ(WallClock::localNow(), (DateTime{2024, 7, 1, 0, 30, 0}));
  EXPECT_EQ(WallClock::utcOffsetMinutes(), 120);
  WallClock::advance(hours(24));
  EXPECT_EQ(WallClock::utcNow(), (DateTime{2024, 7, 1, 22, 30, 0}));
  WallClock::setUtcOffsetMinutes(-330);
  EXPECT_EQ(WallClock::localNow(), (DateTime{2024, 7, 1, 17, 0, 0}));

  auto t = WallClock::fromUtc({2030, 1, 1, 0, 0, 0});
  // Captures t by reference and is called at each reading, so adding to t moves the time. It has
  // to be replaced before t goes out of scope.
  WallClock::set([&] { return t; });
  EXPECT_EQ(WallClock::utcNow(), (DateTime{2030, 1, 1, 0, 0, 0}));
  t += seconds(5);
  EXPECT_EQ(WallClock::utcNow().second, 5);

  WallClock::set(nullptr);
  auto before = system_clock::now();
  auto now = WallClock::now();
  EXPECT_LE(before, now);
  EXPECT_LT(now - before, seconds(5));
}

}  // namespace
