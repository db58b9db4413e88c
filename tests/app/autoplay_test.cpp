// The console's automatic player through the football executable: a seeded quick match played
// unattended from the home screen.
#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "../host/temp_dir.h"
#include "child_process.h"

namespace fs = std::filesystem;

namespace {

class AutoPlay : public ::testing::Test {
 protected:
  testutil::TempDir dir;
  // A fresh data folder each time, so two runs start alike.
  std::string play(const std::string& script, int& status, const std::string& run) {
    fs::remove_all(dir.file("data"));
    // Seed 9: both sides pass and shoot within the two minutes.
    return testutil::runScript(dir.path, "--fast --seed 9 --autoplay", script, status, run + ".txt");
  }
};

const char* kMatch =
    "until QUICK MATCH 30\n"
    "click QuickMatchButton\n"
    "wait 2\n"
    "click KickOffButton\n"
    "until CONTINUE 60\n"
    "click StartButton\n"
    "wait 60\n"
    "match\n"
    "wait 60\n"
    "match\n";

}  // namespace

TEST_F(AutoPlay, BothSidesPassAndShootInTwoMinutesAndTheSameSeedGivesTheSameMatch) {
  int status = 0;
  const std::string first = play(kMatch, status, "first");
  ASSERT_EQ(status, 0) << first;
  EXPECT_EQ(first.find("[error]"), std::string::npos) << first;
  EXPECT_NE(first.find("click PreMatchPanel/StartButton"), std::string::npos) << first;
  std::smatch m;
  const std::regex stats("passes (\\d+)-(\\d+), shots (\\d+)-(\\d+)\n");
  std::string last;
  for (auto it = std::sregex_iterator(first.begin(), first.end(), stats); it != std::sregex_iterator(); ++it) last = (*it)[0];
  ASSERT_TRUE(std::regex_search(last, m, stats)) << first;
  EXPECT_GE(std::stoi(m[1]), 1) << "the player's side passes\n" << first;
  EXPECT_GE(std::stoi(m[2]), 1) << "the computer passes\n" << first;
  EXPECT_GE(std::stoi(m[3]), 1) << "the player's side shoots\n" << first;
  EXPECT_GE(std::stoi(m[4]), 1) << "the computer shoots\n" << first;
  EXPECT_NE(first.find("] shot "), std::string::npos) << first;

  const std::string second = play(kMatch, status, "second");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(first, second);
}
