/*
 * Puts the practice modes' statics back by dropping shared instances, clearing event listeners and
 * calling the classes' own resets. The registration at the bottom runs during static
 * initialisation, so GameState's reset includes this one without any further call.
 */
#include "modes/ModesState.h"

#include "modes/BallInPaneltyScene.h"
#include "modes/FreeKickManager.h"
#include "modes/GoalDetermine.h"
#include "modes/GoalKeeperHorizontalFly.h"
#include "modes/GoalKeeperInFlickSoccer.h"
#include "modes/GoalKeeperLevel.h"
#include "modes/GoalKeeperJumperPanelty.h"
#include "modes/PaneltyGoal.h"
#include "modes/PaneltyPlayerScript.h"
#include "modes/RunAfter.h"
#include "modes/Shoot.h"
#include "modes/paneltyShootListener.h"
#include "state/GameState.h"

namespace ModesState {

void ResetStatics() {
  PaneltyPlayerScript::ResetStatics();
  PaneltyGoal::ResetStatics();
  paneltyShootListener::share = nullptr;
  BallInPaneltyScene::share = nullptr;
  GoalKeeperJumperPanelty::share = nullptr;
  FreeKickManager::ResetStatics();
  RunAfter::ResetStatics();
  // Without this, listeners added in one run would still be called in the next.
  Shoot::EventShoot.clear();
  GoalDetermine::EventFinishShoot.clear();
  GoalKeeperInFlickSoccer::EventBallHitGK.clear();
  GoalKeeperLevel::EventChangeLevel.clear();
  GoalKeeperHorizontalFly::EventChangeIsAIControl.clear();
}

}  // namespace ModesState

// The folder's one reset, added to the game state's.
[[maybe_unused]] static const bool kResetAdded = GameState::addReset("modes", &ModesState::ResetStatics);
