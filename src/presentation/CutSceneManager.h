// The cut-scene spawner of the cut-scene scene: creates the template the menu factory names.
#pragma once

#include "host/behaviour.h"

class CutSceneManager : public host::Behaviour {
 public:
  CutSceneManager();
  void Start() override;
  // Creates the first template of the factory's table whose kind is the one to load; nothing when none.
  void LoadCutScene();
};
