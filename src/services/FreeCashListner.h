// The free-coins panel: 50 coins for a claim, or 50 for a rewarded ad; it closes to the home screen
// a second after the coins have landed.
#pragma once

#include "host/behaviour.h"
#include "host/routine.h"
#include "host/ui/button.h"

class FreeCashListner : public host::Behaviour {
 public:
  static constexpr int kReward = 50;
  static constexpr float kClaimDelay = 1.5f;
  static constexpr float kCloseDelay = 1.0f;

  host::Ref<host::GameObject> claimButton;
  host::Ref<host::GameObject> spawnsCoins;
  // The rewarded-ad button, made unusable with the claim once the coins are paid.
  host::Ref<host::Button> adButton;

  FreeCashListner();
  void Awake() override;
  void Start() override;
  void OnDisable() override;

  void ClaimButtonClicked();
  void DoubleReward();
  void GiveGift();
  void CancleReward();
  void BackButtonClicked();
  void OnComplete();
  host::Routine claimBtnShow();
  host::Routine waittoComplete();

 private:
  void pay();
  bool paid_ = false;
  bool closed_ = false;
};
