/*
 * Drives the ad controller against a scripted mediation that records each request as a text line
 * and delivers loads, closes and rewards when told to. A typical test starts the service, marks
 * units as ready, asks for an ad, steps the engine so that queued callbacks arrive, and then
 * compares the recorded calls and the reward counter. The controller keeps its instance and some
 * counters in statics, so tests that build several services destroy the old one and reset the
 * statics in between.
 */
#include <gtest/gtest.h>

#include "host/audio.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "host/application.h"
#include "services/ZelkAnalysisManager.h"
#include "services/AdSettings.h"
#include "services_fixture.h"
#include "state/GameConstants.h"

using host::AdFormat;
using Type = AdController::AdType;
using V = std::vector<std::string>;

namespace {

// Holds the service under test. start() also hooks up the counter of given, cancelled and missing
// rewards.
struct AdControllerTest : ServicesFixture {
  AdController* ctl = nullptr;
  void start(std::function<void(AdController&)> configure = {}) {
    ctl = &adService(configure);
    countRewards();
    // Drops the loads and banners requested at start-up, so later checks see just what the test
    // itself caused.
    ads->calls.clear();
  }
  // Marks the four full-screen units as loaded without passing through a load, so the choice of
  // unit depends on the controller alone.
  void readyAll() {
    ads->setReady(AdFormat::Interstitial, "static-unit", true);
    ads->setReady(AdFormat::Interstitial, "inter-unit", true);
    ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
    ads->setReady(AdFormat::RewardedInterstitial, "rewinter-unit", true);
  }
  V shows() const { return ads->callsStartingWith("show "); }
};

}  // namespace

TEST_F(AdControllerTest, StartInitialisesEveryKindWithItsUnitId) {
  adService();
  EXPECT_EQ(ads->serviceKey(), adSettings().ServiceKey);  // not overridden above
  EXPECT_EQ(ads->callsStartingWith("load "),
            (V{"load Interstitial inter-unit", "load Rewarded rewarded-unit",
               "load RewardedInterstitial rewinter-unit", "load Interstitial static-unit"}));
  EXPECT_EQ(ads->count("createBanner banner-unit at 7"), 1);
  EXPECT_EQ(ads->count("width banner-unit 320"), 1);
  EXPECT_EQ(ads->count("createMRec mrec-unit at 0"), 1);
  // No id or key ever reaches the log.
  for (auto& l : host::Log::lines()) {
    // The unit ids used here all end in -unit, so one search covers every one of them.
    EXPECT_EQ(l.text.find("-unit"), std::string::npos) << l.text;
    EXPECT_EQ(l.text.find(adSettings().ServiceKey), std::string::npos) << l.text;
  }
}

TEST_F(AdControllerTest, WithAdsOffOnlyTheRewardedKindsInitialise) {
  // Written before the service starts, because the switch decides at that point which kinds are
  // set up.
  host::Prefs::SetInt("ADS_KEY", 0);
  adService();
  EXPECT_EQ(ads->callsStartingWith("load "), (V{"load Rewarded rewarded-unit", "load RewardedInterstitial rewinter-unit"}));
  EXPECT_TRUE(ads->callsStartingWith("create").empty());
}

