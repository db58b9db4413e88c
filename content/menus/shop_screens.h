// The shop screens as authored: the customisation shop with its skills panel, the outfit shop, the
// kit selection screen, the gym and the skill upgrades, the kit picker and the ball screens.
#pragma once

#include <string>

#include "host/scene.h"

class InstantiateMenuManager;

namespace content {

// Resource paths of the screens loaded by path.
inline constexpr const char* kOutfitShopPath = "Menus/PlayerCustomizationMenu";
inline constexpr const char* kKitSelectionPath = "Menus/KitSelection";
// The ball grid, an alternative to the ball shop the factory's "ballSelectionMenu" holds.
inline constexpr const char* kBallGridPath = "Menus/BallGrid";

host::PrefabRef customizationShopTemplate();
host::PrefabRef outfitShopTemplate();
host::PrefabRef kitSelectionTemplate();
host::PrefabRef gymTemplate();
host::PrefabRef skillUpgradesTemplate();
host::PrefabRef kitPickerTemplate();
host::PrefabRef ballShopTemplate();
host::PrefabRef ballGridTemplate();

// Points the factory's shop templates at the screens above.
void fillShopScreens(InstantiateMenuManager& factory);
// Registers the screens loaded by path.
void registerShopResources();

// A layout helper: the rectangle of row i (size w x h) stacked downwards from its parent's top.
void placeRow(host::GameObject& row, float w, float h, int i);

}  // namespace content
