// The dialog that closes or pauses a training drill: the result with the drill's title and
// counters, the reward of 20 coins (40 after a rewarded ad), the skip of a failed drill for 50
// coins or a rewarded ad, the rating prompt on every third level, the rank bar, and the buttons
// that lead on.
#pragma once

#include <functional>
#include <string>

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"
#include "modes/TrainingUiManager.h"

class GiftHandler;

class TrainingDialogManager : public host::Behaviour {
 public:
  using Status = TrainingUiManager::ChallengeFinalStatus;

  // Set before the dialog opens.
  static std::string dialogMainTitle, dialogChallengeTitle;
  static int currentObjective, totalObjectives, currentAttempts, totalAttempts;
  static std::function<void()> leftButtonAction, rightActionButton, skipBtnAction;
  static Status status;
  static bool isWatchedAd;  // a rewarded ad was watched in this dialog

  static void Setvalues(Status status, std::string titleMain, std::string titleChallenge, int cObjectives,
                        int tObjectives, int cAttempts, int tAttempts, std::function<void()> lButtonAction,
                        std::function<void()> rButtonAction, std::function<void()> skipButtonAction);
  static void ResetStatics();

  host::Ref<host::Text> summaryTitle, summaryAttempts, summaryObjective, summaryStatus, CoinsEarned;
  host::Ref<host::Image> summaryStatusImage, skipFillerImage, skipByAdFillerImage;
  host::SpriteRef RestartSprite, HomeSprite, NextSprite, ResumeSprite;
  host::Ref<host::Slider> playerLevel;
  host::Ref<host::Text> summaryPlayerCurrentLevel, summaryPlayerNextLevel, rewardText, skipAmntText;
  host::Ref<host::Button> LeftButton, RightButton, GetRewardButton, rewardOkButton, skipLevelButton, skipByAd;
  host::Ref<host::Button> doubleCoins;  // the doubled reward's button; gone once the reward is paid
  host::Ref<host::GameObject> RewardedDialog;
  bool isSliderAnim = false;
  float sliderAnimSpeed = 1.5f;
  float skipFillerSpeed = 0.24f;
  bool isSkipLevelFilling = false;
  host::Ref<host::GameObject> rewardObject, giftImg;
  host::Ref<GiftHandler> GiftHandlerScript;
  host::Ref<host::Transform> coinIcon, coinspawner;

  TrainingDialogManager();
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;

  void LeftButtonFunction();
  void RightButtonFunction();
  void GetReward();
  void GetReward_OK();
  void SkipLevel();
  void SkipLevelByAd();
  void ShowRewardedAd();
  void ShowRewardVideo();
  void OnCloseIssufficentDialog();
  void OnCoinsCompleted();
  void GaveReward();
  void GaveRewardAfterAd();
  void OnRewardeComplete();
  void ZeroTimeScale();
  void ShowNativeRatingDialog() {}

  // The rank bar: rank n and the next, which stop at 16.
  void UpdatePlayerRank(int n);
  void StartRankAnimation(float maxLimit);

 private:
  void OnChallengeEnd();
  void show(const host::Ref<host::Button>& b, bool on);
  void leave(const std::function<void()>& action, bool interstitial);
  // The rewarded ad's handlers: the one paying, and the cancel that removes them all.
  void listen(void (TrainingDialogManager::*paid)());
  void ask(void (TrainingDialogManager::*paid)());
  void stopListening();
  void cancelReward() { stopListening(); }
  host::Routine skipCountdown();
  host::Routine rankAnimation(float maxLimit);
  void doubleReward(host::Transform* from);
  // The one payment of a won drill: false when it has been paid already.
  bool payOnce();
  void (TrainingDialogManager::*paying_)() = nullptr;
  bool left_ = false;             // a main or skip button has acted: the dialog is closing
  bool rewardPaid_ = false;       // the reward (20, or 40 after an ad) is on its way
  host::Ref<host::GameObject> insufficient_;  // the insufficient-coins dialog opened by a skip
  bool awaitingInsufficient_ = false;
};
