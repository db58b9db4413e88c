/*
 * Resets the game's statics by calling the known state classes first and then the functions
 * registered through addReset, in the order they were added.
 */
#include "state/GameState.h"

#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "state/UniversalPlayerConstants.h"

namespace GameState {

namespace {
struct FolderReset {
  const char* folder;
  void (*reset)();
};
// Built on first use, so that a folder's static initialisation can add to it in any order.
std::vector<FolderReset>& folderResets() {
  static std::vector<FolderReset> resets;
  return resets;
}
}  // namespace

bool addReset(const char* folder, void (*reset)()) {
  // The pointer is stored, not the text, so folder must outlive the registry, as a string literal
  // does. Nothing filters duplicates: a reset added twice runs twice.
  folderResets().push_back({folder, reset});
  return true;
}

std::vector<std::string> resetFolders() {
  std::vector<std::string> out;
  for (const FolderReset& r : folderResets()) out.emplace_back(r.folder);
  return out;
}

void ResetStatics() {
  GameConstants::ResetStatics();
  GameConstants::setTournamentFiles(nullptr);
  UniversalPlayerConstants::ResetStatics();
  GameModeManager::ResetStatics();
  GameStatsScript::ResetStatics();
  ControllerScript::ResetStatics();
  for (const FolderReset& r : folderResets()) r.reset();
}

}  // namespace GameState
