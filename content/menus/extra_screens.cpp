#include "content/menus/extra_screens.h"

#include "shell/InstantiateMenuManager.h"

namespace content {

void registerSettingsResources();
void registerSharePicture();

void fillExtraScreens(InstantiateMenuManager& factory) {
  factory.settingMenu = settingsTemplate();
  factory.playerAchievement = progressTemplate();
}

void registerExtraScreenResources() {
  registerSettingsResources();
  registerSharePicture();
}

}  // namespace content
