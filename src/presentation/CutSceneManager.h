// The cut-scene spawner of the cut-scene scene: creates the template the menu factory names.
#pragma once

#include <vector>

#include "host/behaviour.h"

struct GameCutScenes;

class CutSceneManager : public host::Behaviour {
 public:
  CutSceneManager();
  void Start() override;
  // Creates the first template of the factory's table whose kind is the one to load; nothing when none.
  void LoadCutScene();
  // Logs an error for each kind the table lacks or holds more than once; the number of such kinds.
  static int CheckTable(const std::vector<GameCutScenes>& table);
};
