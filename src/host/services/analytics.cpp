/*
 * Turns analytics, engine, attribution and ad-revenue calls into text lines that are either
 * appended to a log file or kept in memory for tests. Each call's values go through the small
 * converters into key/text pairs, and one shared formatter builds the line, so both services give
 * the same text for the same event. The service is held per engine and made on first use, while
 * the log path is one setting for the whole process and has to be set before that first use.
 * Dependency answers go through the service queue instead of being given inside the call.
 */
#include "host/services/analytics.h"

#include <fstream>
#include <stdexcept>

#include "host/engine.h"
#include "host/log.h"
#include "host/services/service_queue.h"

namespace host {

namespace {
struct AnalyticsSlot : EngineService {
  std::unique_ptr<Analytics> impl;
};
// A function-local static, so the path is built on first use and does not depend on the
// initialisation order of other globals.
std::string& logPath() {
  static std::string p;
  return p;
}
// Ad unit ids are not written to any log.
bool hidden(const std::string& key) { return key == "ad_unit_name"; }

// Pairs keep their order and repeated keys are not merged, so a line shows the values just as the
// caller listed them.
std::vector<std::pair<std::string, std::string>> texts(const std::vector<std::pair<std::string, AnalyticsValue>>& v) {
  std::vector<std::pair<std::string, std::string>> out;
  for (auto& [k, val] : v) out.emplace_back(k, Analytics::valueText(val));
  return out;
}
std::vector<std::pair<std::string, AnalyticsValue>> values(const std::vector<AnalyticsParam>& params) {
  std::vector<std::pair<std::string, AnalyticsValue>> out;
  for (auto& p : params) out.emplace_back(p.name, p.value);
  return out;
}
std::vector<std::pair<std::string, AnalyticsValue>> values(const AttributionValues& v) {
  std::vector<std::pair<std::string, AnalyticsValue>> out;
  for (auto& [k, s] : v) out.emplace_back(k, s);
  return out;
}
// The four fixed fields come first and the additional pairs follow in their own order. Revenue
// stays a double here and becomes text only in valueText.
std::vector<std::pair<std::string, AnalyticsValue>> revenueValues(const AdRevenueRecord& r) {
  std::vector<std::pair<std::string, AnalyticsValue>> out = {
      {"network", r.monetizationNetwork}, {"mediation", r.mediationNetwork}, {"revenue", r.revenue}, {"currency", r.currency}};
  for (auto& [k, s] : r.additional) out.emplace_back(k, s);
  return out;
}
}  // namespace

const char* dependencyStatusName(DependencyStatus s) {
  switch (s) {
    case DependencyStatus::Available: return "Available";
    case DependencyStatus::UnavailableDisabled: return "UnavailableDisabled";
    case DependencyStatus::UnavailableInvalid: return "UnavailableInvalid";
    case DependencyStatus::UnavailableMissing: return "UnavailableMissing";
    case DependencyStatus::UnavailableOther: return "UnavailableOther";
  }
  // Reached only by a value outside the enumerators. The switch has no default, so a compiler can
  // warn when a new status lacks a name.
  return "";
}

Analytics& Analytics::current() {
  auto& slot = Engine::current().service<AnalyticsSlot>();
  // The path is copied into the service at this point. A later setEventsLogPath does not reach a
  // service that already exists.
  if (!slot.impl) slot.impl = std::make_unique<EventsLogAnalytics>(eventsLogPath());
  return *slot.impl;
}

// The previous service is destroyed here, so references obtained earlier from current() must not
// be used afterwards. Installing null makes the next current() build the events-log service again.
void Analytics::install(std::unique_ptr<Analytics> service) {
  Engine::current().service<AnalyticsSlot>().impl = std::move(service);
}

std::string Analytics::valueText(const AnalyticsValue& v) {
  if (auto* s = std::get_if<std::string>(&v)) return *s;
  if (auto* d = std::get_if<double>(&v)) return formatFloat(*d);
  // With string and double ruled out, long long is the only alternative left, so this get finds
  // its type.
  return std::to_string(std::get<long long>(v));
}

std::string Analytics::eventLine(const std::string& kind, const std::string& name,
                                 const std::vector<std::pair<std::string, std::string>>& vals) {
  std::string line = kind;
  if (!name.empty()) line += " " + name;
  // Only the engine kind uses braces and commas: a=1 and b=2 under the name "start" give "engine
  // start {a=1, b=2}", while kind "analytics" gives "analytics start a=1 b=2". With no values the
  // engine line still ends in "{}".
  bool braces = kind == "engine";
  if (braces) line += " {";
  bool first = true;
  for (auto& [k, v] : vals) {
    line += braces ? (first ? "" : ", ") : " ";
    // The key stays in the line and only its value is replaced, for keys that are exactly
    // "ad_unit_name".
    line += k + "=" + (hidden(k) ? std::string("(hidden)") : v);
    first = false;
  }
  if (braces) line += "}";
  return line;
}

void setEventsLogPath(std::string path) { logPath() = std::move(path); }
const std::string& eventsLogPath() { return logPath(); }

// ---------------- events log ----------------

void EventsLogAnalytics::write(const std::string& line) {
  if (path_.empty()) return;
  // Opened in append mode for each line and closed on return, so earlier lines are kept and no
  // file handle is held between events.
  std::ofstream out(path_, std::ios::app);
  if (!out) {
    Log::Error("Events log could not be written");
    return;
  }
  out << line << '\n';
}

void EventsLogAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  ServiceQueue::current().post([done = std::move(done)] {
    if (done) done(DependencyStatus::Available);
  });
}

