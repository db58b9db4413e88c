/*
 * Loads, shows and hides the ad units of one mediation service and answers the game through static
 * events. Start initialises the service, whose callback sets up the units that have an id and are
 * allowed; from then on service callbacks drive the cycle of load, show, close and reload. The
 * full-screen units share one set of routines, which reach a unit's id, loading flag and retry
 * count through a table of member pointers. Rewarded ads add a decision after the close, which
 * raises either the reward event or the cancel event, at times after a short wait for a late
 * reward.
 */
#include "services/AdController.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"
#include "host/audio.h"
#include "host/log.h"
#include "host/prefs.h"
#include "services/AdConstants.h"
#include "services/AdSettings.h"
#include "services/AppOpenAdManager.h"
#include "services/InappReviewManager.h"
#include "host/application.h"
#include "services/ZelkAnalysisManager.h"
#include "state/GameConstants.h"

using host::AdFormat;
using host::Log;

host::Ref<AdController> AdController::instance;
int AdController::staticAdCount = 0;
host::Event<> AdController::gaveRewardMethod;
host::Event<> AdController::cancelRewardedAdMethod;
host::Event<> AdController::noRewardedVideoMethod;
host::Event<> AdController::reviewDialogMethod;
host::Event<> AdController::videoAdClosedMethod;

namespace {
std::string framed(const std::string& text) { return "-------- " + text + " --------"; }
host::AdMediation& service() { return host::AdMediation::current(); }
}  // namespace

AdController::AdController() {
  // Fills the AdUnitIds base part with the configured ids; an empty id switches its unit off
  // throughout the class.
  static_cast<AdUnitIds&>(*this) = adSettings();
  // Retries are started by name: onLoadFailed hands the table's loadMethod to Invoke, so the load
  // names here must match the strings in unitState.
  exposeMethod("LoadStatic", [this] { LoadStatic(); });
  exposeMethod("LoadInterstitial", [this] { LoadInterstitial(); });
  exposeMethod("LoadRewardedAd", [this] { LoadRewardedAd(); });
  exposeMethod("LoadRewardedInterstitialAd", [this] { LoadRewardedInterstitialAd(); });
  exposeMethod("ShowRewardedAd", [this] { ShowRewardedAd(); });
  exposeMethod("ChangeState", [this] { ChangeState(); });
}

// Listeners are dropped along with the values, so none from an earlier run is called again.
void AdController::ResetStatics() {
  instance = nullptr;
  staticAdCount = 0;
  gaveRewardMethod.clear();
  cancelRewardedAdMethod.clear();
  noRewardedVideoMethod.clear();
  reviewDialogMethod.clear();
  videoAdClosedMethod.clear();
}

// ---------------- life cycle ----------------

void AdController::Awake() {
  // A controller without isInstanced neither becomes the shared instance nor counts as a
  // duplicate. Among the others the first one stays, and a later one destroys its whole game
  // object, other components included.
  if (!isInstanced) return;
  if (!instance) instance = this;
  else if (instance.get() != this) host::Destroy(&gameObject());
}

void AdController::Start() {
  host::Application::setSleepTimeout(host::Application::kNeverSleep);
  if (!GetComponent<InappReviewManager>()) gameObject().AddComponent<InappReviewManager>();
  auto& svc = service();
  svc.setServiceKey(ServiceKey);
  // Initialisation may finish after this controller is destroyed; the callback then finds the
  // reference empty and does nothing.
  host::Ref<AdController> self(this);
  svc.initialize([self] {
    if (auto* c = self.get()) c->OnServiceInitialized();
  });
  if (keepAcrossScenes) host::DontDestroyOnLoad(gameObject());
}

