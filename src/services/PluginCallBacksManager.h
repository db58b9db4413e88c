// The persistent receiver of rewarded-ad results: pays the reward states that belong to it,
// opens the no-video alert, keeps the whole-category ownership flags and the commentary switch,
// and hands the plugin scene over to the game.
#pragma once

#include <functional>
#include <string>

#include "host/behaviour.h"
#include "host/object.h"

class PluginCallBacksManager : public host::Behaviour {
 public:
  static host::Ref<PluginCallBacksManager> instance;

  // The match commentary switch (authored).
  bool isCommentaryOn = true;

  // Calls into the menu factory and the scene flow, set by the code that owns them:
  // the splash cut-scene hand-over (cutScenetoLoad = Splash, then ControllerScript::LoadCutScene),
  // the no-ads alert and special-offer templates, and the offer pop-up's item-reward event.
  struct Hooks {
    std::function<void()> loadSplashCutScene;
    std::function<void()> createNoAdsAlert;
    std::function<void()> createSpecialOfferPanel;
    std::function<void()> raiseItemReward;
  };
  static Hooks hooks;

  void OnEnable() override;
  void OnDisable() override;

  void GaveReward();
  void NoRewardedVideo();
  void RewardCancelled();
  void LoadScene();
  void SetAd_After_Goal();
  void setPurchasedInApps(const std::string& name);
  bool checkPurchasedInApps(const std::string& name) const;
  void MatchesWon();
  void MatchesLoss();
  void showSpecialOffer();

  static void ResetStatics();

 private:
  bool subscribed_ = false;
};

// The component of the no-video alert template.
class NoVideoAlertDialogManager : public host::Behaviour {
 public:
  static std::string descriptionText;
  NoVideoAlertDialogManager();
  void okButtonClicked();
};