TEST_F(AdControllerTest, ShowAdByKindSwitchAndUnitIds) {
  // ids changes the unit ids of a running controller, shown lists the exact show calls expected,
  // and noAd is how often the asker is told that there is no ad.
  struct Case {
    const char* what;
    Type type;
    bool adsOn;
    std::function<void(AdController&)> ids;
    V shown;
    int noAd;
  };
  auto none = [](AdController&) {};
  std::vector<Case> cases = {
      {"static", Type::STATIC, true, none, {"show Interstitial static-unit"}, 0},
      {"static without its id falls back to the interstitial", Type::STATIC, true,
       [](AdController& a) { a.StaticAdUnitId = ""; }, {"show Interstitial inter-unit"}, 0},
      {"static with neither id", Type::STATIC, true,
       [](AdController& a) { a.StaticAdUnitId = a.InterstitialAdUnitId = ""; }, {}, 0},
      {"static with ads off", Type::STATIC, false, none, {}, 0},
      {"interstitial", Type::INTERSTITIAL, true, none, {"show Interstitial inter-unit"}, 0},
      {"interstitial with ads off", Type::INTERSTITIAL, false, none, {}, 0},
      {"rewarded ignores the switch", Type::REWARDED, false, none, {"show Rewarded rewarded-unit"}, 0},
      {"rewarded interstitial", Type::REWARDED_INTERSTITIAL, true, none,
       {"show RewardedInterstitial rewinter-unit"}, 0},
      {"rewarded interstitial without its id falls back", Type::REWARDED_INTERSTITIAL, true,
       [](AdController& a) { a.RewardedInterstitialAdUnitId = ""; }, {"show Rewarded rewarded-unit"}, 0},
      {"rewarded interstitial with no unit answers no ad", Type::REWARDED_INTERSTITIAL, true,
       [](AdController& a) { a.RewardedInterstitialAdUnitId = a.RewardedAdUnitId = ""; }, {}, 1},
      {"rewarded without its id answers no ad", Type::REWARDED, true,
       [](AdController& a) { a.RewardedAdUnitId = ""; }, {}, 1},
      {"open ad", Type::OPEN_AD, true, none, {}, 0},
      {"no ad", Type::NO_AD, true, none, {}, 0},
  };
  // Each case gets a controller of its own. The ids are blanked after start() and readyAll(), so
  // what is tested is the choice made inside ShowAd and not the set-up.
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    start();
    readyAll();
    c.ids(*ctl);
    host::Prefs::SetInt("ADS_KEY", c.adsOn ? 1 : 0);
    // Cleared right before the request, so the count belongs to this case. There is no step
    // between ShowAd and the checks, so the answer has to come within the call.
    counter = {};
    ctl->ShowAd(c.type);
    EXPECT_EQ(shows(), c.shown);
    EXPECT_EQ(counter.none, c.noAd);
    // The destroy takes effect in the step, and the statics are reset after it; otherwise the next
    // controller would not be the first copy and could not become the service.
    host::Destroy(&ctl->gameObject());
    e.step(0.01);
    ServicesState::ResetStatics();
  }
}

TEST_F(AdControllerTest, NothingReadyRewardedAnswersNoAdBeforeReturningAndLoads) {
  start();
  ads->calls.clear();
  ctl->ShowAd(Type::REWARDED);
  // Read before any step: an asker may depend on being answered by the time ShowAd returns.
  EXPECT_EQ(counter.none, 1);
  EXPECT_TRUE(shows().empty());
  // The first load is still under way: no second request.
  EXPECT_EQ(ads->count("load Rewarded rewarded-unit"), 0);
  // Ends the first load in failure; the step hands the callback to the controller.
  ads->finishLoad(AdFormat::Rewarded, "rewarded-unit", false);
  e.step(0.01);
  ctl->ShowAd(Type::REWARDED_INTERSTITIAL);  // set but not loaded: no fallback
  EXPECT_EQ(counter.none, 2);
  EXPECT_TRUE(shows().empty());
}

TEST_F(AdControllerTest, ChangeStatePlacements) {
  using S = AdConstants::States;
  struct Case {
    S state;
    // Sets showAdsOnBecomeActive, which matters for the OnBecomeActive rows: the same state shows
    // nothing with false and the static ad with true.
    bool onBecomeActive;
    V shown;
  };
  std::vector<Case> cases = {
      {S::OnGameOver, false, {"show Interstitial inter-unit"}},
      {S::OnPlaying, false, {"show Interstitial static-unit"}},
      {S::OnBecomeActive, false, {}},
      {S::OnBecomeActive, true, {"show Interstitial static-unit"}},
      {S::OnMainMenu, false, {"show Interstitial static-unit"}},
      {S::OnMoreGames, false, {}},
      {S::OnHalfSummaryMenu, false, {"show Interstitial static-unit"}},
      {S::Default, false, {}},
      {S::OnRewarded, false, {"show Rewarded rewarded-unit"}},
      {S::OnRewardedInterstitial, false, {"show RewardedInterstitial rewinter-unit"}},
  };
  start();
  // One controller serves all rows, so readiness and recorded calls are renewed for each. The
  // pause state is left to its own test, because its result depends on how often it was asked
  // before.
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    readyAll();
    ads->calls.clear();
    ctl->showAdsOnBecomeActive = c.onBecomeActive;
    AdConstants::currentState = c.state;
    ctl->ChangeState();
    EXPECT_EQ(shows(), c.shown);
    e.run(1);  // the shown ad closes before the next request
  }
}

