// The scene loaders: time scale, overlay, the merge into "Environment", and their faults.
#include <vector>

#include "scene_flow_fixture.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::Log;

// Runs the static loaders of ControllerScript against the small scenes of the fixture and checks
// what is left some frames later: the scene that holds the loaded object, the active scene and the
// in-flight flag. The merged path needs a menu factory made before the load; without one the scene
// stays beside the base. A load spans several frames and blocks a second one, so the tests step
// the engine between loads. Faults are read from the shared log.
struct SceneLoaders : SceneFlowFixture {};

TEST_F(SceneLoaders, MergedLoadsEndInEnvironmentWithOnlyKeptObjectsSurviving) {
  struct Case {
    void (*load)();
    const char* object;
  };
  const Case cases[] = {
      {ControllerScript::LoadMainMenuScene, "MainMenuSceneObject"},
      {ControllerScript::LoadCutScene, "CutSceneObject"},
      {ControllerScript::LoadGamePlayScene, "Football_MatchObject"},
      {ControllerScript::LoadPenaltyScene, "PenaltySceneObject"},
      {ControllerScript::LoadTrainingScene, "TrainingObject"},
  };
  makeFactory();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.object);
    // Made in whichever scene is active: "Start" on the first turn, the merged "Environment" of
    // the previous load on later ones. Either way the load must drop it.
    host::GameObject::Create("Transient");
    host::Time::setTimeScale(0);  // loading from a paused screen
    c.load();
    // Checked before a frame runs, so the call itself has to restore the time scale, not the
    // routine it starts.
    EXPECT_EQ(host::Time::timeScale(), 1);
    EXPECT_TRUE(ControllerScript::loadInFlight());
    e.runFrames(8);
    EXPECT_FALSE(ControllerScript::loadInFlight());
    EXPECT_EQ(sceneOf(c.object), "Environment");
    EXPECT_EQ(host::SceneManager::GetActiveScene().name(), "Environment");
    EXPECT_EQ(host::SceneManager::sceneCount(), 1) << "the content scene is merged, not beside";
    EXPECT_EQ(host::Find("Transient"), nullptr);
    EXPECT_EQ(host::Find("StartObject"), nullptr);
    EXPECT_NE(host::Find("InstantiateMenuManager"), nullptr) << "the factory is kept";
  }
}

TEST_F(SceneLoaders, TheLoadRoutineLogsOneProgressLinePerFrameBelowNinetyPercent) {
  makeFactory();
  e.asyncLoadFrames = 3;
  ControllerScript::LoadGamePlayScene();
  std::vector<std::string> progress;
  for (int frame = 0; frame < 8; ++frame) {
    // Read before the step, so the first turn collects what the load call itself logged. Clearing
    // afterwards keeps a line from being counted twice.
    for (auto& l : Log::lines())
      if (l.text.rfind("Loading scene ", 0) == 0) progress.push_back(l.text);
    Log::clear();
    e.step(1.0 / 60);
  }
  // With 3 load frames the progress grows by 0.9 / 3 = 0.3 a frame: 0, 0.3 and 0.6 are logged, and
  // at 0.9 the lines stop.
  EXPECT_EQ(progress, (std::vector<std::string>{"Loading scene Football_Match Progress: 0",
                                                "Loading scene Football_Match Progress: 0.3",
                                                "Loading scene Football_Match Progress: 0.6"}));
}

TEST_F(SceneLoaders, PlainLoadsReplaceEverySceneAndTheTutorialSetsItsMode) {
  makeFactory();
  ControllerScript::LoadLevelMenuScene();
  e.runFrames(6);
  // A plain load has no merge, so the object stays in the scene that made it.
  EXPECT_EQ(sceneOf("MapSceneObject"), "MapScene");
  EXPECT_EQ(host::SceneManager::GetActiveScene().name(), "MapScene");
  ControllerScript::LoadVictoryMenuScene();
  e.runFrames(6);
  EXPECT_EQ(sceneOf("Victory SceneObject"), "Victory Scene");
  EXPECT_EQ(host::Find("MapSceneObject"), nullptr);

  ControllerScript::displayTutorial();
  e.runFrames(8);
  EXPECT_EQ(ControllerScript::team2, 1);
  EXPECT_EQ(GameModeManager::mode, GameModeManager::GameMode::TUTORIAL);
  EXPECT_TRUE(GameConstants::TutorialOnHai) << "the controls tutorial runs";
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment");
}

