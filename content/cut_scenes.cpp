/*
 * Builds the cut-scene prefabs and the table that pairs each of them with its state. Both builders
 * put a StartCutScene on the root and wire it to a timeline, a skip button and an inactive end
 * object, which the timeline activates in its last 0.05 s. Scene cut-scenes end through
 * EndCutScene and can be dressed by the caller; in-match ones end through EndGamePlsyCutScene, set
 * up from the kind of scene.
 */
#include "content/cut_scenes.h"

#include <string>

#include "content/entrance.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/timeline.h"
#include "host/ui/image.h"
#include "host/ui/ui.h"
#include "presentation/EndCutScene.h"
#include "presentation/EndGamePlsyCutScene.h"
#include "presentation/EntranceCutSceneScript.h"
#include "presentation/StartCutScene.h"
#include "presentation/Startmatch.h"
#include "presentation/TestCutScene.h"

namespace content {

host::PrefabRef sceneCutScene(std::string name, double length, float skipAfter, bool skipable,
                              std::function<void(host::GameObject&)> dress) {
  // Captured by copy, so the builder does not depend on the arguments outliving this call.
  return host::makePrefab(name, [length, skipAfter, skipable, dress](host::GameObject& root) {
    auto& timeline = root.AddComponent<host::TimelinePlayer>();
    timeline.duration = length;
    host::GameObject& skipCanvas = addChild(root, "SkipCanvas");
    skipCanvas.AddComponent<host::Canvas>().sortingOrder = 5;
    host::Button& skip = addButton(skipCanvas, "SkipButton", "SKIP");
    host::GameObject& end = *host::GameObject::Create("EndCutScene", &root.transform());
    end.AddComponent<EndCutScene>();
    end.SetActive(false);
    // For the 5 s penalty scene the activation runs from 4.95 to 5. PostPlayback::Active leaves
    // the end object on once the timeline has stopped, so the short window is enough.
    timeline.addActivation(end, length - 0.05, length).postPlayback = host::ActivationTrack::PostPlayback::Active;
    auto& start = root.AddComponent<StartCutScene>();
    start.playableDirector = &timeline;
    start.endCutSceneObject = &end;
    start.skipButton = &skip;
    start.timeToShowSkipButton = skipAfter;
    // The flag is stored inverted: skipable false sets isNotSkipable to true.
    start.isNotSkipable = !skipable;
    // Runs last, so dress finds the timeline and the end object already on the root. An empty
    // function, the default, is passed over.
    if (dress) dress(root);
  });
}

// Lays out blank slots only and hands them to MatchDetailsScript. List index i holds the object
// numbered i + 1, so index 0 is PlayerName1 and index 10 is PlayerName11.
void addMatchDetailsCard(host::GameObject& root) {
  constexpr int kSquadPlaces = 11;
  host::GameObject& card = addChild(root, "MatchDetails");
  makeScreenRoot(card, 4);
  auto& details = card.AddComponent<MatchDetailsScript>();
  details.image_PlayerFlag = &addChild(card, "PlayerFlag").AddComponent<host::Image>();
  details.text_Team1Name = &addText(card, "Team1Name", "");
  for (int i = 0; i < kSquadPlaces; ++i)
    details.text_PlayerNames.emplace_back(&addText(card, "PlayerName" + std::to_string(i + 1), ""));
  details.image_OpponentFlag = &addChild(card, "OpponentFlag").AddComponent<host::Image>();
  details.text_Team2Name = &addText(card, "Team2Name", "");
  for (int i = 0; i < kSquadPlaces; ++i)
    details.text_opponentsNames.emplace_back(&addText(card, "OpponentName" + std::to_string(i + 1), ""));
}

namespace {

// An in-match cut-scene: a screen with its title and skip button over a timeline whose last frame
// activates the end object, which hands control back to the match in endState.
struct InMatch {
  const char* name;
  CutSceneStates kind;
  const char* title;
  double length;
  // Seconds before the skip button shows; each row of the table keeps it below length.
  float skipAfter;
};

host::PrefabRef inMatchCutScene(const InMatch& m) {
  // Copies the row, because the array it comes from is local to the table's initialiser. The
  // copied name and title pointers stay valid since they point at string literals.
  return host::makePrefab(m.name, [m](host::GameObject& root) {
    makeScreenRoot(root, 5);
    auto& timeline = root.AddComponent<host::TimelinePlayer>();
    timeline.duration = m.length;
    addText(root, "Title", m.title);
    host::Button& skip = addButton(root, "SkipButton", "SKIP");
    host::GameObject& end = *host::GameObject::Create("EndCutScene", &root.transform());
    auto& ending = end.AddComponent<EndGamePlsyCutScene>();
    ending.timeLinePrefab = &root;
    // Both settings are derived from the kind, so a row added to the table needs a kind that these
    // two static functions handle.
    ending.endState = EndGamePlsyCutScene::endStateOf(m.kind);
    ending.isGameEndCutScene = EndGamePlsyCutScene::endsTheMatch(m.kind);
    end.SetActive(false);
    timeline.addActivation(end, m.length - 0.05, m.length).postPlayback = host::ActivationTrack::PostPlayback::Active;
    auto& start = root.AddComponent<StartCutScene>();
    start.playableDirector = &timeline;
    start.endCutSceneObject = &end;
    start.skipButton = &skip;
    start.timeToShowSkipButton = m.skipAfter;
    if (m.kind == CutSceneStates::GoalWin3) {
      host::GameObject& broken = addChild(root, "ScreenBroked");
      broken.AddComponent<ScreenBrokedManager>().screenBrokedAnimator = &broken.AddComponent<host::Animator>();
    }
    if (m.kind == CutSceneStates::HalfTime) {
      // The second half's countdown ends the scene before its timeline does.
      auto& count = root.AddComponent<Startmatch>();
      // The countdown holds the whole scene object, not just the timeline, as the thing it skips.
      count.SkipCutScene = &root;
      count.timeCounterText = &addText(root, "Countdown", "5");
      host::Image& ring = addChild(root, "CountdownFill").AddComponent<host::Image>();
      ring.setType(host::Image::Type::Filled);
      ring.setFillAmount(0);
      count.fillImage = &ring;
    }
  });
}

}  // namespace

// Joins two lists that are built on the first call: four scene entries, then ten in-match ones.
// The caller gets its own vector of 14 entries and can change it without touching the static
// lists.
std::vector<GameCutScenes> cutSceneTable() {
  static const std::vector<GameCutScenes> table = {
      {sceneCutScene("SplashCutScene", kSplashCutSceneLength, 4, false), CutSceneStates::Splash},
      {entranceCutScene(), CutSceneStates::Entrance},
      {sceneCutScene("PenaltyCutScene", kPenaltyCutSceneLength, 4, true), CutSceneStates::Penalty},
      {sceneCutScene("TrainingCutScene", kTrainingCutSceneLength, 4, true), CutSceneStates::Training},
  };
  // The lambda is called on the spot, which lets a const static be filled by a loop.
  static const std::vector<GameCutScenes> inMatch = [] {
    using K = CutSceneStates;
    const InMatch kinds[] = {
        {"GoalWin1CutScene", K::GoalWin1, "GOAL!", kGoalCutSceneLength, 1},
        {"GoalLose1CutScene", K::GoalLose1, "GOAL!", kGoalCutSceneLength, 1},
        {"GoalWin2CutScene", K::GoalWin2, "GOAL!", kGoalCutSceneLength, 1},
        {"GoalLose2CutScene", K::GoalLose2, "GOAL!", kGoalCutSceneLength, 1},
        {"GoalWin3CutScene", K::GoalWin3, "GOAL!", kGoalCutSceneLength, 1},
        {"GoalLose3CutScene", K::GoalLose3, "GOAL!", kGoalCutSceneLength, 1},
        {"HalfTimeCutScene", K::HalfTime, "HALF TIME", kHalfTimeCutSceneLength, 2},
        {"MatchEndWinCutScene", K::MatchEndWin, "FULL TIME", kMatchEndCutSceneLength, 2},
        {"MatchEndLoseCutScene", K::MatchEndLose, "FULL TIME", kMatchEndCutSceneLength, 2},
        {"MatchEndDrawCutScene", K::MacthEndDraw, "FULL TIME", kMatchEndCutSceneLength, 2},
    };
    std::vector<GameCutScenes> out;
    // The same kind sets up the prefab and keys the entry, so the two cannot disagree.
    for (const InMatch& m : kinds) out.push_back({inMatchCutScene(m), m.kind});
    return out;
  }();
  std::vector<GameCutScenes> all = table;
  all.insert(all.end(), inMatch.begin(), inMatch.end());
  return all;
}

}  // namespace content