TEST_F(AdControllerTest, PausePlacementAlternatesAndCountsAlsoWithAdsOff) {
  start();
  AdConstants::currentState = AdConstants::States::OnPause;
  V seen;
  for (int i = 0; i < 3; ++i) {
    // Made ready again each time, so the order seen comes from the count alone: interstitial,
    // static, interstitial.
    readyAll();
    ads->calls.clear();
    ctl->ChangeState();
    auto s = shows();
    seen.insert(seen.end(), s.begin(), s.end());
  }
  EXPECT_EQ(seen, (V{"show Interstitial inter-unit", "show Interstitial static-unit", "show Interstitial inter-unit"}));
  host::Prefs::SetInt("ADS_KEY", 0);
  ctl->ChangeState();
  // Three shown placements and the one with ads off make 4, so the alternation moves on even when
  // nothing appears.
  EXPECT_EQ(AdController::staticAdCount, 4);
}

TEST_F(AdControllerTest, FailedLoadsRetryAfterDoublingScaledDelays) {
  start();
  // Every load of the rewarded unit fails; record when each load is asked for.
  std::vector<double> loadTimes;
  auto& cb = ads->callbacks(AdFormat::Rewarded);
  cb.loadFailed.add(nullptr, "t", [&](const std::string&, const host::AdError&) {});
  ads->finishLoad(AdFormat::Rewarded, "rewarded-unit", false);
  size_t seen = 0;
  // The seven delays checked below add up to 190 s; 260 s leave room for all of them.
  for (int frame = 0; frame < 60 * 260; ++frame) {
    e.step(1.0 / 60);
    auto loads = ads->callsStartingWith("load Rewarded");
    // A longer list means that the retry has just fired. The load is failed in the same frame,
    // which sets off the next delay.
    if (loads.size() > seen) {
      seen = loads.size();
      loadTimes.push_back(host::Time::timeAsDouble());
      ads->finishLoad(AdFormat::Rewarded, "rewarded-unit", false);
    }
  }
  std::vector<double> gaps;
  double prev = 1.0 / 60;  // the first failure arrives in the first frame
  for (double t : loadTimes) {
    // A failure requested in one frame is handled in the next, so each delay is counted from 1/60
    // s after the previous load. Rounding removes the remaining frame error.
    gaps.push_back(std::round(t - prev));
    prev = t + 1.0 / 60;
  }
  // Stops the test here if there are too few gaps, as the next line would read past the end.
  ASSERT_GE(gaps.size(), 7u);
  // The delay doubles from 2 s and stays at 64 s from the sixth retry on.
  EXPECT_EQ(std::vector<double>(gaps.begin(), gaps.begin() + 7), (std::vector<double>{2, 4, 8, 16, 32, 64, 64}));

  // One success resets the sequence.
  ads->scriptLoads("rewarded-unit", {});
  // Set by hand to a value other than zero, so the check after the successful load shows a real
  // reset.
  ctl->rewardedRetryAttempt = 5;
  ads->deliverLoaded(AdFormat::Rewarded, "rewarded-unit");
  e.step(0.01);
  EXPECT_EQ(ctl->rewardedRetryAttempt, 0);
}

TEST_F(AdControllerTest, NoRetryFiresWhileTimeIsStopped) {
  start();
  ads->finishLoad(AdFormat::Rewarded, "rewarded-unit", false);
  e.step(0.01);
  host::Time::setTimeScale(0);
  ads->calls.clear();
  // A hundred seconds of running with a time scale of 0 do not use up the 2 s delay, because it is
  // counted in game time.
  e.run(100);
  EXPECT_EQ(ads->count("load Rewarded rewarded-unit"), 0);
  host::Time::setTimeScale(1);
  // Just over the first delay of 2 s. The wait still has to pass in full once time runs again.
  e.run(2.1);
  EXPECT_EQ(ads->count("load Rewarded rewarded-unit"), 1);
}

