#include "presentation/CutSceneManager.h"

#include "host/engine.h"
#include "host/log.h"
#include "shell/InstantiateMenuManager.h"
#include "sound/SoundEffectManager.h"

CutSceneManager::CutSceneManager() { exposeMethod("LoadCutScene", [this] { LoadCutScene(); }); }

void CutSceneManager::Start() {
  if (auto* sound = SoundEffectManager::mInstance.get()) sound->stopMenuBackgroundSound();
  LoadCutScene();
}

void CutSceneManager::LoadCutScene() {
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (!factory) return;
  for (const GameCutScenes& c : factory->cutScenes) {
    if (c.cutSceneType != factory->cutScenetoLoad || !c.cutScenePrefab) continue;
    host::Instantiate(c.cutScenePrefab);
    return;
  }
}

int CutSceneManager::CheckTable(const std::vector<GameCutScenes>& table) {
  constexpr int kKinds = static_cast<int>(CutSceneStates::MacthEndDraw) + 1;
  int counts[kKinds] = {};
  for (const GameCutScenes& c : table) {
    const int k = static_cast<int>(c.cutSceneType);
    if (k >= 0 && k < kKinds && c.cutScenePrefab) ++counts[k];
  }
  int problems = 0;
  for (int k = 0; k < kKinds; ++k) {
    if (counts[k] == 1) continue;
    ++problems;
    host::Log::Error(counts[k] == 0 ? host::str("The cut-scene table has no cut-scene of kind ", k)
                                    : host::str("The cut-scene table has ", counts[k], " cut-scenes of kind ", k));
  }
  return problems;
}
