/*
 * Keeps at most one loaded ad and replaces it after use. ShowAdIfAvailable wires the ad's
 * callbacks and shows it, or starts a load when no fresh ad is held; dismissal and failed
 * presentation drop the ad and go back through LoadAd. LoadAd does nothing while
 * GameConstants::ShowAdOpen is false. Load and ad callbacks may arrive later than the call that
 * set them, so they test a weak copy of alive_ before touching the manager.
 */
#include "services/AppOpenAdManager.h"

#include "host/engine.h"
#include "host/log.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/AdSettings.h"
#include "services/ZelkAnalysisManager.h"
#include "state/GameConstants.h"

using host::Log;

bool AppOpenAdManager::ConfigResumeApp = true;
bool AppOpenAdManager::ResumeFromAds = false;

AppOpenAdManager& AppOpenAdManager::Instance() { return host::PerEngine<AppOpenAdManager>(); }

void AppOpenAdManager::ResetStatics() {
  ConfigResumeApp = true;
  ResumeFromAds = false;
}

const std::string& AppOpenAdManager::tierUnitId() const {
  const auto& ids = adSettings().AppOpenAdUnitIds;
  if (tierIndex == 2) return ids[1];
  if (tierIndex == 3) return ids[2];
  return ids[0];
}

// The age must be strictly below the limit: an ad exactly four hours old counts as unavailable.
bool AppOpenAdManager::IsAdAvailable() const {
  return ad != nullptr && host::WallClock::now() - loadTime < kMaxAge;
}

void AppOpenAdManager::LoadAd() {
  if (GameConstants::ShowAdOpen) LoadAOA();
}

// A failure moves to the next unit id and requests again from inside the callback. Failures at
// tiers 1, 2 and 3 end the chain with tierIndex back at 1, and nothing more is requested until
// LoadAd is called again. Success also returns to tier 1, so the next load starts at the top.
void AppOpenAdManager::LoadAOA() {
  std::weak_ptr<int> alive = alive_;
  int tier = tierIndex;
  host::AppOpenAds::current().Load(tierUnitId(), [this, alive, tier](std::shared_ptr<host::AppOpenAd> loaded,
                                                                     const std::string& error) {
    if (alive.expired()) return;
    if (!loaded) {
      // The unit id is a setting that stays out of the log.
      Log::Debug("Failed to load AOA tier ", tier, " - id: (hidden). Reason: ", error);
      ++tierIndex;
      if (tierIndex > 3) {
        tierIndex = 1;
        return;
      }
      LoadAOA();
      return;
    }
    ad = std::move(loaded);
    tierIndex = 1;
    loadTime = host::WallClock::now();
  });
}

void AppOpenAdManager::ShowAdIfAvailable() {
  if (!AdConstants::shouldDisplayAds()) return;
  bool available = IsAdAvailable();
  Log::Debug("App open ad available: ", available, ", showing: ", isShowingAd);
  // An expired ad takes the second branch and is reloaded; a fresh ad already on screen takes
  // neither.
  if (available && !isShowingAd) {
    std::weak_ptr<int> alive = alive_;
    auto guard = [this, alive](auto fn) {
      return [this, alive, fn](auto&&... args) {
        if (!alive.expired()) (this->*fn)(args...);
      };
    };
    ad->OnAdDidDismissFullScreenContent = guard(&AppOpenAdManager::HandleAdDidDismissFullScreenContent);
    ad->OnAdFailedToPresentFullScreenContent = guard(&AppOpenAdManager::HandleAdFailedToPresentFullScreenContent);
    ad->OnAdDidPresentFullScreenContent = guard(&AppOpenAdManager::HandleAdDidPresentFullScreenContent);
    ad->OnAdDidRecordImpression = guard(&AppOpenAdManager::HandleAdDidRecordImpression);
    ad->OnAdPaid = guard(&AppOpenAdManager::HandlePaidEvent);
    Log::Debug("Showing app open ad.");
    // Reported before Show, so the call is made even for an ad that then fails to present.
    if (auto* z = ZelkAnalysisManager::Instance.get()) z->AdAnalysis(AdController::AdType::OPEN_AD);
    ad->Show();
  } else if (!available) {
    LoadAd();
  }
}

void AppOpenAdManager::HandleAdDidDismissFullScreenContent() {
  Log::Debug("Closed app open ad");
  ad = nullptr;
  isShowingAd = false;
  LoadAd();
}

void AppOpenAdManager::HandleAdFailedToPresentFullScreenContent(const std::string& error) {
  Log::Debug("Failed to present the ad (reason: " + error + ")");
  ad = nullptr;
  LoadAd();
}

void AppOpenAdManager::HandleAdDidPresentFullScreenContent() {
  Log::Debug("Displayed app open ad");
  isShowingAd = true;
}

void AppOpenAdManager::HandlePaidEvent(const host::AdValue& value) {
  Log::Debug("Received paid event. (currency: ", value.currencyCode, ", value: ", value.valueMicros);
}