TEST_F(AdControllerTest, RetryDoesNothingWhileReadyOrLoading) {
  start();
  ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
  ctl->LoadRewardedAd();
  ads->setReady(AdFormat::Rewarded, "rewarded-unit", false);
  // With readiness taken back, the loading flag is what must hold off the second call.
  ctl->isRewardedAdLoading = true;
  ctl->LoadRewardedAd();
  EXPECT_EQ(ads->count("load Rewarded rewarded-unit"), 0);
}

TEST_F(AdControllerTest, RewardDecision) {
  using Show = host::ScriptedAdMediation::Show;
  // The three numbers are the expected answers. In each row exactly one of them is 1: an asker
  // hears one outcome per ad.
  struct Case {
    const char* what;
    Show show;
    int gave, cancelled, none;
  };
  std::vector<Case> cases = {
      {"watched to the reward", Show::Granted, 1, 0, 0},
      {"closed early", Show::Skipped, 0, 1, 0},
      {"reward reported just after the close", Show::RewardAfterHide, 1, 0, 0},
      {"display fails", Show::DisplayFails, 0, 0, 1},
  };
  start();
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    counter = {};
    ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
    // Fixes how the next show of this unit ends, so all four outcomes can be played on the same
    // controller.
    ads->scriptShows("rewarded-unit", {c.show});
    bool sawDuringGave = false;
    // Looks at sawRewarded at the moment the reward is announced. Listeners read it then, and by
    // the end of the case it has been cleared again.
    AdController::gaveRewardMethod.add(nullptr, "probe", [&] { sawDuringGave = AdConstants::sawRewarded; });
    ctl->ShowRewardedAd();
    e.run(1);
    // The probe refers to a variable of this iteration, so it must be gone before that variable
    // is.
    AdController::gaveRewardMethod.remove(nullptr, "probe");
    EXPECT_EQ(counter.gave, c.gave);
    EXPECT_EQ(counter.cancelled, c.cancelled);
    EXPECT_EQ(counter.none, c.none);
    EXPECT_EQ(sawDuringGave, c.gave > 0);
    EXPECT_FALSE(AdConstants::sawRewarded);
    EXPECT_TRUE(ctl->isRewardedAdLoading);  // the next load started
    // Cleared by hand, so the check in the next case sees a newly started load and not this one.
    ctl->isRewardedAdLoading = false;
  }
  // A stray reward with no rewarded ad on screen leaves nothing behind for the next ad.
  ads->close(AdFormat::Rewarded, "rewarded-unit", true);
  e.run(1);
  counter = {};
  ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
  ads->scriptShows("rewarded-unit", {Show::Skipped});
  ctl->ShowRewardedAd();
  e.run(1);
  EXPECT_EQ(counter.gave, 0);
  EXPECT_EQ(counter.cancelled, 1);
}

// The static and the interstitial unit share one ad format and so one set of callbacks. A handler
// has to compare the unit id before acting, or each event would be handled twice.
TEST_F(AdControllerTest, EachCallbackReachesOnlyItsOwnUnit) {
  start();
  host::Log::clear();
  // A failed static load: one retry of the static unit, none of the interstitial.
  ads->finishLoad(AdFormat::Interstitial, "static-unit", false);
  e.step(0.01);
  EXPECT_EQ(ctl->staticRetryAttempt, 1);
  EXPECT_EQ(ctl->interstitialRetryAttempt, 0);
  // The interstitial's own first load is still under way, and the other unit's failure must not
  // end it.
  EXPECT_TRUE(ctl->isInterstitialAdLoading);
  EXPECT_EQ(host::Log::count("Interstitial failed to load"), 0);
  // One close: one sound routine, one reload of that unit only.
  ads->setReady(AdFormat::Interstitial, "inter-unit", true);
  ctl->ShowAd(Type::INTERSTITIAL);
  ads->calls.clear();
  e.run(1);
  // The list is compared as a whole, so a reload of the static unit would fail the check too.
  EXPECT_EQ(ads->callsStartingWith("load "), (V{"load Interstitial inter-unit"}));
  EXPECT_EQ(host::Log::count("Static dismissed"), 0);
  // One banner load: one kind event.
  auto* z = &spawn<ZelkAnalysisManager>([](ZelkAnalysisManager& m) { m.isInstanced = true; });
  (void)z;
  // The unit is the adaptive banner's, so the plain banner must stay silent: the single event
  // carries the adaptive name.
  ads->deliverLoaded(AdFormat::Banner, "adaptive-unit");
  e.step(0.01);
  EXPECT_EQ(analytics->names(), (V{"ad_adaptive_banner"}));
}

