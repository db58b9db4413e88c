// The gift menu: draws one item category and gives its first item not yet owned (or 500 coins when
// every one is) for one rewarded ad.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/ui/text.h"

class GiveGift : public host::Behaviour {
 public:
  static constexpr int kCoins = 500;
  static constexpr float kPopDelay = 0.5f;
  static constexpr float kCloseDelay = 3;  // real seconds after a claim
  static constexpr float kDestroyDelay = 1;

  static host::Ref<GiveGift> Instance;

  host::Ref<host::GameObject> givenRewardImg, rewardedImg, claimbutton, nothanksButton;
  host::Ref<host::Text> successText, titleText;
  int curItem = 0;
  std::string PrefsValue;
  int curTex = 0;
  int totalItems = 0;
  bool isGiftOpens = false;
  int totalShirts = 18, totalShorts = 20, totalShoes = 10, totalSkins = 9, totalHairStyle = 6;

  GiveGift();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

  void OnCalimBtnClick();
  void NoThanks();
  void GaveReward();
  void NoAdAvailable();
  void PopBtn();
  void SetItemForGift();
  void UnlockItem();

  // The items a category can give: its count, at most the pictures the menu factory holds for it.
  int itemCount(int category) const;

 private:
  host::Routine CloseMenuafterDelay();
};
