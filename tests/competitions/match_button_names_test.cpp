// The match's screens as the game shows them over the real match scene: the panels before kick-off, the
// HUD in play, the pause menu from the HUD, every screen opened over the match (summaries, match ends,
// coin panels, in-match dialogs) and the in-match cut-scenes: no two usable buttons share a name.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "../shell/button_clashes.h"
#include "after_match_fixture.h"
#include "shell/CutSceneStates.h"

namespace {

struct MatchButtonNames : AfterMatchFixture {
  std::vector<std::string> all;

  void check(const std::string& what) {
    for (std::string& c : testutil::buttonClashes(what)) all.push_back(std::move(c));
  }
  static std::set<host::GameObject*> rootCanvases() {
    std::set<host::GameObject*> roots;
    for (host::Canvas* c : host::FindObjectsOfType<host::Canvas>(true))
      if (c->alive() && !c->transform().parent()) roots.insert(&c->gameObject());
    return roots;
  }
};

TEST_F(MatchButtonNames, EveryMatchScreenNamesItsUsableButtonsOnce) {
  ads("grant");
  loadMatch();
  // Kick-off: the panels before play, then the HUD, sampled every few frames.
  bool started = false;
  for (int f = 0; f < 60 * 12; f += 6) {
    frames(6);
    check("before and at kick-off, frame " + std::to_string(f));
    if (!started && usable("StartButton")) started = press("StartButton");
  }
  ASSERT_TRUE(usable("PauseButton")) << app::describeScreens();
  ASSERT_TRUE(press("PauseButton"));
  frames(3);
  check("paused from the HUD");
  ASSERT_TRUE(press("ResumeButton"));
  frames(3);

  const std::set<host::GameObject*> before = rootCanvases();
  for (const char* field : {"pauseMenu", "summaryMenu", "matchendQuick", "matchendLeague", "UILeagueSummary",
                            "CollectCoins", "WCMatchCollectCoins", "WCMatchEndMenuManager", "challengeInGameDialogue",
                            "FreeKickDialog", "ChallengeInstruction"}) {
    auto prefab = InstantiateMenuManager::mInstance->templateNamed(field);
    if (!prefab) {
      ADD_FAILURE() << "no template " << field;
      continue;
    }
    host::Instantiate(prefab);
    frames(3);
    check(std::string(field) + " over the match");
    for (host::GameObject* root : rootCanvases())
      if (!before.count(root)) host::Destroy(root);
    host::Time::setTimeScale(1);
    frames(2);
  }
  // The in-match cut-scenes over the match, until their SKIP has shown.
  for (const GameCutScenes& c : InstantiateMenuManager::mInstance->cutScenes) {
    if (static_cast<int>(c.cutSceneType) < static_cast<int>(CutSceneStates::GoalWin1) || !c.cutScenePrefab) continue;
    host::Ref<host::GameObject> scene = host::Instantiate(c.cutScenePrefab);
    for (int f = 0; f < 60 * 4 && scene; f += 20) {
      frames(20);
      check("cut-scene " + std::to_string(static_cast<int>(c.cutSceneType)) + " at frame " + std::to_string(f));
    }
    if (scene) host::Destroy(scene.get());
    for (host::GameObject* root : rootCanvases())
      if (!before.count(root)) host::Destroy(root);
    host::Time::setTimeScale(1);
    frames(2);
  }
  EXPECT_TRUE(all.empty()) << testutil::lines(all);
}

}  // namespace