// Rewarded units ignore the ads switch, so a player who turned ads off can still earn rewards; the
// others need both an id and the switch. The switch is read once here, so changing it later does
// not by itself set up a unit that was skipped.
void AdController::OnServiceInitialized() {
  Log::Debug(framed("Ad service initialized"));
  bool ads = AdConstants::shouldDisplayAds();
  if (!InterstitialAdUnitId.empty() && ads) InitializeInterstitialAds();
  if (!RewardedAdUnitId.empty()) InitializeRewardedAds();
  if (!RewardedInterstitialAdUnitId.empty()) InitializeRewardedInterstitialAds();
  if (!BannerAdUnitId.empty() && ads) InitializeBanner();
  if (!AdaptiveBannerAdUnitId.empty() && ads) InitializeAdaptiveBanner();
  if (!MRecAdUnitId.empty() && ads) InitializeMRec();
  if (!StaticAdUnitId.empty() && ads) InitializeStaticAds();
}

// ---------------- kinds and placements ----------------

void AdController::ShowAd(AdType type) {
  switch (type) {
    case AdType::STATIC:
      if (!AdConstants::shouldDisplayAds()) return;
      // The fallback goes by which id is configured, not by which ad is ready: a static unit that
      // has not loaded yet is not replaced by the interstitial.
      if (!StaticAdUnitId.empty()) ShowStatic();
      else if (!InterstitialAdUnitId.empty()) ShowInterstitial();
      break;
    case AdType::INTERSTITIAL:
      if (!AdConstants::shouldDisplayAds()) return;
      ShowInterstitial();
      break;
    case AdType::REWARDED: ShowRewardedAd(); break;
    case AdType::REWARDED_INTERSTITIAL:
      if (!RewardedInterstitialAdUnitId.empty()) ShowRewardedInterstitialAd();
      else if (!RewardedAdUnitId.empty()) ShowRewardedAd();
      else NoAdAvailable();  // no unit at all: the asking screen still gets its answer
      break;
    default: break;
  }
}

// Follows the same fallbacks as ShowAd, so the unit preloaded is the one a later show will ask
// for. With no rewarded unit at all it does nothing, since a load request has no asker waiting for
// an answer.
void AdController::LoadAd(AdType type) {
  switch (type) {
    case AdType::STATIC:
      if (!AdConstants::shouldDisplayAds()) return;
      if (!StaticAdUnitId.empty()) LoadStatic();
      else if (!InterstitialAdUnitId.empty()) LoadInterstitial();
      break;
    case AdType::INTERSTITIAL:
      if (!AdConstants::shouldDisplayAds()) return;
      LoadInterstitial();
      break;
    case AdType::REWARDED: LoadRewardedAd(); break;
    case AdType::REWARDED_INTERSTITIAL:
      if (!RewardedInterstitialAdUnitId.empty()) LoadRewardedInterstitialAd();
      else if (!RewardedAdUnitId.empty()) LoadRewardedAd();
      break;
    default: break;
  }
}

// Takes its placement from AdConstants::currentState instead of an argument, which lets it be
// invoked by name; the state must be set before the call.
void AdController::ChangeState() {
  using S = AdConstants::States;
  switch (AdConstants::currentState) {
    case S::OnGameOver: ShowAd(AdType::INTERSTITIAL); break;
    case S::OnPlaying:
    case S::OnMainMenu:
    case S::OnHalfSummaryMenu: ShowAd(AdType::STATIC); break;
    case S::OnBecomeActive:
      if (showAdsOnBecomeActive) ShowAd(AdType::STATIC);
      break;
    case S::OnPause:
      // Pauses alternate between two kinds: counts 0 and 2 ask for an interstitial, 1 and 3 for a
      // static ad. The count moves on even if no ad could be shown, and being static it outlives a
      // single controller.
      ShowAd(staticAdCount % 2 == 0 ? AdType::INTERSTITIAL : AdType::STATIC);
      ++staticAdCount;
      break;
    case S::OnRewarded: ShowRewardedAd(); break;
    case S::OnRewardedInterstitial: ShowAd(AdType::REWARDED_INTERSTITIAL); break;
    case S::OnMoreGames:
    case S::Default: break;
  }
}

void AdController::PromptRateMenu(int) {
  // Cleared ahead of the rating test, so the session stops being new even for a player who is no
  // longer asked to rate.
  GameConstants::isNewSession = false;
  if (!AdConstants::shouldDisplayRateMenu()) return;
  HideMRec();
  if (!reviewDialogMethod.empty()) reviewDialogMethod.raise();
}

