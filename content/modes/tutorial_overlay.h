// The controls tutorial overlay of the practice scenes, as authored.
#pragma once

#include "host/game_object.h"

class uTutorialManager;

namespace content {

// "Tutorial" under parent: the panel with its message and step counter, and the five gesture hints.
uTutorialManager& makeTutorialOverlay(host::GameObject& parent);

}  // namespace content
