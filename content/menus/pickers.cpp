/*
 * Makes three prefabs: a picker of twelve numbered kits, a ball shop built from cards, and a ball
 * grid of plain buttons. In the kit picker and the grid, a click sends the item's number to the
 * root, and a locked item carries a LockBody button that receives its own clicks. Both of those
 * hand their selection marker to a coin effect as its destination. The ball shop instead gives its
 * card container and unlock button to SelectionListener.
 */
#include "content/menus/shop_cards.h"
#include "content/menus/shop_screens.h"
#include "content/texture_tables.h"
#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "menus/BallSelectionMenu.h"
#include "menus/LockBody.h"
#include "menus/SelectionListener.h"
#include "menus/SelectionSetScript.h"
#include "menus/UniformSelectionMenu.h"
#include "presentation/CoinCollectFx.h"

namespace content {

namespace {

constexpr int kKits = 12;
constexpr int kBallPrice = 50;

// A lock over an item: a button named with its number that unlocks it.
LockBody& addLock(host::GameObject& item, int n, const std::string& subject, const std::string& priceLabel) {
  host::Button& b = addButton(item, std::to_string(n), priceLabel);
  // The receiver is the lock button itself, where LockBody is added next, and not the screen's
  // root. The button also goes along as the argument, and its object name holds the item number.
  b.onClick.AddBinding(&b.gameObject(), "unlockThisMode", host::Ref<host::GameObject>(&b.gameObject()));
  auto& lock = b.gameObject().AddComponent<LockBody>();
  lock.subject = subject;
  return lock;
}

}  // namespace

// The coin burst a picker plays when a kit or ball is bought: from the top of the screen to marker.
CoinCollectFx& addCoinEffect(host::GameObject& root, host::GameObject& marker) {
  static const host::PrefabRef coin = host::makePrefab("Coin", [](host::GameObject& g) { g.AddComponent<host::Image>(); });
  host::GameObject& effect = addChild(root, "CoinEffect");
  auto& fx = effect.AddComponent<CoinCollectFx>();
  host::GameObject& origin = addChild(effect, "CoinEffectOrigin");
  origin.transform().setLocalPosition({0, 400, 0});
  fx.origin = &origin;
  fx.destination = &marker;
  fx.coin = coin;
  fx.CoinFX = &addChild(effect, "CoinSparkles");
  fx.Easetype = host::Ease::OutQuad;
  return fx;
}

host::PrefabRef kitPickerTemplate() {
  static host::PrefabRef p = host::makePrefab("UniformSelection", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "KITS");
    host::Image& flag = addChild(root, "SelectedTeamFlag").AddComponent<host::Image>();
    host::GameObject& kits = addChild(root, "Kits");
    std::vector<host::Ref<host::GameObject>> highlight;
    host::GameObject* firstLock = nullptr;
    // Kits count from 1 while highlight counts from 0: kit 1 sends setShirt the value 1 and stands
    // at highlight[0], kit 12 at highlight[11].
    for (int k = 1; k <= kKits; ++k) {
      host::Button& kit = addButton(kits, "Kit" + std::to_string(k), "KIT " + std::to_string(k));
      kit.onClick.AddBinding(&root, "setShirt", k);
      highlight.push_back(&kit.gameObject());
      // The price is optional; a kit without one gets no lock button over it.
      if (auto price = LockBody::kitPrice(k)) {
        LockBody& lock = addLock(kit.gameObject(), k, "kit_", std::to_string(*price) + " COINS");
        if (!firstLock) firstLock = &lock.gameObject();
      }
    }
    host::GameObject& marker = addChild(root, "Selected");
    addText(marker, "Text", "SELECTED");
    host::GameObject& offer = addChild(root, "UnlockKitWithCoinsOrVideo");
    addText(offer, "Text", "Not enough coins for this kit");
    host::Button& getCoins = addButton(offer, "UnlockKitButton", "GET COINS");
    // This button borrows the first lock's method, because the binding needs an object that
    // carries LockBody and the root does not. If no kit has a price, firstLock is null and the
    // button stays unbound.
    if (firstLock) getCoins.onClick.AddBinding(firstLock, "UnlockPlayerKit");
    host::Button& next = addButton(root, "NextButton", "NEXT");
    next.onClick.AddBinding(&root, "NextbuttonClicked");
    addButton(root, "KitBackButton", "BACK").onClick.AddBinding(&root, "backuttonClicked");

    auto& picker = root.AddComponent<UniformSelectionMenu>();
    picker.highlight = highlight;
    picker.selected = &marker;
    picker.UnlockKitWithCoinsOrVideo = &offer;
    picker.NextButton = &next.gameObject();
    picker.SelectedTeamFlag = &flag;
    picker.ccf = &addCoinEffect(root, marker);
  });
  return p;
}

