// One call that puts every process-wide static of the game state back to its fresh-process value.
#pragma once

namespace GameState {

// GameConstants (with its tournament files), UniversalPlayerConstants, GameModeManager, GameStatsScript,
// the sound service, the menu shell, the gym squad list,
// MenuManager and ControllerScript statics, the mode select and the competition screens
// (tests; the preference store is reset with host::Prefs::Reset).
void ResetStatics();

}  // namespace GameState
