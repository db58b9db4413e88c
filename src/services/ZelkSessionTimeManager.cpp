/*
 * Sends one event as each mark of running time is passed. Awake builds the ascending list of
 * marks, starts the session and raises the stored session count. CalculateSession is driven by a
 * one-second routine or by Update, as sessionTimeMethod selects, and moves through the list by
 * currentThresholdIndex; reaching the end clears startSession, which stops either driver.
 */
#include "services/ZelkSessionTimeManager.h"

#include <cmath>
#include <exception>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/services/analytics.h"
#include "services/ZelkAnalysisManager.h"
#include "state/PrefKeys.h"
#include "state/StoredCounter.h"

const char* ZelkSessionTimeManager::thresholdName(SessionThreshold t) {
  static const char* names[] = {"Session_2_Minutes",  "Session_5_Minutes",  "Session_10_Minutes", "Session_15_Minutes",
                                "Session_20_Minutes", "Session_25_Minutes", "Session_30_Minutes", "Session_35_Minutes",
                                "Session_40_Minutes", "Session_45_Minutes", "Session_50_Plus"};
  int i = static_cast<int>(t);
  return i >= 0 && i <= 10 ? names[i] : "";
}

void ZelkSessionTimeManager::Awake() {
  sessionThresholds.clear();
  sessionThresholds.push_back({2, SessionThreshold::Session_2_Minutes, false});
  int next = 1;
  // After the 2-minute mark come the multiples of 5. A maximum of 12 gives marks 2, 5 and 10 with
  // names 0, 1 and 2; marks past 50 reuse name 10, "Session_50_Plus".
  for (int m = 2; m <= maxSessionThreshold; ++m) {
    if (m % 5 != 0) continue;
    sessionThresholds.push_back({m, static_cast<SessionThreshold>(std::min(next, 10)), false});
    ++next;
  }
  BeginSession();
  SetSessioncCount();
}

void ZelkSessionTimeManager::BeginSession() {
  startSession = true;
  if (sessionTimeMethod == SessionTimeMethods::Routine) StartCoroutine(sessionRoutine());
}

host::Routine ZelkSessionTimeManager::sessionRoutine() {
  while (true) {
    co_await host::WaitForSecondsRealtime(1);
    if (!startSession) co_return;
    CalculateSession();
  }
}

void ZelkSessionTimeManager::Update() {
  if (sessionTimeMethod == SessionTimeMethods::EveryFrame && startSession) CalculateSession();
}

int ZelkSessionTimeManager::GetSessionCount() { return host::Prefs::GetInt(keys::SessionCount, 0); }

void ZelkSessionTimeManager::SetSessioncCount() {
  host::Prefs::SetInt(keys::SessionCount, StoredCounter::next(GetSessionCount()));
}

void ZelkSessionTimeManager::CalculateSession() {
  // Time runs from application start, not from BeginSession: 125.7 s becomes 125, shown as 2
  // minutes and 5 seconds.
  double t = std::floor(static_cast<double>(host::Time::realtimeSinceStartupAsDouble()));
  sessionTime = static_cast<float>(t);
  sessionMinutes = static_cast<float>(std::floor(t / 60));
  sessionSeconds = static_cast<float>(std::fmod(t, 60));
  int n = static_cast<int>(sessionThresholds.size());
  // At most one mark is handled per call, so after a jump from 1 to 11 minutes the marks 2, 5 and
  // 10 go out in three successive calls.
  if (currentThresholdIndex < n) {
    auto& th = sessionThresholds[currentThresholdIndex];
    if (sessionMinutes >= static_cast<float>(th.SessionThreshold)) {
      th.isDone = true;
      SendAnalytics(thresholdName(th.thresholdsState));
      ++currentThresholdIndex;
    }
  }
  if (currentThresholdIndex >= n) startSession = false;
}

void ZelkSessionTimeManager::SendAnalytics(const std::string& eventName) {
  auto* z = ZelkAnalysisManager::Instance.get();
  // Only an existing manager with sending turned off blocks the event; with no manager it is still
  // sent.
  if (z && !z->sendAnalytics) return;
  try {
    host::Analytics::current().LogEvent(eventName, {});
  } catch (const std::exception& e) {
    host::Log::Error(e.what());
  }
}
