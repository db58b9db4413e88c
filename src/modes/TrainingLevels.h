// A training drill of the challenge ladder, played in the training scene.
#pragma once

#include "host/scene.h"
#include "shell/MayhemLevel.h"

class TrainingLevels : public MayhemLevel {
 public:
  TrainingLevels() : MayhemLevel(MayhemType::Training) {}

  // The drill settings template placed in the training scene when the drill starts.
  host::PrefabRef level_SettingsObject;
};
