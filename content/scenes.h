// The game's scenes, as the executable sees them.
#pragma once

#include <string>

namespace content {

// Registers every scene with the scene manager (once per process; later calls do nothing).
void registerScenes();
// The scene the executable loads at start.
std::string startScene();

}  // namespace content
