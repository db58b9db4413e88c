// The earn-coins screen the header opens: a rewarded ad for coins, and back to the main menu.
#pragma once

#include "host/behaviour.h"

class EarnCoinsMenuListener : public host::Behaviour {
 public:
  static constexpr int kAdReward = 20;

  EarnCoinsMenuListener();
  void OnDisable() override;

  void ShowRewardVideo();
  void backButtonClicked();

 private:
  void OnRewardeComplete();
  void dropHandlers();
};
