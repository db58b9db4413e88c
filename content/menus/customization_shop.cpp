/*
 * Builds the customisation shop as one shared prefab: tabs and item panels for five kinds of item,
 * a skills panel and a 3D stage with one model per skin. kPanels drives both the tab loop and the
 * panel loop, so a tab, its highlight and its panel share one position. Clicks are bound by target
 * object and method name, so renaming a bound method means changing its string here too. The
 * widgets are built first, and their references are then handed to the
 * UniversalPlayerCustomizationListener on the root.
 */
#include "content/animation/animation_library.h"
#include "content/menus/extra_screens.h"
#include "content/menus/shop_screens.h"
#include "content/texture_tables.h"
#include "content/ui_build.h"
#include "competitions/SquadLoaders.h"
#include "host/animation/animator.h"
#include "host/animation/legacy_animation.h"
#include "host/render.h"
#include "host/ui/ui.h"
#include "menus/RotatePlayer.h"
#include "menus/UniquePlayerCustomizationMenuListener.h"
#include "menus/UniversalPlayerCustomizationListener.h"
#include "menus/UnlockItem.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

// Hangs a row from the top centre of its parent, adding a RectTransform if the object has none.
// Row i sits i heights below the top edge: with h = 100, row 0 is at y = 0 and row 2 at y = -200.
// The gym's flag list uses it as well.
void placeRow(host::GameObject& row, float w, float h, int i) {
  auto* r = row.GetComponent<host::RectTransform>();
  if (!r) r = &row.AddComponent<host::RectTransform>();
  r->setAnchorMin({0.5f, 1});
  r->setAnchorMax({0.5f, 1});
  r->setPivot({0.5f, 1});
  r->setSizeDelta({w, h});
  r->setAnchoredPosition({0, -h * static_cast<float>(i)});
}

