/*
 * Checks the simulated application: device settings that can be overwritten, requests such as
 * opening a link or quitting that are merely recorded, and a quality level held within its named
 * range. This state is static and outlives a single test, so a fixture restores the defaults after
 * each one.
 */
#include <gtest/gtest.h>

#include "host/application.h"

using namespace host;

namespace {

struct ApplicationTest : ::testing::Test {
  // Runs even when an assertion has failed, so a changed battery level or quit count does not
  // reach the next test.
  void TearDown() override { Application::resetDefaults(); }
};

TEST_F(ApplicationTest, DeviceIsConfigurableAndResets) {
  EXPECT_EQ(Application::batteryLevel(), 1.0f);
  EXPECT_EQ(Application::platform(), RuntimePlatform::Android);
  Application::device().batteryLevel = 0.15f;
  Application::device().operatingSystem = "Android OS 8.1.0 / API-27";
  Application::device().systemMemoryMB = 2048;
  EXPECT_EQ(Application::batteryLevel(), 0.15f);
  EXPECT_EQ(Application::systemMemorySize(), 2048);
  Application::resetDefaults();
  EXPECT_EQ(Application::batteryLevel(), 1.0f);
  EXPECT_EQ(Application::systemMemorySize(), DeviceSettings{}.systemMemoryMB);
}

TEST_F(ApplicationTest, ActionsAreRecordedNotPerformed) {
  Application::OpenURL("market://details?id=x");
  Application::Quit();
  Application::setSleepTimeout(Application::kNeverSleep);
  EXPECT_EQ(Application::openedUrls(), std::vector<std::string>{"market://details?id=x"});
  EXPECT_EQ(Application::quitRequests(), 1);
  EXPECT_EQ(Application::sleepTimeout(), Application::kNeverSleep);
  Application::resetDefaults();
  EXPECT_TRUE(Application::openedUrls().empty());
  EXPECT_EQ(Application::quitRequests(), 0);
  EXPECT_EQ(Application::sleepTimeout(), Application::kSystemSetting);
}

TEST_F(ApplicationTest, QualityLevelIsClampedToTheNamedLevels) {
  struct Case {
    // Out-of-range values land on the nearest end, -4 on 0 and 99 on 5, and the name follows the
    // clamped level.
    int set, got;
    const char* name;
  } cases[] = {{1, 1, "Low"}, {2, 2, "Medium"}, {-4, 0, "Very Low"}, {99, 5, "Ultra"}};
  for (auto& c : cases) {
    Application::setQualityLevel(c.set);
    EXPECT_EQ(Application::qualityLevel(), c.got) << c.set;
    EXPECT_EQ(Application::qualityName(), c.name) << c.set;
  }
}

}  // namespace
