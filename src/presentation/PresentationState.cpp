// The match presentation's process-wide statics back to their fresh-process values, added to the
// game state's reset.
#include "presentation/Camera_Script.h"
#include "presentation/GoalCameras.h"
#include "presentation/GoalHud.h"
#include "state/GameState.h"

namespace {

void resetPresentation() {
  Camera_Script::ResetStatics();
  GoalCameras::ResetStatics();
  GoalHud::ResetStatics();
}

[[maybe_unused]] const bool kAdded = GameState::addReset("presentation", &resetPresentation);

}  // namespace
