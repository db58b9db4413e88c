// The menu shell's templates (header bar, alert dialog, coins drawer, their flying coin) and
// pictures, as authored.
#pragma once

#include "host/scene.h"

class InstantiateMenuManager;

namespace content {

// The header bar "Header_": tagged "Header", with the coin counter, team name and flag, sound
// switch, navigation buttons, back button and the coin effect.
host::PrefabRef headerTemplate();
// The alert dialog "alertMenu": message, OK button and close button.
host::PrefabRef alertTemplate();
// The coins drawer "coinsDrawer": a coin counter that slides in, with its coin effect.
host::PrefabRef coinsDrawerTemplate();
// One coin of the header's and the drawer's coin effect.
host::PrefabRef flyingCoinTemplate();

// Points the factory's Header_, alertMenu and coinsDrawer fields at the templates above.
void fillMenuShell(InstantiateMenuManager& factory);
// Registers the flag pictures ("Flags/" + team name, every table's teams) and the built-in squads.
void registerMenuShellResources();

}  // namespace content
