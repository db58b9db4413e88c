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

}  // namespace content
