// The end object of a scene cut-scene: when it becomes active it loads the scene that follows.
#pragma once

#include "host/behaviour.h"
#include "shell/CutSceneStates.h"
#include "shell/MayhemLevel.h"
#include "state/GameModeManager.h"

class EndCutScene : public host::Behaviour {
 public:
  // The scene that follows a scene cut-scene of that kind in that game mode, given the challenge level
  // being played (nullptr when none).
  enum class Next { None, MainMenu, Match, Penalty, Training, FreeKick };
  static Next Route(CutSceneStates cutScene, GameModeManager::GameMode mode, const MayhemLevel* level);

  EndCutScene();
  void Start() override;
  void LoadSceneAfterEnd();
};
