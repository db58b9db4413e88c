// The screens over and after a match: pause, summary, match end, the coin panels, the free-coins
// and earn-coins screens, the wait overlay, the victory scene and its sudden-death dialog.
#pragma once

#include "host/scene.h"

class InstantiateMenuManager;

namespace content {

host::PrefabRef pauseMenuTemplate();
host::PrefabRef summaryMenuTemplate();
host::PrefabRef olderSummaryTemplate();
host::PrefabRef matchEndTemplate();
host::PrefabRef coinPanelTemplate();
host::PrefabRef freeCashTemplate();
host::PrefabRef earnCoinsTemplate();
host::PrefabRef waitOverlayTemplate();
host::PrefabRef suddenDeathFinalTemplate();

// Sets the factory's templates of these screens.
void fillAfterMatchScreens(InstantiateMenuManager& factory);
// Registers the screens loaded by path.
void registerAfterMatchResources();
// The scene "Victory Scene": its menu, which opens the final dialog.
void buildVictoryScene();

}  // namespace content
