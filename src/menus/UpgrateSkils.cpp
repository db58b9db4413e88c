/*
 * Gives the inherited skill upgrade screen its header back control and picks, from the menu state
 * at the moment of the press, which screen opens before this one closes.
 */
#include "menus/UpgrateSkils.h"

#include "flow/MenuManager.h"
#include "host/ui/button.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"

UpgrateSkils::UpgrateSkils() { exposeMethod("backuttonClicked", [this] { backuttonClicked(); }); }

void UpgrateSkils::Start() {
  updateCoins();
  shop::bindHeaderBack(*this, [self = host::Ref<UpgrateSkils>(this)] {
    if (self) self->backuttonClicked();
  }, "UniversalPlayerCustomization");
}

void UpgrateSkils::takeAwayPlus(host::GameObject& plus) {
  plus.SetActive(false);
  if (auto* b = plus.GetComponentInParent<host::Button>()) b->setInteractable(false);
}

void UpgrateSkils::backuttonClicked() {
  switch (MenuManager::state) {
    case MenuManager::MenuState::MAIN_MENU: screens::open("welcomeMenu"); break;
    case MenuManager::MenuState::PLAYER_CUSTOM_MENU: screens::open("UniversalPlayerCustomization"); break;
    // Any other state opens no screen, but this one is still closed.
    default: break;
  }
  screens::close(*this);
}
