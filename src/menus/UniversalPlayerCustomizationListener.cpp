/*
 * Drives the shop where kit parts, balls and skins are previewed on a model, bought and worn.
 * Opening a tab sets panelIndex and storeThePanelReference, which the selection, ownership and
 * purchase methods then read to know what is open. Picking an entry previews it, then either wears
 * it or puts the unlock badge on it. The badge leads to a coin purchase or to rewarded ads, and a
 * separate ad count grants a whole panel. Item numbers start at 1 here, while the items functions
 * for owning, wearing and ball selection take them from 0.
 */
#include "menus/UniversalPlayerCustomizationListener.h"

#include "host/animation/legacy_animation.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_view.h"
#include "menus/CardShop.h"
#include "menus/CenterScrollerItem.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "menus/TexturesAssignScript.h"
#include "menus/UnlockItem.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/InAppDataCollection.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

namespace {
// Animator parameters by id, looked up once.
const int kPutfootParam = host::Animator::StringToHash("putfoot");
}  // namespace

using host::GameObject;
using items::Kind;

// Set by StartingMethod, which runs from Start and again after a whole panel is granted.
host::Ref<UniversalPlayerCustomizationListener> UniversalPlayerCustomizationListener::share;

namespace {

// Ties a panel to its texts and ids: eventPrefix starts the analytics event, offerKind goes to the
// offer pop-up, unlockAllCaption labels itemUnlockButtonText and grantCaption labels WatchAdText.
struct NamedPanel {
  Kind kind;
  const char* eventPrefix;
  int offerKind;
  const char* unlockAllCaption;
  const char* grantCaption;
};
// The panels the shop knows by name; any other panel is handled generically.
constexpr NamedPanel kNamedPanels[] = {
    {Kind::Shirts, "Shirt_", 0, "Unlock all shirts", "Unlock All Shirts"},
    {Kind::Shorts, "Short_", 1, "Unlock all shorts", "Unlock All Shorts"},
    {Kind::Shoes, "Shoe_", 2, "Unlock all shoes", "Unlock All Shoes"},
    {Kind::Balls, "FootBall_", 4, "Unlock all FootBalls", "Unlock All Balls"},
    {Kind::Skins, "Skin_", 3, "Unlock all skins", "Unlock All Skins"},
};

// Matches the full panel name. The pointer leads into a static table and stays valid; callers must
// handle nullptr, which a hair panel gets because the table has no row for it.
const NamedPanel* namedPanel(std::string_view panel) {
  for (const NamedPanel& p : kNamedPanels)
    if (items::panelName(p.kind) == panel) return &p;
  return nullptr;
}

// Table entry k - 1, or nothing outside the table.
template <class T>
const T* itemAt(const std::vector<T>& table, int k) {
  // In a table of 12, item 1 is entry 0 and item 12 is entry 11, while 0 and 13 are logged and
  // give nullptr. The returned pointer lasts only as long as the vector is not changed.
  if (k < 1 || static_cast<size_t>(k) > table.size()) {
    host::Log::Warning(host::str("Customisation item ", k, " has no picture (", table.size(), " in its table)"));
    return nullptr;
  }
  return &table[static_cast<size_t>(k - 1)];
}

// Either argument may be null, and the material then keeps its current texture. This lets preview
// pass the result of itemAt straight in.
void setMain(const host::MaterialRef& m, const host::TextureRef* t) {
  if (m && t) m->setMainTexture(*t);
}

TexturesAssignScript* store() { return TexturesAssignScript::instance(); }
InstantiateMenuManager* factory() { return InstantiateMenuManager::mInstance.get(); }

// The item number comes from the entry object's name, so entries in the scene must have names that
// parse as numbers counted from 1. An entry without such a name cannot be selected.
std::optional<int> entryNumber(const GameObject* entry) {
  return entry ? shop::parseNumber(entry->name()) : std::nullopt;
}

void stretchOver(GameObject& frame, GameObject& entry) {
  frame.transform().SetParent(&entry.transform(), false);
  if (auto* r = frame.GetComponent<host::RectTransform>()) {
    // With the anchors on the parent's corners, a size delta of zero means exactly the parent's
    // size, so one frame fits entries of different sizes.
    r->setAnchorMin({0, 0});
    r->setAnchorMax({1, 1});
    r->setSizeDelta({0, 0});
    r->setAnchoredPosition({0, 0});
  }
}

}  // namespace

