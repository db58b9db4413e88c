/*
 * Holds the one persistent menu factory, which hands out screen templates by name, binds the
 * header's back button, merges loaded scenes and shows coin changes as a flight of coins. Awake()
 * publishes the instance and installs the hooks through which other parts open menus. For coins,
 * ShowAndDragCoins() changes the ledger at once and holds the amount back from display in
 * coinsNotShown_. CollectingCoins() releases a share per landing coin, and settleCoins() ends the
 * animation however it came to its end. Header and drawer read shownCoins(), so they follow the
 * flight while the ledger is already final.
 */
#include "shell/InstantiateMenuManager.h"

#include <algorithm>
#include <exception>
#include <map>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/services/analytics.h"
#include "host/ui/button.h"
#include "host/ui/text.h"
#include "menus/RoyalCollectingController.h"
#include "services/FortuneWheelManager.h"
#include "services/InAppPopupDialogue.h"
#include "services/PluginCallBacksManager.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "flow/MenuManager.h"
#include "state/StoredCounter.h"
#include "shell/Screens.h"

using host::GameObject;
using host::Log;
using host::PrefabRef;
using host::str;

host::Ref<InstantiateMenuManager> InstantiateMenuManager::mInstance;
int InstantiateMenuManager::totalLevles = 20;
// Empty until Awake() fills it, which is why SpawnInAppPopUpDialogue() tests it before the call.
std::function<void(int, bool)> InstantiateMenuManager::setInAppPopUp;

namespace {

// --- the header bar and the coins drawer, as the factory reaches them ---

GameObject* findHeader() { return host::FindWithTag("Header"); }

host::GameObject* descendantNamed(GameObject& root, std::string_view name) {
  host::Transform* t = root.transform().FindDeep(name);
  return t ? &t->gameObject() : nullptr;
}

host::Button* headerBackButton(GameObject& header) {
  GameObject* g = descendantNamed(header, "BackButton");
  return g ? g->GetComponent<host::Button>() : nullptr;
}

RoyalCollectingController* coinSpawnerOf(GameObject& root) {
  return root.GetComponentInChildren<RoyalCollectingController>(true);
}

host::Transform* landingPointOf(GameObject& root, std::string_view name) {
  GameObject* g = descendantNamed(root, name);
  return g ? &g->transform() : nullptr;
}

host::Text* textNamed(GameObject& root, std::string_view name) {
  GameObject* g = descendantNamed(root, name);
  return g ? g->GetComponent<host::Text>() : nullptr;
}

// The header is reached by method name, so the string must match the one HeaderMenuListener
// exposes.
void refreshHeaderCoins(GameObject& header) { host::SendMessage(header, "updateCoins"); }

// Opens what the menu scene asks for.
void openMenuTarget(const MenuManager::MenuTarget& t) {
  using Kind = MenuManager::MenuTarget::Kind;
  // The map is a scene of its own and not a template, so it is loaded and nothing is opened here.
  if (t.kind == Kind::MapScene) {
    ControllerScript::LoadLevelMenuScene();
    return;
  }
  PrefabRef prefab;
  // A Resource target is loaded by its path; other names are looked up among the factory's fields.
  // An unknown name, a field left empty and an absent factory all give an empty reference and end
  // in the error below.
  if (t.kind == Kind::Resource) {
    prefab = host::Resources::Load<host::Prefab>(t.name);
  } else if (auto* f = InstantiateMenuManager::mInstance.get()) {
    prefab = f->templateNamed(t.name);
  }
  if (!prefab) {
    Log::Error(str("No menu template for ", t.name));
    return;
  }
  screens::open(prefab);
}

}  // namespace

// ---------------- templates ----------------

namespace {
using TemplateField = PrefabRef InstantiateMenuManager::*;
// Maps a template's name to the member that holds it. The table and templateNames() expand the
// same macro list, so a template added there appears in both. The transparent std::less<> lets a
// string_view be looked up without building a string.
const std::map<std::string, TemplateField, std::less<>>& templateFields() {
  static const std::map<std::string, TemplateField, std::less<>> table = {
#define MENU_FACTORY_ENTRY(name) {#name, &InstantiateMenuManager::name},
      MENU_FACTORY_TEMPLATES(MENU_FACTORY_ENTRY)
#undef MENU_FACTORY_ENTRY
  };
  return table;
}
}  // namespace

