// The remote-configuration service: fetch with a cache age, activate, all values (as number,
// string, boolean or JSON text), the last fetch's status and the end of a throttle period.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "host/clock.h"

namespace host {

// One remote value. The readings throw std::invalid_argument when the text is not of that kind.
struct ConfigValue {
  std::string text;
  double DoubleValue() const;
  bool BooleanValue() const;
  const std::string& StringValue() const { return text; }
};

enum class FetchTaskState { Completed, Faulted, Canceled };
enum class LastFetchStatus { Success, Failure, Pending };
enum class FetchFailureReason { Unknown, Throttled, Error };

struct RemoteConfigInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unknown;
  WallClock::TimePoint fetchTime{};
  WallClock::TimePoint throttledEndTime{};
};

class RemoteConfig {
 public:
  virtual ~RemoteConfig() = default;
  // done runs in a later frame with how the fetch task ended.
  virtual void FetchAsync(double cacheAgeSeconds, std::function<void(FetchTaskState)> done) = 0;
  virtual void ActivateAsync(std::function<void()> done) = 0;
  // The active values in the service's order.
  virtual std::vector<std::pair<std::string, ConfigValue>> AllValues() const = 0;
  virtual RemoteConfigInfo Info() const = 0;

  static RemoteConfig& current();
  static void install(std::unique_ptr<RemoteConfig> service);
};

// "yyyy-MM-dd HH:mm:ss" (UTC), as the fetch and throttle times are written to the log.
std::string formatUtc(WallClock::TimePoint t);

// The executable's service: there is no server, so every fetch fails with an error.
class StandInRemoteConfig : public RemoteConfig {
 public:
  void FetchAsync(double cacheAgeSeconds, std::function<void(FetchTaskState)> done) override;
  void ActivateAsync(std::function<void()> done) override;
  std::vector<std::pair<std::string, ConfigValue>> AllValues() const override { return {}; }
  RemoteConfigInfo Info() const override { return info_; }

 private:
  RemoteConfigInfo info_;
};

// The test double.
class ScriptedRemoteConfig : public RemoteConfig {
 public:
  enum class Fetch { Succeeds, Throttled, Fails, Pending, Faulted, Canceled, NeverAnswers };

  void FetchAsync(double cacheAgeSeconds, std::function<void(FetchTaskState)> done) override;
  void ActivateAsync(std::function<void()> done) override;
  std::vector<std::pair<std::string, ConfigValue>> AllValues() const override;
  RemoteConfigInfo Info() const override { return info_; }

  // The server's values; a fetch that succeeds makes them the fetched ones, activation the active ones.
  std::vector<std::pair<std::string, std::string>> serverValues;
  // Values reported before activation finishes: the fetched ones (default) or the previous active ones.
  bool activeBeforeActivation = true;
  Fetch nextFetch = Fetch::Succeeds;
  WallClock::TimePoint throttleEnd{};
  std::vector<double> fetchCacheAges;
  int activations = 0;

 private:
  std::vector<std::pair<std::string, std::string>> fetched_, active_;
  RemoteConfigInfo info_;
};

}  // namespace host