void EventsLogAnalytics::SetCrashCollectionEnabled(bool on) {
  // The switch state takes the place of the event name, giving "crash-collection on" or
  // "crash-collection off".
  write(eventLine("crash-collection", on ? "on" : "off", {}));
}
void EventsLogAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
  write(eventLine("analytics", name, texts(values(params))));
}
void EventsLogAnalytics::CustomEvent(const std::string& name, const AnalyticsDictionary& vals) {
  write(eventLine("engine", name, texts(vals)));
}
void EventsLogAnalytics::AttributionEvent(const std::string& name, const AttributionValues& vals) {
  write(eventLine("attribution", name, vals));
}
void EventsLogAnalytics::AttributionAdRevenue(const AdRevenueRecord& r) {
  write(eventLine("revenue", "", texts(revenueValues(r))));
}

// ---------------- recording double ----------------

void RecordingAnalytics::failIfScripted(const std::string& name) const {
  // Callers run this before they store anything, so a call that throws leaves no record behind.
  if (failingEvents.count(name)) throw std::runtime_error("analytics call failed: " + name);
}

void RecordingAnalytics::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
  if (!answerDependencies) return;
  // The status is read when the answer is delivered, so a test can still change it after the
  // request. Whether there is an answer at all was settled at the request.
  ServiceQueue::current().post([this, done = std::move(done)] {
    if (done) done(dependencyStatus);
  });
}

void RecordingAnalytics::LogEvent(const std::string& name, const std::vector<AnalyticsParam>& params) {
  failIfScripted(name);
  auto v = values(params);
  // The record keeps the raw values, including an ad unit id, while its line has that value
  // hidden.
  records.push_back({"analytics", name, v, eventLine("analytics", name, texts(v))});
}
void RecordingAnalytics::CustomEvent(const std::string& name, const AnalyticsDictionary& vals) {
  failIfScripted(name);
  records.push_back({"engine", name, vals, eventLine("engine", name, texts(vals))});
}
void RecordingAnalytics::AttributionEvent(const std::string& name, const AttributionValues& vals) {
  failIfScripted(name);
  records.push_back({"attribution", name, values(vals), eventLine("attribution", name, vals)});
}
void RecordingAnalytics::AttributionAdRevenue(const AdRevenueRecord& r) {
  // Revenue records have an empty name, so the word "revenue" in failingEvents is what makes this
  // call throw.
  failIfScripted("revenue");
  auto v = revenueValues(r);
  records.push_back({"revenue", "", v, eventLine("revenue", "", texts(v))});
  revenueRecords.push_back(r);
}

std::vector<std::string> RecordingAnalytics::lines() const {
  std::vector<std::string> out;
  for (auto& r : records) out.push_back(r.line);
  return out;
}
std::vector<std::string> RecordingAnalytics::names(const std::string& kind) const {
  std::vector<std::string> out;
  for (auto& r : records)
    if (r.kind == kind) out.push_back(r.name);
  return out;
}
int RecordingAnalytics::count(const std::string& name, const std::string& kind) const {
  int n = 0;
  for (auto& r : records)
    if (r.kind == kind && r.name == name) ++n;
  return n;
}

}  // namespace host
