// The menu screens' process-wide statics back to their fresh-process values, added to the game
// state's reset.
#include "menus/MainMenuListener.h"
#include "menus/MatchFeeDialogListener.h"
#include "menus/SelectStadiumeHandler.h"
#include "menus/WelcomeMenuListener.h"
#include "state/GameState.h"

namespace {

void resetMenus() {
  MainMenuListener::ResetStatics();
  MatchFeeDialogListener::ResetStatics();
  SelectStadiumeHandler::ResetStatics();
  WelcomeMenuListener::ResetStatics();
}

[[maybe_unused]] const bool kAdded = GameState::addReset("menus", &resetMenus);

}  // namespace
