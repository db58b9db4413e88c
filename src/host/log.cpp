#include "host/log.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <utility>

namespace host {

namespace {
struct LogState {
  std::vector<LogLine> lines;
  std::vector<std::string> spare;  // storage of dropped lines, for the next ones
  size_t kept = 10000;
  std::deque<std::string> joins;  // by nesting depth; a deque keeps them in place as it grows
  int joinDepth = 0;
  std::vector<std::pair<int, Log::Sink>> sinks;
  std::vector<std::pair<int, Log::Sink>> calling;  // storage kept for the outermost write's calls
  bool writing = false;
  int nextSink = 1;
};
LogState& state() {
  static LogState s;
  return s;
}
constexpr size_t kLineRoom = 160;  // bytes of a kept line's storage made ahead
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
  if (s.lines.size() >= s.kept) {
    // The older half goes; its storage is kept.
    const size_t drop = std::max<size_t>(1, s.lines.size() / 2);
    for (size_t i = 0; i < drop; ++i) s.spare.push_back(std::move(s.lines[i].text));
    s.lines.erase(s.lines.begin(), s.lines.begin() + static_cast<std::ptrdiff_t>(drop));
  }
  std::string line;
  if (!s.spare.empty()) {
    line = std::move(s.spare.back());
    s.spare.pop_back();
  }
  line.assign(text);
  s.lines.push_back({level, std::move(line)});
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
void Log::setKeptLines(size_t n) {
  auto& s = state();
  s.kept = std::max<size_t>(1, n);
  while (s.lines.size() > s.kept) {
    s.spare.push_back(std::move(s.lines.front().text));
    s.lines.erase(s.lines.begin());
  }
  // A few lines are kept whole from the start: their storage is made now, not while a frame runs.
  if (s.kept <= 1024) {
    s.lines.reserve(s.kept);
    s.spare.reserve(s.kept);
    while (s.lines.size() + s.spare.size() < s.kept) s.spare.emplace_back().reserve(kLineRoom);
  }
}
std::string& Log::joinBuffer(int depth) {
  auto& joins = state().joins;
  while (static_cast<size_t>(depth) >= joins.size()) joins.emplace_back().reserve(kLineRoom);
  return joins[static_cast<size_t>(depth)];
}
int& Log::joinDepth() { return state().joinDepth; }
void Log::clear() {
  auto& s = state();
  for (auto& l : s.lines) s.spare.push_back(std::move(l.text));
  s.lines.clear();
}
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
