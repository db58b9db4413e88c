// The entrance lead-in before a match: both teams' walk-out figures in their kits, both flags, the
// skip panel and the manager that loads the match.
#pragma once

#include "host/scene.h"

namespace content {

inline constexpr const char* kEntranceFigureController = "entrance_figure";

host::PrefabRef entranceCutScene();
// The opponent kits the entrance draws from, "Uniforms/1" to "Uniforms/10".
void registerEntranceResources();

}  // namespace content
