#include "match/MatchLine.h"

std::optional<std::string> MatchLine() { return std::nullopt; }