// ---------------- banners ----------------

void AdController::subscribeBannerFormat(AdFormat format) {
  int f = static_cast<int>(format);
  auto& cb = service().callbacks(format);
  // Banner and adaptive banner share one format, so the second of them to initialise must not add
  // the handlers again; onBannerEvent later tells the two apart by unit id.
  if (!formatSubscribed_[f]) {
    formatSubscribed_[f] = true;
    cb.loaded.add(this, "ads", [this, format](const std::string& id, const host::AdInfo& i) {
      onBannerEvent(format, id, "loaded", &i, nullptr);
    });
    cb.loadFailed.add(this, "ads", [this, format](const std::string& id, const host::AdError& e) {
      onBannerEvent(format, id, "failed", nullptr, &e);
    });
    cb.clicked.add(this, "ads", [this, format](const std::string& id, const host::AdInfo& i) {
      onBannerEvent(format, id, "clicked", &i, nullptr);
    });
  }
  // Revenue has a flag of its own: if sendPaidEvents is turned on between two initialisations, the
  // second adds just the handler still lacking.
  if (sendPaidEvents && !paidSubscribed_[f]) {
    paidSubscribed_[f] = true;
    cb.revenuePaid.add(this, "ads", [this, format](const std::string& id, const host::AdInfo& i) {
      onBannerEvent(format, id, "revenue", &i, nullptr);
    });
  }
}

void AdController::InitializeBanner() {
  Log::Debug(framed("Initializing Banner ad"));
  subscribeBannerFormat(AdFormat::Banner);
  auto& svc = service();
  svc.createBanner(BannerAdUnitId, bannerPosition);
  svc.setBannerWidth(BannerAdUnitId, isSmartBanner ? static_cast<float>(host::Application::screenWidth()) : 320.f);
  if (showBannerBackground) svc.setBannerBackgroundColor(BannerAdUnitId, host::Color(0, 0, 0, 1));
  bannerInitialized_ = true;
}

void AdController::InitializeAdaptiveBanner() {
  Log::Debug(framed("Initializing Adaptive Banner ad"));
  subscribeBannerFormat(AdFormat::Banner);
  auto& svc = service();
  svc.createBanner(AdaptiveBannerAdUnitId, adaptiveBannerPosition);
  svc.setBannerWidth(AdaptiveBannerAdUnitId, static_cast<float>(host::Application::screenWidth()));
  if (showBannerBackground) svc.setBannerBackgroundColor(AdaptiveBannerAdUnitId, host::Color(0, 0, 0, 1));
  adaptiveInitialized_ = true;
}

void AdController::InitializeMRec() {
  subscribeBannerFormat(AdFormat::MRec);
  service().createMRec(MRecAdUnitId, NativeBannerPos);
  mrecInitialized_ = true;
}

// The pointers depend on the event: a failure brings error and a null info, the other events bring
// info and a null error. A new branch must read only the one its event supplies.
void AdController::onBannerEvent(AdFormat format, const std::string& unitId, const char* what,
                                 const host::AdInfo* info, const host::AdError* error) {
  struct Kind {
    bool on;
    const std::string& id;
    BannerAdTypes type;
    const char* label;
    const char* revenueLabel;
  };
  // A row takes part only once its unit is initialised. Both banner rows have the same format, so
  // the id decides between them, and if the two carried one id, both rows would handle the event.
  const Kind kinds[] = {
      {format == AdFormat::Banner && bannerInitialized_, BannerAdUnitId, BannerAdTypes::BANNER, "Banner ad", "Banner"},
      {format == AdFormat::Banner && adaptiveInitialized_, AdaptiveBannerAdUnitId, BannerAdTypes::ADAPTIVE,
       "Adaptive Banner ad", "Adaptive_Banner"},
      {format == AdFormat::MRec && mrecInitialized_, MRecAdUnitId, BannerAdTypes::NATIVE, "MRec ad", "Native"},
  };
  const std::string w = what;
  for (const Kind& k : kinds) {
    if (!k.on || k.id != unitId) continue;
    if (w == "loaded") {
      // Banner kinds are counted in analytics when they load, while static and rewarded
      // interstitial ads are counted in showUnit.
      if (auto* z = ZelkAnalysisManager::Instance.get()) z->AdAnalysis(k.type);
      Log::Debug(framed(std::string(k.label) + " loaded"));
    } else if (w == "failed") {
      Log::Debug("-------- " + std::string(k.label) + " failed to load with error code: " + error->codeName + " --------");
    } else if (w == "clicked") {
      Log::Debug(framed(std::string(k.label) + " clicked"));
    } else if (w == "revenue") {
      Log::Debug(framed(std::string(k.label) + " revenue paid"));
      TrackAdRevenue(k.revenueLabel, *info);
    }
  }
}

