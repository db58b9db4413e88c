// The menu scene's shell with the authored screens, a scripted ad network and the reward receiver.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../flow/scene_flow_fixture.h"
#include "../host/temp_dir.h"
#include "content/menu_templates.h"
#include "content/menus/extra_screens.h"
#include "content/shell/menu_shell_templates.h"
#include "host/files.h"
#include "host/audio.h"
#include "host/prefs.h"
#include "host/services/ad_mediation.h"
#include "host/ui/ui.h"
#include "services/AdController.h"
#include "services/PluginCallBacksManager.h"

struct ExtrasFixture : SceneFlowFixture {
  testutil::TempDir dir;
  std::string previousData = host::Files::dataPath();
  InstantiateMenuManager* factory = nullptr;
  host::ScriptedAdMediation* ads = nullptr;
  AdController* adService = nullptr;

  ExtrasFixture() {
    e.service<host::AudioService>().setRecording(true);  // tests read what played
    host::Files::setDataPath(dir.path);
    host::Prefs::open(dir.file("prefs.txt"));
    auto network = std::make_unique<host::ScriptedAdMediation>();
    ads = network.get();
    ads->loadsByDefault = true;
    host::AdMediation::install(std::move(network));
    content::registerMenuShellResources();
    content::registerExtraScreenResources();
    factory = &makeFactory();
    content::fillMenuFactory(*factory);
    host::Instantiate(factory->Header_);
    host::Prefab services{"Services", [this](host::GameObject& root) {
                            root.setTag("UI");
                            auto& a = root.AddComponent<AdController>();
                            a.isInstanced = true;
                            a.RewardedAdUnitId = "rewarded-unit";
                            adService = &a;
                            host::GameObject::Create("Receiver", &root.transform())
                                ->AddComponent<PluginCallBacksManager>();
                          }};
    host::Instantiate(services);
    e.runFrames(3);
  }
  ~ExtrasFixture() override { host::Files::setDataPath(previousData); }

  host::GameObject& open(const host::PrefabRef& prefab) {
    host::GameObject* g = host::Instantiate(prefab);
    e.step(1.0 / 60);
    return *g;
  }
  static host::GameObject* child(host::GameObject& root, std::string_view name) {
    host::Transform* t = root.transform().FindDeep(name);
    return t ? &t->gameObject() : nullptr;
  }
  // Taps the named button under root; false when it is missing or not usable.
  static bool press(host::GameObject& root, std::string_view name) {
    host::GameObject* g = child(root, name);
    auto* b = g ? g->GetComponent<host::Button>() : nullptr;
    return b && b->Press();
  }
  // Answers the no-video notice, which holds the taps while it is open; false when none is open.
  static bool answerNoVideoNotice() {
    host::GameObject* notice = host::Find("NoAdsAlert");
    return notice && notice->alive() && press(*notice, "NoAdsOkButton");
  }
  static std::string text(host::GameObject& root, std::string_view name) {
    host::GameObject* g = child(root, name);
    auto* t = g ? g->GetComponent<host::Text>() : nullptr;
    return t ? t->text() : "(none)";
  }
  // Makes the next rewarded ad load and show with the given outcome.
  void nextRewarded(host::ScriptedAdMediation::Show outcome = host::ScriptedAdMediation::Show::Granted) {
    ads->setReady(host::AdFormat::Rewarded, "rewarded-unit", true);
    ads->scriptShows("rewarded-unit", {outcome});
  }
  static bool alive(const host::Ref<host::GameObject>& g) { return g.get() != nullptr; }
};
