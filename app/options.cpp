/*
 * Turns the command-line arguments into an Options value or the first error met. parseOptions
 * walks the list once: it splits an argument at its equals sign, refuses a repeated option, then
 * treats it as a flag or as an option with a value, which may use up the next argument as well.
 * Numbers, dates and modes are checked on the spot; folders, the script and the scene are only
 * checked for being non-empty.
 */
#include "app/options.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <set>

#include "app/commands.h"

namespace app {

namespace {

// The whole string must be decimal digits: "7" passes, "7x" does not, and a number too large for
// 64 bits is refused as out of range.
bool parseSeed(const std::string& s, uint64_t& out) {
  if (s.empty() || s[0] == '-' || s[0] == '+') return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

// On false, out may still hold the refused number, as with 90000, so it is to be read only on
// true.
bool parseSeconds(const std::string& s, double& out) {
  if (s.empty()) return false;
  auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size() && std::isfinite(out) && out >= 0 && out <= kMaxSeconds;
}

}  // namespace

// The option list is kept by hand beside the names parseOptions tests. kCommandHelp is wrapped in
// a std::string because two character pointers cannot be joined with a plus.
std::string usage() {
  return "usage: football [--data-dir DIR] [--seed N] [--fast] [--seconds S] [--script FILE] [--content-dir DIR] [--ads MODE]\n"
         "               [--scene NAME] [--clock \"MM/dd/yyyy HH:mm:ss\"] [--autoplay] [--log LEVEL] [--help] [--version]\n"
         "  --data-dir DIR     folder for stored progress and the log file\n"
         "  --seed N           seed of the random source (a whole number, 0 or more)\n"
         "  --fast             simulate frames of 1/60 s as fast as possible (default: real time)\n"
         "  --seconds S        stop after S seconds of game time\n"
         "  --script FILE      read commands from FILE (default: from the terminal)\n"
         "  --content-dir DIR  folder of the game's data files\n"
         "  --ads MODE         the ad stand-in: none (default: no ad is ever ready), grant (every ad loads,\n"
         "                     shows for 3 s and grants its reward) or skip (rewarded ads close before the reward)\n"
         "  --scene NAME       start in the named scene instead of the splash (development)\n"
         "  --clock DATE       start the game's wall clock at that local date and time, \"MM/dd/yyyy HH:mm:ss\";\n"
         "                     it then follows game time (default: the machine's clock)\n"
         "  --autoplay         a testing aid: an automatic player plays the player's side of every match\n"
         "                     through the stick and the Pass and Kick buttons\n"
         "  --log LEVEL        the game's log lines the console prints: debug (default: all), warning (warnings\n"
         "                     and errors), error or none; football.log keeps them all\n"
         "  --help, -h         print this and end; --version prints the version\n"
         "An option's value may also follow an equals sign, as in --seed=7.\n"
         "commands:\n" + std::string(kCommandHelp);
}

// --help and --version only set a flag and do not end the walk, so a wrong argument after them is
// still an error.
OptionsResult parseOptions(const std::vector<std::string>& args) {
  Options o;
  auto fail = [](std::string msg) { return OptionsResult{std::nullopt, std::move(msg)}; };
  std::set<std::string> given;
  for (size_t i = 0; i < args.size(); ++i) {
    std::string a = args[i];
    std::optional<std::string> inlineValue;  // "--name=value"
    // Only the first equals sign splits, so "--script=a=b" gives the value "a=b". Without the
    // leading dashes the argument stays whole.
    if (const size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      inlineValue = a.substr(eq + 1);
      a.resize(eq);
    }
    // Renamed before the repeat check, so "-h --help" counts as the same option given twice.
    if (a == "-h") a = "--help";
    if (a.rfind("--", 0) == 0 && !given.insert(a).second) return fail("option " + a + " is given twice");
    if (a == "--fast" || a == "--autoplay" || a == "--help" || a == "--version") {
      if (inlineValue) return fail("option " + a + " takes no value");
      if (a == "--fast") o.fast = true;
      else if (a == "--autoplay") o.autoplay = true;
      else if (a == "--help") o.help = true;
      else o.version = true;
      continue;
    }
    if (a == "--data-dir" || a == "--seed" || a == "--seconds" || a == "--script" || a == "--content-dir" ||
        a == "--ads" || a == "--scene" || a == "--clock" || a == "--log") {
      if (!inlineValue) {
        if (i + 1 >= args.size()) return fail("option " + a + " needs a value");
        const std::string& next = args[i + 1];
        // "--script --fast" is taken as a forgotten value, not as a file called "--fast"; such a
        // name can still be given as "--script=--fast". A single dash passes, so "--seed -1" gets
        // the seed's own message.
        if (next.rfind("--", 0) == 0 || next == "-h")
          return fail("option " + a + " needs a value, not the option '" + next + "'");
        // Stepping i here keeps the loop from reading the value as an argument of its own.
        inlineValue = args[++i];
      }
      const std::string& v = *inlineValue;
      if (a == "--seed") {
        uint64_t seed = 0;
        if (!parseSeed(v, seed)) return fail("option --seed needs a whole number of 0 or more, got '" + v + "'");
        o.seed = seed;
      } else if (a == "--seconds") {
        double s = 0;
        if (!parseSeconds(v, s))
          return fail("option --seconds needs a number of seconds from 0 to " +
                      std::to_string(static_cast<int>(kMaxSeconds)) + ", got '" + v + "'");
        o.seconds = s;
      } else if (a == "--clock") {
        o.clock = host::DateTime::parse(v);
        if (!o.clock) return fail("option --clock needs a date and time \"MM/dd/yyyy HH:mm:ss\", got '" + v + "'");
      } else if (a == "--ads") {
        if (!host::parseAdStandInMode(v, o.ads)) return fail("option --ads needs none, grant or skip, got '" + v + "'");
      } else if (a == "--log") {
        if (v == "debug") o.log = ConsoleLog::Debug;
        else if (v == "warning") o.log = ConsoleLog::Warning;
        else if (v == "error") o.log = ConsoleLog::Error;
        else if (v == "none") o.log = ConsoleLog::None;
        else return fail("option --log needs debug, warning, error or none, got '" + v + "'");
      } else if (v.empty()) {
        // Reached by the options that take free text, as in "--script="; the ones above judge
        // their value themselves.
        return fail("option " + a + " needs a non-empty value");
      } else if (a == "--data-dir") {
        o.dataDir = v;
      } else if (a == "--script") {
        o.script = v;
      } else if (a == "--scene") {
        o.scene = v;
      } else {
        // Whatever name is left lands here, so an option added to the list above needs its own
        // branch before this one.
        o.contentDir = v;
      }
      continue;
    }
    // args[i] is quoted rather than a, which has lost its "=value" part by now.
    return fail(a.rfind("-", 0) == 0 ? "unknown option '" + args[i] + "'" : "unexpected argument '" + args[i] + "'");
  }
  return {o, {}};
}

}  // namespace app