void AdController::ShowBannerAd(BannerAdTypes type, bool) {
  // The ads switch is tested here and not in ShowBanner, ShowAdaptiveBanner or ShowMRec, so
  // calling those directly bypasses it.
  if (!AdConstants::shouldDisplayAds()) return;
  switch (type) {
    case BannerAdTypes::NATIVE: ShowMRec(); break;
    case BannerAdTypes::ADAPTIVE: ShowAdaptiveBanner(); break;
    case BannerAdTypes::BANNER:
      if (!isBannerShowing) ShowBanner();
      break;
  }
}

// Hiding does not look at the ads switch, so a banner already on screen can still be removed after
// ads are disabled.
void AdController::HideBannerAd(BannerAdTypes type) {
  switch (type) {
    case BannerAdTypes::BANNER: HideBanner(); break;
    case BannerAdTypes::ADAPTIVE: HideAdaptiveBanner(); break;
    case BannerAdTypes::NATIVE: HideMRec(); break;
  }
}

void AdController::ShowBanner() {
  Log::Debug(framed("Requesting Banner ad"));
  if (BannerAdUnitId.empty()) return;
  service().showBanner(BannerAdUnitId);
  // Records that the banner was requested, not that an ad has loaded; ShowBannerAd uses it to skip
  // a repeated request.
  isBannerShowing = true;
}

void AdController::HideBanner() {
  Log::Debug(framed("Hiding Banner ad"));
  if (BannerAdUnitId.empty()) return;
  service().hideBanner(BannerAdUnitId);
  isBannerShowing = false;
}

void AdController::ShowAdaptiveBanner() {
  Log::Debug(framed("Requesting Adaptive Banner ad"));
  if (!AdaptiveBannerAdUnitId.empty()) service().showBanner(AdaptiveBannerAdUnitId);
}

void AdController::HideAdaptiveBanner() {
  Log::Debug(framed("Hiding Adaptive Banner ad"));
  if (!AdaptiveBannerAdUnitId.empty()) service().hideBanner(AdaptiveBannerAdUnitId);
}

void AdController::ShowMRec() {
  if (MRecAdUnitId.empty()) return;
  service().showMRec(MRecAdUnitId);
  Log::Debug("show MREC: requested");
}

void AdController::HideMRec() {
  if (!MRecAdUnitId.empty()) service().hideMRec(MRecAdUnitId);
}

// ---------------- full-screen units ----------------

const AdController::UnitState& AdController::unitState(Unit u) {
  // Rows are indexed by the Unit value, so their order must match the enumeration. The member
  // pointers at the end of a row lead to the unit's id, loading flag and retry count in this
  // object, which is how one routine can serve every unit.
  static const UnitState table[] = {
      {Unit::Static, AdFormat::Interstitial, "Static", "Static", "LoadStatic",
       "-------- Static Ad is not ready yet --------", &AdController::StaticAdUnitId,
       &AdController::isStaticAdLoading, &AdController::staticRetryAttempt},
      {Unit::Interstitial, AdFormat::Interstitial, "Interstitial", "Interstitial", "LoadInterstitial",
       "-------- Interstitial Ad is not ready yet --------", &AdController::InterstitialAdUnitId,
       &AdController::isInterstitialAdLoading, &AdController::interstitialRetryAttempt},
      {Unit::Rewarded, AdFormat::Rewarded, "Rewarded ad", "Rewarded", "LoadRewardedAd",
       "-------- Rewarded Ad is not ready yet or ad delay not met --------", &AdController::RewardedAdUnitId,
       &AdController::isRewardedAdLoading, &AdController::rewardedRetryAttempt},
      {Unit::RewardedInterstitial, AdFormat::RewardedInterstitial, "Rewarded interstitial ad", "RewardedInterstitial",
       "LoadRewardedInterstitialAd", "-------- Rewarded interstitial Ad is not ready yet --------",
       &AdController::RewardedInterstitialAdUnitId, &AdController::isRewardedInterstitialAdLoading,
       &AdController::rewardedInterstitialRetryAttempt},
  };
  return table[static_cast<int>(u)];
}

