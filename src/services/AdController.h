// The game's one ad service: ads by kind (ShowAd) and by placement (ChangeState), the three banner
// kinds, the full-screen units with their loads, retries and reward decision, the banner and sound
// handling around full-screen ads, and the forwarding of paid-revenue records to analytics.
#pragma once

#include <cstdint>
#include <string>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/object.h"
#include "host/services/ad_mediation.h"
#include "services/AdSettings.h"

class AdController : public host::Behaviour, public AdUnitIds {
 public:
  enum class AdType : int32_t { STATIC = 0, INTERSTITIAL = 1, REWARDED = 2, REWARDED_INTERSTITIAL = 3, NO_AD = 4, OPEN_AD = 5, Native = 6 };
  enum class BannerAdTypes : int32_t { BANNER = 0, ADAPTIVE = 1, NATIVE = 2 };

  AdController();

  static host::Ref<AdController> instance;

  // --- settings (authored on the object; the unit ids are AdUnitIds') ---
  bool isSmartBanner = false;
  host::AdViewPosition bannerPosition = host::AdViewPosition::BottomCenter;
  host::AdViewPosition adaptiveBannerPosition = host::AdViewPosition::BottomCenter;
  host::AdViewPosition NativeBannerPos = host::AdViewPosition::TopLeft;
  bool showAdsOnBecomeActive = false;
  bool sendPaidEvents = true;
  bool showBannerBackground = false;
  bool keepAcrossScenes = true;
  bool isInstanced = false;

  // --- state ---
  bool isBannerShowing = false;
  bool isMRecShowing = false;
  bool isStaticAdLoading = false;
  bool isInterstitialAdLoading = false;
  bool isRewardedAdLoading = false;
  bool isRewardedInterstitialAdLoading = false;
  // Consecutive failed loads, one counter per unit.
  int staticRetryAttempt = 0;
  int interstitialRetryAttempt = 0;
  int rewardedRetryAttempt = 0;
  int rewardedInterstitialRetryAttempt = 0;
  // OnPause placements served in this run.
  static int staticAdCount;

  // --- events ---
  static host::Event<> gaveRewardMethod;
  static host::Event<> cancelRewardedAdMethod;
  static host::Event<> noRewardedVideoMethod;
  static host::Event<> reviewDialogMethod;
  static host::Event<> videoAdClosedMethod;  // never raised

  // --- life cycle ---
  void Awake() override;
  void Start() override;

  // --- ad kinds and placements ---
  void ShowAd(AdType type);
  void LoadAd(AdType type);
  void ChangeState();
  void PromptRateMenu(int ratePopUp);

  // --- banners ---
  void ShowBannerAd() { ShowBannerAd(BannerAdTypes::BANNER, false); }
  void ShowBannerAd(BannerAdTypes type, bool IsFirstCall);
  void ShowAdaptiveBannerAd() { ShowBannerAd(BannerAdTypes::ADAPTIVE, false); }
  void showNativeBannerAd() { ShowBannerAd(BannerAdTypes::NATIVE, false); }
  void HideBannerAd() { HideBanner(); }
  void HideBannerAd(BannerAdTypes type);
  void DestroyBannerAd(BannerAdTypes type) { HideBannerAd(type); }
  void HideAdaptiveBannerAd() { HideAdaptiveBanner(); }
  void hideNativeBannerAd() { HideMRec(); }
  void ShowBanner();
  void HideBanner();
  void ShowAdaptiveBanner();
  void HideAdaptiveBanner();
  void ShowMRec();
  void HideMRec();

  // --- full-screen units ---
  void InitializeStaticAds();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void InitializeRewardedInterstitialAds();
  bool IsStaticAdAvailable() const;
  bool IsInterstitiakAdAvailable() const;
  bool IsRewardedAdAvailable() const;
  bool IsRewardedInterstitialAdAvailable() const;
  void LoadStatic();
  void LoadInterstitial();
  void LoadRewardedAd();
  void LoadRewardedInterstitialAd();
  void ShowStatic();
  void ShowInterstitial();
  void ShowRewardedAd();
  void ShowRewardedInterstitialAd();

  // --- reward decision ---
  void DecideForReward();
  void GaveReward();
  void CancelReward();
  void NoAdAvailable();

  // --- analytics and sound ---
  void TrackAdRevenue(const std::string& adString, const host::AdInfo& adInfo);
  host::Routine gameSoundOnOff(bool status);
  void UpdateGame_Sounds_Banners(bool status);

  // Retry delay after the given number of consecutive failures: 2^min(6, n) seconds.
  static float retryDelay(int attempt);
  // Seconds of real time a close without reward waits for a reward that arrives late.
  static constexpr float kLateRewardWait = 0.5f;

  // Fresh-process values of the statics (tests).
  static void ResetStatics();

 private:
  enum class Unit { Static, Interstitial, Rewarded, RewardedInterstitial };
  struct UnitState {
    Unit unit;
    host::AdFormat format;
    const char* label;         // in the callback debug lines
    const char* revenueLabel;  // passed to TrackAdRevenue
    const char* loadMethod;    // the delayed retry, by name
    const char* notReadyLine;
    std::string AdController::*id;
    bool AdController::*loading;
    int AdController::*retry;
  };
  static const UnitState& unitState(Unit u);
  static bool rewarded(Unit u) { return u == Unit::Rewarded || u == Unit::RewardedInterstitial; }

  void OnServiceInitialized();
  void InitializeBanner();
  void InitializeAdaptiveBanner();
  void InitializeMRec();
  void subscribeBannerFormat(host::AdFormat format);
  void initializeUnit(Unit u);
  bool unitMatches(Unit u, host::AdFormat format, const std::string& unitId) const;
  bool shownBy(Unit u, host::AdFormat format, const std::string& unitId) const;
  bool unitReady(Unit u) const;
  void loadUnit(Unit u);
  void showUnit(Unit u);

  // Banner callbacks: each reaches only the kind whose unit id it carries.
  void onBannerEvent(host::AdFormat format, const std::string& unitId, const char* what, const host::AdInfo* info,
                     const host::AdError* error);
  // Full-screen callbacks, routed by unit id in the same way.
  void onLoaded(host::AdFormat format, const std::string& unitId);
  void onLoadFailed(host::AdFormat format, const std::string& unitId, const host::AdError& error);
  void onDisplayFailed(host::AdFormat format, const std::string& unitId, const host::AdError& error);
  void onDisplayed(host::AdFormat format, const std::string& unitId);
  void onClicked(host::AdFormat format, const std::string& unitId);
  void onHidden(host::AdFormat format, const std::string& unitId);
  void onReward(host::AdFormat format, const std::string& unitId);
  void onRevenuePaid(host::AdFormat format, const std::string& unitId, const host::AdInfo& info);

  host::Routine awaitLateReward();
  void setAdAudioMuted(bool muted);

  bool formatSubscribed_[5] = {};
  bool paidSubscribed_[5] = {};
  bool unitInitialized_[4] = {};
  bool bannerInitialized_ = false, adaptiveInitialized_ = false, mrecInitialized_ = false;
  bool rewardedShowing_ = false;  // a rewarded unit is on screen
  Unit lastInterstitialShown_ = Unit::Interstitial;  // of static and interstitial, the one shown last
  bool decisionPending_ = false;  // closed without reward: waiting briefly for a late reward
  bool audioMuted_ = false;
  bool audioWasPaused_ = false;
};
