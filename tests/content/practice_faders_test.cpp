// Every fader the practice scenes author ends: a fade step of 0 or less would never reach its end.
#include "../modes/practice_fixture.h"
#include "modes/FadeInOut.h"

using PracticeFaders = PracticeFixture;

TEST_F(PracticeFaders, EveryAuthoredFaderStepsTowardItsEnd) {
  for (const char* scene : {"PenaltyScene", "FreeKickScene"}) {
    SCOPED_TRACE(scene);
    fresh();
    GameModeManager::mode = GameModeManager::GameMode::PENALTY;
    host::SceneManager::LoadScene(scene);
    step();
    const auto faders = host::FindObjectsOfType<FadeInOut>(true);
    EXPECT_FALSE(faders.empty());
    for (const FadeInOut* f : faders) EXPECT_GT(f->fadeFactor, 0) << f->gameObject().name();
  }
}