void AdController::initializeUnit(Unit u) {
  const auto& st = unitState(u);
  AdFormat format = st.format;
  int f = static_cast<int>(format);
  auto& cb = service().callbacks(format);
  // Static and interstitial both use the interstitial format, so whichever initialises first
  // subscribes for both, and the handlers work out which unit an event belongs to.
  if (!formatSubscribed_[f]) {
    formatSubscribed_[f] = true;
    cb.loaded.add(this, "ads", [this, format](const std::string& id, const host::AdInfo&) { onLoaded(format, id); });
    cb.loadFailed.add(this, "ads",
                      [this, format](const std::string& id, const host::AdError& e) { onLoadFailed(format, id, e); });
    cb.displayFailed.add(this, "ads", [this, format](const std::string& id, const host::AdError& e,
                                                     const host::AdInfo&) { onDisplayFailed(format, id, e); });
    cb.hidden.add(this, "ads", [this, format](const std::string& id, const host::AdInfo&) { onHidden(format, id); });
    if (format != AdFormat::Interstitial) {
      cb.displayed.add(this, "ads",
                       [this, format](const std::string& id, const host::AdInfo&) { onDisplayed(format, id); });
      cb.clicked.add(this, "ads", [this, format](const std::string& id, const host::AdInfo&) { onClicked(format, id); });
      cb.rewardReceived.add(this, "ads", [this, format](const std::string& id, const host::AdReward&,
                                                        const host::AdInfo&) { onReward(format, id); });
    }
  }
  if (sendPaidEvents && !paidSubscribed_[f]) {
    paidSubscribed_[f] = true;
    cb.revenuePaid.add(this, "ads", [this, format](const std::string& id, const host::AdInfo& i) {
      onRevenuePaid(format, id, i);
    });
  }
  // Must come before loadUnit: unitMatches rejects events of an uninitialised unit, so a load
  // answered within the call would leave the loading flag set and block later loads.
  unitInitialized_[static_cast<int>(u)] = true;
  loadUnit(u);
}

void AdController::InitializeStaticAds() { initializeUnit(Unit::Static); }
void AdController::InitializeInterstitialAds() { initializeUnit(Unit::Interstitial); }
void AdController::InitializeRewardedAds() {
  Log::Debug("interstition rewarded ad inlitialize");
  initializeUnit(Unit::Rewarded);
}
void AdController::InitializeRewardedInterstitialAds() { initializeUnit(Unit::RewardedInterstitial); }

bool AdController::unitReady(Unit u) const {
  const auto& st = unitState(u);
  const std::string& id = this->*st.id;
  // An empty id is answered here as not ready, without asking the service.
  return !id.empty() && service().isReady(st.format, id);
}

bool AdController::IsStaticAdAvailable() const { return unitReady(Unit::Static); }
bool AdController::IsInterstitiakAdAvailable() const { return unitReady(Unit::Interstitial); }
bool AdController::IsRewardedAdAvailable() const { return unitReady(Unit::Rewarded); }
bool AdController::IsRewardedInterstitialAdAvailable() const { return unitReady(Unit::RewardedInterstitial); }

void AdController::loadUnit(Unit u) {
  const auto& st = unitState(u);
  const std::string& id = this->*st.id;
  // Drops the call if the unit is switched off, an ad is already waiting or a request is under
  // way. Because the loading flag blocks further requests, each outcome of a load has to clear it.
  if (id.empty() || unitReady(u) || this->*st.loading) return;
  // Raised before the request, so a callback arriving inside load() can lower it again.
  this->*st.loading = true;
  service().load(st.format, id);
}

