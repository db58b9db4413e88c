// Command-line options of the football executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/clock.h"
#include "host/services/ad_mediation.h"

namespace app {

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
  bool help = false;
};

struct OptionsResult {
  std::optional<Options> options;
  std::string error;  // set when options is empty
};

OptionsResult parseOptions(const std::vector<std::string>& args);
std::string usage();

}  // namespace app