TEST_F(AdControllerTest, StaticAndInterstitialOnOneUnitIdHandleEachAdOnce) {
  // With equal ids the unit id can no longer tell the two kinds apart, so the controller has to go
  // by which kind it showed.
  start([](AdController& a) { a.StaticAdUnitId = a.InterstitialAdUnitId; });
  spawn<ZelkAnalysisManager>([](ZelkAnalysisManager& m) { m.isInstanced = true; });
  // Makes every display pay, so that the handling of revenue is counted along with the close.
  ads->revenueOnDisplay = 0.01;
  AdConstants::currentState = AdConstants::States::OnPause;
  for (std::string unit : {"Interstitial", "Static"}) {  // the pause placement alternates
    SCOPED_TRACE(unit);
    host::Log::clear();
    analytics->records.clear();
    ads->setReady(AdFormat::Interstitial, "inter-unit", true);
    ctl->ChangeState();
    e.run(1);
    EXPECT_EQ(host::Log::count(unit + " dismissed"), 1);
    // This search matches both kinds. A count of 1, next to the check above, shows that the other
    // kind's handler did nothing.
    EXPECT_EQ(host::Log::count(" dismissed"), 1);
    EXPECT_EQ(host::Log::count(unit + " revenue paid"), 1);
    EXPECT_EQ(analytics->count("paid_ad_impressions_new"), 1);
  }
}

TEST_F(AdControllerTest, ACloseWaitingForALateRewardIsAnsweredBeforeTheNextAd) {
  using Show = host::ScriptedAdMediation::Show;
  start();
  ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
  // Two shows in a row: the first closes without a reward, the second grants one.
  ads->scriptShows("rewarded-unit", {Show::Skipped, Show::Granted});
  ctl->ShowRewardedAd();
  // Long enough for the close to arrive but not for the cancel, which is held back because a
  // reward may be reported shortly after the close.
  for (int i = 0; i < 3; ++i) e.step(0.01);
  ASSERT_EQ(host::Log::count("Rewarded ad dismissed"), 1);
  ASSERT_EQ(counter.cancelled, 0);  // still waiting for a late reward
  ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
  ctl->ShowRewardedAd();
  // No step in between: the new request itself settles the waiting close, so that its answer
  // cannot be taken for the next ad's.
  EXPECT_EQ(counter.cancelled, 1);
  e.run(1);
  // Still 1, so the wait that was cut short does not answer a second time.
  EXPECT_EQ(counter.cancelled, 1);
  EXPECT_EQ(counter.gave, 1);
}

TEST_F(AdControllerTest, BannerShowsAndHides) {
  start();
  ctl->ShowBannerAd();
  // A second request for a banner that is already up makes no further call; after the hide below,
  // the next request does.
  ctl->ShowBannerAd();
  EXPECT_EQ(ads->count("showBanner banner-unit"), 1);
  ctl->DestroyBannerAd(AdController::BannerAdTypes::BANNER);
  EXPECT_EQ(ads->count("hideBanner banner-unit"), 1);
  ctl->ShowBannerAd();
  EXPECT_EQ(ads->count("showBanner banner-unit"), 2);
  ctl->ShowBannerAd(AdController::BannerAdTypes::ADAPTIVE, false);
  // The adaptive banner called this way passes both requests on, unlike the plain banner above.
  ctl->ShowBannerAd(AdController::BannerAdTypes::ADAPTIVE, false);
  EXPECT_EQ(ads->count("showBanner adaptive-unit"), 2);
  ctl->showNativeBannerAd();
  EXPECT_EQ(ads->count("showMRec mrec-unit"), 1);
  host::Prefs::SetInt("ADS_KEY", 0);
  ads->calls.clear();
  ctl->HideBannerAd();
  ctl->ShowBannerAd();
  ctl->ShowAdaptiveBannerAd();
  // Comparing the whole list shows that neither of the two show requests got through with ads off.
  EXPECT_EQ(ads->calls, (V{"hideBanner banner-unit"}));  // hiding ignores the switch
}

