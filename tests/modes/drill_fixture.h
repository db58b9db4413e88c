// A drill of the ladder started in the training scene, with helpers that play it.
#pragma once

#include "practice_fixture.h"

#include "host/input.h"
#include "host/ui/ui.h"
#include "modes/TrainingBall.h"
#include "modes/TrainingManager.h"
#include "modes/TrainingPlayer.h"
#include "state/GameConstants.h"

struct DrillFixture : PracticeFixture {
  static constexpr double kFrame = 1.0 / 60;
  TrainingManager* m = nullptr;

  // Starts the drill at that ladder index and waits until its description has gone.
  void start(int level) {
    GameConstants::SetCurrentChallengeToPlay(level);
    GameModeManager::mode = GameModeManager::GameMode::TRAINING;
    ASSERT_TRUE(boot("Training", "TrainingHUD"));
    m = TrainingManager::instance.get();
    ASSERT_NE(m, nullptr);
    ASSERT_NE(m->currentLevelSettings.get(), nullptr);
    frames(200);
  }
  void frames(int n) {
    for (; n > 0; --n) engine->step(kFrame);
  }
  template <class F>
  bool framesUntil(F&& f, int limit = 600) {
    for (; limit > 0; --limit) {
      if (f()) return true;
      engine->step(kFrame);
    }
    return f();
  }
  host::GameObject* find(const char* name) { return host::Find(name); }
  bool active(const char* name) {
    host::GameObject* g = find(name);
    return g && g->activeInHierarchy();
  }
  host::Button* button(const char* name) {
    host::GameObject* g = find(name);
    auto* b = g ? g->GetComponent<host::Button>() : nullptr;
    return b && b->usable() ? b : nullptr;
  }
  TrainingPlayer& player() { return *m->playerObject->GetComponent<TrainingPlayer>(); }
  float fill() { return m->uiManager->powerImageFiller->fillAmount(); }
  // Holds the pass or shoot button for that many frames, then lets go.
  void charge(const char* name, int held) {
    host::Button* b = button(name);
    ASSERT_NE(b, nullptr) << name;
    b->PointerDown();
    frames(held);
    b->PointerUp();
  }
  // A kick charged for that many frames, up to the attempt's result.
  void kick(const char* name, int held) {
    int before = m->currentAttempt + m->currentObjective;
    charge(name, held);
    ASSERT_TRUE(framesUntil([&] { return m->currentAttempt + m->currentObjective > before; }, 900));
  }
  // Waits for the attempt panel and goes on.
  void next() {
    ASSERT_TRUE(framesUntil([&] { return button("ContinueButton") != nullptr; }));
    button("ContinueButton")->Press();
    frames(2);
  }
};