const std::vector<std::string>& InstantiateMenuManager::templateNames() {
  static const std::vector<std::string> names = {
#define MENU_FACTORY_NAME(name) #name,
      MENU_FACTORY_TEMPLATES(MENU_FACTORY_NAME)
#undef MENU_FACTORY_NAME
  };
  return names;
}

PrefabRef InstantiateMenuManager::templateNamed(std::string_view name) const {
  auto it = templateFields().find(name);
  // The table stores pointers to members, so the same entry serves whichever factory object this
  // is.
  return it == templateFields().end() ? nullptr : this->*(it->second);
}

bool InstantiateMenuManager::setTemplate(std::string_view name, PrefabRef prefab) {
  auto it = templateFields().find(name);
  // An unknown name is refused and no field changes.
  if (it == templateFields().end()) return false;
  this->*(it->second) = std::move(prefab);
  return true;
}

// ---------------- life cycle ----------------

InstantiateMenuManager::InstantiateMenuManager() {
  exposeMethod("UnlockAllItems", [this] { UnlockAllItems(); });
  exposeMethod("SpawnARandomPopUp", [this] { SpawnARandomPopUp(); });
  exposeMethod("HideBackButton", [this] { HideBackButton(); });
  exposeMethod("ShowBackButton", [this] { ShowBackButton(); });
}

void InstantiateMenuManager::Awake() {
  // A later copy removes itself before it touches the instance or the hooks, so those of the first
  // factory stay in force.
  if (mInstance && mInstance.get() != this) {
    host::Destroy(&gameObject());
    return;
  }
  mInstance = this;
  host::DontDestroyOnLoad(transform().root().gameObject());
  MenuManager::openMenu = openMenuTarget;
  auto& hooks = PluginCallBacksManager::hooks;
  // The hooks look mInstance up when they are called and do not capture this, so they hold no
  // pointer to a factory that has since been destroyed.
  hooks.loadSplashCutScene = [] {
    if (auto* f = mInstance.get()) f->cutScenetoLoad = CutSceneStates::Splash;
    ControllerScript::LoadCutScene();
  };
  hooks.createNoAdsAlert = [] {
    if (auto* f = mInstance.get(); f && f->noAdsMenu) screens::open(f->noAdsMenu);
  };
  hooks.createSpecialOfferPanel = [] {
    if (auto* f = mInstance.get(); f && f->specialOfferPanel) screens::open(f->specialOfferPanel);
  };
  hooks.raiseItemReward = [] { InAppPopupDialogue::itemReward.raise(); };
  setInAppPopUp = [](int category, bool rewarded) {
    InAppPopupDialogue::SetDialogueType(static_cast<InAppPopupDialogue::InAppState>(category), rewarded);
  };
}