TEST_F(SceneLoaders, AnUnknownSceneFallsBackToTheMenuSceneWithoutTheOverlay) {
  makeFactory();
  ControllerScript::LoadContentScene("NoSuchScene");
  EXPECT_TRUE(Log::contains("Scene NoSuchScene could not be loaded: it is not in the build; loading MainMenuScene"));
  e.runFrames(8);
  EXPECT_EQ(sceneOf("MainMenuSceneObject"), "Environment");
  // The factory made here has an overlay template, so its absence comes from the fallback path and
  // not from a missing prefab.
  EXPECT_EQ(host::Find("LoadingOverlay"), nullptr);
  EXPECT_FALSE(ControllerScript::loadInFlight());
}

TEST_F(SceneLoaders, AMissingBaseSceneEndsTheLoadAndRemovesAKeptOverlay) {
  auto& factory = makeFactory();
  // The template marks its own object as kept, so a scene change cannot remove the overlay; the
  // loader has to do it on failure.
  factory.loadingMenu = host::makePrefab("LoadingOverlay", [](host::GameObject& g) { host::DontDestroyOnLoad(g); });
  // A base scene that is not loaded cannot be found for the merge.
  ControllerScript::loadingOverlay = host::Instantiate(factory.loadingMenu);
  // "NoBase" is not registered by the fixture, so the content scene loads but has nothing to merge
  // into.
  factory.LoadEnvironmentScene("CutScene", "NoBase");
  e.runFrames(8);
  EXPECT_TRUE(Log::contains("could not be merged into NoBase"));
  EXPECT_EQ(host::Find("LoadingOverlay"), nullptr) << "the overlay does not cover the unmerged scene";
  EXPECT_EQ(sceneOf("CutSceneObject"), "CutScene") << "loaded beside, not lost";
  EXPECT_FALSE(ControllerScript::loadInFlight());

  Log::clear();
  ControllerScript::loadingOverlay = host::Instantiate(factory.loadingMenu);
  // Calls the failure path directly, with no load running, to show that it removes the overlay by
  // itself.
  ControllerScript::loadFailed("CutScene", "test");
  e.step(1.0 / 60);
  EXPECT_EQ(host::Find("LoadingOverlay"), nullptr);
}

TEST_F(SceneLoaders, ASecondLoadWhileOneIsInFlightIsRefused) {
  makeFactory();
  ControllerScript::LoadCutScene();
  // One frame is too short for the first load to finish, so the next call meets it in flight.
  e.step(1.0 / 60);
  ControllerScript::LoadGamePlayScene();
  EXPECT_TRUE(Log::contains("Load of Football_Match refused: CutScene is still loading"));
  // A refused load is an expected case and must not be logged at error level.
  for (const auto& l : Log::lines()) EXPECT_NE(l.level, host::LogLevel::Error) << l.text;
  e.runFrames(8);
  EXPECT_EQ(sceneOf("CutSceneObject"), "Environment");
  EXPECT_EQ(host::Find("Football_MatchObject"), nullptr);
  // Once it is done, the next load goes ahead.
  ControllerScript::LoadGamePlayScene();
  e.runFrames(8);
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment");
}

TEST_F(SceneLoaders, WithoutAMenuFactoryTheSceneStillLoadsBesideTheBase) {
  ControllerScript::LoadMainMenuScene();
  EXPECT_TRUE(Log::contains("No menu factory: MainMenuScene is loaded beside Environment without the merge"));
  e.runFrames(8);
  EXPECT_NE(host::Find("Base"), nullptr);
  EXPECT_NE(host::Find("MainMenuSceneObject"), nullptr);
  // Even without the merge the base scene is the active one, and the content scene is loaded next
  // to it.
  EXPECT_EQ(host::SceneManager::GetActiveScene().name(), "Environment");
  EXPECT_FALSE(ControllerScript::loadInFlight());
}
