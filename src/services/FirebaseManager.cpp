/*
 * Fetches remote configuration into typed entries, and reports frame-rate bands to analytics.
 * FetchFireBase starts the fetch; its callback reaches FetchComplete, which acts on the service's
 * own last-fetch status rather than on the task state, and on success OnRemoteDataFetched fills
 * remote_Data and raises onFetched for the entries it matched. A std::exception caught on the way
 * is logged and goes no further, so callers get no result back. SendFpsAnalytics shares no state
 * with the fetch.
 */
#include "services/FirebaseManager.h"

#include <cmath>
#include <exception>
#include <limits>

#include "host/engine.h"
#include "host/log.h"
#include "host/services/analytics.h"
#include "services/AdConstants.h"

using host::Log;

host::Ref<FirebaseManager> FirebaseManager::instance;

void FirebaseManager::Awake() {
  if (!isInstance) return;
  // With isInstance set, the first manager to wake takes the static slot and a later one destroys
  // its own game object.
  if (!instance) instance = this;
  else if (instance.get() != this) host::Destroy(&gameObject());
}

void FirebaseManager::FetchFireBase() {
  try {
    FetchDataAsync();
  } catch (const std::exception& e) {
    Log::Debug(e.what());
  }
}

void FirebaseManager::FetchDataAsync() {
  // The callback may run after this manager is gone, so it holds a Ref and calls FetchComplete
  // only when get() still gives an object.
  host::Ref<FirebaseManager> self(this);
  host::RemoteConfig::current().FetchAsync(0, [self](host::FetchTaskState task) {
    if (auto* m = self.get()) m->FetchComplete(task);
  });
}

void FirebaseManager::FetchComplete(host::FetchTaskState task) {
  try {
    switch (task) {
      case host::FetchTaskState::Canceled: Log::Debug("Fetch canceled."); break;
      case host::FetchTaskState::Faulted: Log::Debug("Fetch encountered an error."); break;
      case host::FetchTaskState::Completed: Log::Debug("Fetch completed successfully!"); break;
    }
    auto& svc = host::RemoteConfig::current();
    auto info = svc.Info();
    switch (info.lastFetchStatus) {
      case host::LastFetchStatus::Success: {
        host::Ref<FirebaseManager> self(this);
        svc.ActivateAsync([self] {
          if (!self) return;
          auto fetched = host::RemoteConfig::current().Info().fetchTime;
          Log::Debug("Remote data loaded and ready (last fetch time " + host::formatUtc(fetched) + ").");
        });
        OnRemoteDataFetched();
        break;
      }
      // Nothing is written to the entries here, so they keep the values they already held and no
      // onFetched is raised.
      case host::LastFetchStatus::Failure:
        Log::Debug(AdConstants::Colorize("Firebase Local Json Activated", "red", false));
        if (info.lastFetchFailureReason == host::FetchFailureReason::Throttled)
          Log::Debug("Fetch throttled until " + host::formatUtc(info.throttledEndTime));
        else if (info.lastFetchFailureReason == host::FetchFailureReason::Error)
          Log::Debug("Fetch failed for unknown reason");
        break;
      case host::LastFetchStatus::Pending: Log::Debug("Latest Fetch call still pending."); break;
    }
  } catch (const std::exception& e) {
    Log::Debug(e.what());
  }
}

int32_t FirebaseManager::toEntryNumber(double v) {
  // NaN is tested first because it fails both range tests and would reach the cast, which is
  // undefined for it. Examples: -2.9 gives -2, and 3e9 stops at 2147483647.
  if (std::isnan(v)) return 0;
  constexpr double lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
  if (v <= lo) return std::numeric_limits<int32_t>::min();
  if (v >= hi) return std::numeric_limits<int32_t>::max();
  return static_cast<int32_t>(std::trunc(v));
}

void FirebaseManager::OnRemoteDataFetched() {
  using T = FirebaseRemoteData::DataType;
  std::vector<std::pair<std::string, host::ConfigValue>> values;
  // If AllValues throws, values stays empty and both loops are passed over.
  try {
    values = host::RemoteConfig::current().AllValues();
  } catch (const std::exception& e) {
    Log::Debug(e.what());
  }
  for (auto& [key, value] : values) {
    for (size_t i = 0; i < remote_Data.size(); ++i) {
      // Each entry is applied on its own: a value that cannot be read, or a handler that fails,
      // leaves the other entries to be applied.
      try {
        auto& entry = remote_Data[i];
        // An entry matches when its name contains the remote key, so one key can feed several
        // entries: key "fps" writes both "fps" and "max_fps".
        if (entry.name.find(key) == std::string::npos) continue;
        switch (entry.type) {
          case T::NUMBER: entry.DefaultValue_Number = toEntryNumber(value.DoubleValue()); break;
          case T::STRING: entry.DefaultValue_String = value.StringValue(); break;
          case T::BOOLEAN: entry.DefaultValue_Boolean = value.BooleanValue(); break;
          case T::JSON: entry.DefaultValue_Json = value.StringValue(); break;
        }
        // Raised after the write, so a handler already sees the new value in the field that
        // entry.type selects.
        entry.onFetched.raise(entry);
      } catch (const std::exception& e) {
        Log::Debug(std::string(e.what()) + " (remote entry " + std::to_string(i) + ")");
      }
    }
  }
  Log::Debug(AdConstants::Colorize("Custom Firebase Fetched", "green", false));
}

void FirebaseManager::SendFpsAnalytics(int FpsState) {
  const char* name = nullptr;
  // A number outside 0 to 2 is dropped by the default case, before anything is logged or sent.
  switch (static_cast<FPSAnalyticsState>(FpsState)) {
    case FPSAnalyticsState::Normal: name = "Normal"; break;
    case FPSAnalyticsState::Average: name = "Average"; break;
    case FPSAnalyticsState::Poor: name = "Poor"; break;
    default: return;
  }
  Log::Debug(name);
  try {
    host::Analytics::current().LogEvent("GameFPS", {{"Fps_State", std::string(name)}});
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}
