// Scene cut-scenes: which template the cut-scene scene creates, the skip button and the end routing.
#include <gtest/gtest.h>

#include <memory>

#include "../flow/scene_flow_fixture.h"
#include "content/cut_scenes.h"
#include "content/ladder_levels.h"
#include "host/timeline.h"
#include "host/ui/ui.h"
#include "presentation/CutSceneManager.h"
#include "presentation/EndCutScene.h"
#include "presentation/EntranceSceneManager.h"
#include "presentation/StartCutScene.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using Mode = GameModeManager::GameMode;
using Next = EndCutScene::Next;
using K = CutSceneStates;

namespace {
// A level with nothing set but its type, which is what the routing table needs.
struct Level : MayhemLevel {
  explicit Level(MayhemType t) : MayhemLevel(t) {}
};
}  // namespace

// Route() is called with the kind, the mode and the level alone, so this needs no engine or scene.
TEST(CutSceneRouting, EndRoutingOverKindModeAndLevel) {
  const Level match(MayhemLevel::MayhemType::Match), penalty(MayhemLevel::MayhemType::Penalty),
      training(MayhemLevel::MayhemType::Training);
  struct Case {
    K kind;
    Mode mode;
    const MayhemLevel* level;
    Next next;
  };
  // The splash leads to the main menu whatever the mode, and training to training. Entrance and
  // penalty depend on the mode, and on the world map also on the level's type: a match level lets
  // the entrance through but stops the penalty scene. Without a level the map's entrance leads
  // nowhere, and goal and match-end scenes load nothing.
  const Case cases[] = {
      {K::Splash, Mode::NONE, nullptr, Next::MainMenu},
      {K::Splash, Mode::LEAGUE, &penalty, Next::MainMenu},
      {K::Entrance, Mode::QUICK_MATCH, nullptr, Next::Match},
      {K::Entrance, Mode::WORLDCUP, nullptr, Next::Match},
      {K::Entrance, Mode::QUARTERFINAL, nullptr, Next::Match},
      {K::Entrance, Mode::WORLDMAP, &match, Next::Match},
      {K::Entrance, Mode::WORLDMAP, &penalty, Next::None},
      {K::Entrance, Mode::WORLDMAP, nullptr, Next::None},
      {K::Entrance, Mode::LEAGUE, nullptr, Next::None},
      {K::Entrance, Mode::PENALTY, nullptr, Next::None},
      {K::Penalty, Mode::PENALTY, nullptr, Next::Penalty},
      {K::Penalty, Mode::WORLDMAP, &penalty, Next::Penalty},
      {K::Penalty, Mode::WORLDMAP, &match, Next::None},
      {K::Penalty, Mode::QUICK_MATCH, nullptr, Next::None},
      {K::Training, Mode::TRAINING, &training, Next::Training},
      {K::Training, Mode::NONE, nullptr, Next::Training},
      {K::GoalWin1, Mode::QUICK_MATCH, nullptr, Next::None},
      {K::MacthEndDraw, Mode::QUICK_MATCH, nullptr, Next::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.kind) << " in mode " << static_cast<int>(c.mode));
    EXPECT_EQ(EndCutScene::Route(c.kind, c.mode, c.level), c.next);
  }
}

// Adds a menu factory filled with the game's own cut-scene templates and ladder levels; the
// cut-scene scene asks it which template to show.
struct SceneCutScenes : SceneFlowFixture {
  InstantiateMenuManager* factory = nullptr;
  SceneCutScenes() {
    factory = &makeFactory();
    factory->cutScenes = content::cutSceneTable();
    factory->mayhemLevels.assign(content::ladderLevels().begin(), content::ladderLevels().end());
  }
  // Builds the scene's one object and runs a frame, in which its manager creates the template
  // asked for. The kind and the mode have to be set before this call.
  host::GameObject* spawnCutSceneScene() {
    host::Prefab p{"CutSceneManager", [](host::GameObject& g) { g.AddComponent<CutSceneManager>(); }};
    host::GameObject* g = host::Instantiate(p);
    e.step(1.0 / 60);
    return g;
  }
};

