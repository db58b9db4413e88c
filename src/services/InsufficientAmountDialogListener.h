// The insufficient-coins dialog: shows a text and a coin figure set by the opener, pays 20 coins
// for a rewarded ad, and can spend the figure on the next country of the challenge map.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/ui/text.h"

class InsufficientAmountDialogListener : public host::Behaviour {
 public:
  static constexpr int kAdReward = 20;

  // Set by the opener before it creates the dialog; read once, when the dialog wakes.
  static host::Event<> AlertDialogConfirmButtonClicked;
  static std::string descriptionText;

  host::Ref<host::Text> descriptionLabel;
  host::Ref<host::Text> neededCoinsLabel;
  host::Ref<host::Text> claimText;
  host::Ref<host::GameObject> adLable;
  host::Ref<host::GameObject> txt_FreeCoins;

  InsufficientAmountDialogListener();
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  void closeButtonClicked();
  void okButtonClicked();
  void WatchVideoAdsClicked();
  void OnComplete() { WatchVideoAdsClicked(); }
  void OnRewardeComplete();
  void UpdateRewardText();
  void unlockButtonClicked();

  // Creates the dialog from the menu factory's template (nullptr without one).
  static host::GameObject* Show();

  static void ResetStatics();

 private:
  void close();
  bool backWasShown_ = false;  // the header's back button was on show when the dialog opened
};
