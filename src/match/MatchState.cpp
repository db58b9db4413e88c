// The match's process-wide statics back to their fresh-process values, added to the game state's
// reset.
#include "match/CoreGame.h"
#include "match/EnvironmentScript.h"
#include "match/Goal.h"
#include "state/GameState.h"

namespace {

void resetMatch() {
  CoreGame::ResetStatics();
  Goal::ResetStatics();
  EnvironmentScript::ResetStatics();
}

[[maybe_unused]] const bool kAdded = GameState::addReset("match", &resetMatch);

}  // namespace
