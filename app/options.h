// Command-line options of the football executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/services/ad_mediation.h"

namespace app {

// Which of the game's log lines the console prints (the log file keeps them all).
enum class ConsoleLog { Debug, Warning, Error, None };

struct Options {
  std::string dataDir;       // empty: the default data folder
  std::optional<uint64_t> seed;
  bool fast = false;         // frames as fast as possible instead of real time
  bool autoplay = false;     // the automatic player plays the player's side of every match
  std::optional<double> seconds;  // stop after this much game time
  std::string script;        // empty: commands from standard input
  std::string contentDir;    // empty: the default content folder
  host::AdStandInMode ads = host::AdStandInMode::None;  // how the ad stand-in serves ads
  std::string scene;         // empty: the game's start scene (the splash)
  std::optional<host::DateTime> clock;  // the wall clock's local start; empty: the machine's clock
  ConsoleLog log = ConsoleLog::Debug;
  bool help = false;
  bool version = false;
};

struct OptionsResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

// Options are "--name value" or "--name=value"; a value that is itself an option is refused.
OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usage();
const char* version();

}  // namespace app
