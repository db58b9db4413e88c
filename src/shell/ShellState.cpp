// The menu shell's process-wide statics back to their fresh-process values, added to the game
// state's reset.
#include "shell/AlertDialogManager.h"
#include "shell/CoinsDrawerListener.h"
#include "shell/HeaderMenuListener.h"
#include "state/GameState.h"

namespace {

void resetShell() {
  CoinsDrawerListener::ResetStatics();
  HeaderMenuListener::ResetStatics();
  AlertDialogManager::ResetStatics();
}

[[maybe_unused]] const bool kAdded = GameState::addReset("shell", &resetShell);

}  // namespace
