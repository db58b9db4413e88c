// A fresh game booted into a practice scene the way the console's start scene does: the service
// scene first (menu factory, sounds, ads), then the scene merged into the base scene.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/scenes.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "modes/ModesState.h"
#include "services/ServicesState.h"
#include "state/GameModeManager.h"
#include "state/GameState.h"

struct PracticeFixture : ::testing::Test {
  static constexpr double kDt = 0.02;  // one physics step a frame
  std::unique_ptr<host::Engine> engine = std::make_unique<host::Engine>();

  PracticeFixture() { fresh(); }
  // A fresh game: no stored progress, every static back to its start, a new engine.
  void fresh() {
    engine.reset();
    host::Prefs::reset();
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    ModesState::ResetStatics();
    host::Random::InitState(7);
    host::Random::clearScript();
    host::Log::clear();
    content::registerScenes();
    engine = std::make_unique<host::Engine>();
  }
  ~PracticeFixture() override {
    engine.reset();
    host::Random::clearScript();
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    ModesState::ResetStatics();
    host::Prefs::reset();
  }

  // Boots into the scene and runs until its object of that name exists (false after 10 s).
  bool boot(const std::string& scene, const char* marker) {
    host::SceneManager::LoadScene(content::bootScene(scene));
    for (int i = 0; i < 500; ++i) {
      step();
      if (host::Find(marker)) {
        step();
        return true;
      }
    }
    return false;
  }
  void step() { engine->step(kDt); }
  void run(double seconds) {
    for (int n = static_cast<int>(seconds / kDt + 0.5); n > 0; --n) step();
  }
  // Seconds of unscaled time since the start.
  double now() const { return engine->clock().unscaledTime; }
};
