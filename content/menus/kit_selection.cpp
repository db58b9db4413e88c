/*
 * Builds the kit screen as one shared prefab: a card per shirt picture, navigation and unlock
 * buttons, and a rotating stage with eleven squad models. The pieces are collected first and then
 * handed to the kitselection component on the root.
 */
#include "content/menus/shop_cards.h"
#include "content/menus/shop_screens.h"
#include "content/texture_tables.h"
#include "content/ui_build.h"
#include "competitions/SquadLoaders.h"
#include "host/ui/ui.h"
#include "menus/RotatePlayer.h"
#include "menus/CardProperities.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/kitselection.h"

namespace content {

host::PrefabRef kitSelectionTemplate() {
  static host::PrefabRef p = host::makePrefab("KitSelection", [](host::GameObject& root) {
    root.setTag("playerCustomMenu");  // a dressing screen: the header's edit button opens none over it
    makePageRoot(root);
    addText(root, "Title", "KITS");
    host::Text& playerName = addText(root, "text_CurrentPlayerName", "");
    // This button and the next-player, NEXT, unlock and ad buttons get no click binding here; they
    // reach the screen component as references. SKILLS is the exception, bound by method name.
    host::Button& previous = addButton(root, "PreviousPlayerButton", "<");
    host::Button& nextPlayer = addButton(root, "NextPlayerButton", ">");
    host::Button& next = addButton(root, "NextButton", "NEXT");
    addButton(root, "UpgradeSkillsButton", "SKILLS").onClick.AddBinding(&root, "UpgradeSkill");

    host::GameObject& shirts = addChild(root, "ShirtsPenal");
    host::GameObject& cards = addChild(shirts, "Cards");
    for (int i = 0; i < pictureCount("shirts"); ++i) {
      CardProperities& card = addShopCard(cards);
      // Every fifth shirt is unlocked by three rewarded ads.
      if (i % 5 == 4) {
        // i counts from 0, so cards 4, 9 and 14 are the fifth, tenth and fifteenth shirts; the
        // rest keep what addShopCard gave them.
        card.SetPurchase = CardProperities::UnlockWith::Reward;
        card.totalAds = 3;
      }
    }
    host::GameObject& marker = addChild(shirts, "SelectedMarker");
    addText(marker, "Text", "WORN");
    host::Button& unlock = addButton(shirts, "UnlockButton", "UNLOCK");
    host::Button& watch = addButton(shirts, "WatchAdButton", "WATCH AD");

    host::GameObject* stage = host::GameObject::Create("Stage", &root.transform());
    stage->AddComponent<RotatePlayer>();
    std::vector<host::Ref<PlayerCustomizationProperities>> models;
    for (int m = 0; m < 11; ++m) models.push_back(&addSquadModel(*stage, m, pictureCount("hairs")));
    // Starts at 1 so that the first model is left as it was made while the other ten are hidden.
    for (int m = 1; m < 11; ++m) models[static_cast<size_t>(m)]->gameObject().SetActive(false);

    root.AddComponent<TeamLineUpManager>();  // the squad names, loaded first
    auto& screen = root.AddComponent<kitselection>();
    screen.shopParent = &cards;
    // A list with a single panel, since shirts are the one category built here.
    screen.AllPenals = {&shirts};
    screen.text_CurrentPlayerName = &playerName;
    screen.button_NextPlayer = &nextPlayer;
    screen.button_PreviousPlayer = &previous;
    screen.button_Next = &next;
    screen.selectecButton = &marker;
    screen.UnlockButton = &unlock;
    screen.WatchAd = &watch;
    screen.players = models;
    screen.pricePerItem = 80;
  });
  return p;
}

}  // namespace content
