/*
 * Shows one category's offer and counts rewarded ads towards it. The category and the ad mode are
 * static, so SetDialogueType has to run before Start reads them. Start subscribes GiveItemReward
 * to itemReward and fills the labels; the reward button marks the pending reward as InAppPopReward
 * and asks for an ad. Each raise of itemReward then stores one more watched ad, and at the
 * required count the category is granted and the pop-up destroyed.
 */
#include "services/InAppPopupDialogue.h"

#include "host/engine.h"
#include "host/log.h"
#include "menus/SelectStadiumeHandler.h"
#include "menus/UniversalPlayerCustomizationListener.h"
#include "services/AdController.h"
#include "state/GameConstants.h"

using host::Log;

host::Event<> InAppDataCollection::itemAdCountInc;
InAppPopupDialogue::InAppState InAppPopupDialogue::inAppState = InAppPopupDialogue::InAppState::kits;
bool InAppPopupDialogue::onRewardAd = false;
host::Event<> InAppPopupDialogue::itemReward;

void InAppDataCollection::SetAdCount(int i) {
  Log::Debug("ItemName: " + ItemName + " set ad count: " + std::to_string(i));
  if (!itemAdCountInc.empty()) itemAdCountInc.raise();
  // Read again: a listener may have renamed the data meanwhile.
  GameConstants::SetTotalWatchedAds(ItemName, i);
}

// The statics outlive any single pop-up, so their values and listeners stay until they are reset
// here.
void InAppPopupDialogue::ResetStatics() {
  inAppState = InAppState::kits;
  onRewardAd = false;
  itemReward.clear();
  InAppDataCollection::itemAdCountInc.clear();
}

InAppPopupDialogue::InAppPopupDialogue() {
  exposeMethod("OnClick_RewradBtn", [this] { OnClick_RewradBtn(); });
  exposeMethod("OnClick_ExitPopUp", [this] { OnClick_ExitPopUp(); });
  exposeMethod("OnClick_DebugChange", [this] { OnClick_DebugChange(); });
}

void InAppPopupDialogue::SetDialogueType(InAppState state, bool isRewardAd) {
  inAppState = state;
  onRewardAd = isRewardAd;
  Log::Debug("InApp dialogue: state " + std::to_string(static_cast<int>(state)) + ", rewarded " +
             (isRewardAd ? "true" : "false"));
}

const char* InAppPopupDialogue::titleOf(InAppState state) {
  switch (state) {
    case InAppState::kits: return "UNLOCK ALL KITS FREE";
    case InAppState::shorts: return "UNLOCK ALL SHORTS FREE";
    case InAppState::shoes: return "UNLOCK ALL SHOES FREE";
    case InAppState::skins: return "UNLOCK ALL SKINS FREE";
    case InAppState::balls: return "UNLOCK ALL BALLS FREE";
    case InAppState::Stadium: return "UNLOCK ALL STADIUMS FREE";
  }
  // Reached only by a value outside the enum. Without a default case, compilers that check enum
  // switches can point out a category added without a title.
  return "";
}

InAppDataCollection* InAppPopupDialogue::dataOf(InAppState state) const {
  switch (state) {
    case InAppState::kits: return kitsData.get();
    case InAppState::shorts: return ShortsData.get();
    case InAppState::shoes: return ShoesData.get();
    case InAppState::skins: return skinsData.get();
    case InAppState::balls: return ballsData.get();
    case InAppState::Stadium: return StadiumData.get();
  }
  // Callers take nullptr as nothing to do; a category whose data was not assigned gives the same
  // result.
  return nullptr;
}

void InAppPopupDialogue::Start() {
  // Removing first keeps a single subscription; with two, one ad would count twice.
  itemReward.remove(this, &InAppPopupDialogue::GiveItemReward);
  itemReward.add(this, &InAppPopupDialogue::GiveItemReward);
  SetupDialogue();
  if (rewardAdBtn) rewardAdBtn->SetActive(onRewardAd);
}

void InAppPopupDialogue::OnDisable() { itemReward.remove(this, &InAppPopupDialogue::GiveItemReward); }

void InAppPopupDialogue::OnDestroy() { host::Time::setTimeScale(1); }

int InAppPopupDialogue::GetAdCount(const InAppDataCollection& data) {
  return GameConstants::GetTotalWatchedAds(data.ItemName);
}

