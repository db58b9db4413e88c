// The screens of the practice modes, as authored: the challenge ladder menu and the drill's end
// dialog.
#pragma once

#include "host/scene.h"

class InstantiateMenuManager;

namespace content {

host::PrefabRef ladderMenuTemplate();
host::PrefabRef drillDialogTemplate();

// Points the factory's fields of these screens at their templates.
void fillPracticeScreens(InstantiateMenuManager& factory);

}  // namespace content
