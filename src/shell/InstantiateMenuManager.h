// The persistent menu factory: every screen template and customisation picture, the cut-scene
// table, the challenge ladder, the additive scene merger, the coin animation and the launch counter.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/scene.h"
#include "host/texture.h"
#include "shell/CutSceneStates.h"
#include "shell/MayhemLevel.h"

class RoyalCollectingController;
namespace host {
class AsyncOperation;
class Button;
class Text;
}  // namespace host

// A cut-scene template with its kind.
struct GameCutScenes {
  host::PrefabRef cutScenePrefab;
  CutSceneStates cutSceneType = CutSceneStates::Splash;
};

// The outfit of a special character.
struct SpecialOffercharacter {
  host::TextureRef shirtsTextures, shortsTextures, shoesTextures, skinsTextures, hairsTextures;
};

class InstantiateMenuManager : public host::Behaviour {
 public:
  enum class ShowPoint { none = 0, kitMenu = 1, shorts = 2, shoes = 3, skins = 4, balls = 5, Stadium = 6 };

  static host::Ref<InstantiateMenuManager> mInstance;
  static int totalLevles;

  // --- cut-scenes and ladder ---
  CutSceneStates cutScenetoLoad = CutSceneStates::Splash;
  std::vector<GameCutScenes> cutScenes;
  // Logs an error for each kind the table lacks or holds more than once; the number of such kinds.
  static int CheckCutSceneTable(const std::vector<GameCutScenes>& table);
  std::vector<std::shared_ptr<const MayhemLevel>> mayhemLevels;
  std::vector<SpecialOffercharacter> SpecialCharacter;
  host::TextureRef SpecialshirtsTextures, SpecialshortsTextures, SpecialshoesTextures, SpecialskinsTextures;

  // --- pictures, indexed by item number ---
  std::vector<host::SpriteRef> balls;
  std::vector<host::TextureRef> ballsTextures;
  std::vector<host::SpriteRef> flagsSprites;
  std::vector<host::SpriteRef> shirtsSprites;
  std::vector<host::TextureRef> shirtsTextures;
  std::vector<host::SpriteRef> shortsSprites;
  std::vector<host::TextureRef> shortsTextures;
  std::vector<host::SpriteRef> shoesSprites;
  std::vector<host::TextureRef> shoesTextures;
  std::vector<host::SpriteRef> skinsSprites;
  std::vector<host::TextureRef> skinsTextures;
  std::vector<host::SpriteRef> hairsSprites;
  std::vector<host::TextureRef> hairsTextures;
  std::vector<host::SpriteRef> training_LevelsSprites;
  std::vector<host::SpriteRef> StadiumLevelSprites;
  std::vector<host::TextureRef> stadiums, billBoards, stadiumLights;
  std::shared_ptr<host::Material> skyBoxMat;

  // --- screen and scene-part templates ---
#define MENU_FACTORY_TEMPLATES(X)                                                                                    \
  X(loadingMenu) X(welcomeMenu) X(mainMenu) X(TrainingLevelsSelection) X(suddenDeath) X(worldMap)                    \
  X(uniformSelection) X(teamSelection) X(settingMenu) X(rateMenu) X(insufficientMenu) X(gymMenu) X(toast)            \
  X(summaryMenu) X(ballSelectionMenu) X(matchendQuick) X(matchendLeague) X(pauseMenu) X(alertMenu) X(versusMenu)     \
  X(playerAchievement) X(entryFee) X(noAdsMenu) X(bomb) X(BombPrintsSprite) X(StadiumSelectionMenu) X(WorldcupMenu)  \
  X(wcLossMenu) X(wcFinalDialog) X(WCMatchEndMenuManager) X(wcknockOuts) X(PlayerLineUpMenu3d) X(OpenChest)          \
  X(CollectCoins) X(WCMatchCollectCoins) X(CornerKickPositionPlayers) X(CornerKickPositionOpponents)                 \
  X(Set1PlayerTeamPositions) X(Set1OppnentTeamPositions) X(KickOffPlayerTeamPositions) X(KickOffOppnentTeamPositions) \
  X(WorldCupUnlockDialog) X(FreeKickDialog) X(UILeagueSummary) X(UILeaguaeLevelsMenu) X(GiftMenu)                    \
  X(ChallengeInstruction) X(iosNativeRateDialog) X(PlayerNameMenu) X(UniversalPlayerCustomization) X(coinsSpawner)   \
  X(fortuneWheel) X(challengeInGameDialogue) X(Header_) X(coinsDrawer) X(freeCashPanel) X(specialOfferPanel)         \
  X(SelectStadium) X(UpgrateSkill) X(Menu_InAppPpUp)
#define MENU_FACTORY_DECLARE(name) host::PrefabRef name;
  MENU_FACTORY_TEMPLATES(MENU_FACTORY_DECLARE)
#undef MENU_FACTORY_DECLARE

