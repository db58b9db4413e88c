// One call that puts every process-wide static of the game back to its fresh-process value (tests;
// the preference store is reset with host::Prefs::reset): the game state's own statics, then the
// reset that each other folder adds for its own.
#pragma once

#include <string>
#include <vector>

namespace GameState {

void ResetStatics();

// Adds a folder's reset to ResetStatics; each folder adds its one reset at static initialisation
// (`const bool added = GameState::addReset("menus", &resetMenus);`). Returns true.
bool addReset(const char* folder, void (*reset)());
// The folders whose resets have been added.
std::vector<std::string> resetFolders();

}  // namespace GameState
