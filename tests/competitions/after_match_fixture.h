// The real match scene with a scripted ad network behind the ad service and the reward receiver,
// for the screens over and after a match.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "../match/match_fixture.h"
#include "app/screen_view.h"
#include "flow/MenuManager.h"
#include "host/services/ad_mediation.h"
#include "host/ui/ui.h"
#include "modes/FreeKickManager.h"
#include "modes/paneltyShootListener.h"
#include "services/AdController.h"
#include "services/PluginCallBacksManager.h"
#include "state/CoinLedger.h"

struct AfterMatchFixture : MatchFixture {
  using Show = host::ScriptedAdMediation::Show;
  host::ScriptedAdMediation* network = nullptr;

  AfterMatchFixture() {
    auto n = std::make_unique<host::ScriptedAdMediation>();
    network = n.get();
    host::AdMediation::install(std::move(n));
    host::Prefab services{"AdServices", [](host::GameObject& root) {
                            root.setTag("UI");
                            auto& a = root.AddComponent<AdController>();
                            a.isInstanced = true;
                            a.RewardedAdUnitId = "rewarded-unit";
                            a.InterstitialAdUnitId = "inter-unit";
                            a.BannerAdUnitId = "banner-unit";
                            host::GameObject::Create("Receiver", &root.transform())->AddComponent<PluginCallBacksManager>();
                          }};
    host::DontDestroyOnLoad(*host::Instantiate(services));
    frames(3);
  }

  // What the next rewarded ad does, as `--ads` would serve it: none (no ad), grant or skip.
  void ads(std::string_view mode) {
    const bool ready = mode != "none";
    network->setReady(host::AdFormat::Rewarded, "rewarded-unit", ready);
    if (ready) network->scriptShows("rewarded-unit", {mode == "grant" ? Show::Granted : Show::Skipped});
  }
  // Taps the one usable button of that name, as a person would.
  bool press(std::string_view name) {
    auto b = app::findButton(name);
    EXPECT_TRUE(b.widget) << b.message;
    return b.widget && b.widget->Press();
  }
  static bool usable(std::string_view name) { return app::findButton(name).widget != nullptr; }
  template <class T>
  static T* find() {
    return host::FindObjectOfType<T>();
  }
  static std::string textOf(std::string_view name) {
    host::GameObject* g = host::Find(name);
    auto* t = g ? g->GetComponent<host::Text>() : nullptr;
    return t ? t->text() : "(none)";
  }
  // Creates the factory's template and lets it start.
  host::GameObject& open(std::string_view name) {
    host::GameObject* g = host::Instantiate(InstantiateMenuManager::mInstance->templateNamed(name));
    frames(1);
    return *g;
  }
  // Runs until the scene load in flight (if any) is done; then names the content scene now shown.
  std::string settleLoad() {
    host::Ref<CoreGame> before = CoreGame::inGame;
    for (int i = 0; i < 600 && ControllerScript::loadInFlight(); ++i) frames(1);
    frames(2);
    if (paneltyShootListener::share) return "PenaltyScene";
    if (FreeKickManager::share) return "FreeKickScene";
    if (find<MenuManager>()) return "MainMenuScene";
    if (CoreGame::inGame && !before) return "Football_Match (again)";
    return "(no load)";
  }
};