// Checks that each kind of cut-scene has exactly one entry with a prefab, and returns how many
// kinds do not. A table with two HalfTime entries and no Splash, otherwise complete, gives 2. An
// entry without a prefab is not counted, so its kind is reported as absent.
int InstantiateMenuManager::CheckCutSceneTable(const std::vector<GameCutScenes>& table) {
  // Relies on MacthEndDraw being the last enumerator, which makes 14 kinds; a kind added after it
  // would go unchecked.
  constexpr int kKinds = static_cast<int>(CutSceneStates::MacthEndDraw) + 1;
  int counts[kKinds] = {};
  for (const GameCutScenes& c : table) {
    const int k = static_cast<int>(c.cutSceneType);
    // The range test keeps a stray enum value from writing outside the array.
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

void InstantiateMenuManager::Start() {
  // A factory given no cut-scenes at all (a bare one) has nothing to check.
  if (!cutScenes.empty()) CheckCutSceneTable(cutScenes);
  // What a run killed between the saves of one matchday left is put right before anything is shown.
  GameConstants::repairStoredCompetitions();
  FortuneWheelManager::PayOwedPrize();
  int session = StoredCounter::next(GameConstants::GetGameSession());
  GameConstants::SetGameSession(session);
  host::Prefs::Save();
  Log::Debug(str("Game Session : ", session));
}

// The coroutine that reports the end of a load cannot do so once it is stopped, so the report is
// made here. If the operation no longer exists, lock() gives null and nothing is reported.
void InstantiateMenuManager::OnDisable() {
  // Its routines stop with it: a load in progress goes on without the merge.
  if (auto op = loading_.lock()) ControllerScript::loadFinished(op.get());
}

// Polling the collector makes sure the animation ends even when the last CollectingCoins() never
// arrives. Otherwise the counters would stay short and the completion action would not run.
void InstantiateMenuManager::Update() {
  // Coins that can no longer arrive (their effect or coins gone) are credited here.
  if (coinAnimationActive_ && coinEffectStarted_ && (!coinCollector || !coinCollector->busy())) settleCoins();
}

// ---------------- scene merge ----------------

std::shared_ptr<host::AsyncOperation> InstantiateMenuManager::LoadEnvironmentScene(std::string_view sceneName,
                                                                                   std::string_view baseScene) {
  auto op = host::SceneManager::LoadSceneAsync(sceneName, host::LoadSceneMode::Additive);
  // Activation is held back until the coroutine has tried the merge. A load that could not start
  // is left alone here and reported by the coroutine.
  if (op->succeeded()) op->allowSceneActivation = false;
  loading_ = op;
  // The names are copied into strings because the coroutine runs on after this call, when the
  // views may no longer be valid.
  StartCoroutine(loadingEnvironment(std::string(sceneName), std::string(baseScene), op));
  return op;
}

host::Routine InstantiateMenuManager::loadingEnvironment(std::string sceneName, std::string baseScene,
                                                         std::shared_ptr<host::AsyncOperation> op) {
  if (!op->succeeded()) {
    ControllerScript::loadFailed(sceneName, "it is not in the build");
    co_return;
  }
  // The wait ends at 0.9 and not at 1, since activation is still held back here and is granted
  // only after the merge.
  while (op->progress() < 0.9f) {
    Log::Debug(str("Loading scene ", sceneName, " Progress: ", op->progress()));
    co_await host::NextFrame();
  }
  host::Scene base = host::SceneManager::GetSceneByName(baseScene);
  host::SceneManager::SetActiveScene(base);
  host::Scene content = host::SceneManager::GetSceneByName(sceneName);
  // Both scenes must be found; the error below names the one that was not, looking at the base
  // scene first.
  const bool merged = content.IsValid() && base.IsValid();
  if (merged) {
    host::SceneManager::MergeScenes(content, base);
  } else {
    Log::Error(str("Scene ", sceneName, " could not be merged into ", baseScene, ": ",
                   base.IsValid() ? sceneName : baseScene, " was not found"));
  }
  // Granted after a failed merge as well, so that the load can still finish and be reported.
  op->allowSceneActivation = true;
  while (!op->isDone()) {
    op->allowSceneActivation = true;
    co_await host::NextFrame();
  }
  ControllerScript::loadFinished(op.get());
  // A kept overlay would otherwise cover the unmerged scene for good.
  if (!merged && ControllerScript::loadingOverlay) {
    host::Destroy(ControllerScript::loadingOverlay.get());
    ControllerScript::loadingOverlay = nullptr;
  }
}

// ---------------- header and navigation ----------------

void InstantiateMenuManager::SetHeaderBack(std::function<void()> action, GameObject* currentObject,
                                           PrefabRef currentPrefab) {
  // The template is remembered even when there is no header to bind, because GetCurrenPrefab()
  // answers from it.
  CurrentPrefab = std::move(currentPrefab);
  // The whole screen counts, so the root of the given object is taken. Without an object,
  // currentUiObject keeps its former value.
  GameObject* screen = currentObject ? &currentObject->transform().root().gameObject() : nullptr;
  if (screen) currentUiObject = screen;
  GameObject* header = findHeader();
  host::Button* back = header ? headerBackButton(*header) : nullptr;
  if (!back) return;
  // The button may have been hidden, by an alert or by HideBackButton() itself, so binding it also
  // shows it.
  back->gameObject().SetActive(true);
  // Cleared even when no new action is given; the button then does nothing, where it would
  // otherwise still run the previous screen's action.
  back->onClick.RemoveAllListeners();
  // The action dies with its screen: a screen that does not rebind the button never reaches one that is gone.
  if (action) back->onClick.AddListener(screen, std::move(action));
}

bool InstantiateMenuManager::HideBackButton() {
  GameObject* header = findHeader();
  host::Button* back = header ? headerBackButton(*header) : nullptr;
  // A button that is absent or already hidden gives false, so the caller knows not to bring back
  // what it did not hide.
  if (!back || !back->gameObject().activeSelf()) return false;
  back->gameObject().SetActive(false);
  return true;
}

void InstantiateMenuManager::ShowBackButton() {
  if (GameObject* header = findHeader())
    if (host::Button* back = headerBackButton(*header)) back->gameObject().SetActive(true);
}

PrefabRef InstantiateMenuManager::GetCurrenPrefab() {
  // With no template recorded the welcome menu stands in, and it is recorded as the current one.
  if (!CurrentPrefab) CurrentPrefab = welcomeMenu;
  return CurrentPrefab;
}

// ---------------- coin animation ----------------

int InstantiateMenuManager::creditedAfterStep(int amount, int steps, int k) {
  // Nothing to share out gives 0, which also keeps steps from being a zero divisor below.
  if (steps <= 0 || amount <= 0) return 0;
  k = std::clamp(k, 0, steps);
  // Gives the running total after k landings, not the share of one. Seven coins in three steps
  // give 2, 4 and 7: rounding down the total, not each share, makes the last step come out exact.
  // The product is formed in long long because amount times k can exceed an int.
  return static_cast<int>(static_cast<long long>(amount) * k / steps);
}

GameObject* InstantiateMenuManager::coinEffectParent() const {
  if (!coinCollector) return nullptr;
  host::Transform* parent = coinCollector->transform().parent();
  // This object is switched on for a flight and off afterwards; a collector without a parent is
  // switched itself.
  return parent ? &parent->gameObject() : &coinCollector->gameObject();
}

int InstantiateMenuManager::shownCoins() {
  const InstantiateMenuManager* f = mInstance.get();
  // Takes out what has not been shown yet. A gain of 40 on 100 puts the ledger at 140 with 40 held
  // back, so 100 is shown at first. Spending 40 puts it at 60 with -40 held back, and again 100 is
  // shown.
  return CoinLedger::balance() - (f ? f->coinsNotShown_ : 0);
}

bool InstantiateMenuManager::ShowAndDragCoins(int amount, host::Transform* start, host::Transform* destination,
                                              std::function<void()> onComplete, bool reverse, bool useDrawer,
                                              std::string_view reason) {
  Log::Debug("ShowAndDragCoins");
  // A negative amount counts as 0; the direction comes from reverse alone.
  const int coins = std::max(0, amount);
  // A spend beyond the balance is refused before anything is touched: the ledger stays, a running
  // animation goes on and onComplete is not called. The missing amount is stored before the menu
  // opens.
  if (reverse && CoinLedger::shortfall(coins) > 0) {
    GameConstants::neededCoins = CoinLedger::shortfall(coins);
    Log::Warning(str("ShowAndDragCoins: ", coins, " coins for ", reason, " are more than the balance"));
    if (insufficientMenu) screens::open(insufficientMenu);
    return false;
  }
  // An animation still running ends first, all its coins shown.
  if (coinAnimationActive_) settleCoins();
  // The balance changes whole, here; the flight only shows it.
  CoinLedger::change(reverse ? -coins : coins, reason);

  isCoinsDrawer = useDrawer;
  // Points set beforehand win over the arguments, and only for one flight, since settleCoins()
  // empties them.
  if (startPos) start = startPos.get();
  if (endPos) destination = endPos.get();

  reverseCoinsAmnt = reverse;
  totalCoins = coins;
  // One landing per coin up to maxCoinsRate, after which each landing stands for several coins.
  // With a maxCoinsRate of 10, 40 coins make 10 landings of 4, while 7 coins make 7 landings of 1.
  totalIterations = std::min(totalCoins, maxCoinsRate);
  spawnCoinAmnt = totalIterations;
  // The number of the next landing, so it starts at 1; CollectingCoins() passes it on as k.
  coinsCounter = 1;
  prev = 0;
  finalval = 0;
  onCompleteAction = std::move(onComplete);
  coinIncrementFactor = totalCoins < maxCoinsRate ? 1.0f : static_cast<float>(totalCoins) * 5 / 100;
  coinAnimationActive_ = true;
  coinEffectStarted_ = false;
  coinsCredited_ = 0;
  // Must be set before the header is refreshed below, or the counter would run to the new balance
  // ahead of the coins. Spending holds back a negative amount.
  coinsNotShown_ = reverse ? -totalCoins : totalCoins;

  GameObject* header = findHeader();
  GameObject* drawer = nullptr;
  headerSriptObj = header;
  if (header) {
    coinCollector = coinSpawnerOf(*header);
    refreshHeaderCoins(*header);
  } else {
    // With no header there is no counter to fly to, so the drawer is used whatever the caller
    // asked for.
    isCoinsDrawer = true;
  }
  if (isCoinsDrawer) {
    // One drawer: one still sliding out of an earlier animation goes at once.
    if (GameObject* old = coinDrawerobj.get()) host::Destroy(old);
    if (coinsDrawer) drawer = host::Instantiate(coinsDrawer);
    coinDrawerobj = drawer;
    // Replaces a collector found in the header. Without a drawer it becomes null, and the coins
    // are then shown at once further down.
    coinCollector = drawer ? coinSpawnerOf(*drawer) : nullptr;
  }
  if (GameObject* fx = coinEffectParent()) fx->SetActive(true);

  // Without coins to fly, or anything to fly them with, the flight ends at once.
  if (totalCoins == 0) {
    // Settling also runs onComplete, so a caller gets its callback even when no coin flies.
    settleCoins();
    return true;
  }
  if (!start) {
    Log::Warning("ShowAndDragCoins: no start point; the coins are shown at once");
    settleCoins();
    return true;
  }
  if (!destination) {
    // Without a given destination the coins land on the drawer's coin image or on the header's
    // coin position, matching the counter in use.
    if (isCoinsDrawer && drawer) destination = landingPointOf(*drawer, "coinsImage");
    else if (header) destination = landingPointOf(*header, "coinPosition");
  }
  if (!destination || !coinCollector) {
    Log::Warning("ShowAndDragCoins: nowhere to fly the coins; they are shown at once");
    settleCoins();
    return true;
  }
  // Added to a landing point once and reused by later flights. The label it gets belongs to the
  // drawer or the header, whichever shows this flight.
  if (!destination->gameObject().GetComponent<RoyalItemDisplayer>()) {
    auto& display = destination->gameObject().AddComponent<RoyalItemDisplayer>();
    GameObject* labelOwner = isCoinsDrawer ? drawer : header;
    if (labelOwner) display._itemDisplay = textNamed(*labelOwner, isCoinsDrawer ? "text_CoisAmnt" : "coinsLabel");
  }
  coinCollector->popPosition = start;
  coinCollector->itemDisplayer = destination;
  // Set before CollectItem(): were the flight to end inside that call, setting the flag afterwards
  // would undo the reset made by settleCoins().
  coinEffectStarted_ = true;
  coinCollector->CollectItem(spawnCoinAmnt);
  return true;
}

void InstantiateMenuManager::refreshCoinDisplays() {
  // Only the counter that takes part in the flight is told: the drawer when it is in use,
  // otherwise the header.
  if (isCoinsDrawer) {
    if (coinDrawerobj) host::SendMessage(*coinDrawerobj, "RefreshCoins");
  } else if (GameObject* header = findHeader()) {
    refreshHeaderCoins(*header);
  }
}

void InstantiateMenuManager::CollectingCoins() {
  if (!coinAnimationActive_) return;  // a coin of an animation that has already ended
  const int k = coinsCounter;
  const int total = creditedAfterStep(totalCoins, totalIterations, k);
  // The share of this landing is the difference between two running totals. Seven coins in three
  // landings give 2, 2 and 3, and a gain leaves 5, 3 and 0 in coinsNotShown_.
  finalval = total - prev;
  prev = total;
  ++coinsCounter;
  coinsCredited_ += finalval;
  coinsNotShown_ = (reverseCoinsAmnt ? -1 : 1) * (totalCoins - coinsCredited_);
  refreshCoinDisplays();
  // The last landing ends the animation right here, without waiting for Update() to notice an idle
  // collector.
  if (k >= totalIterations) settleCoins();
}

void InstantiateMenuManager::settleCoins() {
  if (!coinAnimationActive_) return;
  // Cleared before anything else, so a repeated call returns at once and a coin that lands during
  // the clean-up is ignored by CollectingCoins().
  coinAnimationActive_ = false;
  coinEffectStarted_ = false;
  // Noted before the reset: after a normal last landing the header already shows the full number,
  // and only an animation cut short needs another refresh there.
  const bool unshown = coinsNotShown_ != 0;
  coinsCredited_ = totalCoins;
  coinsNotShown_ = 0;
  prev = totalCoins;
  if (coinCollector) coinCollector->StopCollecting();
  if (GameObject* fx = coinEffectParent()) fx->SetActive(false);
  startPos = nullptr;
  endPos = nullptr;
  if (unshown || isCoinsDrawer) refreshCoinDisplays();
  // The action is moved out and run last because it may start the next animation. Called earlier,
  // it would have its own action, start point or drawer cleared by the rest of this method.
  auto done = std::move(onCompleteAction);
  onCompleteAction = nullptr;
  if (isCoinsDrawer && coinDrawerobj) host::SendMessage(*coinDrawerobj, "CloseDrawer");
  if (done) done();
}

// ---------------- pop-ups and ladder ----------------

void InstantiateMenuManager::SpawnInAppPopUpDialogue(int category, bool rewarded) {
  // The dialogue type is set before the pop-up opens.
  if (setInAppPopUp) setInAppPopUp(category, rewarded);
  if (Menu_InAppPpUp) screens::open(Menu_InAppPpUp);
}

void InstantiateMenuManager::SpawnARandomPopUp() {
  Log::Debug(str("SpawnRandom", GameConstants::rewardAdOfferClicked));
  // The pop-up's categories (kits, shorts, shoes, skins, balls, stadiums) by their ownership prefixes.
  static const std::string_view kCategories[] = {items::prefix(items::Kind::Shirts), items::prefix(items::Kind::Shorts),
                                                 items::prefix(items::Kind::Shoes),  items::prefix(items::Kind::Skins),
                                                 items::prefix(items::Kind::Balls),  "Stadiums_"};
  // The number is an index into the table above and is also cast to the dialogue's InAppState, so
  // the table's order has to follow that enum.
  int category = host::Random::Range(0, 6);
  // A category the player owns completely has nothing left to offer, so this call opens no pop-up
  // and does not draw again.
  if (items::ownsWholeCategory(kCategories[category])) {
    Log::Debug("Return stage ");
    return;
  }
  SpawnInAppPopUpDialogue(category, GameConstants::rewardAdOfferClicked);
}

bool InstantiateMenuManager::AllowPopUp(ShowPoint point) {
  int* counter = nullptr;
  switch (point) {
    case ShowPoint::kitMenu: counter = &kitMenuCall; break;
    case ShowPoint::shorts: counter = &ShortsMEnuCall; break;
    case ShowPoint::shoes: counter = &ShoesMEnuCall; break;
    case ShowPoint::skins: counter = &SkinsMenuCall; break;
    case ShowPoint::balls: counter = &ballMenuCall; break;
    case ShowPoint::Stadium: counter = &StadiumMenuCall; break;
    // A point without a counter gets no pop-up.
    default: return false;
  }
  // Lets one call in three through. From 0 the first call returns true and leaves 1, the second
  // leaves 2, the third reaches 3 and goes back to 0; calls 1, 4 and 7 are allowed. Each point
  // counts for itself.
  int was = (*counter)++;
  if (was == 0) return true;
  if (*counter > 2) *counter = 0;
  return false;
}

void InstantiateMenuManager::UnlockAllItems() {
  if (!unLockLevels) return;
  host::Prefs::Transaction unlock;
  for (int level = 0; level < totalLevles; ++level) {
    // SetCurrentLevelPlayed() takes no level, so the level has to be made the current challenge
    // first.
    GameConstants::SetCurrentChallengeToPlay(level);
    GameConstants::SetCurrentLevelPlayed();
  }
  host::Prefs::Save();
}

// ---------------- analytics ----------------

namespace {
void sendCustomEvent(std::string name, std::string key, std::string value) {
  // An exception from the analytics service ends in the log, so a failed report does not interrupt
  // the game flow that sent it.
  try {
    host::Analytics::current().CustomEvent(name, {{std::move(key), std::move(value)}});
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}
}  // namespace

void InstantiateMenuManager::ModeAnalytics(std::string_view mode, std::string_view status) {
  sendCustomEvent(std::string(mode), "Status", std::string(status));
}

void InstantiateMenuManager::SoccerCupAnalytics(std::string_view status, int matches) {
  // Here the status is the key and the match count the value; allocateModePlayed() has them the
  // other way round. Swapping them would change the shape of the events sent.
  sendCustomEvent("SoccerCup", std::string(status), std::to_string(matches));
}

void InstantiateMenuManager::allocateModePlayed(std::string_view mode, int matchesPlayed, std::string_view status) {
  sendCustomEvent(std::string(mode), std::to_string(matchesPlayed), std::string(status));
}