namespace {

// One category of the shop. The panel and tab strings become object names, while selection is the
// name of the root's method that an entry's click calls.
struct PanelData {
  const char* panel;
  const char* tab;
  const char* tabLabel;
  const char* pictures;  // picture table kind
  const char* itemLabel;
  const char* selection;
};
// The order matters: the tab numbers, the highlights and the panel list all follow it. A new row
// needs its place kept in step with whatever reads those positions.
constexpr PanelData kPanels[] = {
    {"ShirtPanel", "ShirtsTab", "SHIRTS", "shirts", "Shirt", "ShirtSelection"},
    {"ShortPanel", "ShortsTab", "SHORTS", "shorts", "Shorts", "ShortSelection"},
    {"ShoePanel", "ShoesTab", "SHOES", "shoes", "Shoes", "ShoeSelection"},
    {"FootBallPenal", "BallsTab", "BALLS", "balls", "Ball", "FootBallPenalSelection"},
    {"SkinPanel", "SkinsTab", "SKINS", "skins", "Skin", "SkinSelection"},
};

// Every fourth item of a panel is unlocked with two rewarded ads, the others with coins.
void authorUnlock(UnlockItem& u, int k) {
  // k counts from 1, so entries 4, 8, 12 and so on take ads; the others keep the defaults of
  // UnlockItem.
  if (k % 4 == 0) {
    u.SetPurchase = UnlockItem::UnlockWith::Watchad;
    u.totalAds = 2;
  }
}

// A panel: its scroll view, a viewport, and the list of entries "1".."n"; each entry's third child
// is its lock icon.
host::GameObject& buildPanel(host::GameObject& root, const PanelData& data, int count) {
  host::GameObject& panel = addChild(root, data.panel);
  panel.GetComponent<host::RectTransform>()->setSizeDelta({400, 600});
  auto& scroll = panel.AddComponent<host::ScrollView>();
  host::GameObject& viewport = addChild(panel, "Viewport");
  viewport.GetComponent<host::RectTransform>()->setSizeDelta({400, 600});
  host::GameObject& list = addChild(viewport, "Content");
  // The list is as tall as its rows together: 7 items give 700 units inside the 600-unit viewport,
  // leaving 100 to scroll.
  placeRow(list, 400, 100.f * static_cast<float>(count), 0);
  scroll.viewport = viewport.GetComponent<host::RectTransform>();
  scroll.content = list.GetComponent<host::RectTransform>();
  // May be null when no factory exists yet; the pictures are then left without a sprite instead of
  // failing.
  const InstantiateMenuManager* f = InstantiateMenuManager::mInstance.get();
  for (int k = 1; k <= count; ++k) {
    host::GameObject& entry = addChild(list, std::to_string(k));
    // Names start at 1 but rows at 0, so entry "1" lies at the top of the list.
    placeRow(entry, 400, 100, k - 1);
    entry.AddComponent<host::Image>();
    // The entry passes itself as the argument, which lets one selection method serve the whole
    // panel.
    entry.AddComponent<host::Button>().onClick.AddBinding(&root, data.selection, host::Ref<host::GameObject>(&entry));
    authorUnlock(entry.AddComponent<UnlockItem>(), k);
    auto& picture = addChild(entry, "Picture").AddComponent<host::Image>();
    // The kind is wrapped in a std::string because comparing two const char pointers would compare
    // addresses, not text. The size check keeps k - 1 inside the ball table when the panel has
    // more entries than the table has sprites.
    if (f && std::string(data.pictures) == "balls" && static_cast<size_t>(k) <= f->balls.size())
      picture.setSprite(f->balls[static_cast<size_t>(k - 1)]);
    addText(entry, "Name", std::string(data.itemLabel) + " " + std::to_string(k));
    // Created after the picture and the name to land in third place; another child added before it
    // would shift the lock icon.
    host::GameObject& lock = addChild(entry, "LockIcon");
    lock.AddComponent<host::Image>();
    addText(lock, "Text", "locked");
  }
  return panel;
}

// Builds the panel with its own listener and fills that listener's fields row by row through
// member pointers.
host::GameObject& skillsPanel(host::GameObject& root) {
  host::GameObject& panel = addChild(root, "SkillsPanel");
  auto& skills = panel.AddComponent<UniquePlayerCustomizationMenuListener>();
  addText(panel, "Title", "SKILLS");
  skills.playerName = &addText(panel, "playerName", "");
  // Ties one skill's texts to the listener fields that must point at its widgets, so a single loop
  // can build the three rows.
  struct Row {
    const char* skill;
    const char* label;
    host::Ref<host::Text> UniquePlayerCustomizationMenuListener::*value;
    host::Ref<host::Image> UniquePlayerCustomizationMenuListener::*bar;
    host::Ref<host::Button> UniquePlayerCustomizationMenuListener::*plus;
    const char* button;
  };
  const Row rows[] = {
      {"Attack", "ATTACK", &UniquePlayerCustomizationMenuListener::player_current_attackValue,
       &UniquePlayerCustomizationMenuListener::Attack, &UniquePlayerCustomizationMenuListener::addAttack, "addAttack"},
      {"Speed", "SPEED", &UniquePlayerCustomizationMenuListener::player_current_speedValue,
       &UniquePlayerCustomizationMenuListener::Speed, &UniquePlayerCustomizationMenuListener::addSpeed, "addSpeed"},
      {"Power", "POWER", &UniquePlayerCustomizationMenuListener::player_current_powerValue,
       &UniquePlayerCustomizationMenuListener::Power, &UniquePlayerCustomizationMenuListener::addPower, "addPower"},
  };
  for (const Row& r : rows) {
    host::GameObject& row = addChild(panel, r.skill);
    addText(row, "Label", r.label);
    // The member access binds tighter than the pointer-to-member operator, so this reads as
    // skills.*(r.value).
    skills.*r.value = &addText(row, "Value", "");
    skills.*r.bar = &addChild(row, "Bar").AddComponent<host::Image>();
    host::Button& plus = addButton(row, r.button, "+40");
    // The target is the panel, where the skills listener lives, and not the root; the skill's name
    // tells the shared handler which row was pressed.
    plus.onClick.AddBinding(&panel, "improveSkillsButtonClicked", std::string(r.skill));
    skills.*r.plus = &plus;
  }
  addButton(panel, "ShopTabsButton", "SHOP").onClick.AddBinding(&root, "openPanelMenu");
  return panel;
}

}  // namespace

