// The scene loaders of ControllerScript.
#include <memory>
#include <string>

#include "host/engine.h"
#include "host/log.h"
#include "modes/PenaltyLevel.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "shell/InstantiateMenuManager.h"

using host::Log;
using host::str;

// Null while no overlay is up, and also when the menu factory or its loading prefab is missing.
host::Ref<host::GameObject> ControllerScript::loadingOverlay;

namespace {

constexpr const char* kBaseScene = "Environment";
constexpr const char* kMenuScene = "MainMenuScene";

// A weak pointer does not keep the operation alive: once its other owners let go, the load counts
// as over and a new one may begin.
std::weak_ptr<host::AsyncOperation> g_inFlight;
std::string g_inFlightName;

// Time scale 1 and the overlay; false (with the reason as a debug line) when a load is already in flight.
bool beginLoad(std::string_view sceneName) {
  if (ControllerScript::loadInFlight()) {
    Log::Debug(str("Load of ", sceneName, " refused: ", g_inFlightName, " is still loading"));
    return false;
  }
  // Only the time scale is touched here; callers show the overlay themselves. A pause that left
  // the scale at 0 would otherwise carry over into the new scene.
  host::Time::setTimeScale(1);
  return true;
}

void showOverlay() {
  auto* factory = InstantiateMenuManager::mInstance.get();
  ControllerScript::loadingOverlay =
      factory && factory->loadingMenu ? host::Instantiate(factory->loadingMenu) : nullptr;
}

void track(std::string_view sceneName, std::shared_ptr<host::AsyncOperation> op) {
  g_inFlight = op;
  g_inFlightName = std::string(sceneName);
}

// Loads a scene in place of everything else, without the base scene. The overlay is already up
// when a failure is noticed, and loadFailed takes it down again.
void loadAlone(std::string_view sceneName) {
  if (!beginLoad(sceneName)) return;
  showOverlay();
  auto op = host::SceneManager::LoadSceneAsync(sceneName, host::LoadSceneMode::Single);
  if (!op->succeeded()) {
    ControllerScript::loadFailed(sceneName, "it is not in the build");
    return;
  }
  track(sceneName, op);
}

}  // namespace

bool ControllerScript::loadInFlight() {
  auto op = g_inFlight.lock();
  return op && !op->isDone();
}

void ControllerScript::loadFinished(const host::AsyncOperation* finished) {
  auto op = g_inFlight.lock();
  // A late report from an older operation must not clear the entry of the load that replaced it.
  // When no operation is alive any more, the entry is cleared whoever reports.
  if (op && op.get() != finished) return;
  // A load whose routine ended early must not hold the loader queue at 90 %.
  if (op) op->allowSceneActivation = true;
  g_inFlight.reset();
  g_inFlightName.clear();
}

void ControllerScript::loadFailed(std::string_view sceneName, std::string_view reason) {
  Log::Error(str("Scene ", sceneName, " could not be loaded: ", reason));
  // Clearing the entry lets the next beginLoad pass, which the fallback in LoadContentScene relies
  // on.
  g_inFlight.reset();
  g_inFlightName.clear();
  if (loadingOverlay) host::Destroy(loadingOverlay.get());
  loadingOverlay = nullptr;
}

void ControllerScript::LoadContentScene(std::string_view sceneName) {
  if (!beginLoad(sceneName)) return;
  if (!host::SceneManager::Exists(sceneName)) {
    // The menu scene never falls back to itself, so the recursion below goes one level deep at
    // most.
    bool fallback = sceneName != kMenuScene && host::SceneManager::Exists(kMenuScene);
    loadFailed(sceneName, fallback ? "it is not in the build; loading MainMenuScene instead" : "it is not in the build");
    if (fallback) LoadContentScene(kMenuScene);
    return;
  }
  showOverlay();
  // The base scene goes first because this load replaces the open scenes, while the content scene
  // is then added beside it.
  host::SceneManager::LoadScene(kBaseScene);
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (!factory) {
    Log::Error(str("No menu factory: ", sceneName, " is loaded beside ", kBaseScene, " without the merge"));
    track(sceneName, host::SceneManager::LoadSceneAsync(sceneName, host::LoadSceneMode::Additive));
    return;
  }
  // From here on loadInFlight sees the operation and other loads are refused until it is done,
  // finished or failed.
  track(sceneName, factory->LoadEnvironmentScene(sceneName, kBaseScene));
}

void ControllerScript::LoadMainMenuScene() { LoadContentScene(kMenuScene); }
void ControllerScript::LoadCutScene() { LoadContentScene("CutScene"); }
void ControllerScript::LoadGamePlayScene() { LoadContentScene("Football_Match"); }
void ControllerScript::LoadPenaltyScene() { LoadContentScene("PenaltyScene"); }
void ControllerScript::LoadTrainingScene() { LoadContentScene("Training"); }
void ControllerScript::LoadFreeKickScene() {
  // The challenge's variant is read from the opponent index: the level names it.
  const auto* factory = InstantiateMenuManager::mInstance.get();
  const int index = GameConstants::GetCurrentChallengeToPlay();
  // Without a factory, or with an index outside the level list, team2 keeps its earlier value.
  if (factory && index >= 0 && index < static_cast<int>(factory->mayhemLevels.size()))
    team2 = PenaltyLevel::freeKickVariantOf(factory->mayhemLevels[static_cast<size_t>(index)].get());
  LoadContentScene("FreeKickScene");
}
void ControllerScript::LoadLevelMenuScene() { loadAlone("MapScene"); }
void ControllerScript::LoadVictoryMenuScene() { loadAlone("Victory Scene"); }
void ControllerScript::LoadEntranceScene() { loadAlone("EntranceScene"); }

void ControllerScript::displayTutorial() {
  // These values are set before the load so that the match scene finds them when it starts.
  team2 = 1;
  GameModeManager::mode = GameModeManager::GameMode::TUTORIAL;
  GameConstants::TutorialOnHai = true;
  LoadGamePlayScene();
}