void AdController::LoadStatic() { loadUnit(Unit::Static); }
void AdController::LoadInterstitial() { loadUnit(Unit::Interstitial); }
void AdController::LoadRewardedAd() { loadUnit(Unit::Rewarded); }
void AdController::LoadRewardedInterstitialAd() { loadUnit(Unit::RewardedInterstitial); }

void AdController::showUnit(Unit u) {
  const auto& st = unitState(u);
  // A second rewarded request while one is on screen would answer "no ad" to its asker and wipe
  // the reward state of the ad that is showing.
  if (rewarded(u) && rewardedShowing_) {
    Log::Debug(framed(std::string(st.label) + " requested while a rewarded ad is showing; ignored"));
    return;
  }
  const std::string& id = this->*st.id;
  if (id.empty()) {
    // A rewarded request always gets an answer.
    if (rewarded(u)) NoAdAvailable();
    return;
  }
  // The request is not queued: a rewarded asker gets the no-ad answer at once, and the load only
  // prepares an ad for a later request.
  if (!unitReady(u)) {
    Log::Debug(st.notReadyLine);
    if (rewarded(u)) NoAdAvailable();
    loadUnit(u);
    return;
  }
  auto* z = ZelkAnalysisManager::Instance.get();
  if (z && u == Unit::Static) z->AdAnalysis(AdType::STATIC);
  if (z && u == Unit::RewardedInterstitial) z->AdAnalysis(AdType::REWARDED_INTERSTITIAL);
  StartCoroutine(gameSoundOnOff(false));
  AppOpenAdManager::ResumeFromAds = true;
  if (rewarded(u)) {
    // A close still waiting for a late reward is answered before the next ad opens.
    if (decisionPending_) {
      // Lowered before the answer goes out, so the awaitLateReward still sleeping for the earlier
      // ad finds nothing pending and ends without a second answer.
      decisionPending_ = false;
      DecideForReward();
    }
    // Set before show(), so a reward or close reported during that call already finds the ad
    // marked as showing.
    rewardedShowing_ = true;
  } else {
    // Remembered for shownBy, which needs it when static and interstitial carry the same id; it
    // must be set before the first callback of this ad.
    lastInterstitialShown_ = u;
  }
  service().show(st.format, id);
  // The waiting ad is now used up, and a lowered flag leaves loadUnit free to request the next one
  // after the close.
  this->*st.loading = false;
  if (u == Unit::Interstitial) GameConstants::ShowAdOpen = true;
}

void AdController::ShowStatic() { showUnit(Unit::Static); }
void AdController::ShowInterstitial() { showUnit(Unit::Interstitial); }
void AdController::ShowRewardedAd() { showUnit(Unit::Rewarded); }
void AdController::ShowRewardedInterstitialAd() { showUnit(Unit::RewardedInterstitial); }

// Doubles the wait with each failure, in seconds, up to a ceiling: attempts 1, 2 and 3 give 2, 4
// and 8, and from attempt 6 on it stays at 64. The clamp also turns a negative attempt into 1
// second.
float AdController::retryDelay(int attempt) { return std::ldexp(1.f, std::clamp(attempt, 0, 6)); }

// The initialised flag is part of the match because handlers are shared per format: a unit skipped
// at setup must not react to events that another unit's subscription brings in.
bool AdController::unitMatches(Unit u, AdFormat format, const std::string& unitId) const {
  const auto& st = unitState(u);
  return unitInitialized_[static_cast<int>(u)] && st.format == format && this->*st.id == unitId;
}

// Static and interstitial may carry one unit id: the callbacks of a shown ad then belong to the
// unit that showed it, so one close or one paid impression is handled once.
bool AdController::shownBy(Unit u, AdFormat format, const std::string& unitId) const {
  if (!unitMatches(u, format, unitId)) return false;
  // The two rewarded units have a format each, so format and id already settle the owner.
  if (rewarded(u)) return true;
  Unit other = u == Unit::Static ? Unit::Interstitial : Unit::Static;
  // With different ids the other unit does not match and the first test is enough. With one shared
  // id both match, and the unit shown last takes the event: after ShowStatic, a close goes to
  // Static alone.
  return !unitMatches(other, format, unitId) || lastInterstitialShown_ == u;
}

