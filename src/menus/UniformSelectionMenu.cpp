/*
 * Runs the kit screen by moving one shared marker object between the kit entries. Start publishes
 * the menu through the static instance, then places the marker from the stored kit number;
 * setShirt stores a new number and moves the same marker. The coin panel works likewise: Start
 * hides it and offerKit lays it over an entry.
 */
#include "menus/UniformSelectionMenu.h"

#include "host/log.h"
#include "host/scene.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/StoredIndex.h"
#include "presentation/CoinCollectFx.h"

host::Ref<UniformSelectionMenu> UniformSelectionMenu::instance;

UniformSelectionMenu::UniformSelectionMenu() {
  exposeMethod("setShirt", [this](const host::MethodArg& a) {
    if (auto* n = std::get_if<int>(&a)) setShirt(*n);
  });
  exposeMethod("NextbuttonClicked", [this] { NextbuttonClicked(); });
  exposeMethod("backuttonClicked", [this] { backuttonClicked(); });
}

// Kit 1 counts as owned without a lookup, so it can be worn even with nothing recorded for it.
bool UniformSelectionMenu::isOwned(int kit) { return kit == 1 || items::isKitOwned(kit); }

void UniformSelectionMenu::Start() {
  instance = this;
  ControllerScript::playedFirstTime();
  if (SelectedTeamFlag)
    SelectedTeamFlag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team1Name));
  // Kit numbers start at 1 and entries at 0, so stored kit 3 asks for entry 2. The bounds test
  // below also covers an empty highlight list.
  const int entry = StoredIndex::pick(GameConstants::getUniform() - 1, highlight.size(), "Kit");
  if (selected && static_cast<size_t>(entry) < highlight.size() && highlight[static_cast<size_t>(entry)]) {
    selected->transform().SetParent(&highlight[static_cast<size_t>(entry)]->transform(), false);
    selected->transform().setLocalPosition({});
  }
  if (UnlockKitWithCoinsOrVideo) UnlockKitWithCoinsOrVideo->SetActive(false);
  if (NextButton) NextButton->SetActive(GameConstants::TeamMenu);
}

void UniformSelectionMenu::setShirt(int n) {
  // The range test comes first, so n - 1 is a valid index further down.
  if (n < 1 || static_cast<size_t>(n) > highlight.size() || !isOwned(n)) {
    host::Log::Debug(host::str("Kit ", n, " is not owned"));
    return;
  }
  GameConstants::setUniform(n);
  if (selected && highlight[static_cast<size_t>(n - 1)]) {
    selected->transform().SetParent(&highlight[static_cast<size_t>(n - 1)]->transform(), false);
    selected->transform().setLocalPosition({});
  }
  shop::sendCustomEvent("Shirt", "ShirtNumber_", std::to_string(n));
}

void UniformSelectionMenu::offerKit(int n) {
  if (!UnlockKitWithCoinsOrVideo) return;
  // With n out of range the panel is still shown, just where it last stood.
  if (n >= 1 && static_cast<size_t>(n) <= highlight.size() && highlight[static_cast<size_t>(n - 1)])
    UnlockKitWithCoinsOrVideo->transform().setPosition(highlight[static_cast<size_t>(n - 1)]->transform().position());
  UnlockKitWithCoinsOrVideo->SetActive(true);
}

void UniformSelectionMenu::NextbuttonClicked() {
  screens::open("ballSelectionMenu");
  screens::close(*this);
}

void UniformSelectionMenu::backuttonClicked() {
  screens::open(GameConstants::TeamMenu ? "versusMenu" : "welcomeMenu");
  screens::close(*this);
}

void UniformSelectionMenu::playVfx() {
  if (CoinCollectFx* fx = ccf.get()) fx->ButtonPressed();
}
