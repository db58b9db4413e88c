#include "content/cut_scenes.h"

#include <string>

#include "content/entrance.h"
#include "content/ui_build.h"
#include "host/engine.h"
#include "host/timeline.h"
#include "host/ui/ui.h"
#include "presentation/EndCutScene.h"
#include "presentation/StartCutScene.h"

namespace content {

host::PrefabRef sceneCutScene(std::string name, double length, float skipAfter, bool skipable,
                              std::function<void(host::GameObject&)> dress) {
  return host::makePrefab(name, [length, skipAfter, skipable, dress](host::GameObject& root) {
    auto& timeline = root.AddComponent<host::TimelinePlayer>();
    timeline.duration = length;
    host::GameObject& skipCanvas = addChild(root, "SkipCanvas");
    skipCanvas.AddComponent<host::Canvas>().sortingOrder = 5;
    host::Button& skip = addButton(skipCanvas, "SkipButton", "SKIP");
    host::GameObject& end = *host::GameObject::Create("EndCutScene", &root.transform());
    end.AddComponent<EndCutScene>();
    end.SetActive(false);
    timeline.addActivation(end, length - 0.05, length).postPlayback = host::ActivationTrack::PostPlayback::Active;
    auto& start = root.AddComponent<StartCutScene>();
    start.playableDirector = &timeline;
    start.endCutSceneObject = &end;
    start.skipButton = &skip;
    start.timeToShowSkipButton = skipAfter;
    start.isNotSkipable = !skipable;
    if (dress) dress(root);
  });
}

std::vector<GameCutScenes> cutSceneTable() {
  static const std::vector<GameCutScenes> table = {
      {sceneCutScene("SplashCutScene", kSplashCutSceneLength, 4, false), CutSceneStates::Splash},
      {entranceCutScene(), CutSceneStates::Entrance},
      {sceneCutScene("PenaltyCutScene", kPenaltyCutSceneLength, 4, true), CutSceneStates::Penalty},
      {sceneCutScene("TrainingCutScene", kTrainingCutSceneLength, 4, true), CutSceneStates::Training},
  };
  return table;
}

}  // namespace content
