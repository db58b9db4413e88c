// The app-open ad: loaded only after the run's first interstitial, through three unit-id tiers,
// kept for less than 4 hours and shown on return to the foreground.
#pragma once

#include <memory>
#include <string>

#include "host/clock.h"
#include "host/services/app_open_ads.h"

class AppOpenAdManager {
 public:
  static constexpr auto kMaxAge = std::chrono::hours(4);

  // The one manager of the current engine, created on first use.
  static AppOpenAdManager& Instance();

  // App-open ads may show on return to the foreground.
  static bool ConfigResumeApp;
  // The coming return to the foreground is caused by one of the game's own full-screen ads.
  static bool ResumeFromAds;

  std::shared_ptr<host::AppOpenAd> ad;
  host::WallClock::TimePoint loadTime{};
  bool isShowingAd = false;
  int tierIndex = 1;

  bool IsAdAvailable() const;
  void LoadAd();
  void LoadAOA();
  void ShowAdIfAvailable();

  void HandleAdDidDismissFullScreenContent();
  void HandleAdFailedToPresentFullScreenContent(const std::string& error);
  void HandleAdDidPresentFullScreenContent();
  void HandleAdDidRecordImpression() {}
  void HandlePaidEvent(const host::AdValue& value);

  static void ResetStatics();

 private:
  const std::string& tierUnitId() const;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
