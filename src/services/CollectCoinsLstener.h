// The coin panel after a won match: collects the match prize and offers to double it with a
// rewarded ad. isWatchedAd tells the match-end screen that the doubling ad was watched.
#pragma once

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class CollectCoinsLstener : public host::Behaviour {
 public:
  static constexpr int kDoubleReward = 40;
  static bool isWatchedAd;

  host::Ref<host::Text> coinLabel, coin, winBonusLabel, team1Name, team2Name, ownGoalLabel, oponentGoalLabel,
      GameTime, doubleCoins;
  host::Ref<host::Image> team1flag, team2flag;
  host::Ref<host::GameObject> cointoSpawn, adLable;
  // The double button, made unusable once its coins are paid.
  host::Ref<host::Button> doubleButton;

  CollectCoinsLstener();
  void Start() override;
  void OnDisable() override;

  void CollectButtonClicked();
  void onCoinsRewardedComplete();
  void ShowRewardVideo();
  void OnRewardeComplete();
  void CancleReward();
  void UpdateRewardText();

  static void ResetStatics();

 private:
  bool collected_ = false;
  bool closed_ = false;
};
