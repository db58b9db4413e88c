// One line about the running match for the console: state, clock, score, time scale, ball holder
// and controlled footballer. Empty when no match runs.
#pragma once

#include <optional>
#include <string>

std::optional<std::string> MatchLine();
