// Settings of the tournament save files.
#pragma once

#include <string>

namespace content {

// The name the save files give the game's code library (the library the record classes belong to).
const std::string& gameLibraryName();

}  // namespace content
