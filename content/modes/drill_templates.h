// The settings templates of the ladder's training drills, by drill title. Each drill starts with
// the player at the origin facing +z.
#pragma once

#include <string_view>

#include "host/scene.h"

namespace content {

// nullptr for a title that has no drill.
host::PrefabRef drillTemplate(std::string_view title);

}  // namespace content
