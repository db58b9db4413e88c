/*
 * Pays rewarded ads according to GameConstants::rewardCurrentState, which the screen asking for
 * the ad sets beforehand. GaveReward pays the states it knows and resets them to none; a cancelled
 * or unavailable ad resets the state without paying. Other screens are reached through the static
 * hooks, which may be empty and are tested before use. The object survives scene loads, so its
 * subscriptions to the ad events carry over from scene to scene.
 */
#include "services/PluginCallBacksManager.h"

#include <exception>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/services/analytics.h"
#include "services/AdController.h"
#include "services/AnalyticsManager.h"
#include "services/FirebaseManager.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "state/StoredCounter.h"

using host::Log;
using RewardState = GameConstants::AdRewardStates;

host::Ref<PluginCallBacksManager> PluginCallBacksManager::instance;
PluginCallBacksManager::Hooks PluginCallBacksManager::hooks;
std::string NoVideoAlertDialogManager::descriptionText;

void PluginCallBacksManager::ResetStatics() {
  instance = nullptr;
  hooks = Hooks{};
  NoVideoAlertDialogManager::descriptionText.clear();
}

void PluginCallBacksManager::OnEnable() {
  host::DontDestroyOnLoad(gameObject());
  instance = this;
  // Guards against subscribing twice, which would pay one ad twice; OnDisable clears the flag so
  // that the next enable subscribes again.
  if (!subscribed_) {
    AdController::gaveRewardMethod.add(this, &PluginCallBacksManager::GaveReward);
    AdController::noRewardedVideoMethod.add(this, &PluginCallBacksManager::NoRewardedVideo);
    AdController::cancelRewardedAdMethod.add(this, &PluginCallBacksManager::RewardCancelled);
    subscribed_ = true;
  }
  // English is set only while no language has been stored, so a player's choice is not
  // overwritten.
  if (host::Prefs::GetInt(keys::languageSet, 0) == 0) GameConstants::SetLanguageInGameConstant("English");
}

void PluginCallBacksManager::OnDisable() {
  AdController::gaveRewardMethod.remove(this, &PluginCallBacksManager::GaveReward);
  AdController::noRewardedVideoMethod.remove(this, &PluginCallBacksManager::NoRewardedVideo);
  AdController::cancelRewardedAdMethod.remove(this, &PluginCallBacksManager::RewardCancelled);
  subscribed_ = false;
}

void PluginCallBacksManager::GaveReward() {
  Log::Debug("Reward for User");
  // States without a case pay nothing here and keep their value.
  switch (GameConstants::rewardCurrentState) {
    case RewardState::SpinWheel:
      // A missing spin count reads as 1, so the first earned spin is worked out from 1, not 0.
      host::Prefs::SetInt(keys::TotalSpin, StoredCounter::next(host::Prefs::GetInt(keys::TotalSpin, 1)));
      host::Prefs::Save();  // an earned spin outlives a killed run
      GameConstants::rewardCurrentState = RewardState::none;
      break;
    case RewardState::PowerKickAdd:
      host::Time::setTimeScale(1);
      GameConstants::setPowerKickRemaining(StoredCounter::next(GameConstants::getPowerKickRemaining()));
      GameConstants::rewardCurrentState = RewardState::none;
      break;
    case RewardState::InAppPopReward:
      Log::Debug("rewardCurrentStateInAppPopReward");
      // The state is reset after the hook returns: listeners still see InAppPopReward, and a new
      // state they set would be overwritten.
      if (hooks.raiseItemReward) hooks.raiseItemReward();
      GameConstants::rewardCurrentState = RewardState::none;
      break;
    default: break;
  }
}

// A reward state set for an ad that paid nothing must not pay on the next granted ad.
void PluginCallBacksManager::RewardCancelled() { GameConstants::rewardCurrentState = RewardState::none; }

void PluginCallBacksManager::NoRewardedVideo() {
  Log::Debug("No Rewarded Video");
  Log::Debug("No Rewarded Video");
  GameConstants::rewardCurrentState = RewardState::none;
  // An alert already on screen is reused, so repeated failures do not stack dialogs. The text is
  // set before the hook creates the alert.
  if (!host::FindWithTag("NoAdsAlert")) {
    NoVideoAlertDialogManager::descriptionText = "No video ad available at this time.";
    if (hooks.createNoAdsAlert) hooks.createNoAdsAlert();
  }
  // Reported for each failure, even when the alert was already showing.
  AnalyticsManager::Instance()->rewarded_watch(0, 0, 0);
}

void PluginCallBacksManager::LoadScene() {
  Log::Debug("Scene Loading");
  if (hooks.loadSplashCutScene) hooks.loadSplashCutScene();
}

void PluginCallBacksManager::SetAd_After_Goal() {
  auto* m = FirebaseManager::instance.get();
  // Index 2 is read below, so at least three entries are needed; otherwise AdCondition keeps its
  // value.
  if (!m || m->remote_Data.size() < 3) return;
  GameConstants::AdCondition = m->remote_Data[2].DefaultValue_Number;
}

void PluginCallBacksManager::setPurchasedInApps(const std::string& name) { items::ownWholeCategory(name); }

bool PluginCallBacksManager::checkPurchasedInApps(const std::string& name) const {
  return items::ownsWholeCategory(name);
}

void PluginCallBacksManager::MatchesWon() {
  // A failing analytics call is logged and goes no further, so it cannot interrupt the caller;
  // this covers exceptions derived from std::exception.
  try {
    host::Analytics::current().CustomEvent("MatchesWon", {{"WinCount", std::string("win")}});
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void PluginCallBacksManager::MatchesLoss() {
  try {
    host::Analytics::current().CustomEvent("MatchesLoss", {{"LossCount", std::string("loss")}});
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void PluginCallBacksManager::showSpecialOffer() {
  // Offers the panel on every fifth challenge, counting from 0: a current challenge of 4 gives 5 %
  // 5 == 0 and passes, 3 does not, and 9 is the next. The offer status must also be on.
  if ((GameConstants::GetCurrentChallengeToPlay() + 1) % 5 == 0 && GameConstants::getSpecialOfferStatus() &&
      hooks.createSpecialOfferPanel)
    hooks.createSpecialOfferPanel();
}

NoVideoAlertDialogManager::NoVideoAlertDialogManager() {
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
}

void NoVideoAlertDialogManager::okButtonClicked() { host::Destroy(&transform().root().gameObject()); }
