// The analytics service (dependency check, crash-collection switch, named events with string and
// number parameters), the engine's custom events (a name and a dictionary) and the attribution
// service (events with text values and ad-revenue records).
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace host {

using AnalyticsValue = std::variant<std::string, double, long long>;
struct AnalyticsParam {
  std::string name;
  AnalyticsValue value;
};
using AnalyticsDictionary = std::vector<std::pair<std::string, AnalyticsValue>>;
using AttributionValues = std::vector<std::pair<std::string, std::string>>;

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableInvalid, UnavailableMissing, UnavailableOther };
const char* dependencyStatusName(DependencyStatus s);

struct AdRevenueRecord {
  std::string monetizationNetwork;
  std::string mediationNetwork;
  double revenue = 0;
  std::string currency;
  AttributionValues additional;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  // done runs in a later frame with the status.
  virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) = 0;
  virtual void SetCrashCollectionEnabled(bool on) = 0;
  // A failed call throws std::runtime_error.
  virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params = {}) = 0;
  virtual void CustomEvent(const std::string& name, const AnalyticsDictionary& values) = 0;
  virtual void AttributionEvent(const std::string& name, const AttributionValues& values) = 0;
  virtual void AttributionAdRevenue(const AdRevenueRecord& record) = 0;

  static Analytics& current();
  static void install(std::unique_ptr<Analytics> service);
  // One line per call: "analytics NAME k=v ...", "engine NAME {k=v, ...}", "attribution NAME k=v ...",
  // "revenue network=... mediation=... revenue=... currency=... k=v ...". Ad unit ids are left out.
  static std::string eventLine(const std::string& kind, const std::string& name,
                               const std::vector<std::pair<std::string, std::string>>& values);
  static std::string valueText(const AnalyticsValue& v);
};

// Where the executable's stand-in writes its lines; empty (the default) writes nothing.
void setEventsLogPath(std::string path);
const std::string& eventsLogPath();

// The executable's service: every event is one line appended to the events log.
class EventsLogAnalytics : public Analytics {
 public:
  explicit EventsLogAnalytics(std::string path) : path_(std::move(path)) {}
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetCrashCollectionEnabled(bool on) override;
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
  void CustomEvent(const std::string& name, const AnalyticsDictionary& values) override;
  void AttributionEvent(const std::string& name, const AttributionValues& values) override;
  void AttributionAdRevenue(const AdRevenueRecord& record) override;

 private:
  void write(const std::string& line);
  std::string path_;
};

// The test double: records every call; the dependency status and failures are scripted.
class RecordingAnalytics : public Analytics {
 public:
  struct Record {
    std::string kind;  // "analytics", "engine", "attribution", "revenue"
    std::string name;
    std::vector<std::pair<std::string, AnalyticsValue>> values;
    std::string line;  // as the events log would write it
  };

  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override;
  void SetCrashCollectionEnabled(bool on) override { crashCollection = on; }
  void LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) override;
  void CustomEvent(const std::string& name, const AnalyticsDictionary& values) override;
  void AttributionEvent(const std::string& name, const AttributionValues& values) override;
  void AttributionAdRevenue(const AdRevenueRecord& record) override;

  DependencyStatus dependencyStatus = DependencyStatus::Available;
  bool answerDependencies = true;  // false: the check never answers
  std::set<std::string> failingEvents;  // names whose calls throw
  bool crashCollection = false;
  std::vector<Record> records;
  std::vector<AdRevenueRecord> revenueRecords;

  std::vector<std::string> lines() const;
  // Names of the records of one kind, in order.
  std::vector<std::string> names(const std::string& kind = "analytics") const;
  int count(const std::string& name, const std::string& kind = "analytics") const;

 private:
  void failIfScripted(const std::string& name) const;
};

}  // namespace host
