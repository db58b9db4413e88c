// An engine with the menu factory filled as authored, the flag pictures, a fresh store and a
// temporary data folder for the real save files.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "../flow/scene_flow_fixture.h"
#include "../host/temp_dir.h"
#include "content/competitions/competition_templates.h"
#include "content/menu_templates.h"
#include "content/menus/kickoff_screens.h"
#include "content/shell/menu_shell_templates.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/ui/ui.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

struct CompetitionsFixture : SceneFlowFixture {
  testutil::TempDir dir;
  std::string previousData = host::Files::dataPath();
  InstantiateMenuManager* factory = nullptr;

  CompetitionsFixture() {
    host::Files::setDataPath(dir.path);
    host::Random::clearScript();
    host::Random::InitState(7);
    factory = &makeFactory();
    content::fillMenuFactory(*factory);
    content::registerMenuShellResources();
    content::registerKickOffResources();
    content::registerCompetitionResources();
  }
  ~CompetitionsFixture() override {
    host::Random::clearScript();
    host::Files::setDataPath(previousData);
  }

  void frame(int n = 1) { e.runFrames(n); }
  static void setCoins(int n) { host::Prefs::SetInt("COINS_KEY", n); }

  // Creates a factory template and lets it wake and start.
  host::GameObject* open(std::string_view field) {
    host::GameObject* g = host::Instantiate(factory->templateNamed(field));
    frame();
    return g;
  }
  host::GameObject* openAt(std::string_view path) {
    host::GameObject* g = host::Instantiate(host::Resources::Load<host::Prefab>(path));
    frame();
    return g;
  }
  template <class T>
  static T* screen() {
    return host::FindObjectOfType<T>();
  }
  // Taps the usable button of that name anywhere on the open screens.
  bool press(std::string_view name) {
    for (host::Button* b : host::FindObjectsOfType<host::Button>())
      if (b->gameObject().name() == name && b->usable()) {
        const bool ran = b->Press();
        frame();
        return ran;
      }
    return false;
  }
  // Whether some open screen's root has that name.
  static bool isOpen(std::string_view root) {
    host::GameObject* g = host::Find(root);
    return g && g->alive() && !g->transform().parent();
  }
  static std::string text(host::GameObject& root, std::string_view child) {
    host::Transform* t = root.transform().FindDeep(child);
    auto* label = t ? t->gameObject().GetComponent<host::Text>() : nullptr;
    return label ? label->text() : "(none)";
  }
  // Confirms the shared alert when one is open.
  bool confirmAlert() { return press("OkButton"); }
};
