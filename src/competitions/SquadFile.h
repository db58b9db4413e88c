// The per-team squad files in the private data folder: "/" + team name + ".xml", root element
// "Player" whose children "a" to "k" hold the eleven names of squad places 0 to 10.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "host/xml.h"

namespace SquadFile {

using Names = std::array<std::string, 11>;

// Teams with a built-in squad, by squad-text number (Brazil 0 ... Sweden 28, Morocco 29 ... Ghana 34).
inline constexpr int kSquadTextCount = 35;
const std::array<std::string_view, kSquadTextCount>& squadTeams();
// The squad-text number of a team (surrounding white space ignored); 0 (Brazil's) for a team
// without a squad of its own.
int squadTextNumber(std::string_view teamName);
// The built-in squad text of a team, by the rule above: the text asset "Squads/" + the team's name
// without blanks. Empty when no such asset is installed.
std::string builtInSquad(std::string_view teamName);

// A team name can name a file in the data folder: not empty, no "/", "\", NUL or "..", and short enough that
// the name with ".xml" is a file name (Files::kMaxNameBytes).
bool isSafeName(std::string_view teamName);
std::string pathFor(std::string_view teamName);
bool exists(std::string_view teamName);
// Writes text as the team's file when it has none; an existing file is never replaced. An unsafe
// name writes nothing (with a warning). True when the file was written.
bool seedIfMissing(std::string_view teamName, std::string_view text);
// Reads the team's file into names: every "Player" element's children named by one of the eleven
// letters set that place (a later duplicate wins); places without a letter keep their value.
// On failure names are unchanged and the status says why.
host::XmlStatus read(std::string_view teamName, Names& names);
// The names a squad document gives, by the rule of read (SquadFileNames.cpp, built on its own by the fuzz entry).
void namesFrom(const host::XmlDocument& doc, Names& names);
// The road of every squad loader: seeds the team's file from its built-in squad when it has none,
// then reads it.
host::XmlStatus load(std::string_view teamName, Names& names);
// Whether a name is one of the eleven squad-place letters "a" to "k".
bool isPlace(std::string_view letter);
// Stores name at the squad place letter: every child of the root element whose lower-cased name is
// the letter is removed, a new one is appended last, and the whole file is rewritten. Fails and
// changes nothing for another letter, an unsafe team name, a missing or a malformed file.
host::XmlStatus rename(std::string_view teamName, std::string_view letter, std::string_view name);

}  // namespace SquadFile
