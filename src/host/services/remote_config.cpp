/*
 * Reads remote values as numbers or booleans and supplies two in-process services behind one
 * interface, held in a slot of the current engine. A fetch or activation request only marks state
 * and posts work to ServiceQueue; the outcome and the done call come when the queue delivers it in
 * a later frame. In the scripted service, values move from serverValues to fetched_ on a
 * successful fetch and from there to active_ on activation, so the fetch has to be delivered first
 * for its values to become active.
 */
#include "host/services/remote_config.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "host/engine.h"
#include "host/services/service_queue.h"

namespace host {

namespace {
struct RemoteConfigSlot : EngineService {
  std::unique_ptr<RemoteConfig> impl;
};
}  // namespace

double ConfigValue::DoubleValue() const {
  const char* s = text.c_str();
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(s, &end);
  while (end && *end == ' ') ++end;
  // strtod leaves end at s when it reads no number and at the first unread character otherwise, so
  // "12 " passes once the spaces are skipped, while "12px" and "" throw.
  if (text.empty() || end == s || (end && *end != '\0')) throw std::invalid_argument("not a number: \"" + text + "\"");
  return d;
}

bool ConfigValue::BooleanValue() const {
  std::string t;
  for (char c : text) t.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  if (t == "true" || t == "1" || t == "yes" || t == "on" || t == "t" || t == "y") return true;
  // Empty text reads as false here, whereas DoubleValue throws on it.
  if (t == "false" || t == "0" || t == "no" || t == "off" || t == "f" || t == "n" || t.empty()) return false;
  throw std::invalid_argument("not a boolean: \"" + text + "\"");
}

std::string formatUtc(WallClock::TimePoint t) {
  std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  gmtime_r(&tt, &tm);
  char buf[64];
  // tm counts years from 1900 and months from 0, so 124 and 0 print as 2024 and 01.
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday,
                tm.tm_hour, tm.tm_min, tm.tm_sec);
  return buf;
}

RemoteConfig& RemoteConfig::current() {
  auto& slot = Engine::current().service<RemoteConfigSlot>();
  // Filled on first use, so callers get a service even when none was installed; the slot owns it.
  if (!slot.impl) slot.impl = std::make_unique<StandInRemoteConfig>();
  return *slot.impl;
}

void RemoteConfig::install(std::unique_ptr<RemoteConfig> service) {
  // Destroys the previous service, so references from current() and undelivered posts, which hold
  // a bare this, must not outlive this call.
  Engine::current().service<RemoteConfigSlot>().impl = std::move(service);
}

// ---------------- stand-in ----------------

void StandInRemoteConfig::FetchAsync(double, std::function<void(FetchTaskState)> done) {
  info_.lastFetchStatus = LastFetchStatus::Pending;
  ServiceQueue::current().post([this, done = std::move(done)] {
    info_.lastFetchStatus = LastFetchStatus::Failure;
    info_.lastFetchFailureReason = FetchFailureReason::Error;
    if (done) done(FetchTaskState::Faulted);
  });
}

void StandInRemoteConfig::ActivateAsync(std::function<void()> done) {
  ServiceQueue::current().post([done = std::move(done)] {
    if (done) done();
  });
}

// ---------------- scripted double ----------------

void ScriptedRemoteConfig::FetchAsync(double cacheAgeSeconds, std::function<void(FetchTaskState)> done) {
  fetchCacheAges.push_back(cacheAgeSeconds);
  // Copied now, so changing nextFetch before delivery does not alter this fetch; serverValues and
  // throttleEnd are read at delivery.
  Fetch f = nextFetch;
  info_.lastFetchStatus = LastFetchStatus::Pending;
  // Nothing is posted, so done is dropped and the status stays Pending.
  if (f == Fetch::NeverAnswers) return;
  ServiceQueue::current().post([this, f, done = std::move(done)] {
    FetchTaskState state = FetchTaskState::Completed;
    switch (f) {
      case Fetch::Succeeds:
        fetched_ = serverValues;
        info_.lastFetchStatus = LastFetchStatus::Success;
        info_.fetchTime = WallClock::now();
        break;
      case Fetch::Throttled:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.throttledEndTime = throttleEnd;
        state = FetchTaskState::Faulted;
        break;
      case Fetch::Fails:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        state = FetchTaskState::Faulted;
        break;
      case Fetch::Faulted:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        state = FetchTaskState::Faulted;
        break;
      case Fetch::Canceled:
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Unknown;
        state = FetchTaskState::Canceled;
        break;
      // The task ends as Completed while the status still says Pending.
      case Fetch::Pending:
      case Fetch::NeverAnswers: info_.lastFetchStatus = LastFetchStatus::Pending; break;
    }
    if (done) done(state);
  });
}

void ScriptedRemoteConfig::ActivateAsync(std::function<void()> done) {
  ServiceQueue::current().post([this, done = std::move(done)] {
    active_ = fetched_;
    ++activations;
    if (done) done();
  });
}

std::vector<std::pair<std::string, ConfigValue>> ScriptedRemoteConfig::AllValues() const {
  const auto& src = activeBeforeActivation ? fetched_ : active_;
  std::vector<std::pair<std::string, ConfigValue>> out;
  for (auto& [k, v] : src) out.emplace_back(k, ConfigValue{v});
  return out;
}

}  // namespace host
