// A fresh engine and data folder with the authored menu factory, flags and squads, for the menu screens.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../flow/scene_flow_fixture.h"
#include "../host/temp_dir.h"
#include "app/screen_view.h"
#include "content/menu_templates.h"
#include "content/menus/kickoff_screens.h"
#include "content/shell/menu_shell_templates.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/ui/ui.h"
#include "shell/HeaderMenuListener.h"

struct MenusFixture : SceneFlowFixture {
  testutil::TempDir dir;
  std::string previousData = host::Files::dataPath();
  InstantiateMenuManager* factory = nullptr;

  MenusFixture() {
    host::Files::setDataPath(dir.path);
    factory = &makeFactory();
    content::fillMenuFactory(*factory);
    content::registerMenuShellResources();
    content::registerKickOffResources();
  }
  ~MenusFixture() override { host::Files::setDataPath(previousData); }

  void frame() { e.step(1.0 / 60); }

  HeaderMenuListener& makeHeader() {
    host::GameObject* g = host::Instantiate(factory->Header_);
    frame();
    return *g->GetComponent<HeaderMenuListener>();
  }
  // Creates the factory's template of that name and lets it wake and start.
  host::GameObject& open(std::string_view templateName) {
    host::GameObject* g = host::Instantiate(factory->templateNamed(templateName));
    frame();
    return *g;
  }
  template <class T>
  static T* find() {
    return host::FindObjectOfType<T>();
  }
  // Taps the one usable button of that name, as a person would (fails when there is none or several).
  bool press(std::string_view name) {
    auto b = app::findButton(name);
    EXPECT_TRUE(b.widget) << b.message;
    if (!b.widget) return false;
    b.widget->Press();
    return true;
  }
  static bool usable(std::string_view name) { return app::findButton(name).widget != nullptr; }
  static std::string textOf(host::GameObject& root, std::string_view name) {
    host::Transform* t = root.transform().FindDeep(name);
    auto* text = t ? t->gameObject().GetComponent<host::Text>() : nullptr;
    return text ? text->text() : "(none)";
  }
};
