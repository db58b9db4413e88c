/*
 * Drives the classes that report play time, start-up, ad kinds, revenue, shop and first-play data,
 * and checks what reaches the fixture's recording analytics object. A test spawns a component into
 * the fixture's engine `e`, moves time on with `run` or `step`, then compares names or formatted
 * lines. Loops that try several settings reset the services' statics first, because the spawned
 * components leave state there.
 */
#include <gtest/gtest.h>

#include "services/AnalyticsManager.h"
#include "services/GameAnalyticsManager.h"
#include "host/application.h"
#include "services/ZelkAnalysisManager.h"
#include "services/ZelkSessionTimeManager.h"
#include "services_fixture.h"

using V = std::vector<std::string>;
using AT = ZelkAnalysisManager::AnalyticsType;

namespace {
struct AnalyticsSenders : ServicesFixture {};
}  // namespace

TEST_F(AnalyticsSenders, PlayTimeMilestonesAreSentOnceEach) {
  {
    auto& m = spawn<ZelkSessionTimeManager>();
    double start = host::Time::realtimeSinceStartup();
    // Runs to a point measured from `start`, not for a length of time: `runTo(2)` after
    // `runTo(1.9)` goes from 115.5 s to 121.5 s. The extra 1.5 s carries the clock safely past the
    // mark.
    auto runTo = [&](double minutes) { e.run(minutes * 60 + 1.5 - (host::Time::realtimeSinceStartup() - start), 0.25); };
    runTo(1.9);
    EXPECT_TRUE(analytics->names().empty());
    runTo(2);
    EXPECT_EQ(analytics->names(), (V{"Session_2_Minutes"}));
    runTo(5);
    EXPECT_EQ(analytics->names().back(), "Session_5_Minutes");
    runTo(60);
    // The exact list shows that the run from 50 to 60 minutes adds nothing after
    // `Session_50_Plus`, and that no earlier mark is sent again.
    EXPECT_EQ(analytics->names(),
              (V{"Session_2_Minutes", "Session_5_Minutes", "Session_10_Minutes", "Session_15_Minutes",
                 "Session_20_Minutes", "Session_25_Minutes", "Session_30_Minutes", "Session_35_Minutes",
                 "Session_40_Minutes", "Session_45_Minutes", "Session_50_Plus"}));
    EXPECT_FALSE(m.startSession);
  }
  EXPECT_EQ(ZelkSessionTimeManager::GetSessionCount(), 1);
}

TEST_F(AnalyticsSenders, StartUpEnablesCrashReportingAndRunsTheReadyActions) {
  struct Case {
    host::DependencyStatus status;
    bool ready;
  };
  for (Case c : {Case{host::DependencyStatus::Available, true}, Case{host::DependencyStatus::UnavailableMissing, false}}) {
    ServicesState::ResetStatics();
    analytics->dependencyStatus = c.status;
    // Cleared by hand, since the first case turns it on and the second expects it off.
    analytics->crashCollection = false;
    int ran = 0;
    spawn<ZelkAnalysisManager>([&](ZelkAnalysisManager& z) {
      z.isInstanced = true;
      // The second action throws, which is why the ready case expects `ran` to be 1 and not 2: the
      // third action is not reached. The error ends up in the log instead of leaving the frame.
      z.OnFirebaseInitialized = {[&] { ++ran; }, [] { throw std::runtime_error("action failed"); }, [&] { ++ran; }};
    });
    e.step(0.01);
    EXPECT_TRUE(host::Log::contains("Checking Dependencies"));
    EXPECT_EQ(ran, 0);  // the answer comes in a later frame
    e.step(0.01);
    EXPECT_EQ(analytics->crashCollection, c.ready);
    EXPECT_EQ(ran, c.ready ? 1 : 0);
  }
  EXPECT_TRUE(host::Log::contains("action failed"));
}

TEST_F(AnalyticsSenders, AdKindEventsByAnalyticsType) {
  struct Case {
    AT type;
    V lines;
  };
  // The engine line carries the application version as the parameter's key and the ad kind as its
  // value; the service line is the bare event name.
  std::vector<Case> cases = {
      {AT::Engine, {"engine Ads_Analysis {" + host::Application::version() + "=ad_banner}"}},
      {AT::Service, {"analytics ad_banner"}},
      {AT::None, {}},
      {AT::NoneLogged, {}},
  };
  for (auto& c : cases) {
    ServicesState::ResetStatics();
    analytics->records.clear();
    auto& z = spawn<ZelkAnalysisManager>([&](ZelkAnalysisManager& m) { m.analyticsType = c.type; });
    z.AdAnalysis(AdController::BannerAdTypes::BANNER);
    z.AdAnalysis(AdController::AdType::Native);  // names nothing
    EXPECT_EQ(analytics->lines(), c.lines);
  }
  EXPECT_TRUE(host::Log::contains("No analytics sent"));
}

TEST_F(AnalyticsSenders, EngineRevenueEventAndFailuresAreLogged) {
  auto& z = spawn<ZelkAnalysisManager>([](ZelkAnalysisManager& m) { m.analyticsType = AT::Engine; });
  host::AdInfo info;
  info.revenue = 0.5;
  info.revenuePrecision = "exact";
  info.networkName = "Net";
  z.PaidAdAnalytics("Banner", info);
  EXPECT_EQ(analytics->lines(), (V{"engine paid_ad_impressions {valueMicros=0.5, currency=USD, precision=exact, network=Net}"}));
  // A failing event must not throw into the caller: the shop call returns and leaves a log line.
  // Once the list is cleared, the same event goes out again.
  analytics->failingEvents = {"ShopItem"};
  AnalyticsManager::SendShopAnalytics(AnalyticsManager::ChampionShipSate::OnAd, "Shirt_3");
  EXPECT_TRUE(host::Log::contains("analytics call failed: ShopItem"));
  analytics->failingEvents.clear();
  AnalyticsManager::SendShopAnalytics(AnalyticsManager::ChampionShipSate::OnCoin, "Shirt_3");
  EXPECT_EQ(analytics->lines().back(), "analytics ShopItem state=Shirt_3");
}

TEST_F(AnalyticsSenders, FirstQuitSetsTheFirstPlayFlag) {
  spawn<GameAnalyticsManager>();
  e.step(0.01);
  // Still true after the first frame; the quit is what changes the answer, so a run that has not
  // ended counts as the first.
  EXPECT_TRUE(GameAnalyticsManager::isUserPlayingFirstTime());
  e.quit();
  EXPECT_FALSE(GameAnalyticsManager::isUserPlayingFirstTime());
  EXPECT_EQ(GameAnalyticsManager::deviceTimeZone, host::Application::timeZone());
}
