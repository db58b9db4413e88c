/*
 * Builds the fortune wheel page and holds its prize list. The manager receives amounts, images,
 * sprites and labels as parallel lists, so index i must mean the same sector in each of them.
 */
#include <string>

#include "content/menus/extra_screens.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "services/FortuneWheelManager.h"

namespace content {

// Twelve prizes for sectors 30 degrees apart, which together make a full circle. Adding or
// removing one also means changing kSectors and that angle.
const std::vector<int>& wheelPrizes() {
  // Prize i sits where the wheel stops for it.
  static const std::vector<int> prizes = {50, 10, 100, 20, 200, 30, 75, 40, 150, 25, 60, 500};
  return prizes;
}

host::PrefabRef wheelTemplate() {
  static host::PrefabRef p = host::makePrefab("FortuneWheel", [](host::GameObject& root) {
    makePageRoot(root);
    auto& w = root.AddComponent<FortuneWheelManager>();
    addText(root, "Title", "FORTUNE WHEEL");
    // The sectors are children of this object, so turning its transform turns the whole wheel.
    host::GameObject& circle = addChild(root, "Circle");
    w.Circle = &circle.transform();
    w.rewardAmounts = wheelPrizes();
    for (int i = 0; i < FortuneWheelManager::kSectors; ++i) {
      host::GameObject& sector = addChild(circle, "Sector" + std::to_string(i));
      // Sector i where the wheel rests after a spin that pays prize i.
      sector.transform().setLocalEulerAngles({0, 0, 30.f * (i + 1)});
      w.rewardImages.emplace_back(&sector.AddComponent<host::Image>());
      w.rewardSprites.push_back(host::makeSprite("WheelSector" + std::to_string(i), {128, 128}));
      w.rewardLabels.emplace_back(&addText(sector, "Amount", ""));
    }
    addText(root, "CoinsTitle", "COINS");
    w.CurrentCoinsText = &addText(root, "CurrentCoinsText", "");
    w.CoinsDeltaText = &addText(root, "CoinsDeltaText", "");
    // Hidden until there is a change in coins to show.
    w.CoinsDeltaText->gameObject().SetActive(false);
    addText(root, "SpinsTitle", "SPINS");
    w.availableSpins = &addText(root, "availableSpins", "");
    w.remainingTime = &addText(root, "remainingTime", "");
    w.coinPopPosition = &addChild(root, "coinPopPosition").transform();
    w.TurnButton = &addButton(root, "SpinButton", "SPIN");
    w.TurnButton->onClick.AddBinding(&root, "TurnWheel");
    host::Button& ad = addButton(root, "SpinAdButton", "WATCH AD FOR A SPIN");
    ad.onClick.AddBinding(&root, "watchVideo");
    w.adButton = &ad.gameObject();
  });
  return p;
}

}  // namespace content