// One title label shows at a time: RewardedText when onRewardAd is set, inAppTitle otherwise.
// Without data for the category the labels keep what they had.
void InAppPopupDialogue::SetupDialogue() {
  InAppDataCollection* data = dataOf(inAppState);
  if (!data) return;
  if (uiElement.inAppTitle) uiElement.inAppTitle->gameObject().SetActive(!onRewardAd);
  if (uiElement.RewardedText) uiElement.RewardedText->gameObject().SetActive(onRewardAd);
  SetUIElements(titleOf(inAppState), data->InAppImage, GetAdCount(*data), data->InAppTotalRequiredAds);
  // Stadiums have a picture object of their own, so the item icons are hidden, after SetUIElements
  // has filled them.
  if (inAppState == InAppState::Stadium) {
    if (itemIcon) itemIcon->SetActive(false);
    if (uiElement.inAppIcon) uiElement.inAppIcon->gameObject().SetActive(false);
    if (stadiumIcon) stadiumIcon->SetActive(true);
  }
}

void InAppPopupDialogue::SetUIElements(const std::string& title, const host::SpriteRef& image, int watchedAds,
                                       int requiredAds) {
  for (auto* t : {&uiElement.inAppTitle, &uiElement.RewardedText}) {
    if (!*t) continue;
    (*t)->setText(title);
    // Comes after setText so that it works on the new title, not the previous one.
    GameConstants::updateTextLocalization(**t);
  }
  if (uiElement.inAppIcon) uiElement.inAppIcon->setSprite(image);
  if (uiElement.watchedAds) uiElement.watchedAds->setText(std::to_string(watchedAds));
  if (uiElement.totalRequiredAds) uiElement.totalRequiredAds->setText(std::to_string(requiredAds));
}

void InAppPopupDialogue::OnClick_RewradBtn() {
  AdController* ads = AdController::instance.get();
  if (!ads) return;
  GameConstants::SetOfferStates(false, true);
  userClickedTheOffer = true;
  // Has to be set before the ad is shown: PluginCallBacksManager::GaveReward picks the payout by
  // this state. The click flag above keeps OnClick_ExitPopUp from changing the offer states again.
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::InAppPopReward;
  ads->ShowAd(AdController::AdType::REWARDED);
}

// Overwrites the shared static category too, so ads paid after this count towards debugState's
// category.
void InAppPopupDialogue::OnClick_DebugChange() {
  inAppState = debugState;
  SetupDialogue();
}

void InAppPopupDialogue::RewardAdSet(InAppDataCollection& data) {
  int n = GetAdCount(data) + 1;
  data.SetAdCount(n);
  if (uiElement.watchedAds) uiElement.watchedAds->setText(std::to_string(n));
}

// With 3 ads required and 1 stored, this call stores 2 and returns with the pop-up still open; the
// next one stores 3, grants the category and closes.
void InAppPopupDialogue::GiveItemReward() {
  InAppDataCollection* data = dataOf(inAppState);
  if (!data) return;
  RewardAdSet(*data);
  if (GetAdCount(*data) < data->InAppTotalRequiredAds) return;
  grant();
  close();
}

// Stadiums are bought through their own list and return early; the other categories share buyItem,
// which gets no category from this call.
void InAppPopupDialogue::grant() {
  if (inAppState == InAppState::Stadium) {
    if (auto* stadiums = SelectStadiumeHandler::share.get()) stadiums->buyAllFields();
    else Log::Warning("Unlock-all offer: no stadium list behind the pop-up; nothing granted");
    return;
  }
  if (auto* shop = UniversalPlayerCustomizationListener::share.get()) shop->buyItem();
  else Log::Warning("Unlock-all offer: no customisation shop behind the pop-up; nothing granted");
}

void InAppPopupDialogue::OnClick_ExitPopUp() {
  // The offer states change only when the player leaves without tapping a reward button that was
  // on show.
  if (!userClickedTheOffer && rewardAdBtn && rewardAdBtn->activeInHierarchy()) GameConstants::SetOfferStates(true, false);
  close();
}

// Destroys the root object, so the whole pop-up goes even when this component sits on a child.
void InAppPopupDialogue::close() { host::Destroy(&transform().root().gameObject()); }
