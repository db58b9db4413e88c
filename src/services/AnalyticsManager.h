// The analytics facade that screens call. Only the shop-item event is sent; every other
// operation is a hook with an empty body.
#pragma once

#include <cstdint>
#include <string>

#include "shell/GenericSingletonClass.h"

class AnalyticsManager : public GenericSingletonClass<AnalyticsManager> {
 public:
  enum class ChampionShipSate : int32_t { OnAd = 0, OnCoin = 1 };
  enum class levelState : int32_t { LEVEL_STARTED = 0, LEVEL_ENDED = 1, HIGH_LEVEL_STARTED = 2, HIGH_LEVEL_ENDED = 3, OTHER_MODES = 4 };
  enum class rewardedstate : int32_t {
    FREE_COINS = 0,
    EXTRA_LIFE = 1,
    POWER_INCREASE = 2,
    HEALTH_INCREASE = 3,
    UNLOCK_LEVEL = 4,
    NO_VIDEO = 5,
    UNLOCK_PLAYER = 6,
    DOUBLE_COINS = 7,
  };

  // The one persistent instance (`Instance()`, from the base): found in the scene or created on first use.
  static bool HasInstance() { return static_cast<bool>(instance); }

  bool TimeSpentAnalytics = true;

  // "ShopItem" with "state" = the item's name; the first argument is not sent.
  static void SendShopAnalytics(ChampionShipSate currentStatuse, const std::string& ItemName);

  void LevelStatus(int, int) {}
  void rateus() {}
  void moregames() {}
  void rewarded_watch(int, int, int) {}
  void MatchesWon() {}
  void MatchesLoss() {}
  void inAppPurchaseAnalytics(const std::string&, int) {}
  void MoreGamesQuit() {}
  void MoreGamesCancel() {}
  void MoreGamesMore() {}
  void PrivacyPolicyConsentYes() {}
  void PrivacyPolicyConsentNo() {}
  void PrivacyPolicyDocumentReading() {}
  void HouseAdsNameEvent(const std::string&) {}
  void HouseAds_SpecificGameEvent_Click(const std::string&, const std::string&) {}
  void otherads(int) {}
  void adsServed(const std::string&) {}
  void currentVersion() {}
  void GameStartStatus() {}
  void InternetConnection(int) {}
  void characterUnlock(int) {}
  void characterDeath(int, int) {}
  void userTimeSpent() {}
  void AdsLoadStatus(const std::string&) {}
  void InHouseLoadStatus(const std::string&) {}
  void languageSelect(const std::string&) {}
  void AutoFire(const std::string&, int) {}
  void crossPromotionAnalysis(const std::string&) {}
};
