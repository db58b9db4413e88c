// The real match scene, loaded the way the game loads it (merged into the base scene), over the
// persistent services of the plugin scene; stepped by whole frames of 1/60 s, physics at 0.02 s.
#pragma once

#include <gtest/gtest.h>

#include "content/animation/animation_library.h"
#include "content/menu_templates.h"
#include "content/scenes.h"
#include "content/shell/sound_effects.h"
#include "content/texture_tables.h"
#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "host/prefs.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/Player.h"
#include "match/Goal.h"
#include "match/GoalKeeper.h"
#include "match/CoreLevels.h"
#include "presentation/GoalHud.h"
#include "presentation/ScorerTimeHUD.h"
#include "menus/TexturesAssignScript.h"
#include "services/ServicesState.h"
#include "shell/InstantiateMenuManager.h"
#include "state/ControllerScript.h"
#include "host/audio.h"
#include "state/GameConstants.h"
#include "state/GameState.h"

struct MatchFixture : ::testing::Test {
  host::Engine e;
  CoreGame* game = nullptr;
  Ball* ball = nullptr;

  MatchFixture() {
    e.service<host::AudioService>().setRecording(true);  // tests read what played
    host::Prefs::reset();
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    resetMatchStatics();
    host::Log::clear();
    content::registerScenes();
    host::GameObject* services = host::GameObject::Create("Services");
    content::fillMenuFactory(services->AddComponent<InstantiateMenuManager>());
    content::fillTextureStore(services->AddComponent<TexturesAssignScript>());
    host::DontDestroyOnLoad(*services);
    host::DontDestroyOnLoad(*content::createSoundEffectManager());
    e.step(1.0 / 60);
  }
  ~MatchFixture() override {
    host::Input::releaseAll();
    resetMatchStatics();
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    host::Prefs::reset();
  }
  static void resetMatchStatics() {
    CoreGame::ResetStatics();
    Player::MoveNow.clear();
    Ball::share = nullptr;
    Goal::ResetStatics();
    GoalHud::ResetStatics();
    ScorerTimeHUD::share = nullptr;
    CoreLevels::instance = nullptr;
    GoalKeeper::keeperThrow = false;
  }

  // Loads the match scene and runs until its controller has started (its first step not yet run).
  void loadMatch() {
    ControllerScript::LoadGamePlayScene();
    for (int i = 0; i < 30 && !CoreGame::inGame; ++i) e.step(1.0 / 60);
    game = CoreGame::inGame.get();
    ASSERT_NE(game, nullptr) << "the match scene did not load";
    ball = Ball::share.get();
    ASSERT_NE(ball, nullptr);
  }
  // The factory's cut-scene of that kind replaced by prefab (an inert stand-in, say).
  static void useTemplate(CutSceneStates kind, host::PrefabRef prefab) {
    auto& table = InstantiateMenuManager::mInstance->cutScenes;
    for (GameCutScenes& entry : table)
      if (entry.cutSceneType == kind) {
        entry.cutScenePrefab = std::move(prefab);
        return;
      }
    table.push_back({std::move(prefab), kind});
  }
  void frames(int n) { e.runFrames(n); }
  void seconds(double s) { e.run(s); }

  Player& own(size_t i) { return *game->players.at(i)->GetComponent<Player>(); }
  Player& opp(size_t i) { return *game->opponents.at(i)->GetComponent<Player>(); }
  host::Vector3 centre() const { return game->center->position(); }
  static bool near(host::Vector3 a, host::Vector3 b, float tol = 1e-3f) { return (a - b).magnitude() <= tol; }
};
