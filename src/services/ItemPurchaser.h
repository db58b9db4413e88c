// A watch-several-ads-to-unlock button: counts paid rewarded ads under "WatchedVideos_" + item,
// shows "watched/required", and when the count is reached runs its completion actions and either
// hides its object or starts counting again.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/text.h"
#include "host/ui/ui_event.h"

class ItemPurchaser : public host::Behaviour {
 public:
  enum class RewardedAdtype { Rewarded = 0, RewardedInterstitial = 1 };

  host::Ref<host::GameObject> mainObject;
  RewardedAdtype adType = RewardedAdtype::Rewarded;
  std::string itemName;
  int totalAdsToWatch = 3;
  bool resetRewardOnComplete = false;
  host::Ref<host::Text> _valueText;
  host::Ref<host::Button> purchaseButton;
  host::UiEvent<> onComplete;
  std::string WatchVideoString = "WatchedVideos_";
  std::string UnlockItemString = "ItemUnlocked_";
  std::string _itemName;

  ItemPurchaser();
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void PurchaseItem();
  void OnRewardedAdWatched();
  void OnNoRewardAvaailble();
  int GetWatchedVideos() const;
  void SetWatchedVideos(int v);
  void ReseReward();
  void UnlockItem();
  bool isItemUnlocked() const;
  void UpdateText();

 private:
  void unsubscribe();
};