TEST_F(AdControllerTest, BannerWidths) {
  adService([](AdController& a) { a.isSmartBanner = true; a.showBannerBackground = true; });
  // A smart banner takes the screen's width in place of the fixed 320 seen in the start-up test;
  // the adaptive one gets it too.
  EXPECT_EQ(ads->count("width banner-unit " + std::to_string(host::Application::screenWidth())), 1);
  EXPECT_EQ(ads->count("width adaptive-unit " + std::to_string(host::Application::screenWidth())), 1);
  // Red, green, blue and alpha: opaque black.
  EXPECT_EQ(ads->count("background banner-unit 0.000000,0.000000,0.000000,1.000000"), 1);
}

TEST_F(AdControllerTest, AdSilencesTheGameWithoutTouchingTheStoredSoundSetting) {
  struct Case {
    int soundSetting;
    bool listenerPausedBefore;
  };
  // Sound on, sound off, and a listener that something else had paused before the ad. The last
  // case shows that closing an ad restores the earlier state and does not simply switch the sound
  // back on.
  for (Case c : {Case{1, false}, Case{0, false}, Case{1, true}}) {
    // Packs both values into one number for the failure message: 10, 0 and 11.
    SCOPED_TRACE(c.soundSetting * 10 + c.listenerPausedBefore);
    start();
    host::Prefs::SetInt("soundEnabled", c.soundSetting);
    host::AudioListener::setPause(c.listenerPausedBefore);
    ads->setReady(AdFormat::Interstitial, "inter-unit", true);
    // Keeps the ad up until the test closes it, so the state during the ad can be looked at.
    ads->scriptShows("inter-unit", {host::ScriptedAdMediation::Show::Stays});
    ctl->ShowAd(Type::INTERSTITIAL);
    e.run(0.2);
    EXPECT_TRUE(host::AudioListener::pause());
    EXPECT_FALSE(ctl->isBannerShowing);
    EXPECT_EQ(host::Prefs::GetInt("soundEnabled", 1), c.soundSetting);
    ads->close(AdFormat::Interstitial, "inter-unit", false);
    // Gives the routine that follows a close time to bring back the sound and the banner.
    e.run(1);
    EXPECT_EQ(host::AudioListener::pause(), c.listenerPausedBefore);
    EXPECT_TRUE(ctl->isBannerShowing);
    EXPECT_EQ(host::Prefs::GetInt("soundEnabled", 1), c.soundSetting);
    host::Destroy(&ctl->gameObject());
    e.step(0.01);
    ServicesState::ResetStatics();
  }
}

TEST_F(AdControllerTest, FirstInterstitialShownOpensAppOpenLoading) {
  start();
  readyAll();
  // A static ad uses the same format but is a different kind, so it must not open the app-open
  // loading.
  ctl->ShowAd(Type::STATIC);
  EXPECT_FALSE(GameConstants::ShowAdOpen);
  ctl->ShowAd(Type::INTERSTITIAL);
  EXPECT_TRUE(GameConstants::ShowAdOpen);
}

TEST_F(AdControllerTest, OnlyAnInstancedFirstCopyBecomesTheService) {
  auto& off = spawn<AdController>();
  EXPECT_FALSE(AdController::instance);
  // These references turn false when their object is destroyed, which is how the test tells the
  // two extra copies apart.
  host::Ref<AdController> offRef(&off);
  auto& first = adService();
  host::Ref<AdController> second(&spawn<AdController>([](AdController& a) { a.isInstanced = true; }));
  // A destroy is carried out in the step; before it the second copy could still seem alive.
  e.step(0.01);
  EXPECT_EQ(AdController::instance.get(), &first);
  EXPECT_FALSE(second);
  // The copy without the flag neither claims the service nor is removed.
  EXPECT_TRUE(offRef);
}

