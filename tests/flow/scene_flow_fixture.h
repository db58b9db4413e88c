// A fresh engine with small stand-in scenes for the loaders, and a menu factory.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "services/ServicesState.h"
#include "state/GameState.h"
#include "shell/InstantiateMenuManager.h"

struct SceneFlowFixture : ::testing::Test {
  host::Engine e;

  SceneFlowFixture() {
    host::Prefs::reset();
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    host::Log::clear();
    // Each content scene holds one object named after it; the base scene one named "Base".
    for (const char* name : {"MainMenuScene", "CutScene", "Football_Match", "PenaltyScene", "Training", "MapScene",
                             "Victory Scene", "EntranceScene"}) {
      std::string n = name;
      host::SceneManager::Register(n, -1, [n] { host::GameObject::Create(n + "Object"); });
    }
    host::SceneManager::Register("Environment", -1, [] { host::GameObject::Create("Base"); });
    host::SceneManager::Register("Start", -1, [] { host::GameObject::Create("StartObject"); });
    host::SceneManager::LoadScene("Start");
    e.step(1.0 / 60);
  }
  ~SceneFlowFixture() override {
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    host::Prefs::reset();
  }

  // A persistent menu factory with a loading overlay template named "LoadingOverlay".
  InstantiateMenuManager& makeFactory(bool overlay = true) {
    InstantiateMenuManager* made = nullptr;
    host::Prefab p{"InstantiateMenuManager", [&](host::GameObject& root) {
                     made = &root.AddComponent<InstantiateMenuManager>();
                     if (overlay)
                       made->loadingMenu = host::makePrefab("LoadingOverlay", [](host::GameObject&) {});
                   }};
    host::Instantiate(p);
    e.step(1.0 / 60);
    return *made;
  }

  static std::string sceneOf(const char* objectName) {
    host::GameObject* g = host::Find(objectName);
    return g ? host::Scene(g->sceneHandle()).name() : std::string("(none)");
  }
};
