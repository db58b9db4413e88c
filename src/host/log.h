// Debug, warning and error lines, captured for tests and written to the log file.
#pragma once

#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class LogLevel { Debug, Warning, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

namespace detail {
void appendValue(std::string& out, float v);
void appendValue(std::string& out, double v);
inline void appendValue(std::string& out, std::string_view v) { out.append(v); }
inline void appendValue(std::string& out, const std::string& v) { out.append(v); }
inline void appendValue(std::string& out, const char* v) { out.append(v ? v : ""); }
inline void appendValue(std::string& out, char v) { out.push_back(v); }
void appendValue(std::string& out, bool v);
template <class T>
  requires std::is_integral_v<T> || std::is_enum_v<T>
void appendValue(std::string& out, T v) {
  if constexpr (std::is_enum_v<T>) out.append(std::to_string(static_cast<long long>(v)));
  else out.append(std::to_string(v));
}
template <class T>
void appendValue(std::string& out, const T& v)
  requires requires(std::ostream& os) { os << v; } && (!std::is_arithmetic_v<T>)
{
  std::ostringstream os;
  os << v;
  out.append(os.str());
}
}  // namespace detail

// Concatenates values as the game's texts show them: floats in their shortest form ("0.9", "2.5").
template <class... A>
std::string str(const A&... a) {
  std::string out;
  (detail::appendValue(out, a), ...);
  return out;
}

// Formats a float the way game texts show it (up to 7 significant digits, no trailing zeros).
std::string formatFloat(double v);

class Log {
 public:
  static void Debug(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void Write(LogLevel level, std::string_view text);
  // A line of several values, joined as str joins them, in storage kept from line to line.
  template <class A, class B, class... R>
  static void Debug(const A& a, const B& b, const R&... rest) { Join(LogLevel::Debug, a, b, rest...); }
  template <class A, class B, class... R>
  static void Warning(const A& a, const B& b, const R&... rest) { Join(LogLevel::Warning, a, b, rest...); }
  template <class A, class B, class... R>
  static void Error(const A& a, const B& b, const R&... rest) { Join(LogLevel::Error, a, b, rest...); }

  // Captured lines, oldest first: at most the most recent 10,000, or as many as setKeptLines says
  // (a run whose lines go to sinks keeps few); when full, the older half goes and its storage
  // serves the lines that follow.
  static const std::vector<LogLine>& lines();
  static void setKeptLines(size_t n);
  static void clear();
  static bool contains(std::string_view fragment);
  static int count(std::string_view fragment);

  // Extra sinks (the executable's console and log file).
  using Sink = std::function<void(const LogLine&)>;
  static int addSink(Sink sink);
  static void removeSink(int id);

 private:
  static std::string& joinBuffer(int depth);
  static int& joinDepth();
  template <class... A>
  static void Join(LogLevel level, const A&... parts) {
    // One buffer per nesting level: a part or a sink may write a line of its own meanwhile.
    int& depth = joinDepth();
    std::string& out = joinBuffer(depth++);
    out.clear();
    (detail::appendValue(out, parts), ...);
    Write(level, out);
    --depth;
  }
};

}  // namespace host
