#include "host/log.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace host {

namespace {
struct LogState {
  std::vector<LogLine> lines;
  std::vector<std::pair<int, Log::Sink>> sinks;
  std::vector<std::pair<int, Log::Sink>> calling;  // storage kept for the outermost write's calls
  bool writing = false;
  int nextSink = 1;
};
LogState& state() {
  static LogState s;
  return s;
}
constexpr size_t kMaxLines = 10000;
}  // namespace

std::string formatFloat(double v) {
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", v);
  std::string s = buf;
  if (s.find('e') == std::string::npos && s.find('.') != std::string::npos) {
    while (!s.empty() && s.back() == '0') s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
  }
  if (s == "-0") s = "0";
  return s;
}

namespace detail {
void appendValue(std::string& out, float v) { out.append(formatFloat(v)); }
void appendValue(std::string& out, double v) { out.append(formatFloat(v)); }
void appendValue(std::string& out, bool v) { out.append(v ? "True" : "False"); }
}  // namespace detail

void Log::Debug(std::string_view text) { Write(LogLevel::Debug, text); }
void Log::Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Log::Error(std::string_view text) { Write(LogLevel::Error, text); }

void Log::Write(LogLevel level, std::string_view text) {
  auto& s = state();
  if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
  s.lines.push_back({level, std::string(text)});
  if (s.sinks.empty()) return;
  // The calls go to a copy, as a sink may remove itself; a sink that writes gets a copy of its own.
  if (s.writing) {
    auto sinks = s.sinks;
    for (auto& [id, sink] : sinks) sink(s.lines.back());
    return;
  }
  s.writing = true;
  s.calling.assign(s.sinks.begin(), s.sinks.end());
  for (auto& [id, sink] : s.calling) sink(s.lines.back());
  s.calling.clear();
  s.writing = false;
}

const std::vector<LogLine>& Log::lines() { return state().lines; }
void Log::clear() { state().lines.clear(); }
bool Log::contains(std::string_view fragment) { return count(fragment) > 0; }
int Log::count(std::string_view fragment) {
  int n = 0;
  for (auto& l : state().lines)
    if (l.text.find(fragment) != std::string::npos) ++n;
  return n;
}
int Log::addSink(Sink sink) {
  auto& s = state();
  s.sinks.emplace_back(s.nextSink, std::move(sink));
  return s.nextSink++;
}
void Log::removeSink(int id) {
  auto& v = state().sinks;
  std::erase_if(v, [id](auto& p) { return p.first == id; });
}

}  // namespace host