// Runs the statement after it once per matching unit, with u and st in scope. Load results use
// this wider form, because on a shared id they settle the loading flag and retry count of both
// units; events of an ad on screen use the narrower form below.
#define EACH_UNIT(format, unitId)                                                             \
  for (Unit u : {Unit::Static, Unit::Interstitial, Unit::Rewarded, Unit::RewardedInterstitial}) \
    if (const UnitState& st = unitState(u); unitMatches(u, format, unitId))
#define EACH_SHOWN_UNIT(format, unitId)                                                       \
  for (Unit u : {Unit::Static, Unit::Interstitial, Unit::Rewarded, Unit::RewardedInterstitial}) \
    if (const UnitState& st = unitState(u); shownBy(u, format, unitId))

void AdController::onLoaded(AdFormat format, const std::string& unitId) {
  EACH_UNIT(format, unitId) {
    this->*st.loading = false;
    Log::Debug(framed(std::string(st.label) + " loaded"));
    // A success ends the backoff, so the next failure starts again at 2 seconds.
    this->*st.retry = 0;
  }
}

void AdController::onLoadFailed(AdFormat format, const std::string& unitId, const host::AdError& error) {
  EACH_UNIT(format, unitId) {
    this->*st.loading = false;
    int& attempt = this->*st.retry;
    ++attempt;
    // The attempt was raised first, so the first failure waits 2 seconds, not 1. If an ad has
    // arrived or another request is running when the delay ends, loadUnit drops the retry.
    Invoke(st.loadMethod, retryDelay(attempt));
    Log::Debug("-------- ", st.label, " failed to load with error code: ", error.codeName, " --------");
  }
}

void AdController::onDisplayFailed(AdFormat format, const std::string& unitId, const host::AdError& error) {
  EACH_SHOWN_UNIT(format, unitId) {
    Log::Debug("-------- " + std::string(st.label) + " failed to display with error code: " + error.codeName +
               " --------");
    this->*st.loading = false;
    // showUnit has already started the muting, so a failed display has to bring sound and banner
    // back as well.
    StartCoroutine(gameSoundOnOff(true));
    if (rewarded(u)) {
      // Lowered before the answer, so a listener that reacts by asking for another rewarded ad is
      // not turned away as if one were still showing.
      rewardedShowing_ = false;
      NoAdAvailable();
    }
    loadUnit(u);
  }
}

void AdController::onDisplayed(AdFormat format, const std::string& unitId) {
  EACH_SHOWN_UNIT(format, unitId) Log::Debug(framed(std::string(st.label) + " displayed"));
}

void AdController::onClicked(AdFormat format, const std::string& unitId) {
  EACH_SHOWN_UNIT(format, unitId) Log::Debug(framed(std::string(st.label) + " clicked"));
}

void AdController::onHidden(AdFormat format, const std::string& unitId) {
  EACH_SHOWN_UNIT(format, unitId) {
    Log::Debug(framed(std::string(st.label) + " dismissed"));
    StartCoroutine(gameSoundOnOff(true));
    if (rewarded(u)) {
      // From here on a reward counts as late, and onReward looks at decisionPending_ instead.
      rewardedShowing_ = false;
      if (AdConstants::sawRewarded) {
        DecideForReward();
      } else {
        // Some networks report the reward just after the close: wait a moment before cancelling.
        decisionPending_ = true;
        // The wait can end in three ways: the reward arrives and onReward decides, another
        // rewarded ad opens and showUnit decides, or the time runs out and awaitLateReward
        // decides. Whichever acts first clears decisionPending_, which keeps the others from
        // answering again.
        StartCoroutine(awaitLateReward());
      }
    }
    loadUnit(u);
  }
}

host::Routine AdController::awaitLateReward() {
  // Counts real time, so the decision still comes when the game is held at time scale 0.
  co_await host::WaitForSecondsRealtime(kLateRewardWait);
  if (!decisionPending_) co_return;
  decisionPending_ = false;
  DecideForReward();
}

