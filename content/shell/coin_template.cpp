/*
 * Builds the prefab of one flying coin: a small image driven by the collecting animation on the
 * same object.
 */
#include "content/shell/menu_shell_templates.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "menus/RoyalCollectingController.h"

namespace content {

host::PrefabRef flyingCoinTemplate() {
  static host::PrefabRef p = host::makePrefab("Coin", [](host::GameObject& root) {
    root.AddComponent<host::RectTransform>().setSizeDelta({48, 48});
    auto& image = root.AddComponent<host::Image>();
    // The same size as the rect, so the picture is not scaled.
    image.setSprite(host::makeSprite("Coin", {48, 48}));
    auto& coin = root.AddComponent<RoyalCollectingAnimation>();
    coin._image = &image;
    coin._animationSpeed = 2;
    coin._expansionDuration = 0.3f;
  });
  return p;
}

}  // namespace content
