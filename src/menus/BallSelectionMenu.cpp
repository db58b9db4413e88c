/*
 * Lets the player pick the match ball: setBall checks a choice, stores it and has mark show it,
 * while Start shows the stored choice without saving it again. The buttons reach the methods by
 * the names exposed in the constructor, so those strings must match the ones used by the screen.
 */
#include "menus/BallSelectionMenu.h"

#include "host/log.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CustomizationItems.h"
#include "presentation/CoinCollectFx.h"

BallSelectionMenu::BallSelectionMenu() {
  exposeMethod("setBall", [this](const host::MethodArg& a) {
    if (auto* n = std::get_if<int>(&a)) setBall(*n);
  });
  exposeMethod("NextbuttonClicked", [this] { NextbuttonClicked(); });
  exposeMethod("backuttonClicked", [this] { backuttonClicked(); });
}

// A negative n turns into a huge size_t and fails both bounds checks, leaving marker and picture
// unchanged.
void BallSelectionMenu::mark(int n) {
  if (selected && static_cast<size_t>(n) < highlight.size() && highlight[static_cast<size_t>(n)]) {
    selected->transform().SetParent(&highlight[static_cast<size_t>(n)]->transform(), false);
    selected->transform().setLocalPosition({});
  }
  const InstantiateMenuManager* f = InstantiateMenuManager::mInstance.get();
  if (ball && f && static_cast<size_t>(n) < f->balls.size()) ball->setSprite(f->balls[static_cast<size_t>(n)]);
}

void BallSelectionMenu::Start() {
  mark(items::selectedBall(highlight.size()));
  // The callback holds a checked reference, so a tap after the menu is gone does nothing.
  shop::bindHeaderBack(*this, [self = host::Ref<BallSelectionMenu>(this)] {
    if (self) self->backuttonClicked();
  }, "ballSelectionMenu");
}

void BallSelectionMenu::setBall(int n) {
  // The range is tested before ownership is looked up. Ball 0 needs no purchase, so it passes
  // without that lookup.
  if (n < 0 || static_cast<size_t>(n) >= highlight.size() || (n != 0 && !items::isOwned(items::Kind::Balls, n))) {
    host::Log::Debug(host::str("Ball ", n, " is not owned"));
    return;
  }
  items::selectBall(n);
  mark(n);
  shop::sendCustomEvent("Ball", "BallType", std::to_string(n));
}

void BallSelectionMenu::NextbuttonClicked() {
  screens::open("StadiumSelectionMenu");
  screens::close(*this);
}

void BallSelectionMenu::backuttonClicked() {
  screens::open("UniversalPlayerCustomization");
  screens::close(*this);
}

void BallSelectionMenu::playVfx() {
  if (CoinCollectFx* fx = ccf.get()) fx->ButtonPressed();
}
