/*
 * Picks and loads the scene that follows a cut-scene. Start runs LoadSceneAfterEnd, which takes
 * the cut-scene kind from the menu factory, the mode from GameModeManager and the level from
 * ChallengeLadder, then hands them to Route. Route is a pure decision without side effects; the
 * loading happens in the switch on its result, and Next::None leaves the current scene in place.
 */
#include "presentation/EndCutScene.h"

#include "shell/ChallengeLadder.h"
#include "shell/InstantiateMenuManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using Mode = GameModeManager::GameMode;
using Kind = MayhemLevel::MayhemType;

EndCutScene::EndCutScene() { exposeMethod("LoadSceneAfterEnd", [this] { LoadSceneAfterEnd(); }); }

void EndCutScene::Start() { LoadSceneAfterEnd(); }

EndCutScene::Next EndCutScene::Route(CutSceneStates cutScene, Mode mode, const MayhemLevel* level) {
  // The level counts only in world-map mode: QUICK_MATCH with a penalty level and an Entrance
  // cut-scene still gives Match.
  const bool mapLevel = mode == Mode::WORLDMAP && level;
  switch (cutScene) {
    case CutSceneStates::Splash:
      return Next::MainMenu;
    case CutSceneStates::Entrance:
      if (mode == Mode::QUICK_MATCH || mode == Mode::WORLDCUP || mode == Mode::QUARTERFINAL) return Next::Match;
      if (mapLevel && level->cur_MayhemType == Kind::Match) return Next::Match;
      return Next::None;
    case CutSceneStates::Penalty:
      // Tested before the penalty kind, so a level that playsFreeKick accepts goes to the
      // free-kick scene even when its kind is Penalty.
      if (mapLevel && ChallengeLadder::playsFreeKick(level)) return Next::FreeKick;
      if (mode == Mode::PENALTY || (mapLevel && level->cur_MayhemType == Kind::Penalty)) return Next::Penalty;
      return Next::None;
    case CutSceneStates::Training:
      return Next::Training;
    default:
      return Next::None;
  }
}

void EndCutScene::LoadSceneAfterEnd() {
  auto* factory = InstantiateMenuManager::mInstance.get();
  // Without the factory the cut-scene kind is unknown, so no scene is loaded.
  if (!factory) return;
  const MayhemLevel* level = ChallengeLadder::at(GameConstants::GetCurrentChallengeToPlay());
  switch (Route(factory->cutScenetoLoad, GameModeManager::mode, level)) {
    case Next::MainMenu: ControllerScript::LoadMainMenuScene(); break;
    case Next::Match: ControllerScript::LoadGamePlayScene(); break;
    case Next::Penalty: ControllerScript::LoadPenaltyScene(); break;
    case Next::Training: ControllerScript::LoadTrainingScene(); break;
    case Next::FreeKick: ControllerScript::LoadFreeKickScene(); break;
    case Next::None: break;
  }
}
