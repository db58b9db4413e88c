// The game's scenes, as the executable sees them.
#pragma once

#include <string>

namespace content {

// The build list: the splash first, then the service scene.
inline constexpr const char* kSplashScene = "SplashScene";
inline constexpr const char* kPluginScene = "PluginScene";

// Registers every scene with the scene manager (again on every call: a test may have replaced one).
void registerScenes();
// The scene the executable loads at start (build index 0).
std::string startScene();
// The first scene to load for a run that starts in the named scene (the splash when none is
// named). A content scene starts through the service scene, which then loads it as the game
// does (merged into the base scene) in place of its hand-over to the splash; any other scene is
// loaded on its own.
std::string bootScene(const std::string& requested);

}  // namespace content
