#include "app/commands.h"

#include <charconv>
#include <cmath>

namespace app {

namespace {
std::string_view trim(std::string_view s) {
  const char* ws = " \t\r\n";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}
}  // namespace

CommandResult parseCommand(std::string_view line) {
  line = trim(line);
  if (line.empty() || line.front() == '#') return {};
  size_t sp = line.find_first_of(" \t");
  std::string_view word = line.substr(0, sp);
  std::string_view rest = sp == std::string_view::npos ? std::string_view{} : trim(line.substr(sp));
  auto fail = [](std::string msg) { return CommandResult{std::nullopt, std::move(msg)}; };
  auto noArgs = [&](CommandKind k) {
    if (!rest.empty()) return fail("command '" + std::string(word) + "' takes no argument");
    return CommandResult{Command{k, 0, {}}, {}};
  };

  if (word == "wait") {
    double s = 0;
    auto [p, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), s);
    if (rest.empty() || ec != std::errc() || p != rest.data() + rest.size() || !std::isfinite(s) || s < 0)
      return fail("wait needs a number of seconds of 0 or more, as in 'wait 2.5'");
    return {Command{CommandKind::Wait, s, {}}, {}};
  }
  if (word == "click" || word == "expect") {
    if (rest.empty()) return fail(std::string(word) + (word == "click" ? " needs a button name" : " needs a text"));
    return {Command{word == "click" ? CommandKind::Click : CommandKind::Expect, 0, std::string(rest)}, {}};
  }
  if (word == "screen") return noArgs(CommandKind::Screen);
  if (word == "quit") return noArgs(CommandKind::Quit);
  return fail("unknown command '" + std::string(word) + "' (commands: wait SECONDS, click NAME, screen, expect TEXT, quit)");
}

}  // namespace app