// The static local keeps one prefab for the whole process, so later calls return the same
// reference.
host::PrefabRef customizationShopTemplate() {
  static host::PrefabRef p = host::makePrefab("UniversalPlayerCustomization", [](host::GameObject& root) {
    root.setTag("playerCustomMenu");  // a dressing screen: the header's edit button opens none over it
    makePageRoot(root);
    addText(root, "Title", "CUSTOMIZE");

    // The 3D preview: one model per skin, the camera and its spot.
    host::GameObject* stage = host::GameObject::Create("Stage", &root.transform());
    host::GameObject* camera = host::GameObject::Create("PlayerCamera", &stage->transform());
    camera->transform().setLocalPosition({0, 1.6f, -6});
    host::GameObject* spot = host::GameObject::Create("CameraSpot", &stage->transform());
    spot->transform().setLocalPosition({0, 1.4f, -3.5f});
    host::GameObject* turntable = host::GameObject::Create("Turntable", &stage->transform());
    turntable->AddComponent<RotatePlayer>();
    std::vector<host::Ref<host::GameObject>> skinModels;
    // The number of skin pictures sets the number of models; a count of zero leaves the list
    // empty, which the assignment of shop.player below allows for.
    for (int k = 1; k <= pictureCount("skins"); ++k) {
      host::GameObject* model = host::GameObject::Create("SkinModel" + std::to_string(k), &turntable->transform());
      model->AddComponent<host::Animator>(animatorController("customization_model"));
      // Just the first model starts visible, matching the one given to shop.player.
      model->SetActive(k == 1);
      skinModels.push_back(model);
    }

    host::GameObject& tabs = addChild(root, "Buttons");
    std::vector<host::Ref<host::GameObject>> highlights, panels;
    int n = 1;
    for (const PanelData& data : kPanels) {
      host::Button& tab = addButton(tabs, data.tab, data.tabLabel);
      // Tabs are numbered from 1 in table order: SHIRTS passes 1, BALLS 4 and SKINS 5.
      tab.onClick.AddBinding(&root, "shirtButtonClicked", n++);
      host::GameObject& highlight = addChild(tab.gameObject(), "Highlight");
      highlight.AddComponent<host::Image>();
      highlight.SetActive(false);
      highlights.push_back(&highlight);
    }
    addButton(tabs, "SkillsButton", "SKILLS").onClick.AddBinding(&root, "openSkillsMenu");
    // A second pass over the same table keeps panels[i] paired with highlights[i].
    for (const PanelData& data : kPanels) {
      host::GameObject& panel = buildPanel(root, data, pictureCount(data.pictures));
      panel.SetActive(false);
      panels.push_back(&panel);
    }
    addButton(root, "PanelBackButton", "CATEGORIES").onClick.AddBinding(&root, "panelBackButton");

    host::GameObject& ball = addChild(root, "BallPreview");
    auto& ballImage = ball.AddComponent<host::Image>();
    ball.AddComponent<host::Animation>().setEnabled(false);
    ball.SetActive(false);

    host::GameObject& frame = addChild(root, "SelectedSprite");
    frame.AddComponent<host::Image>();
    addText(frame, "Text", "WORN");
    // The unlock badge: its first child's first child holds its caption.
    host::GameObject& badgeObject = addChild(root, "UnlockSprite");
    badgeObject.AddComponent<host::Image>();
    host::Button& badge = badgeObject.AddComponent<host::Button>();
    badge.onClick.AddBinding(&root, "UnlockButtonClicked");
    addText(addChild(badgeObject, "Badge"), "Label", "Unlock");
    badge.gameObject().SetActive(false);

    host::Button& unlockAll = addButton(root, "UnlockAllButton", "");
    unlockAll.onClick.AddBinding(&root, "BuyAllItemInThisPanel");
    // Relies on addButton making the caption the button's first child; the result of GetChild is
    // used unchecked.
    host::Text* unlockAllCaption = unlockAll.transform().GetChild(0)->gameObject().GetComponent<host::Text>();
    host::GameObject& grant = addChild(root, "WholePanelGrant");
    host::Text& grantCaption = addText(grant, "WatchAdText", "");
    host::Text& watched = addText(grant, "currentWatchAdd", "0");
    addText(grant, "Of", "ads of");
    host::Text& needed = addText(grant, "totalAdToWatch", "");
    host::Button& next = addButton(root, "NextButton", "NEXT");
    next.onClick.AddBinding(&root, "NextbuttonClicked");

    host::GameObject& skills = skillsPanel(root);
    skills.SetActive(false);

    root.AddComponent<TeamLineUpManager>();  // the squad names, loaded first
    auto& shop = root.AddComponent<UniversalPlayerCustomizationListener>();
    shop.ButtonPanelList = panels;
    shop.SelectedButton = highlights;
    shop.Buttons = &tabs;
    shop.CameraPositions = {&spot->transform()};
    shop.playerCamera = &camera->transform();
    shop.SkinButton = skinModels;
    // Calling front on an empty vector is undefined, hence the test.
    shop.player = skinModels.empty() ? nullptr : skinModels.front().get();
    shop.PlayerShirtMaterial = host::makeMaterial("PlayerShirt");
    shop.PlayerShortsMaterial = host::makeMaterial("PlayerShorts");
    shop.PlayerShoeMaterial = host::makeMaterial("PlayerShoe");
    shop.PlayerSkinMaterial = host::makeMaterial("PlayerSkin");
    shop.PlayerHairMaterial = host::makeMaterial("PlayerHair");
    shop.PlayerLogoMaterial = host::makeMaterial("PlayerLogo");
    shop.PlayerSockMaterial = host::makeMaterial("PlayerSock");
    shop.Football = &ballImage;
    shop.SelectedSprite = &frame;
    shop.UnlockSprite = &badge.gameObject();
    shop.itemUnlockButton = &unlockAll.gameObject();
    shop.itemUnlockButtonText = unlockAllCaption;
    shop.WatchAdText = &grantCaption;
    shop.currentWatchAdd = &watched;
    shop.totalAdToWatch = &needed;
    shop.NextButton = &next.gameObject();
    shop.skillsMenu = &skills;
    shop.TotalAD = 3;
    // These numbers are offer categories, not tab positions: skins are 3 and balls 4 here, while
    // the tabs put balls before skins.
    shop.kitsData = unlockAllOfferData(0);
    shop.ShortsData = unlockAllOfferData(1);
    shop.ShoesData = unlockAllOfferData(2);
    shop.skinsData = unlockAllOfferData(3);
    shop.ballsData = unlockAllOfferData(4);
  });
  return p;
}

}  // namespace content
