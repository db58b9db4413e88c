#include "modes/ModesState.h"

#include "modes/BallInPaneltyScene.h"
#include "modes/GoalKeeperJumperPanelty.h"
#include "modes/PaneltyGoal.h"
#include "modes/PaneltyPlayerScript.h"
#include "modes/paneltyShootListener.h"

namespace ModesState {

void ResetStatics() {
  PaneltyPlayerScript::ResetStatics();
  PaneltyGoal::ResetStatics();
  paneltyShootListener::share = nullptr;
  BallInPaneltyScene::share = nullptr;
  GoalKeeperJumperPanelty::share = nullptr;
}

}  // namespace ModesState