// Plays each template up to its end and checks what has been loaded. The last case has a mode
// without a route, so the cut-scene must stay and no load may begin.
TEST_F(SceneCutScenes, TheSceneCreatesTheAskedTemplateAndItsEndLoadsTheNextScene) {
  struct Case {
    K kind;
    Mode mode;
    const char* templateName;
    double length;           // when the next scene is asked for
    const char* nextObject;  // nullptr: the cut-scene scene stays
  };
  const Case cases[] = {
      {K::Splash, Mode::NONE, "SplashCutScene", content::kSplashCutSceneLength, "MainMenuSceneObject"},
      // The entrance's manager loads the match before the timeline ends, in every mode.
      {K::Entrance, Mode::QUICK_MATCH, "EntranceCutScene", EntranceSceneManager::kLoadAfter, "Football_MatchObject"},
      {K::Entrance, Mode::LEAGUE, "EntranceCutScene", EntranceSceneManager::kLoadAfter, "Football_MatchObject"},
      {K::Penalty, Mode::PENALTY, "PenaltyCutScene", content::kPenaltyCutSceneLength, "PenaltySceneObject"},
      {K::Training, Mode::TRAINING, "TrainingCutScene", content::kTrainingCutSceneLength, "TrainingObject"},
      {K::Penalty, Mode::LEAGUE, "PenaltyCutScene", content::kPenaltyCutSceneLength, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.templateName);
    factory->cutScenetoLoad = c.kind;
    GameModeManager::mode = c.mode;
    spawnCutSceneScene();
    ASSERT_NE(host::Find(c.templateName), nullptr);
    // Stops 0.2 s before the end to show that nothing loads early; the next second then carries it
    // 0.8 s past.
    e.run(c.length - 0.2);
    EXPECT_NE(host::Find(c.templateName), nullptr) << "still playing";
    e.run(1.0);
    if (c.nextObject) {
      // A few more frames for the load to finish and the old template to go.
      e.runFrames(8);
      // The new scene's objects belong to the base scene, since the loaded scene is merged into
      // it.
      EXPECT_EQ(sceneOf(c.nextObject), "Environment");
      EXPECT_EQ(host::Find(c.templateName), nullptr);
    } else {
      EXPECT_NE(host::Find(c.templateName), nullptr);
      EXPECT_FALSE(ControllerScript::loadInFlight());
      // Nothing else would remove this template, so it is cleared by hand and cannot be found by a
      // later case.
      host::Destroy(host::Find(c.templateName));
      e.step(1.0 / 60);
    }
  }
}

// Two ways to have no template: a factory with an empty table, then no factory at all. Both must
// leave the scene empty without failing.
TEST_F(SceneCutScenes, NoTemplateOfTheKindOrNoFactoryShowsNothing) {
  factory->cutScenes.clear();
  factory->cutScenetoLoad = K::Splash;
  spawnCutSceneScene();
  EXPECT_EQ(host::Find("SplashCutScene"), nullptr);
  host::Destroy(&factory->gameObject());
  e.step(1.0 / 60);
  spawnCutSceneScene();
  EXPECT_EQ(host::Find("SplashCutScene"), nullptr);
}

// The skip button becomes usable about 4 s in: not yet after 3.9 s, but 0.2 s later. Pressing it
// takes the same route as the natural end.
TEST_F(SceneCutScenes, TheSkipButtonShowsAfterItsDelayAndSkippingRoutesAtOnce) {
  factory->cutScenetoLoad = K::Penalty;
  GameModeManager::mode = Mode::PENALTY;
  spawnCutSceneScene();
  auto* start = host::FindObjectOfType<StartCutScene>();
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(StartCutScene::instance.get(), start);
  host::Button* skip = start->skipButton.get();
  ASSERT_NE(skip, nullptr);
  EXPECT_FALSE(skip->usable());
  e.run(3.9);
  EXPECT_FALSE(skip->usable());
  e.run(0.2);
  ASSERT_TRUE(skip->usable());
  skip->Press();
  // The timeline is paused at once, while the load itself takes some frames.
  EXPECT_EQ(start->playableDirector->state(), host::TimelinePlayer::State::Paused);
  e.runFrames(8);
  EXPECT_EQ(sceneOf("PenaltySceneObject"), "Environment");
}

// Builds a small template of its own, with a button, one sound source and the flag that forbids
// skipping.
TEST_F(SceneCutScenes, AnUnskipableTemplateNeverShowsItsButtonAndSoundFollowsTheSetting) {
  host::Ref<StartCutScene> start;
  host::Ref<host::AudioSource> source;
  auto prefab = host::makePrefab("Quiet", [&](host::GameObject& root) {
    auto& s = root.AddComponent<StartCutScene>();
    host::GameObject* b = host::GameObject::Create("SkipButton", &root.transform());
    b->AddComponent<host::Canvas>();
    s.skipButton = &b->AddComponent<host::Button>();
    s.isNotSkipable = true;
    source = &root.AddComponent<host::AudioSource>();
    s.SourcesinScene.push_back(source);
    // The objects exist only once the prefab is instantiated, so the builder hands them out
    // through the captured Refs.
    start = &s;
  });
  // The sound setting is stored before the template is made, because the source is muted according
  // to it when the scene starts.
  host::Prefs::SetInt("soundEnabled", 0);
  host::Instantiate(prefab);
  // Ten seconds is well past the delay after which a skippable scene shows its button.
  e.run(10);
  EXPECT_FALSE(start->skipButton->usable());
  EXPECT_TRUE(source->mute);
  // Works on the running scene too: the listed sources are unmuted without a restart.
  start->OnOffSound(true);
  EXPECT_FALSE(source->mute);
}
