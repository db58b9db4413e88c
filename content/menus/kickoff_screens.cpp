#include "content/menus/kickoff_screens.h"

#include "shell/InstantiateMenuManager.h"

namespace content {

void fillKickOffScreens(InstantiateMenuManager& factory) { factory.insufficientMenu = insufficientDialogTemplate(); }

void registerKickOffResources() {
  host::Resources::Register<host::Prefab>("SubMenus/InsufficientAmoutDialog", insufficientDialogTemplate());
}

}  // namespace content
