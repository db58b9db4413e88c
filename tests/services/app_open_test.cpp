/*
 * Checks when an app-open ad is loaded, shown, replaced or held back as the game returns to the
 * foreground. Loads are scripted per ad unit, and the wall clock is replaced so that an ad's age
 * can be set exactly. Some tests go through the launcher with a pause and resume, others call the
 * manager directly. The manager is a shared instance with extra static switches, so a case that
 * follows another must reset both.
 */
#include <gtest/gtest.h>

#include "host/clock.h"
#include "services/AdController.h"
#include "services/AppOpenAdLauncher.h"
#include "services/AppOpenAdManager.h"
#include "services/AdSettings.h"
#include "services_fixture.h"
#include "state/GameConstants.h"

using host::AdFormat;
using V = std::vector<std::string>;

namespace {

struct AppOpen : ServicesFixture {
  // A fixed instant that moves when a test adds to it, so ages don't depend on how long the test
  // takes.
  host::WallClock::TimePoint now = host::WallClock::TimePoint(std::chrono::hours(500000));
  AppOpen() {
    host::WallClock::set([this] { return now; });
  }
  // The installed clock holds `this`, so it must be taken out before the fixture is gone.
  ~AppOpen() override { host::WallClock::set(nullptr); }
  // Tiers count from 1 and the settings list from 0: `tier(1)` reads entry 0.
  const std::string& tier(int i) { return adSettings().AppOpenAdUnitIds[i - 1]; }
  // One trip to the background and back, with a frame afterwards for the launcher's work to
  // happen.
  void foreground() {
    e.pause(true);
    e.pause(false);
    e.step(0.01);
  }
  int shows() {
    int n = 0;
    for (auto& a : appOpen->loadedAds) n += a->shows;
    return n;
  }
};

}  // namespace

TEST_F(AppOpen, NothingLoadsOrShowsBeforeTheRunsFirstInterstitial) {
  appOpen->scriptLoads(tier(1), {true, true});
  spawn<ZelkAdmobOpenAds::AppOpenAdLauncher>();
  foreground();
  EXPECT_TRUE(appOpen->loads.empty());
  EXPECT_EQ(shows(), 0);

  auto& ctl = adService();
  // The interstitial must be ready, or the call below would have nothing to show and the app-open
  // ads would stay locked.
  ads->setReady(AdFormat::Interstitial, "inter-unit", true);
  ctl.ShowAd(AdController::AdType::INTERSTITIAL);
  ads->close(AdFormat::Interstitial, "inter-unit", false);
  e.run(1);
  // The return from the game's own ad does nothing.
  foreground();
  EXPECT_TRUE(appOpen->loads.empty());
  // The next return finds no ad and starts a load; the one after shows it.
  foreground();
  EXPECT_EQ(appOpen->loads, (V{tier(1)}));
  EXPECT_EQ(shows(), 0);
  foreground();
  EXPECT_EQ(shows(), 1);
}

