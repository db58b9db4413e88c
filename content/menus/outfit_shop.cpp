/*
 * Makes the prefab of the outfit shop: category tabs, cards in sets, a skills panel and eleven
 * squad models on a stage. The builder creates the page's widgets and models, adds
 * PlayerCustomizationMenu to the root and hands it references to them, so the menu works on parts
 * it did not create. The cards are one shared pool, not one list per category. The category
 * openers are bound by method name, while the other buttons are passed to the menu as references.
 */
#include <algorithm>

#include "content/menus/shop_cards.h"
#include "content/menus/shop_screens.h"
#include "content/texture_tables.h"
#include "content/ui_build.h"
#include "competitions/SquadLoaders.h"
#include "host/render.h"
#include "host/ui/ui.h"
#include "menus/RotatePlayer.h"
#include "menus/CardProperities.h"
#include "menus/PlayerCustomizationMenu.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/SelectionSetScript.h"

namespace content {

namespace {

constexpr int kSquadModels = 11;
constexpr int kCardsPerSet = 3;
constexpr int kOutfitPrice = 60;

// Builds the hidden skills panel and fills menu's name label, three sliders and three plus
// buttons. It writes straight into menu, so the component has to exist before the call.
host::GameObject& skillsTab(host::GameObject& root, PlayerCustomizationMenu& menu) {
  host::GameObject& panel = addChild(root, "SkillsPanel");
  menu.player_Name = &addText(panel, "player_Name", "");
  // Pairs a row's texts with the two menu fields it fills, held as pointers to members, so one
  // loop serves the three skills and a further skill is one more line in the table.
  struct Row {
    const char* label;
    const char* button;
    host::Ref<host::Slider> PlayerCustomizationMenu::*slider;
    host::Ref<host::Button> PlayerCustomizationMenu::*plus;
  };
  const Row rows[] = {
      {"SPEED", "addSpeed", &PlayerCustomizationMenu::Speed, &PlayerCustomizationMenu::addSpeed},
      {"ATTACK", "addAttack", &PlayerCustomizationMenu::Attack, &PlayerCustomizationMenu::addAttack},
      {"POWER", "addPower", &PlayerCustomizationMenu::Power, &PlayerCustomizationMenu::addPower},
  };
  for (const Row& r : rows) {
    host::GameObject& row = addChild(panel, r.label);
    addText(row, "Label", r.label);
    // Member access binds tighter than .*, so this reads as menu.*(r.slider): the field of menu
    // that the row names, Speed in the first row.
    menu.*r.slider = &addChild(row, "Slider").AddComponent<host::Slider>();
    menu.*r.plus = &addButton(row, r.button, "+40");
  }
  panel.SetActive(false);
  return panel;
}

}  // namespace

host::PrefabRef outfitShopTemplate() {
  static host::PrefabRef p = host::makePrefab("PlayerCustomizationMenu", [](host::GameObject& root) {
    root.setTag("playerCustomMenu");
    makePageRoot(root);
    addText(root, "Title", "OUTFIT");
    host::Button& customTab = addButton(root, "CustomizationTab", "CUSTOMIZATION");
    host::Button& skillsTabButton = addButton(root, "SkillsTab", "SKILLS");
    host::Text& playerName = addText(root, "text_CurrentPlayerName", "");
    host::Button& previous = addButton(root, "PreviousPlayerButton", "<");
    host::Button& nextPlayer = addButton(root, "NextPlayerButton", ">");
    host::Button& next = addButton(root, "NextButton", "NEXT");

    host::GameObject& mainPanel = addChild(root, "MainPanel");
    struct Opener {
      const char* name;
      const char* label;
      const char* method;
    };
    for (const Opener& o : {Opener{"ShirtsTab", "SHIRTS", "OpenShirtPanel"}, Opener{"ShortsTab", "SHORTS", "OpenShortsPanel"},
                            Opener{"ShoesTab", "SHOES", "OpenShoesPanel"}, Opener{"SkinsTab", "SKINS", "OpenSkinsPanel"},
                            Opener{"HairsTab", "HAIR STYLES", "OpenHairsPanel"}})
      addButton(mainPanel, o.name, o.label).onClick.AddBinding(&root, o.method);

    host::GameObject& productPanel = addChild(root, "ProductPanel");
    host::GameObject& cards = addChild(productPanel, "Cards");
    // The cards are shared by the categories, so there must be enough for the largest one. With 9
    // shirts, 6 shorts, 7 shoes, 4 skins and 8 hairs, most is 9.
    const int most = std::max({pictureCount("shirts"), pictureCount("shorts"), pictureCount("shoes"),
                               pictureCount("skins"), pictureCount("hairs")});
    // made counts cards across the sets and stops both loops, so the last set may be short: most =
    // 7 gives sets of 3, 3 and 1. With no pictures at all, no set is made.
    for (int s = 0, made = 0; made < most; ++s) {
      host::GameObject& set = addChild(cards, "Set" + std::to_string(s));
      set.AddComponent<SelectionSetScript>();
      for (int i = 0; i < kCardsPerSet && made < most; ++i, ++made) addShopCard(set);
    }
    host::GameObject& marker = addChild(productPanel, "SelectedMarker");
    addText(marker, "Text", "WORN");
    host::Button& unlock = addButton(productPanel, "UnlockButton", "UNLOCK");
    host::GameObject& effect = addChild(productPanel, "UnlockEffect");
    addText(effect, "Text", "UNLOCKED!");

    host::GameObject* stage = host::GameObject::Create("Stage", &root.transform());
    stage->AddComponent<RotatePlayer>();
    std::vector<host::Ref<PlayerCustomizationProperities>> models;
    for (int m = 0; m < kSquadModels; ++m) models.push_back(&addSquadModel(*stage, m, pictureCount("hairs")));

    root.AddComponent<TeamLineUpManager>();  // the squad names, loaded first
    auto& menu = root.AddComponent<PlayerCustomizationMenu>();
    host::GameObject& skills = skillsTab(root, menu);
    menu.shopParent = &cards;
    menu.mainPanel = &mainPanel;
    menu.productPanel = &productPanel;
    menu.skillsPanel = &skills;
    menu.customizatioButton = &customTab;
    menu.skillsButton = &skillsTabButton;
    menu.sprite_BtnActive = host::makeSprite("TabActive", {200, 80});
    menu.sprite_BtnDeactive = host::makeSprite("TabInactive", {200, 80});
    menu.text_CurrentPlayerName = &playerName;
    menu.button_NextPlayer = &nextPlayer;
    menu.button_PreviousPlayer = &previous;
    menu.button_Next = &next;
    menu.selectecButton = &marker;
    menu.UnlockButton = &unlock;
    menu.unlockEffect = &effect;
    menu.players = models;
    menu.opponentMat = host::makeMaterial("OpponentKit");
    menu.currentSelectedPlayer = 0;
    menu.itemsAmntPerSet = kCardsPerSet;
    menu.pricePerItem = kOutfitPrice;
    // Starts at 1 so that model 0, the one currentSelectedPlayer names above, is the only one left
    // active.
    for (int m = 1; m < kSquadModels; ++m) models[static_cast<size_t>(m)]->gameObject().SetActive(false);
  });
  return p;
}

}  // namespace content