UniversalPlayerCustomizationListener::UniversalPlayerCustomizationListener() {
  exposeMethod("shirtButtonClicked", [this](const host::MethodArg& a) {
    if (auto* n = std::get_if<int>(&a)) shirtButtonClicked(*n);
  });
  // Registers the handlers that take a scene object. An argument of another type is ignored, but
  // an empty reference is passed on as null, so the selection methods must accept null.
  auto entryOp = [this](const char* name, void (UniversalPlayerCustomizationListener::*op)(GameObject*)) {
    exposeMethod(name, [this, op](const host::MethodArg& a) {
      if (auto* g = std::get_if<host::Ref<GameObject>>(&a)) (this->*op)(g->get());
    });
  };
  entryOp("ShirtSelection", &UniversalPlayerCustomizationListener::ShirtSelection);
  entryOp("ShortSelection", &UniversalPlayerCustomizationListener::ShortSelection);
  entryOp("ShoeSelection", &UniversalPlayerCustomizationListener::ShoeSelection);
  entryOp("FootBallPenalSelection", &UniversalPlayerCustomizationListener::FootBallPenalSelection);
  entryOp("SkinSelection", &UniversalPlayerCustomizationListener::SkinSelection);
  entryOp("HairSelection", &UniversalPlayerCustomizationListener::HairSelection);
  entryOp("LogoSelection", &UniversalPlayerCustomizationListener::LogoSelection);
  entryOp("SockSelection", &UniversalPlayerCustomizationListener::SockSelection);
  exposeMethod("UnlockButtonClicked", [this] { UnlockButtonClicked(); });
  exposeMethod("BuyAllItemInThisPanel", [this] { BuyAllItemInThisPanel(); });
  exposeMethod("panelBackButton", [this] { panelBackButton(); });
  exposeMethod("openPanelMenu", [this] { openPanelMenu(); });
  exposeMethod("openSkillsMenu", [this] { openSkillsMenu(); });
  exposeMethod("NextbuttonClicked", [this] { NextbuttonClicked(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  exposeMethod("ChangeAnimation", [this] { ChangeAnimation(); });
  exposeMethod("CheckInappsPopUp", [this] { CheckInappsPopUp(); });
}

// ---------------- life cycle ----------------

void UniversalPlayerCustomizationListener::OnEnable() {
  // An offer pop-up's paid ad counts towards the open panel's grant too.
  InAppDataCollection::itemAdCountInc.remove(this, &UniversalPlayerCustomizationListener::UnlockAllItemInThisPenal);
  // The handler is removed first so that enabling the menu again does not register it twice and
  // count one ad twice.
  InAppDataCollection::itemAdCountInc.add(this, &UniversalPlayerCustomizationListener::UnlockAllItemInThisPenal);
}

void UniversalPlayerCustomizationListener::Start() {
  // The free first item of every panel is owned before any panel opens.
  for (auto& panel : ButtonPanelList)
    if (panel) own(items::prefixOfPanel(panel->name()), 1);
  // Opening the first tab here sets panelIndex and storeThePanelReference, which stay in use until
  // another tab is picked.
  shirtButtonClicked(1);
  if (!ButtonPanelList.empty() && ButtonPanelList[0]) {
    GameObject& first = *ButtonPanelList[0];
    auto entries = entriesOf(first);
    if (!entries.empty())
      centre(first, entries[static_cast<size_t>(items::worn(items::prefixOfPanel(first.name()), entries.size()))]);
  }
  for (size_t i = 0; i < SelectedButton.size(); ++i)
    if (SelectedButton[i]) SelectedButton[i]->SetActive(i == 0);
  if (totalAdToWatch) totalAdToWatch->setText(std::to_string(TotalAD));
  StartingMethod();
  // The callback keeps a reference and tests it before use, rather than relying on a bare this.
  shop::bindHeaderBack(*this, [self = host::Ref<UniversalPlayerCustomizationListener>(this)] {
    if (self) self->backButtonClicked();
  }, "UniversalPlayerCustomization");
}

void UniversalPlayerCustomizationListener::OnDisable() {
  // OnCancelReward clears only the AdController events, so the itemAdCountInc handler added in
  // OnEnable needs its own removal below.
  OnCancelReward();
  InAppDataCollection::itemAdCountInc.remove(this, &UniversalPlayerCustomizationListener::UnlockAllItemInThisPenal);
}

// Brings the screen back to its resting state. Start calls it once and buyItem calls it after each
// grant, so every step must bear repeating.
void UniversalPlayerCustomizationListener::StartingMethod() {
  moveCamera(0.7f);
  share = this;
  for (auto& panel : ButtonPanelList)
    if (panel) own(items::prefixOfPanel(panel->name()), 1);
  getTexturesOnStart();
  if (SelectedSprite) SelectedSprite->SetActive(true);
  if (UnlockSprite) UnlockSprite->SetActive(false);
  if (NextButton) NextButton->SetActive(!GameConstants::isclicked);
}

// Puts the worn shirt, shorts, shoes, skin texture and ball back on show. This also undoes the
// preview of such an item that was tried but not bought, which is why tab changes call it.
void UniversalPlayerCustomizationListener::getTexturesOnStart() {
  if (const TexturesAssignScript* s = store()) {
    if (PlayerShirtMaterial) PlayerShirtMaterial->setMainTexture(s->worn(Kind::Shirts));
    if (PlayerShortsMaterial) PlayerShortsMaterial->setMainTexture(s->worn(Kind::Shorts));
    if (PlayerShoeMaterial) PlayerShoeMaterial->setMainTexture(s->worn(Kind::Shoes));
    if (PlayerSkinMaterial) PlayerSkinMaterial->setMainTexture(s->worn(Kind::Skins));
  }
  if (const InstantiateMenuManager* f = factory(); f && Football)
    if (const auto* sprite = items::wornEntry(f->balls, Kind::Balls)) Football->setSprite(*sprite);
}

// ---------------- panels ----------------

void UniversalPlayerCustomizationListener::shirtButtonClicked(int n) {
  // Tabs count from 1 and ButtonPanelList from 0, so tab 3 opens entry 2. Despite its name the
  // method opens any panel, and a bad number leaves the open one as it is.
  if (n < 1 || static_cast<size_t>(n) > ButtonPanelList.size()) {
    host::Log::Warning(host::str("The customisation shop has no panel ", n));
    return;
  }
  setBallAnimation(false);
  setPutFoot(false);
  // Drops any pending reward handlers, so an ad begun in the previous panel is not credited to the
  // one being opened.
  OnCancelReward();
  getTexturesOnStart();
  for (size_t i = 0; i < SelectedButton.size(); ++i)
    if (SelectedButton[i]) SelectedButton[i]->SetActive(static_cast<int>(i) + 1 == n);
  if (UnlockSprite) UnlockSprite->SetActive(false);
  // Must be set before the ownership checks below, because they find their panel through
  // openPanel, which reads panelIndex.
  panelIndex = n - 1;

  checkIfPurchased();
  if (GameObject* panel = ButtonPanelList[static_cast<size_t>(panelIndex)].get()) {
    const std::string p = items::prefixOfPanel(panel->name());
    if (items::ownsFullCustomization() && !items::ownsWholeCategory(p))
      items::ownAll(p, static_cast<int>(entriesOf(*panel).size()));
  }
  // Repeated because the block above may just have granted the category to an owner of the full
  // customisation.
  checkIfPurchased();
  CheckIfUnlockAll();

  for (size_t i = 0; i < ButtonPanelList.size(); ++i) {
    GameObject* panel = ButtonPanelList[i].get();
    if (!panel) continue;
    if (static_cast<int>(i) != n - 1) {
      panel->SetActive(false);
      continue;
    }
    currentPanelNumber = n - 1;
    panel->SetActive(true);
    // The name has to be stored before an entry is selected: preview uses it to choose the kind of
    // item and openPrefix to look up ownership.
    storeThePanelReference = panel->name();
    curntad = items::panelAdsShown(storeThePanelReference);
    if (currentWatchAdd) currentWatchAdd->setText(std::to_string(curntad));
    const std::string p = items::prefixOfPanel(panel->name());
    auto entries = entriesOf(*panel);
    // The empty test comes first because the worn index can only be used on a list that has
    // entries.
    GameObject* stored =
        entries.empty() ? nullptr : entries[static_cast<size_t>(items::worn(p, entries.size()))];
    const NamedPanel* named = namedPanel(panel->name());
    if (named && named->kind == Kind::Balls) {
      if (Football) Football->gameObject().SetActive(true);
      setBallAnimation(true);
      // ChangeAnimation raises the putfoot parameter one second later, after the call at the top
      // of this method has cleared it.
      Invoke("ChangeAnimation", 1);
      setCaption(itemUnlockButtonText.get(), named->unlockAllCaption);
      if (const InstantiateMenuManager* f = factory(); f && Football)
        if (const auto* sprite = items::selectedBallEntry(f->balls)) Football->setSprite(*sprite);
      if (stored) FootBallPenalSelection(stored);
      centre(*panel, stored);
      if (UnlockSprite) UnlockSprite->SetActive(false);
      setCaption(WatchAdText.get(), named->grantCaption);
    } else {
      // For a panel outside kNamedPanels no entry is selected and no caption is set; only the ball
      // is hidden and the lock icons are brought up to date.
      if (named) {
        if (named->kind == Kind::Shoes) setCaption(itemUnlockButtonText.get(), named->unlockAllCaption);
        if (stored) ShirtSelection(stored);
        if (named->kind != Kind::Shoes) setCaption(itemUnlockButtonText.get(), named->unlockAllCaption);
        centre(*panel, stored);
        setCaption(WatchAdText.get(), named->grantCaption);
      }
      if (Football) Football->gameObject().SetActive(false);
      setBallAnimation(false);
    }
    for (GameObject* e : entries)
      if (auto k = entryNumber(e); k && owned(p, *k)) hideLockIcon(e);
  }
}

// Turns ownership of a whole category into a record for each item, so that later checks of single
// items succeed. With 12 entries it records items 1 to 12. Lock icons are left to
// CheckIfUnlockAll.
void UniversalPlayerCustomizationListener::checkIfPurchased() {
  GameObject* panel = openPanel();
  if (!panel) return;
  const std::string p = items::prefixOfPanel(panel->name());
  if (!items::ownsWholeCategory(p)) return;
  for (size_t k = 1; k <= entriesOf(*panel).size(); ++k) own(p, static_cast<int>(k));
}

void UniversalPlayerCustomizationListener::CheckIfUnlockAll() {
  GameObject* panel = openPanel();
  if (!panel) return;
  const std::string p = items::prefixOfPanel(panel->name());
  auto entries = entriesOf(*panel);
  // Item k is taken to be the k-th entry, so the entries must stand in the list in the order of
  // their numbers.
  for (size_t k = 1; k <= entries.size(); ++k) {
    if (!owned(p, static_cast<int>(k))) continue;
    hideLockIcon(entries[k - 1]);
    ++itemUnlockedCount;
    // The last owned entry settles the button. With 5 of 12 owned the count ends at 5 and the
    // button stays on; with all 12 it goes off. Owning the whole category hides it at any count,
    // and if nothing is owned it is not touched.
    if (itemUnlockButton)
      itemUnlockButton->SetActive(!(itemUnlockedCount >= static_cast<int>(entries.size()) || items::ownsWholeCategory(p)));
  }
  // The count is a member, so it must return to zero or the next call would start from this
  // panel's total.
  itemUnlockedCount = 0;
}

// ---------------- selection ----------------

void UniversalPlayerCustomizationListener::select(int k, GameObject* entry) {
  if (!entry) return;
  currentShirtNumber = k;
  // The preview comes before the ownership check, so a locked item can be seen on the model while
  // the badge offers to unlock it.
  preview(storeThePanelReference, k);
  universalSelectionFunction(k, entry);
}

// The open panel decides what kind of item this is, not the method called, so the handlers for the
// other kinds can simply forward here. Balls have their own handler because they also set the
// match ball.
void UniversalPlayerCustomizationListener::ShirtSelection(GameObject* entry) {
  if (auto k = entryNumber(entry)) select(*k, entry);
}
void UniversalPlayerCustomizationListener::ShortSelection(GameObject* entry) { ShirtSelection(entry); }
void UniversalPlayerCustomizationListener::ShoeSelection(GameObject* entry) { ShirtSelection(entry); }
void UniversalPlayerCustomizationListener::SkinSelection(GameObject* entry) { ShirtSelection(entry); }
void UniversalPlayerCustomizationListener::HairSelection(GameObject* entry) { ShirtSelection(entry); }
void UniversalPlayerCustomizationListener::LogoSelection(GameObject* entry) { ShirtSelection(entry); }
void UniversalPlayerCustomizationListener::SockSelection(GameObject* entry) { ShirtSelection(entry); }

void UniversalPlayerCustomizationListener::FootBallPenalSelection(GameObject* entry) {
  auto k = entryNumber(entry);
  if (!k) return;
  // Only an owned ball becomes the match ball.
  if (owned(openPrefix(), *k)) items::selectBall(*k - 1);
  // A locked ball also gets this far: it is previewed and given the unlock badge, but the match
  // ball does not change.
  select(*k, entry);
}

void UniversalPlayerCustomizationListener::preview(const std::string& panel, int k) {
  const TexturesAssignScript* s = store();
  const InstantiateMenuManager* f = factory();
  auto kind = items::kindOf(panel);
  // Logos and socks are matched by name, ahead of the switch. An unknown panel also leaves through
  // this branch, so the switch can dereference kind.
  if (panel == "LogoPanel" || panel == "SockPanel" || !kind) {
    if (!s) return;
    if (panel == "LogoPanel") setMain(PlayerLogoMaterial, itemAt(s->logos, k));
    else if (panel == "SockPanel") setMain(PlayerSockMaterial, itemAt(s->socks, k));
    return;
  }
  switch (*kind) {
    case Kind::Shirts: if (s) setMain(PlayerShirtMaterial, itemAt(s->shirts, k)); break;
    case Kind::Shorts: if (s) setMain(PlayerShortsMaterial, itemAt(s->shorts, k)); break;
    case Kind::Shoes: if (s) setMain(PlayerShoeMaterial, itemAt(s->shoes, k)); break;
    case Kind::Hairs: if (s) setMain(PlayerHairMaterial, itemAt(s->hairs, k)); break;
    case Kind::Balls:
      if (f && Football)
        if (const auto* sprite = itemAt(f->balls, k)) Football->setSprite(*sprite);
      break;
    case Kind::Skins:
      // Serves as the bounds check for the k - 1 index below and logs a number that is out of
      // range.
      if (!itemAt(SkinButton, k)) break;
      for (size_t i = 0; i < SkinButton.size(); ++i)
        if (SkinButton[i]) SkinButton[i]->SetActive(static_cast<int>(i) == k - 1);
      // Each skin is an object of its own, so the active one becomes the player that setPutFoot
      // animates from now on.
      player = SkinButton[static_cast<size_t>(k - 1)];
      break;
  }
}

void UniversalPlayerCustomizationListener::universalSelectionFunction(int k, GameObject* entry) {
  lastEntry_ = entry;
  const std::string p = openPrefix();
  // A locked item is not worn. The badge moves onto its entry, and storeIndex and badgeEntry_
  // remember it for the unlock methods, which take their target from these two.
  if (!owned(p, k)) {
    if (UnlockSprite) {
      // The label is found by position, as the first child of the badge's first child, so
      // rearranging the badge in the scene would leave its text unchanged.
      if (host::Transform* t = UnlockSprite->transform().GetChild(0))
        if (host::Transform* label = t->GetChild(0))
          if (auto* text = label->gameObject().GetComponent<host::Text>()) text->setText("Unlock");
      UnlockSprite->SetActive(true);
      UnlockSprite->transform().SetParent(&entry->transform(), false);
      UnlockSprite->transform().setLocalPosition({});
    }
    storeIndex = k;
    badgeEntry_ = entry;
    return;
  }
  showFrameOn(entry);
  // wear counts from 0, so picking item 4 stores index 3.
  items::wear(p, k - 1);
  own(p, k);
}

// ---------------- unlocking ----------------

UnlockItem* UniversalPlayerCustomizationListener::badgeUnlock() const {
  // Gives nullptr when no badge has been placed or its entry has no UnlockItem. In the second case
  // UnlockButtonClicked goes on to the coin purchase.
  return badgeEntry_ ? badgeEntry_->GetComponent<UnlockItem>() : nullptr;
}

void UniversalPlayerCustomizationListener::UnlockButtonClicked() {
  GameObject* entry = badgeEntry_.get();
  const std::string p = openPrefix();
  // An item that is already owned ends here, so a second press does not charge for it again.
  if (!entry || owned(p, storeIndex)) return;
  // An item priced in ads takes no coins. WatchAdd only starts the ad, and the unlock follows
  // later through UnlockWithAd.
  if (UnlockItem* u = badgeUnlock(); u && u->SetPurchase == UnlockItem::UnlockWith::Watchad) {
    WatchAdd();
    return;
  }
  const int k = storeIndex;
  const bool ball = storeThePanelReference == items::panelName(Kind::Balls);
  // Owning, wearing and choosing the match ball are handed to buy as one callback, and a false
  // result leads to the shortage message instead. The callback holds p by reference, so it has to
  // run before this method returns.
  if (!shop::buy(kItemPrice, host::str("customisation ", storeThePanelReference, " ", k), [this, &p, k, ball] {
        own(p, k);
        items::wear(p, k - 1);
        if (ball) items::selectBall(k - 1);
      })) {
    shop::showInsufficientCoins(CoinLedger::shortfall(kItemPrice));
    return;
  }
  hideLockIcon(entry);
  // Must be cleared before CheckAnalyticsCondition, which reads it to report the unlock as paid
  // with coins or by ad.
  BuyWithAd = false;
  if (UnlockSprite) UnlockSprite->SetActive(false);
  showFrameOn(entry);
  CheckAnalyticsCondition();
  CheckIfUnlockAll();
}

void UniversalPlayerCustomizationListener::WatchAdd() {
  // Clears earlier handlers first, including the whole-panel one, so that the coming reward counts
  // towards this item alone and is not counted twice.
  OnCancelReward();
  AdController::cancelRewardedAdMethod.add(this, &UniversalPlayerCustomizationListener::OnCancelReward);
  AdController::noRewardedVideoMethod.add(this, &UniversalPlayerCustomizationListener::OnCancelReward);
  AdController::gaveRewardMethod.add(this, &UniversalPlayerCustomizationListener::UnlockWithAd);
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::REWARDED);
}

void UniversalPlayerCustomizationListener::UnlockWithAd() {
  UnlockItem* u = badgeUnlock();
  // The flag says that a reward is waiting to be used. Clearing it at once makes each ad count a
  // single time.
  if (!u || !AdConstants::sawRewarded) return;
  AdConstants::sawRewarded = false;
  ++u->currentAd;
  OnCancelReward();
  // With totalAds at 2, the first reward leaves currentAd at 1 and the item locked; the second
  // reaches 2, unlocks it and resets the count to 0. Because the handlers were dropped above, each
  // further ad needs another press of the unlock button.
  if (u->currentAd >= u->totalAds) {
    UnlockCurrentItem();
    u->currentAd = 0;
  }
}

// Ends the ad route with the same results as a coin purchase, working on the item that storeIndex
// and badgeEntry_ recorded. The offer pop-up follows one second later.
void UniversalPlayerCustomizationListener::UnlockCurrentItem() {
  AdController::gaveRewardMethod.remove(this, &UniversalPlayerCustomizationListener::UnlockWithAd);
  BuyWithAd = true;
  const std::string p = openPrefix();
  own(p, storeIndex);
  hideLockIcon(badgeEntry_.get());
  if (UnlockSprite) UnlockSprite->SetActive(false);
  showFrameOn(badgeEntry_.get());
  items::wear(p, storeIndex - 1);
  if (storeThePanelReference == items::panelName(Kind::Balls)) items::selectBall(storeIndex - 1);
  CheckAnalyticsCondition();
  CheckIfUnlockAll();
  Invoke("CheckInappsPopUp", 1);
}

// Drops the pending ad handlers for both the single item and the whole panel. It answers cancelled
// and unavailable ads, and it also runs before new handlers are added, when a tab opens and when
// the menu is disabled. The itemAdCountInc handler stays registered.
void UniversalPlayerCustomizationListener::OnCancelReward() {
  AdController::gaveRewardMethod.remove(this, &UniversalPlayerCustomizationListener::UnlockWithAd);
  AdController::gaveRewardMethod.remove(this, &UniversalPlayerCustomizationListener::UnlockAllItemInThisPenal);
  AdController::cancelRewardedAdMethod.remove(this, &UniversalPlayerCustomizationListener::OnCancelReward);
  AdController::noRewardedVideoMethod.remove(this, &UniversalPlayerCustomizationListener::OnCancelReward);
}

void UniversalPlayerCustomizationListener::CheckInappsPopUp() {
  UnlockItem* u = badgeUnlock();
  const NamedPanel* named = namedPanel(storeThePanelReference);
  // The offer appears only if the badge entry is priced in ads and the open panel has a row in the
  // table, since offerKind comes from that row.
  if (!u || u->SetPurchase != UnlockItem::UnlockWith::Watchad || !named) return;
  if (InstantiateMenuManager* f = factory()) f->SpawnInAppPopUpDialogue(named->offerKind, true);
}

void UniversalPlayerCustomizationListener::CheckAnalyticsCondition() {
  const NamedPanel* named = namedPanel(storeThePanelReference);
  if (!named) return;
  // Shorts carry the 1-based item number, the other kinds the 0-based index.
  const int number = named->kind == Kind::Shorts ? storeIndex : storeIndex - 1;
  // With storeIndex at 3 the event is Short_3 in the shorts panel but Shirt_2 in the shirts panel.
  AnalyticsManager::SendShopAnalytics(
      BuyWithAd ? AnalyticsManager::ChampionShipSate::OnAd : AnalyticsManager::ChampionShipSate::OnCoin,
      named->eventPrefix + std::to_string(number));
}

// ---------------- whole-panel grant ----------------

void UniversalPlayerCustomizationListener::BuyAllItemInThisPanel() { UnlockPenal(); }

void UniversalPlayerCustomizationListener::UnlockPenal() {
  // The counterpart of the step in WatchAdd: it removes the single-item handler, so this reward
  // goes to the panel's count and not to the item under the badge.
  OnCancelReward();
  AdController::cancelRewardedAdMethod.add(this, &UniversalPlayerCustomizationListener::OnCancelReward);
  AdController::noRewardedVideoMethod.add(this, &UniversalPlayerCustomizationListener::OnCancelReward);
  AdController::gaveRewardMethod.add(this, &UniversalPlayerCustomizationListener::UnlockAllItemInThisPenal);
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::REWARDED);
}

// Counts one ad towards the open panel. It is reached from the rewarded ad started by UnlockPenal
// and from itemAdCountInc, and in both cases sawRewarded decides whether there is anything to
// count.
void UniversalPlayerCustomizationListener::UnlockAllItemInThisPenal() {
  const std::string panel = storeThePanelReference;
  curntad = items::panelAdsWatched(panel);
  if (!AdConstants::sawRewarded) return;
  ++curntad;
  items::setPanelAdsWatched(panel, curntad);
  // Two counts are stored: the watched one is read back at the top of this method, and the shown
  // one is what shirtButtonClicked displays when the panel opens.
  items::setPanelAdsShown(panel, curntad);
  // Must be cleared before the offer data is updated below, so that the re-entered call stops at
  // the flag test and does not count the same ad again.
  AdConstants::sawRewarded = false;
  OnCancelReward();
  // If TotalAD were 3, a stored count of 2 would become 3 here, grant the panel and start again
  // from 0. That 0 is then passed on as the new count.
  if (curntad >= TotalAD) {
    buyItem();
    curntad = 0;
    items::setPanelAdsShown(panel, 0);
  }
  // The offer data raises the count event again; the re-entered call reads the count before it is
  // stored, so keep this one.
  const int count = curntad;
  UpdateWatchADValueForInApPopUp(count);
  curntad = count;
  if (currentWatchAdd) currentWatchAdd->setText(std::to_string(count));
}

// Gives nullptr for a panel without a table row and also when the panel's reference is not set.
// UpdateWatchADValueForInApPopUp rules out the first case beforehand, so there nullptr means that
// the count is stored directly.
InAppDataCollection* UniversalPlayerCustomizationListener::offerDataOf(const std::string& panel) const {
  const NamedPanel* named = namedPanel(panel);
  if (!named) return nullptr;
  switch (named->kind) {
    case Kind::Shirts: return kitsData.get();
    case Kind::Shorts: return ShortsData.get();
    case Kind::Shoes: return ShoesData.get();
    case Kind::Balls: return ballsData.get();
    case Kind::Skins: return skinsData.get();
    default: return nullptr;
  }
}

void UniversalPlayerCustomizationListener::UpdateWatchADValueForInApPopUp(int watchedad) {
  const std::string& panel = storeThePanelReference;
  if (!namedPanel(panel)) return;
  InAppDataCollection* data = offerDataOf(panel);
  if (!data) {
    host::Log::Warning("Customisation shop: no offer data for " + panel + "; its ad count is stored directly");
    items::setPanelAdsWatched(panel, watchedad);
    return;
  }
  // SetAdCount receives only the number, so the panel is named on the data first.
  data->ItemName = panel;
  data->SetAdCount(watchedad);
}

// Grants every entry of the open panel and takes no payment itself, so the caller must have
// checked that enough ads were watched.
void UniversalPlayerCustomizationListener::buyItem() {
  if (panelIndex < 0 || static_cast<size_t>(panelIndex) >= ButtonPanelList.size()) return;
  GameObject* panel = ButtonPanelList[static_cast<size_t>(panelIndex)].get();
  if (!panel) return;
  const std::string p = items::prefixOfPanel(panel->name());
  auto entries = entriesOf(*panel);
  items::ownAll(p, static_cast<int>(entries.size()));
  for (GameObject* e : entries) hideLockIcon(e);
  if (itemUnlockButton) itemUnlockButton->SetActive(false);
  StartingMethod();
}

// ---------------- tab row and navigation ----------------

void UniversalPlayerCustomizationListener::panelBackButton() {
  if (Football) Football->gameObject().SetActive(false);
  setBallAnimation(false);
  setPutFoot(false);
  // Hides the panels but leaves panelIndex and storeThePanelReference alone, so openPanel still
  // returns the last one opened.
  for (auto& panel : ButtonPanelList)
    if (panel) panel->SetActive(false);
  moveCamera(0.4f);
  if (SelectedSprite) SelectedSprite->SetActive(false);
  if (UnlockSprite) UnlockSprite->SetActive(false);
  if (Buttons) Buttons->SetActive(true);
  if (itemUnlockButton) itemUnlockButton->SetActive(false);
  getTexturesOnStart();
}

void UniversalPlayerCustomizationListener::openPanelMenu() {
  if (Buttons) Buttons->SetActive(true);
  panelBackButton();
  if (skillsMenu) skillsMenu->SetActive(false);
  GameConstants::upgradeSkillsButtonClicked = false;
}

void UniversalPlayerCustomizationListener::openSkillsMenu() {
  panelBackButton();
  // Has to follow panelBackButton, which switches the tab buttons on.
  if (Buttons) Buttons->SetActive(false);
  if (skillsMenu) skillsMenu->SetActive(true);
}

void UniversalPlayerCustomizationListener::NextbuttonClicked() {
  // When the shop was entered for skill upgrades, Next first returns to the tab row and clears the
  // flag; only a later press goes on to the stadium screen.
  if (GameConstants::upgradeSkillsButtonClicked) {
    openPanelMenu();
    GameConstants::upgradeSkillsButtonClicked = false;
    return;
  }
  screens::open("SelectStadium");
  screens::close(*this);
}

void UniversalPlayerCustomizationListener::backButtonClicked() {
  // leave reports where the player is going, and that decides which flag is reset. A return to the
  // ladder resets neither.
  switch (cardshop::leave(*this)) {
    case cardshop::Back::Versus: GameConstants::upgradeSkillsButtonClicked = false; break;
    case cardshop::Back::Home: GameConstants::isclicked = false; break;
    case cardshop::Back::Ladder: break;
  }
}

// Exposed by name so that the ball panel can start it through a delayed Invoke.
void UniversalPlayerCustomizationListener::ChangeAnimation() { setPutFoot(true); }

// ---------------- helpers ----------------

GameObject* UniversalPlayerCustomizationListener::openPanel() const {
  if (panelIndex < 0 || static_cast<size_t>(panelIndex) >= ButtonPanelList.size()) return nullptr;
  return ButtonPanelList[static_cast<size_t>(panelIndex)].get();
}

std::vector<GameObject*> UniversalPlayerCustomizationListener::entriesOf(const GameObject& panel) const {
  std::vector<GameObject*> out;
  // The entries are the children of the first child of the panel's own first child. If either
  // level is absent the result is empty, so callers must check before indexing.
  host::Transform* holder = panel.transform().GetChild(0);
  host::Transform* list = holder ? holder->GetChild(0) : nullptr;
  if (!list) return out;
  for (host::Transform* t : list->children()) out.push_back(&t->gameObject());
  return out;
}

std::string UniversalPlayerCustomizationListener::openPrefix() const {
  return items::prefixOfPanel(storeThePanelReference);
}

// Together with own below, this turns item numbers counted from 1 into the store's indices from 0:
// item 1 is looked up as index 0. Passing an index here would test the wrong item.
bool UniversalPlayerCustomizationListener::owned(const std::string& panelPrefix, int k) const {
  return items::isOwned(panelPrefix, k - 1);
}

void UniversalPlayerCustomizationListener::own(const std::string& panelPrefix, int k) const {
  items::own(panelPrefix, k - 1);
}

void UniversalPlayerCustomizationListener::hideLockIcon(GameObject* entry) const {
  if (!entry) return;
  // The lock icon is the entry's third child, so the order of children in the entry objects
  // matters.
  if (host::Transform* lock = entry->transform().GetChild(2)) lock->gameObject().SetActive(false);
}

void UniversalPlayerCustomizationListener::showFrameOn(GameObject* entry) {
  if (!SelectedSprite || !entry) return;
  SelectedSprite->SetActive(true);
  stretchOver(*SelectedSprite, *entry);
}

void UniversalPlayerCustomizationListener::setCaption(host::Text* text, const std::string& caption) {
  if (!text) return;
  text->setText(caption);
  // Comes after setText because it is given the text component, which must already hold the new
  // caption.
  GameConstants::updateTextLocalization(*text);
}

void UniversalPlayerCustomizationListener::moveCamera(float duration) {
  if (!playerCamera || CameraPositions.empty() || !CameraPositions[0]) return;
  // Stops the previous move first, so that two tweens do not pull the camera at once when the menu
  // changes quickly.
  cameraMove_.kill();
  cameraMove_ = host::Tween::Move(*playerCamera, CameraPositions[0]->localPosition(), duration, _isLocal)
                    .setEase(_easeType)
                    .setLoops(1, _loopType)
                    .setDelay(0.1f);
}

void UniversalPlayerCustomizationListener::setPutFoot(bool on) {
  if (!player) return;
  // The player changes with the chosen skin, so the parameter is checked on the current animator
  // before it is set.
  if (auto* a = player->GetComponent<host::Animator>(); a && a->HasParameter("putfoot")) a->SetBool(kPutfootParam, on);
}

void UniversalPlayerCustomizationListener::setBallAnimation(bool on) {
  if (!Football) return;
  if (auto* a = Football->GetComponent<host::Animation>()) a->setEnabled(on);
}

void UniversalPlayerCustomizationListener::centre(const GameObject& panel, GameObject* entry) {
  if (!entry) return;
  auto* scroll = panel.GetComponent<host::ScrollView>();
  auto* target = entry->GetComponent<host::RectTransform>();
  // A panel without a ScrollView or an entry without a RectTransform is left where it is.
  if (scroll && target) CenterScrollerItem::ScrollToCenter(*scroll, target, 1);
}
