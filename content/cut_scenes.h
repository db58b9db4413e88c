// The cut-scene templates of the menu factory's table.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "shell/InstantiateMenuManager.h"

namespace content {

// Seconds each scene cut-scene's timeline runs.
inline constexpr double kSplashCutSceneLength = 3;
// The entrance outlasts its manager's load of the match at 30 s.
inline constexpr double kEntranceCutSceneLength = 31;
inline constexpr double kPenaltyCutSceneLength = 5;
inline constexpr double kTrainingCutSceneLength = 5;
// And of the in-match ones (the half-time countdown ends its scene at 10.5 s).
inline constexpr double kGoalCutSceneLength = 4;
inline constexpr double kHalfTimeCutSceneLength = 12;
inline constexpr double kMatchEndCutSceneLength = 6;

std::vector<GameCutScenes> cutSceneTable();

// A scene cut-scene: a timeline that activates the end object on its last frame and a skip button
// shown after skipAfter seconds when skipable; dress adds the template's own objects.
host::PrefabRef sceneCutScene(std::string name, double length, float skipAfter, bool skipable,
                              std::function<void(host::GameObject&)> dress = {});

// The match-details card of a lead-in: both teams' names, flags and squads, filled as it starts.
void addMatchDetailsCard(host::GameObject& root);

}  // namespace content
