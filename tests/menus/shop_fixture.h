// The menu scene as the shops see it: the persistent menu factory and texture store with their
// authored templates and tables, and the header bar; buttons are tapped by name as a person would.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "content/menu_templates.h"
#include "content/menus/shop_screens.h"
#include "content/shell/menu_shell_templates.h"
#include "content/texture_tables.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/services/analytics.h"
#include "host/ui/ui.h"
#include "menus/TexturesAssignScript.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/ServicesState.h"
#include "shell/InstantiateMenuManager.h"
#include "state/GameConstants.h"
#include "state/GameState.h"

struct ShopFixture : ::testing::Test {
  host::Engine e;
  InstantiateMenuManager* factory = nullptr;
  TexturesAssignScript* textures = nullptr;
  host::RecordingAnalytics* analytics = nullptr;

  ShopFixture() {
    host::Prefs::reset();
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    host::Log::clear();
    auto recorder = std::make_unique<host::RecordingAnalytics>();
    analytics = recorder.get();
    host::Analytics::install(std::move(recorder));
    content::registerMenuShellResources();
    content::registerShopResources();
    host::Instantiate(host::makePrefab("Services", [this](host::GameObject& g) {
      factory = &g.AddComponent<InstantiateMenuManager>();
      content::fillMenuFactory(*factory);
      textures = &host::GameObject::Create("Textures", &g.transform())->AddComponent<TexturesAssignScript>();
      content::fillTextureStore(*textures);
    }));
    frame();
    host::Instantiate(factory->Header_);
    frame();
  }
  ~ShopFixture() override {
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    host::Prefs::reset();
  }

  void frame() { e.step(1.0 / 60); }
  void seconds(double s) { e.run(s); }
  // Lets the coin flight in progress land (at most 10 s); its seconds.
  double landCoins() {
    double t = 0;
    while (factory->coinAnimationRunning() && t < 10) {
      frame();
      t += 1.0 / 60;
    }
    EXPECT_FALSE(factory->coinAnimationRunning());
    return t;
  }

  // Creates a screen from the factory's template (or a resource path) and lets it start.
  host::GameObject* open(std::string_view field) {
    host::PrefabRef p = factory->templateNamed(field);
    if (!p) p = host::Resources::Load<host::Prefab>(field);
    EXPECT_TRUE(p) << field;
    if (!p) return nullptr;
    host::GameObject* g = host::Instantiate(p);
    frame();
    return g;
  }

  // The one usable button of that name (as the console's click finds it).
  static host::Button* button(std::string_view name) {
    host::Button* found = nullptr;
    int n = 0;
    for (auto* b : host::FindObjectsOfType<host::Button>())
      if (b->gameObject().name() == name && b->usable()) {
        found = b;
        ++n;
      }
    EXPECT_LE(n, 1) << "two usable buttons named " << name;
    return n == 1 ? found : nullptr;
  }
  // Taps it without waiting for a frame; false when there is no such button.
  static bool tap(std::string_view name) {
    host::Button* b = button(name);
    EXPECT_TRUE(b) << "no usable button " << name;
    return b && b->Press();
  }
  static bool usable(std::string_view name) { return button(name) != nullptr; }

  // No screen reuses the header's button names.
  static void expectHeaderNamesOnlyOnTheHeader() {
    for (auto* b : host::FindObjectsOfType<host::Button>(true)) {
      const std::string& n = b->gameObject().name();
      if (n == "BackButton" || n == "SoundButton" || n == "HomeButton") {
        EXPECT_EQ(b->transform().root().gameObject().name(), "Header") << n;
      }
    }
  }

  static int coins() { return GameConstants::getCoins(); }
  static void setCoins(int n) { GameConstants::updateCoins(n, "test balance"); }
  static int dialogs() {
    int n = 0;
    for (auto* c : host::rootCanvases())
      if (c->gameObject().name() == "InsufficientAmoutDialog") ++n;
    return n;
  }
  static host::GameObject* screen(std::string_view root) {
    for (auto* c : host::rootCanvases())
      if (c->gameObject().name() == root) return &c->gameObject();
    return nullptr;
  }
  // A watched rewarded ad as the ad service reports it.
  static void rewardedAdWatched() {
    AdConstants::sawRewarded = true;
    AdController::gaveRewardMethod.raise();
  }
};
