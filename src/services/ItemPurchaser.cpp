/*
 * Counts rewarded ads for one item in the preferences and runs onComplete when totalAdsToWatch is
 * reached. For a rewarded ad, PurchaseItem subscribes to the ad events before asking for it; a
 * paid ad raises the count, and any outcome unsubscribes again. The unlocked flag that Awake reads
 * to hide the object is separate: UnlockItem writes it, and reaching the count does not do so by
 * itself.
 */
#include "services/ItemPurchaser.h"

#include "host/log.h"
#include "host/prefs.h"
#include "services/AdConstants.h"
#include "services/AdController.h"

using host::Prefs;

ItemPurchaser::ItemPurchaser() {
  exposeMethod("PurchaseItem", [this] { PurchaseItem(); });
  exposeMethod("ReseReward", [this] { ReseReward(); });
  exposeMethod("UnlockItem", [this] { UnlockItem(); });
  exposeMethod("UpdateText", [this] { UpdateText(); });
}

void ItemPurchaser::Awake() {
  _itemName = itemName;
  if (Prefs::GetInt(UnlockItemString + itemName, 0) == 1 && mainObject) mainObject->SetActive(false);
}

void ItemPurchaser::Start() {
  if (purchaseButton) {
    // Cleared first, so one tap runs PurchaseItem once.
    purchaseButton->onClick.RemoveAllListeners();
    purchaseButton->onClick.AddListener(this, [this] { PurchaseItem(); });
  }
  _itemName = itemName;
  UpdateText();
}

// Subscribed only while its own ad is asked for: another screen's ads must not count here.
void ItemPurchaser::OnDisable() { unsubscribe(); }

void ItemPurchaser::unsubscribe() {
  AdController::gaveRewardMethod.remove(this, &ItemPurchaser::OnRewardedAdWatched);
  AdController::noRewardedVideoMethod.remove(this, &ItemPurchaser::OnNoRewardAvaailble);
  AdController::cancelRewardedAdMethod.remove(this, &ItemPurchaser::OnNoRewardAvaailble);
}

void ItemPurchaser::PurchaseItem() {
  AdController* ads = AdController::instance.get();
  if (!ads) return;
  switch (adType) {
    case RewardedAdtype::Rewarded:
      // A second tap before the first ad ends would otherwise subscribe twice and count one ad as
      // two.
      unsubscribe();
      AdController::gaveRewardMethod.add(this, &ItemPurchaser::OnRewardedAdWatched);
      AdController::noRewardedVideoMethod.add(this, &ItemPurchaser::OnNoRewardAvaailble);
      AdController::cancelRewardedAdMethod.add(this, &ItemPurchaser::OnNoRewardAvaailble);
      AdConstants::currentState = AdConstants::States::OnRewarded;
      break;
    case RewardedAdtype::RewardedInterstitial: AdConstants::currentState = AdConstants::States::OnRewardedInterstitial; break;
    default: return;
  }
  ads->ChangeState();
}

void ItemPurchaser::OnRewardedAdWatched() {
  if (!AdConstants::sawRewarded) return;  // paid to an earlier listener
  // Claims the reward, so a later listener that tests this shared flag does not use the same ad.
  AdConstants::sawRewarded = false;
  SetWatchedVideos(GetWatchedVideos() + 1);
  // With 3 required and 2 stored, this ad makes 3 and completes. With resetRewardOnComplete the
  // label returns to "0/3"; otherwise mainObject is hidden.
  if (GetWatchedVideos() >= totalAdsToWatch) {
    // Runs before the reset, so the completion actions still see the full count.
    onComplete.Invoke();
    if (resetRewardOnComplete) {
      SetWatchedVideos(0);
      UpdateText();
    } else if (mainObject) {
      mainObject->SetActive(false);
    }
  }
  UpdateText();
  unsubscribe();
}

void ItemPurchaser::OnNoRewardAvaailble() { unsubscribe(); }

int ItemPurchaser::GetWatchedVideos() const { return Prefs::GetInt(WatchVideoString + _itemName, 0); }

void ItemPurchaser::SetWatchedVideos(int v) {
  Prefs::SetInt(WatchVideoString + _itemName, v);
  Prefs::Save();
}

void ItemPurchaser::ReseReward() {
  SetWatchedVideos(0);
  UpdateText();
}

void ItemPurchaser::UnlockItem() {
  Prefs::SetInt(UnlockItemString + _itemName, 1);
  Prefs::Save();
}

bool ItemPurchaser::isItemUnlocked() const { return Prefs::GetInt(UnlockItemString + _itemName, 0) == 1; }

void ItemPurchaser::UpdateText() {
  // Taken afresh because the stored count is looked up by this name; a changed itemName switches
  // counters here.
  _itemName = itemName;
  if (_valueText) _valueText->setText(std::to_string(GetWatchedVideos()) + "/" + std::to_string(totalAdsToWatch));
}
