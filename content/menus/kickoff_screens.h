// The screens on the way to kick-off (home screen, team choice, versus and line-up, stadium lists)
// and the insufficient-coins dialog, as authored.
#pragma once

#include "host/scene.h"

class InstantiateMenuManager;

namespace content {

// The insufficient-coins dialog "insufficientMenu" ("SubMenus/InsufficientAmoutDialog").
host::PrefabRef insufficientDialogTemplate();

// Points the factory's fields of these screens at their templates.
void fillKickOffScreens(InstantiateMenuManager& factory);
// Registers the screens also loaded by path.
void registerKickOffResources();

}  // namespace content