TEST_F(AdControllerTest, PaidImpressionEventsInOrder) {
  start();
  spawn<ZelkAnalysisManager>([](ZelkAnalysisManager& m) { m.isInstanced = true; });
  e.step(0.01);
  // Leaves out whatever start-up reported, so the lines below come from this one payment.
  analytics->records.clear();
  host::AdInfo info = host::ScriptedAdMediation::infoFor(AdFormat::Rewarded, "rewarded-unit");
  info.revenue = 0.0125;
  info.revenuePrecision = "exact";
  ads->payRevenue(AdFormat::Rewarded, "rewarded-unit", info);
  e.step(0.01);
  // The order is part of the check: analytics first, then attribution, then the revenue record.
  EXPECT_EQ(analytics->lines(),
            (V{"analytics paid_ad_impressions_new ad_platform=ScriptedMediation ad_source=TestNetwork "
               "ad_unit_name=(hidden) ad_format=Rewarded value=0.0125 currency=USD",
               "attribution paid_ad_impressions_new ad_platform=ScriptedMediation ad_source=TestNetwork "
               "ad_unit_name=(hidden) ad_format=Rewarded value=0.0125 currency=USD",
               "revenue network=TestNetwork mediation=ScriptedMediation revenue=0.0125 currency=USD "
               "ad_unit_name=(hidden) ad_format=Rewarded"}));
  // The unit id reaches the service itself, only the log line leaves it out.
  EXPECT_EQ(std::get<std::string>(analytics->records[0].values[2].second), "rewarded-unit");
  EXPECT_EQ(analytics->revenueRecords.at(0).revenue, 0.0125);

  // With paid events off nothing is subscribed or forwarded.
  ServicesState::ResetStatics();
  auto& quiet = adService([](AdController& a) { a.sendPaidEvents = false; a.isInstanced = false; });
  spawn<ZelkAnalysisManager>([](ZelkAnalysisManager& m) { m.isInstanced = true; });
  analytics->records.clear();
  // Called directly, past the missing subscription, to show that the method itself also keeps
  // quiet.
  quiet.TrackAdRevenue("Banner", info);
  EXPECT_TRUE(analytics->records.empty());
}

TEST_F(AdControllerTest, ASecondRewardedRequestWhileOneShowsIsIgnored) {
  using Show = host::ScriptedAdMediation::Show;
  start();
  ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
  ads->setReady(AdFormat::RewardedInterstitial, "rewinter-unit", true);
  // The first ad stays open, so both further requests arrive while it is on screen.
  ads->scriptShows("rewarded-unit", {Show::Stays});
  ctl->ShowRewardedAd();
  e.run(0.1);
  // A marker standing for the purpose of the showing ad; the ignored requests must leave it as it
  // is, or the reward would be given for something else.
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::SpinWheel;
  ctl->ShowRewardedAd();
  ctl->ShowAd(Type::REWARDED_INTERSTITIAL);
  EXPECT_EQ(counter.none, 0) << "the asker of the showing ad must not hear 'no ad'";
  EXPECT_EQ(shows(), V{"show Rewarded rewarded-unit"});
  // One line for each ignored request, the rewarded and the rewarded interstitial one.
  EXPECT_EQ(host::Log::count("requested while a rewarded ad is showing; ignored"), 2);
  EXPECT_EQ(GameConstants::rewardCurrentState, GameConstants::AdRewardStates::SpinWheel);
  // Closes with the reward earned, and the first asker gets it in spite of the two requests in
  // between.
  ads->close(AdFormat::Rewarded, "rewarded-unit", true);
  e.run(0.1);
  EXPECT_EQ(counter.gave, 1);
  // Once it has closed, rewarded requests are served again.
  ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
  // No outcome is scripted for this show; it runs to its reward by itself, which brings the total
  // to 2.
  ctl->ShowRewardedAd();
  e.run(0.1);
  EXPECT_EQ(counter.gave, 2);
}