TEST_F(AppOpen, Rules) {
  struct Case {
    const char* what;
    std::function<void(AppOpenAdManager&)> arrange;
    int shown;
  };
  // Every case starts from one loaded, fresh ad and changes a single condition. The two age cases
  // fix the limit: 3:59:59 still shows, exactly 4:00:00 does not.
  std::vector<Case> cases = {
      {"a fresh ad shows", [](AppOpenAdManager&) {}, 1},
      {"ads switched off", [](AppOpenAdManager&) { host::Prefs::SetInt("ADS_KEY", 0); }, 0},
      {"just under 4 hours old", [this](AppOpenAdManager&) { now += std::chrono::hours(4) - std::chrono::seconds(1); }, 1},
      {"4 hours old", [this](AppOpenAdManager&) { now += std::chrono::hours(4); }, 0},
      {"right after the game's own ad", [](AppOpenAdManager&) { AppOpenAdManager::ResumeFromAds = true; }, 0},
      {"resume switch off", [](AppOpenAdManager&) { AppOpenAdManager::ConfigResumeApp = false; }, 0},
      {"one already showing", [](AppOpenAdManager& m) { m.isShowingAd = true; }, 0},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Brings ads back on after the case that stores `ADS_KEY` as 0.
    host::Prefs::DeleteAll();
    AppOpenAdManager::ResetStatics();
    auto& m = AppOpenAdManager::Instance();
    // `m` refers to the shared instance, so the assignment wipes its fields in place, including an
    // `isShowingAd` left by an earlier case.
    m = AppOpenAdManager();
    appOpen->loadedAds.clear();
    GameConstants::ShowAdOpen = true;
    appOpen->scriptLoads(tier(1), {true});
    m.LoadAd();
    e.step(0.01);
    // Without a loaded ad, the cases that expect 0 shows would pass for the wrong reason.
    ASSERT_TRUE(m.ad);
    auto* launcher = &spawn<ZelkAdmobOpenAds::AppOpenAdLauncher>();
    // Has to come after the load: the age counts from there, so moving the clock earlier would
    // leave the ad fresh.
    c.arrange(m);
    foreground();
    EXPECT_EQ(shows(), c.shown);
    // Holds for all cases: where the flag was set, one return to the foreground uses it up.
    EXPECT_FALSE(AppOpenAdManager::ResumeFromAds);
    host::Destroy(&launcher->gameObject());
    ZelkAdmobOpenAds::AppOpenAdLauncher::instance = nullptr;
    e.step(0.01);
  }
}

TEST_F(AppOpen, StaleAdIsReplacedNotShown) {
  GameConstants::ShowAdOpen = true;
  // Two good loads: one for the ad that ages 5 hours, past the 4-hour limit, and one for its
  // replacement. The call that finds the stale ad starts the new load but shows neither.
  appOpen->scriptLoads(tier(1), {true, true});
  auto& m = AppOpenAdManager::Instance();
  m.LoadAd();
  e.step(0.01);
  auto first = m.ad;
  now += std::chrono::hours(5);
  m.ShowAdIfAvailable();
  e.step(0.01);
  EXPECT_EQ(shows(), 0);
  EXPECT_NE(m.ad, first);
  EXPECT_TRUE(m.IsAdAvailable());
}

TEST_F(AppOpen, TiersFallBackInOrder) {
  GameConstants::ShowAdOpen = true;
  auto& m = AppOpenAdManager::Instance();
  appOpen->scriptLoads(tier(1), {false});
  appOpen->scriptLoads(tier(2), {true});
  m.LoadAd();
  e.runFrames(3);
  EXPECT_EQ(appOpen->loads, (V{tier(1), tier(2)}));
  EXPECT_TRUE(m.ad);
  // A success on tier 2 also puts the index back, so the next load begins at tier 1 again.
  EXPECT_EQ(m.tierIndex, 1);

  // All three failing: back to tier 1 and no further load until the next trigger.
  m.ad = nullptr;
  appOpen->loads.clear();
  m.LoadAd();
  e.runFrames(5);
  EXPECT_EQ(appOpen->loads, (V{tier(1), tier(2), tier(3)}));
  EXPECT_EQ(m.tierIndex, 1);
  EXPECT_FALSE(m.ad);
  // Failed loads may be logged, but without the ad unit's id.
  for (auto& l : host::Log::lines()) EXPECT_EQ(l.text.find(tier(2)), std::string::npos) << l.text;
}

TEST_F(AppOpen, ClosingDropsTheAdAndLoadsTheNext) {
  GameConstants::ShowAdOpen = true;
  appOpen->scriptLoads(tier(1), {true, true});
  auto& m = AppOpenAdManager::Instance();
  m.LoadAd();
  e.step(0.01);
  m.ShowAdIfAvailable();
  e.step(0.01);
  EXPECT_TRUE(m.isShowingAd);
  appOpen->loadedAds[0]->dismiss();
  e.runFrames(2);
  EXPECT_FALSE(m.isShowingAd);
  // The first load plus the one that the dismissal started, with no further trigger from the test.
  EXPECT_EQ(appOpen->loads.size(), 2u);
  EXPECT_TRUE(m.ad);
}
