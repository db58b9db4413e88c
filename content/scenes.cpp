/*
 * Registers the scenes' builder functions under their names and decides where a run begins. In a
 * normal run the splash is first and the service scene second; the service scene creates the
 * objects that live on through scene changes, then its start object hands over to the game. A
 * development run stores the wanted scene in g_bootScene, which bootScene sets and the hand-over
 * consumes, so bootScene has to be called before the service scene starts.
 */
#include "content/scenes.h"

#include <utility>

#include "content/competitions/after_match_templates.h"
#include "content/competitions/competition_templates.h"
#include "content/demo/demo_scene.h"
#include "content/entrance.h"
#include "content/match/match_scene.h"
#include "content/match/practice_keeper_scene.h"
#include "content/match/stadium_dressing.h"
#include "content/menu_templates.h"
#include "content/modes/free_kick_scene.h"
#include "content/modes/keeper_prototypes.h"
#include "content/modes/practice_scenes.h"
#include "content/menus/kickoff_screens.h"
#include "content/menus/extra_screens.h"
#include "content/menus/shop_screens.h"
#include "content/reward_services.h"
#include "content/shell/menu_shell_templates.h"
#include "content/shell/sound_effects.h"
#include "content/texture_tables.h"
#include "content/ui_build.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/ui/ui.h"
#include "menus/TexturesAssignScript.h"
#include "presentation/Commentary.h"
#include "presentation/CutSceneManager.h"
#include "services/PluginCallBacksManager.h"
#include "state/ControllerScript.h"
#include "flow/GameQualityManager.h"
#include "shell/InstantiateMenuManager.h"
#include "flow/MenuManager.h"
#include "flow/SplashScreens.h"
#include "flow/TimeScaleSetter.h"

namespace content {

namespace {

host::GameObject& object(const char* name) { return *host::GameObject::Create(name); }

// A development start scene, loaded once the services have started.
std::string g_bootScene;

// Scenes that need the services running first. A name missing here, such as MapScene, is loaded on
// its own by way of bootScene.
bool isContentScene(std::string_view name) {
  for (const char* s : {"MainMenuScene", "CutScene", "Football_Match", "PenaltyScene", "Training", kFreeKickScene})
    if (name == s) return true;
  return false;
}

// Hands the service scene over to the game once its services have started.
class PluginSceneStart final : public host::Behaviour {
 public:
  void Start() override {
    if (!g_bootScene.empty()) {
      // The name is taken out before loading, so a later start of the service scene follows the
      // normal path instead of repeating the jump.
      std::string scene = std::exchange(g_bootScene, {});
      ControllerScript::LoadContentScene(scene);
      return;
    }
    // Without a receiver no scene is loaded from here.
    if (auto* receiver = PluginCallBacksManager::instance.get()) receiver->LoadScene();
  }
};

void buildSplashScene() {
  host::GameObject& splash = object("SplashScreen");
  makeScreenRoot(splash);
  addText(splash, "Logo", "FOOTBALL");
  splash.AddComponent<SplashScreenManager>();
}

void buildPluginScene() {
  // Every persistent service of the game.
  host::GameObject& factoryObject = object("InstantiateMenuManager");
  fillMenuFactory(factoryObject.AddComponent<InstantiateMenuManager>());
  fillTextureStore(object("TexturesAssignScript").AddComponent<TexturesAssignScript>());
  addRewardAndAnalyticsServices();
  createSoundEffectManager();
  object("Commentary").AddComponent<Commentary>();
  // Marks the roots that exist at this moment. A service created above this loop survives scene
  // changes; the two objects created below it go with the scene.
  for (host::GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects())
    host::DontDestroyOnLoad(*root);
  // Scene parts of the start-up.
  host::GameObject& quality = object("GameQualityManager");
  // The right side of an assignment is evaluated first since C++17, so SettingMenu is added before
  // GameQualityManager.
  quality.AddComponent<GameQualityManager>().settingMenu = &quality.AddComponent<SettingMenu>();
  object("PluginSceneStart").AddComponent<PluginSceneStart>();
}

void buildEnvironment() {
  object("Main Camera").setTag("MainCamera");
  object("Directional Light");
  object("Stadium");
}

void buildMainMenuScene() {
  host::Instantiate(headerTemplate());
  object("MenuManager").AddComponent<MenuManager>();
  object("TimeScaleSetter").AddComponent<TimeScaleSetter>();
}

void buildCutScene() { object("CutSceneManager").AddComponent<CutSceneManager>(); }

// Scenes whose content is not built yet: a marker object.
void marker(const char* name) { object(name); }

}  // namespace

void registerScenes() {
  using host::SceneManager;
  // Build indexes 0 and 1 give the start order; -1 marks scenes that are outside the build list
  // and are known by name.
  SceneManager::Register(kSplashScene, 0, buildSplashScene);
  SceneManager::Register(kPluginScene, 1, buildPluginScene);
  SceneManager::Register("Environment", -1, buildEnvironment);
  SceneManager::Register("MainMenuScene", -1, buildMainMenuScene);
  SceneManager::Register("CutScene", -1, buildCutScene);
  registerMatchScene();
  SceneManager::Register("PenaltyScene", -1, buildPenaltyScene);
  SceneManager::Register(kFreeKickScene, -1, buildFreeKickScene);
  SceneManager::Register("Training", -1, buildTrainingScene);
  SceneManager::Register("MapScene", -1, [] { marker("Map"); });
  SceneManager::Register("Victory Scene", -1, buildVictoryScene);
  SceneManager::Register("EntranceScene", -1, [] { marker("Entrance"); });
  registerDemoScene();
  registerKeeperPrototypesScene();
  registerPracticeKeeperScene();
  registerStadiumResources();
  registerMenuShellResources();
  registerKickOffResources();
  registerExtraScreenResources();
  registerShopResources();
  registerCompetitionResources();
  registerAfterMatchResources();
  registerEntranceResources();
}

std::string startScene() { return kSplashScene; }

std::string bootScene(const std::string& requested) {
  // Cleared first so that an earlier request cannot leak into this run. Training gives PluginScene
  // and is stored, Victory Scene gives itself, an empty name gives SplashScene.
  g_bootScene.clear();
  if (requested.empty()) return kSplashScene;
  if (!isContentScene(requested)) return requested;
  g_bootScene = requested;
  return kPluginScene;
}

}  // namespace content
