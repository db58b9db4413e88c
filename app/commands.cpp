/*
 * Turns one line of text into a Command, or into an error message meant for whoever typed it.
 * parseCommand trims the line, cuts off the first word and compares it with the command words in
 * turn; the matching branch checks the rest of the line and fills the fields its kind uses. The
 * small helpers split and convert without throwing, so a bad number arrives as an empty optional
 * and the branch answers with an example of the right form. Nothing is run here and nothing is
 * remembered between lines.
 */
#include "app/commands.h"

#include <charconv>
#include <cmath>
#include <vector>

#include "host/text_escape.h"

namespace app {

// Kept in step by hand with the words parseCommand compares: a new command needs an entry here,
// one in kCommandHelp and a branch below.
const char* const kCommandSummary =
    "wait SECONDS, click NAME, click-if NAME, press NAME, release NAME, hold NAME SECONDS, stick X Y, key NAME down|up, "
    "type NAME TEXT, until TEXT[|TEXT...] SECONDS, drag NAME DX DY [SECONDS], clock +SECONDS, screen, expect TEXT, match, help, quit";

// usage() ends with this text as it stands, so the two-space indent and the newline after the last
// entry show up there too.
const char* const kCommandHelp =
    "  wait SECONDS               let the game run for that many seconds of game time\n"
    "  click NAME                 tap the button named NAME (screen lists them; Screen/NAME picks one of several)\n"
    "  click-if NAME              click it when there is one, else go on\n"
    "  press NAME / release NAME  pointer down / up on a button, held across frames (Pass, Kick)\n"
    "  hold NAME SECONDS          press the button, let SECONDS run, release it\n"
    "  stick X Y                  hold the on-screen stick at X, Y (each -1 to 1); stick 0 0 lets go\n"
    "  key NAME down|up           a keyboard key: A to Z, Alpha0 to Alpha9, Space, Return, Escape, arrows, ...\n"
    "  type NAME TEXT             enter TEXT into the input field NAME\n"
    "  drag NAME DX DY [SECONDS]  swipe the panel NAME by DX, DY screen pixels (default over 0.25 s)\n"
    "  until TEXT[|TEXT] SECONDS  run until a visible text contains TEXT; fail after SECONDS\n"
    "  expect TEXT                check that a visible text contains TEXT\n"
    "  screen                     print the open screens: texts, fields, bars, sticks, buttons and labels, panels\n"
    "  match                      one line about the running match\n"
    "  clock +SECONDS             move the game's wall clock on\n"
    "  help, ?                    print this list\n"
    "  quit                       end the run\n";

namespace {

// The result is a view into the caller's text, empty when there are only blanks. Dropping '\r'
// lets lines with Windows endings parse.
std::string_view trim(std::string_view s) {
  const char* ws = " \t\r\n";
  size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

// The whole string has to be the number: "2.5" passes, "2.5s" and "+2" do not. from_chars also
// reads "inf" and "nan", which the isfinite test turns away.
std::optional<double> number(std::string_view s) {
  double v = 0;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (s.empty() || ec != std::errc() || p != s.data() + s.size() || !std::isfinite(v)) return std::nullopt;
  return v;
}

std::optional<double> seconds(std::string_view s) {
  auto v = number(s);
  if (!v || *v < 0 || *v > kMaxSeconds) return std::nullopt;
  return v;
}

// "of 0 to 86400", for the messages.
const std::string kSecondsRange = "from 0 to " + std::to_string(static_cast<int>(kMaxSeconds));

// Splits "a b c" into ("a b", "c") at the last blank; the head is empty when there is none.
std::pair<std::string_view, std::string_view> splitLast(std::string_view s) {
  // Expects trimmed text; a blank at the end would give an empty tail. "Big Button 1.5" gives "Big
  // Button" and "1.5".
  size_t sp = s.find_last_of(" \t");
  if (sp == std::string_view::npos) return {{}, s};
  return {trim(s.substr(0, sp)), s.substr(sp + 1)};
}

// Only the first run of blanks separates; blanks further on stay in the second part.
std::pair<std::string_view, std::string_view> splitFirst(std::string_view s) {
  size_t sp = s.find_first_of(" \t");
  if (sp == std::string_view::npos) return {s, {}};
  return {s.substr(0, sp), trim(s.substr(sp))};
}

std::string keyList() {
  std::string out = "A to Z, Alpha0 to Alpha9";
  // Walks the enum by its integer values, so a key declared between Space and RightControl joins
  // the message by itself. Letters and digits are covered by the fixed text above.
  for (int k = static_cast<int>(host::KeyCode::Space); k <= static_cast<int>(host::KeyCode::RightControl); ++k)
    out += ", " + host::keyName(static_cast<host::KeyCode>(k));
  return out;
}

}  // namespace

// The views used while parsing point into line, but the Command returned owns its strings, so the
// caller may drop the line afterwards.
CommandResult parseCommand(std::string_view line) {
  line = trim(line);
  // A '#' counts only at the start: in "click A # b" it is part of the name.
  if (line.empty() || line.front() == '#') return {};
  // Plain names, not a structured binding: the lambdas below capture them, which not every compiler takes.
  const auto split = splitFirst(line);
  const std::string_view word = split.first, rest = split.second;
  auto fail = [](std::string msg) { return CommandResult{std::nullopt, std::move(msg)}; };
  // kind has no default value in Command, so the branches make theirs through here.
  auto make = [](CommandKind k) {
    Command c;
    c.kind = k;
    return c;
  };
  auto ok = [](Command c) { return CommandResult{std::move(c), {}}; };
  // Extra text is an error rather than ignored, so "quit now" does not quit.
  auto noArgs = [&](CommandKind k) {
    if (!rest.empty()) return fail("command '" + host::escaped(word) + "' takes no argument");
    return ok(make(k));
  };
  // The whole rest of the line is the argument, blanks included, so names and texts need no
  // quotes.
  auto named = [&](CommandKind k, const char* what) {
    if (rest.empty()) return fail(std::string(word) + " needs " + what);
    Command c = make(k);
    c.arg = rest;
    return ok(std::move(c));
  };

  if (word == "wait") {
    auto s = seconds(rest);
    if (!s) return fail("wait needs a number of seconds " + kSecondsRange + ", as in 'wait 2.5'");
    Command c = make(CommandKind::Wait);
    c.seconds = *s;
    return ok(std::move(c));
  }
  if (word == "click") return named(CommandKind::Click, "a button name");
  if (word == "click-if") return named(CommandKind::ClickIf, "a button name");
  if (word == "press") return named(CommandKind::Press, "a button name");
  if (word == "release") return named(CommandKind::Release, "a button name");
  if (word == "expect") return named(CommandKind::Expect, "a text");
  // Both have the same shape, words and then a number, and differ only in kind and message. The
  // number is taken from the end because the words may hold blanks; "hold 2" has no blank, so the
  // head is empty and it fails.
  if (word == "hold" || word == "until") {
    bool hold = word == "hold";
    auto [head, tail] = splitLast(rest);
    auto s = seconds(tail);
    if (head.empty() || !s)
      return fail(hold ? "hold needs a button name and a number of seconds " + kSecondsRange +
                             ", as in 'hold Sprint 1.5'"
                       : "until needs a text and a number of seconds " + kSecondsRange + ", as in 'until Kick-off! 5'");
    Command c = make(hold ? CommandKind::Hold : CommandKind::Until);
    c.arg = head;
    c.seconds = *s;
    return ok(std::move(c));
  }
  if (word == "stick") {
    auto [xs, ys] = splitFirst(rest);
    // A missing Y is an empty string and a third value makes ys "0 1"; neither is a number, so
    // both are refused.
    auto x = number(xs), y = number(ys);
    if (!x || !y || std::fabs(*x) > 1 || std::fabs(*y) > 1)
      return fail("stick needs two numbers from -1 to 1, as in 'stick 0.5 -1' ('stick 0 0' lets go)");
    Command c = make(CommandKind::Stick);
    c.x = static_cast<float>(*x);
    c.y = static_cast<float>(*y);
    return ok(std::move(c));
  }
  if (word == "key") {
    auto [name, state] = splitFirst(rest);
    if (name.empty() || (state != "down" && state != "up"))
      return fail("key needs a key name and down or up, as in 'key Z down'");
    // The name is looked up before a Command is made, and KeyCode::None stands for no such key.
    host::KeyCode k = host::keyFromName(name);
    if (k == host::KeyCode::None)
      return fail("key: unknown key '" + host::escaped(name) + "' (keys: " + keyList() + ")");
    Command c = make(CommandKind::Key);
    c.key = k;
    c.down = state == "down";
    return ok(std::move(c));
  }
  if (word == "type") {
    auto [name, text] = splitFirst(rest);
    // Here the name is a single word, since the text after it may hold blanks: "type NameField Red
    // Lions" enters "Red Lions".
    if (name.empty() || text.empty()) return fail("type needs a field name and a text, as in 'type NameField Lions'");
    Command c = make(CommandKind::Type);
    c.arg = name;
    c.text = text;
    return ok(std::move(c));
  }
  if (word == "drag") {
    // NAME DX DY [SECONDS]: the numbers are taken from the end, so a name may hold blanks.
    std::vector<std::string_view> tail;
    std::string_view head = rest;
    // Takes up to three numbers off the end, keeping their order. "ShotPanel -300 0 0.5" leaves
    // the head "ShotPanel" and the tail -300, 0, 0.5. A name that itself ends in a number needs
    // the seconds written out: "Panel 2 100 0" reads as a move of 2, 100 over 0 s, while "Panel 2
    // 100 0 0.25" keeps "Panel 2" as the name.
    for (int i = 0; i < 3 && !head.empty(); ++i) {
      auto [h, t] = splitLast(head);
      if (!number(t)) break;
      tail.insert(tail.begin(), t);
      head = h;
    }
    if (tail.size() == 3 && head.empty()) {  // "NAME DX DY": the name was taken for a number
      // For "7 100 0" the loop used up all three words; the first goes back to being the name and
      // 100, 0 remain as the move.
      head = tail.front();
      tail.erase(tail.begin());
    }
    auto fail2 = [&] {
      return fail("drag needs a panel name, a move DX DY in screen pixels and optionally seconds " + kSecondsRange +
                  ", as in 'drag ShotPanel -300 0 0.5'");
    };
    if (head.empty() || tail.size() < 2) return fail2();
    Command c = make(CommandKind::Drag);
    c.arg = head;
    // Both optionals hold a value, because the loop kept only words that number accepted.
    c.x = static_cast<float>(*number(tail[0]));
    c.y = static_cast<float>(*number(tail[1]));
    c.seconds = 0.25;
    if (tail.size() == 3) {
      // The loop checked only that this is a number; the range is checked here, so -1 is refused.
      auto s = seconds(tail[2]);
      if (!s) return fail2();
      c.seconds = *s;
    }
    return ok(std::move(c));
  }
  if (word == "clock") {
    // The sign is cut off first because from_chars takes no plus. A lone "+" is too short, and
    // "+-5" fails as a negative number.
    auto s = rest.size() > 1 && rest.front() == '+' ? seconds(rest.substr(1)) : std::nullopt;
    if (!s) return fail("clock needs a plus sign and a number of seconds of 0 or more, as in 'clock +86400'");
    Command c = make(CommandKind::Clock);
    c.seconds = *s;
    return ok(std::move(c));
  }
  if (word == "screen") return noArgs(CommandKind::Screen);
  if (word == "match") return noArgs(CommandKind::Match);
  if (word == "quit") return noArgs(CommandKind::Quit);
  if (word == "help" || word == "?") return noArgs(CommandKind::Help);
  return fail("unknown command '" + host::escaped(word) + "' (commands: " + kCommandSummary + ")");
}

}  // namespace app