  // The template field of that name (nullptr for an unknown name or an empty field).
  host::PrefabRef templateNamed(std::string_view name) const;
  // Sets the template field of that name; false for an unknown name.
  bool setTemplate(std::string_view name, host::PrefabRef prefab);
  static const std::vector<std::string>& templateNames();

  // --- navigation ---
  host::Ref<host::GameObject> currentUiObject;
  host::PrefabRef CurrentPrefab;

  // --- coin animation ---
  host::Ref<RoyalCollectingController> coinCollector;
  int coinsCounter = 1;
  int totalCoins = 0;
  int spawnCoinAmnt = 0;
  int totalIterations = 20;
  float coinIncrementFactor = 1;
  int maxCoinsRate = 20;
  bool reverseCoinsAmnt = false;
  int prev = 0;
  int finalval = 0;
  bool isCoinsDrawer = false;
  std::function<void()> onCompleteAction;
  host::Ref<host::GameObject> headerSriptObj;
  host::Ref<host::GameObject> coinDrawerobj;
  host::Ref<host::Transform> startPos;
  host::Ref<host::Transform> endPos;

  // --- pop-up pacing ---
  int kitMenuCall = 0, ShortsMEnuCall = 0, ShoesMEnuCall = 0, SkinsMenuCall = 0, ballMenuCall = 0, StadiumMenuCall = 0;
  bool unLockLevels = false;

  InstantiateMenuManager();

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  // Starts the load-and-merge routine on this persistent object; the returned load is the content
  // scene's (done at once when the scene does not exist).
  std::shared_ptr<host::AsyncOperation> LoadEnvironmentScene(std::string_view sceneName, std::string_view baseScene);

  // The header's back button runs only action from now on; records the screen as the current one.
  void SetHeaderBack(std::function<void()> action, host::GameObject* currentObject, host::PrefabRef currentPrefab);
  // Hides the header's back button; true when it was shown.
  bool HideBackButton();
  void ShowBackButton();
  host::PrefabRef GetCurrenPrefab();
  void SetCurrenPrefab(host::PrefabRef prefab) { CurrentPrefab = std::move(prefab); }
  host::GameObject* GetCurrentActiveUIObject() const { return currentUiObject.get(); }
  void SetCurrentActiveUIObject(host::GameObject* obj) { currentUiObject = obj; }

  // Credits amount coins (charges them when reverse) through the coin ledger at once, then flies
  // them from start to destination to show it: the counters reach the new balance share by share as
  // the coins land, and onComplete runs once after the last one, whatever happens to the flight.
  // A charge beyond the balance is refused: nothing is charged, nothing flies, onComplete does not
  // run and the insufficient-coins dialog opens with the shortfall. Returns whether it was paid.
  bool ShowAndDragCoins(int amount, host::Transform* start, host::Transform* destination,
                        std::function<void()> onComplete, bool reverse, bool useDrawer, std::string_view reason);
  // One arriving coin: shows its share.
  void CollectingCoins();
  // An animation is in progress (its coins have not all landed).
  bool coinAnimationRunning() const { return coinAnimationActive_; }
  // The coins shown after step k of n for amount a (whole coins, exact after step n).
  static int creditedAfterStep(int amount, int steps, int k);
  // The balance as the coin counters show it: without the coins still in flight.
  static int shownCoins();

  void SpawnInAppPopUpDialogue(int category, bool rewarded);
  void SpawnARandomPopUp();
  bool AllowPopUp(ShowPoint point);
  void UnlockAllItems();

  // Analytics hooks of the screens.
  static void ModeAnalytics(std::string_view mode, std::string_view status);
  static void SoccerCupAnalytics(std::string_view status, int matches);
  static void allocateModePlayed(std::string_view mode, int matchesPlayed, std::string_view status);

  // Sets the category and rewarded route of the next unlock-all offer pop-up (the pop-up's own setter
  // from the factory's wake on).
  static std::function<void(int category, bool rewarded)> setInAppPopUp;

 private:
  host::Routine loadingEnvironment(std::string sceneName, std::string baseScene,
                                   std::shared_ptr<host::AsyncOperation> op);
  void settleCoins();
  void refreshCoinDisplays();
  host::GameObject* coinEffectParent() const;

  std::weak_ptr<host::AsyncOperation> loading_;  // the merged load in progress
  bool coinAnimationActive_ = false;
  bool coinEffectStarted_ = false;
  int coinsCredited_ = 0;  // shown so far
  int coinsNotShown_ = 0;  // signed: credited or charged but not landed yet
  host::Ref<host::GameObject> drawerCreated_;
};
