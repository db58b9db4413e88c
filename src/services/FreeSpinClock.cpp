#include "services/FreeSpinClock.h"

#include <algorithm>
#include <chrono>

#include "host/log.h"
#include "host/prefs.h"
#include "state/PrefKeys.h"

using host::Prefs;

void FreeSpinClock::read() {
  stringDate = Prefs::GetString(keys::PlayDate, kNeverPlayed);
  auto parsed = host::DateTime::parse(stringDate);
  if (!parsed) {
    if (warned_ != stringDate) host::Log::Warning("Unreadable \"PlayDate\" \"" + stringDate + "\": a free spin is due");
    warned_ = stringDate;
    parsed = host::DateTime::parse(kNeverPlayed);
  } else if (host::DateTime n = now(); *parsed > n) {
    host::Log::Warning("\"PlayDate\" " + stringDate + " is in the future; counted from now");
    markUsed(n);
    stringDate = n.format();
    parsed = n;
  }
  oldDate = *parsed;
  nextDate = oldDate.addSeconds(kDay);
  // "NextDate" is never written: it always reads as its default, a day after "PlayDate".
  stringNextDate = Prefs::GetString("NextDate", nextDate.format());
  if (auto next = host::DateTime::parse(stringNextDate)) nextDate = *next;
}

bool FreeSpinClock::dayPassed(const host::DateTime& n) const { return n.secondsSince(oldDate) / kDay > 0; }

std::string FreeSpinClock::remaining(const host::DateTime& n) const {
  // The time left to the moment now falls in, in whole seconds: a day after a spin shows 23:59:59 at once.
  const auto t = host::WallClock::now();
  const bool inSecond = t != std::chrono::floor<std::chrono::seconds>(t);
  const long long left = std::min(nextDate.secondsSince(n) - (inSecond ? 1 : 0), kDay - 1);
  long long h = (left / 3600) % 24, m = (left / 60) % 60, s = left % 60;
  return std::to_string(h) + ":" + std::to_string(m) + ":" + std::to_string(s);
}

void FreeSpinClock::markUsed(const host::DateTime& n) {
  Prefs::SetString(keys::PlayDate, n.format());
  Prefs::Save();
}

void FreeSpinClock::reset() {
  Prefs::SetString(keys::PlayDate, kNeverPlayed);
  Prefs::Save();
}
