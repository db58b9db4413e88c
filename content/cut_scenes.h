// The cut-scene templates of the menu factory's table.
#pragma once

#include <vector>

#include "shell/InstantiateMenuManager.h"

namespace content {

// Seconds each scene cut-scene's timeline runs.
inline constexpr double kSplashCutSceneLength = 3;
inline constexpr double kEntranceCutSceneLength = 12;
inline constexpr double kPenaltyCutSceneLength = 5;
inline constexpr double kTrainingCutSceneLength = 5;

std::vector<GameCutScenes> cutSceneTable();

}  // namespace content
