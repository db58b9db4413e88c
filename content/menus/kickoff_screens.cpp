/*
 * Hands the kick-off templates to the factory's fields and registers the ones that are also loaded
 * by path.
 */
#include "content/menus/kickoff_screens.h"

#include "shell/InstantiateMenuManager.h"

namespace content {

void fillKickOffScreens(InstantiateMenuManager& factory) {
  factory.insufficientMenu = insufficientDialogTemplate();
  factory.welcomeMenu = welcomeMenuTemplate();
  factory.teamSelection = teamSelectionTemplate();
  factory.versusMenu = versusMenuTemplate();
  factory.PlayerLineUpMenu3d = lineUpTemplate();
  factory.StadiumSelectionMenu = stadiumSelectionTemplate();
  factory.SelectStadium = selectStadiumTemplate();
}

void registerKickOffResources() {
  // The template function keeps one static prefab, so this path and the factory's insufficientMenu
  // field share it.
  host::Resources::Register<host::Prefab>("SubMenus/InsufficientAmoutDialog", insufficientDialogTemplate());
  registerTeamScreenResources();
  registerStadiumScreenResources();
}

}  // namespace content
