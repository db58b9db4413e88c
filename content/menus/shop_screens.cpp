/*
 * Connects the shop templates to the two ways they are reached: five go into fields of the menu
 * factory, and three are registered under resource paths for loading by path.
 */
#include "content/menus/shop_screens.h"

#include "host/scene.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

void fillShopScreens(InstantiateMenuManager& factory) {
  factory.UniversalPlayerCustomization = customizationShopTemplate();
  factory.gymMenu = gymTemplate();
  factory.UpgrateSkill = skillUpgradesTemplate();
  factory.uniformSelection = kitPickerTemplate();
  factory.ballSelectionMenu = ballShopTemplate();
}

void registerShopResources() {
  host::Resources::Register<host::Prefab>(kOutfitShopPath, outfitShopTemplate());
  host::Resources::Register<host::Prefab>(kKitSelectionPath, kitSelectionTemplate());
  host::Resources::Register<host::Prefab>(kBallGridPath, ballGridTemplate());
}

}  // namespace content
