// "worldMap": the challenge world map screen, as authored.
#pragma once

#include "host/scene.h"

class InstantiateMenuManager;

namespace content {

host::PrefabRef worldMapTemplate();
void fillWorldMapScreen(InstantiateMenuManager& factory);

}  // namespace content
