#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "content/reward_services.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/prefs.h"
#include "host/scene.h"
#include "host/services/ad_mediation.h"
#include "host/services/analytics.h"
#include "services/AdController.h"
#include "services/PluginCallBacksManager.h"
#include "services/ServicesState.h"
#include "state/GameState.h"
#include "ad_mode_param.h"

namespace {

// A file that can't be opened gives an empty list, which the test's first assertion then reports.
std::vector<std::string> readLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string l; std::getline(in, l);) out.push_back(l);
  return out;
}

// The plugin scene's services over the executable's stand-ins, as a short run sees them.
struct PluginServices : ::testing::TestWithParam<testutil::AdMode> {
  // The process id keeps test processes that run at the same time out of each other's log.
  std::string dir = (std::filesystem::temp_directory_path() / ("services-" + std::to_string(::getpid()))).string();
  std::string log = dir + "/events.log";
  PluginServices() {
    std::filesystem::create_directories(dir);
    // Events from an earlier test must not be read as this one's.
    std::filesystem::remove(log);
    host::Prefs::reset();
    GameState::ResetStatics();
    ServicesState::ResetStatics();
    host::setEventsLogPath(log);
    host::setAdStandInMode(GetParam());
  }
  ~PluginServices() override {
    // Log path and mode are set outside the fixture and would carry over to later tests; the path
    // is withdrawn before its directory is deleted.
    host::setEventsLogPath("");
    host::setAdStandInMode(host::AdStandInMode::None);
    ServicesState::ResetStatics();
    GameState::ResetStatics();
    std::filesystem::remove_all(dir);
  }
};

}  // namespace

TEST_P(PluginServices, StartUpEventsAndEveryRewardPath) {
  host::Engine e;
  host::SceneManager::Register("ServicesOnly", -1, [] { content::addRewardAndAnalyticsServices(); });
  host::SceneManager::LoadScene("ServicesOnly");
  e.run(1);
  auto lines = readLines(log);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines[0], "crash-collection on");

  int gave = 0, cancelled = 0, none = 0;
  // Handlers go in before the ad is requested, so that no outcome can be missed.
  AdController::gaveRewardMethod.add(nullptr, "t", [&] { ++gave; });
  AdController::cancelRewardedAdMethod.add(nullptr, "t", [&] { ++cancelled; });
  AdController::noRewardedVideoMethod.add(nullptr, "t", [&] { ++none; });
  AdController::instance->ShowAd(AdController::AdType::REWARDED);
  e.run(4);
  switch (GetParam()) {
    case host::AdStandInMode::None: EXPECT_EQ(none, 1); break;
    case host::AdStandInMode::Grant: EXPECT_EQ(gave, 1); break;
    case host::AdStandInMode::Skip: EXPECT_EQ(cancelled, 1); break;
  }
  // The switch checks the expected outcome; the sum rules out a second one, such as a reward and a
  // cancel for the same ad.
  EXPECT_EQ(gave + cancelled + none, 1);
  // A skipped ad is included: it was shown, so its revenue is reported although the player gets no
  // reward.
  if (GetParam() != host::AdStandInMode::None) {
    auto after = readLines(log);
    bool paid = false;
    // `rfind` with position 0 matches at the start of the line only.
    for (auto& l : after) paid = paid || l.rfind("analytics paid_ad_impressions_new", 0) == 0;
    EXPECT_TRUE(paid);
  }
  for (auto& l : readLines(log)) EXPECT_EQ(l.find("AD_UNIT_ID"), std::string::npos) << l;
}

// The name function makes the mode the last part of the test's name, so a failure shows which one
// broke.
INSTANTIATE_TEST_SUITE_P(Modes, PluginServices,
                         ::testing::Values(testutil::AdMode{host::AdStandInMode::None},
                                           testutil::AdMode{host::AdStandInMode::Grant},
                                           testutil::AdMode{host::AdStandInMode::Skip}),
                         testutil::adModeName);
