/*
 * Builds the coins drawer as a shared prefab. An animated panel shows the amount and the coin
 * picture, while a separate effect object holds the spawner. The listener on the root gets
 * references to these parts.
 */
#include "content/animation/animation_library.h"
#include "content/shell/menu_shell_templates.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/ui/ui.h"
#include "menus/RoyalCollectingController.h"
#include "shell/CoinsDrawerListener.h"

namespace content {

host::PrefabRef coinsDrawerTemplate() {
  static host::PrefabRef p = host::makePrefab("CoinsDrawer", [](host::GameObject& root) {
    makeScreenRoot(root, 6);
    host::GameObject& panel = addChild(root, "Drawer");
    auto& animator = panel.AddComponent<host::Animator>(animatorController("coins_drawer"));
    host::Text& amount = addText(panel, "text_CoisAmnt", "0");
    host::GameObject& coinsImage = addChild(panel, "coinsImage");
    coinsImage.AddComponent<host::Image>().setSprite(host::makeSprite("Coin", {64, 64}));
    host::GameObject& fx = addChild(root, "CoinFx");
    host::GameObject& spawner = addChild(fx, "coinSpawner");
    spawner.AddComponent<RoyalCollectingController>().itemPrefab = flyingCoinTemplate();
    // Only the effect's parent is switched off. The spawner stays active in itself, so switching
    // the parent on is enough to bring it back.
    fx.SetActive(false);
    // On the root, where the coin animation's calls arrive; last, so that its enable finds its widgets.
    auto& drawer = root.AddComponent<CoinsDrawerListener>();
    drawer.text_CoisAmnt = &amount;
    drawer.coinsImage = &coinsImage.transform();
    drawer.animator_CoinsDrawer = &animator;
    drawer.coinSpawner = &spawner;
  });
  return p;
}

}  // namespace content
