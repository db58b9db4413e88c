// The screens on the way to kick-off (home screen, team choice, versus and line-up, stadium lists)
// and the insufficient-coins dialog, as authored.
#pragma once

#include "host/scene.h"

class InstantiateMenuManager;

namespace content {

// The insufficient-coins dialog "insufficientMenu" ("SubMenus/InsufficientAmoutDialog").
host::PrefabRef insufficientDialogTemplate();

// The home screen "welcomeMenu".
host::PrefabRef welcomeMenuTemplate();
// The national-team picker "teamSelection", the versus screen "versusMenu" ("Menus/VersusMenu") and
// the line-up screen "PlayerLineUpMenu3d".
host::PrefabRef teamSelectionTemplate();
host::PrefabRef versusMenuTemplate();
host::PrefabRef lineUpTemplate();
void registerTeamScreenResources();
// The stadium list with details "StadiumSelectionMenu", the stadium list "SelectStadium" and the
// grass picker ("Menus/GrassSelection", which no screen opens).
host::PrefabRef stadiumSelectionTemplate();
host::PrefabRef selectStadiumTemplate();
host::PrefabRef grassSelectionTemplate();
void registerStadiumScreenResources();

// Points the factory's fields of these screens at their templates.
void fillKickOffScreens(InstantiateMenuManager& factory);
// Registers the screens also loaded by path.
void registerKickOffResources();

}  // namespace content