host::PrefabRef ballShopTemplate() {
  static host::PrefabRef p = host::makePrefab("BallSelectionMenu", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "BALLS");
    host::Image& preview = addChild(root, "BallPreview").AddComponent<host::Image>();
    host::GameObject& previewLock = addChild(root, "BallPreviewLock");
    addText(previewLock, "Text", "locked");
    previewLock.SetActive(false);
    host::GameObject& cards = addChild(root, "Cards");
    // The number of cards follows the picture table, four to a set: 10 balls give sets of 4, 4 and
    // 2, and 0 balls give none.
    const int balls = pictureCount("balls");
    for (int s = 0, made = 0; made < balls; ++s) {
      host::GameObject& set = addChild(cards, "Set" + std::to_string(s));
      set.AddComponent<SelectionSetScript>();
      for (int i = 0; i < 4 && made < balls; ++i, ++made) addShopCard(set);
    }
    host::Button& unlock = addButton(root, "UnlockButton", "UNLOCK");
    addButton(root, "NextButton", "NEXT").onClick.AddBinding(&root, "NextbuttonClicked");

    auto& shop = root.AddComponent<SelectionListener>();
    shop.shopParent = &cards;
    shop.UnlockButton = &unlock;
    shop.pricePerItem = kBallPrice;
    shop.PrefsValue = "FootBallPenal_";
    shop.BallPreviewImage = &preview;
    shop.ballPreviewLockImage = &previewLock;
  });
  return p;
}

host::PrefabRef ballGridTemplate() {
  static host::PrefabRef p = host::makePrefab("BallGrid", [](host::GameObject& root) {
    makePageRoot(root);
    addText(root, "Title", "BALLS");
    host::Image& ball = addChild(root, "BallImage").AddComponent<host::Image>();
    host::GameObject& grid = addChild(root, "Balls");
    std::vector<host::Ref<host::GameObject>> highlight;
    for (int n = 0; n < pictureCount("balls"); ++n) {
      // The object name and the value sent to setBall count from 0, the label from 1: Ball0 reads
      // BALL 1 and sends 0.
      host::Button& b = addButton(grid, "Ball" + std::to_string(n), "BALL " + std::to_string(n + 1));
      b.onClick.AddBinding(&root, "setBall", n);
      highlight.push_back(&b.gameObject());
      // Ball 0 gets no lock, so there is a ball to pick from the start. The price shown is
      // LockBody's own kBallPrice, not the constant of the same name in this file, which the card
      // shop uses.
      if (n > 0) addLock(b.gameObject(), n, "Ball_", std::to_string(LockBody::kBallPrice) + " COINS");
    }
    host::GameObject& marker = addChild(root, "Selected");
    addText(marker, "Text", "SELECTED");
    addButton(root, "NextButton", "NEXT").onClick.AddBinding(&root, "NextbuttonClicked");

    auto& menu = root.AddComponent<BallSelectionMenu>();
    menu.highlight = highlight;
    menu.selected = &marker;
    menu.ball = &ball;
    menu.ccf = &addCoinEffect(root, marker);
  });
  return p;
}

}  // namespace content
