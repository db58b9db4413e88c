// The per-team squad files in the private data folder: "/" + team name + ".xml", root element
// "Player" whose children "a" to "k" hold the eleven names of squad places 0 to 10.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/xml.h"

namespace SquadFile {

using Names = std::array<std::string, 11>;

std::string pathFor(std::string_view teamName);
bool exists(std::string_view teamName);
// Writes text as the team's file when it has none; an existing file is never replaced.
// True when the file was written.
bool seedIfMissing(std::string_view teamName, std::string_view text);
// Reads the team's file into names: every "Player" element's children named by one of the eleven
// letters set that place (a later duplicate wins); places without a letter keep their value.
// On failure names are unchanged and the status says why.
host::XmlStatus read(std::string_view teamName, Names& names);

}  // namespace SquadFile
