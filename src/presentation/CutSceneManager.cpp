/*
 * Stops the menu music, then creates the cut scene that the menu factory has marked for loading.
 */
#include "presentation/CutSceneManager.h"

#include "host/engine.h"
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
    // The first entry of the wanted type that has a prefab wins; if there is none, nothing is
    // created.
    if (c.cutSceneType != factory->cutScenetoLoad || !c.cutScenePrefab) continue;
    host::Instantiate(c.cutScenePrefab);
    return;
  }
}