void AdController::onReward(AdFormat format, const std::string& unitId) {
  EACH_SHOWN_UNIT(format, unitId) {
    Log::Debug(framed(std::string(st.label) + " received reward"));
    // While the ad is on screen the reward is only noted, and the close pays it out. After the
    // close but within the wait it is paid at once. Otherwise no ad is owed an answer, and the
    // report is dropped.
    if (rewardedShowing_) {
      AdConstants::sawRewarded = true;
    } else if (decisionPending_) {
      decisionPending_ = false;
      AdConstants::sawRewarded = true;
      DecideForReward();
    } else {
      Log::Debug(framed("Reward arrived with no rewarded ad on screen; ignored"));
    }
  }
}

void AdController::onRevenuePaid(AdFormat format, const std::string& unitId, const host::AdInfo& info) {
  EACH_SHOWN_UNIT(format, unitId) {
    Log::Debug(framed(std::string(st.label) + " revenue paid"));
    TrackAdRevenue(st.revenueLabel, info);
  }
}

#undef EACH_UNIT
#undef EACH_SHOWN_UNIT

// ---------------- reward decision ----------------

void AdController::DecideForReward() {
  if (AdConstants::sawRewarded) GaveReward();
  else CancelReward();
  // Cleared once the listeners have run, so this reward cannot count for the next ad.
  AdConstants::sawRewarded = false;
}

void AdController::GaveReward() {
  Log::Debug(framed("Gave Reward"));
  // A reward is one change of progress: what its listeners store (counters, items, coins) lands in one save.
  host::Prefs::Transaction reward;
  // Listeners run inside this call, while the transaction is open; it closes when the method
  // returns, so work a listener puts off until later falls outside it.
  gaveRewardMethod.raise();
}

void AdController::CancelReward() {
  Log::Debug(framed("Reward Skipped"));
  cancelRewardedAdMethod.raise();
}

// Answers a rewarded request whose ad could not be shown. It bypasses DecideForReward, so neither
// the reward nor the cancel event is raised for it.
void AdController::NoAdAvailable() {
  Log::Debug(framed("No Rewarded Ad Available"));
  noRewardedVideoMethod.raise();
}

// ---------------- analytics and sound ----------------

void AdController::TrackAdRevenue(const std::string& adString, const host::AdInfo& adInfo) {
  Log::Debug("jx TrackAdRevenue");
  // The switch is tested again because a revenue handler stays subscribed after sendPaidEvents is
  // turned off.
  if (auto* z = ZelkAnalysisManager::Instance.get(); z && sendPaidEvents) z->PaidAdAnalytics(adString, adInfo);
}

// False is for an ad opening, true for its end. Both waits use real time, so a paused game does
// not hold them up; the return waits half a second before banner and sound come back.
host::Routine AdController::gameSoundOnOff(bool status) {
  if (!status) {
    co_await host::WaitForSecondsRealtime(0);
    HideBannerAd();
    setAdAudioMuted(true);
  } else {
    co_await host::WaitForSecondsRealtime(0.5f);
    // ShowBannerAd tests the ads switch, so with ads disabled the sound returns without a banner.
    ShowBannerAd();
    setAdAudioMuted(false);
  }
}

void AdController::UpdateGame_Sounds_Banners(bool status) { StartCoroutine(gameSoundOnOff(status)); }

// The game's sound is silenced while an ad covers the screen; the player's stored sound setting
// is not touched, and what the audio was doing before the ad comes back after it.
void AdController::setAdAudioMuted(bool muted) {
  // A second mute in a row must not get through: it would store the ad's own pause as the earlier
  // state, and the audio would stay paused after the ad.
  if (muted == audioMuted_) return;
  audioMuted_ = muted;
  if (muted) {
    // Has to be read before the pause is set, or it would record true every time.
    audioWasPaused_ = host::AudioListener::pause();
    host::AudioListener::setPause(true);
  } else {
    // Audio that was already paused before the ad stays paused; audio that was playing resumes.
    host::AudioListener::setPause(audioWasPaused_);
  }
}
