// A goal in an unattended quick match through the football executable: its celebration, the replay
// and the next kick-off; a skip in the replay's second pass ends it at once.
#include <gtest/gtest.h>

#include <string>

#include "../host/temp_dir.h"
#include "child_process.h"

namespace {

class GoalReplayRun : public ::testing::Test {
 protected:
  testutil::TempDir dir;
  std::string run(const std::string& script, int& status) {
    return testutil::runScript(dir.path, "--fast --seed 8 --autoplay", script, status);
  }
};

// Positions of the lines in order; npos for the first one missing and all after it.
bool inOrder(const std::string& out, std::initializer_list<const char*> lines, std::string& missing) {
  size_t at = 0;
  for (const char* l : lines) {
    at = out.find(l, at);
    if (at == std::string::npos) {
      missing = l;
      return false;
    }
    at += std::string(l).size();
  }
  return true;
}

}  // namespace

TEST_F(GoalReplayRun, AGoalIsCelebratedReplayedAndKickedOffAgainAndTheSkipEndsTheReplay) {
  int status = 0;
  const std::string out = run(
      "until QUICK MATCH 30\n"
      "click QuickMatchButton\n"
      "wait 2\n"
      "click KickOffButton\n"
      "until CONTINUE 60\n"
      "click StartButton\n"
      "until GOAL! 900\n"
      "until REPLAY 30\n"
      "until SKIP 30\n"
      "match\n"
      "click SkipButton\n"
      "match\n"
      "wait 6\n"
      "match\n",
      status);
  ASSERT_EQ(status, 0) << out;
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
  std::string missing;
  EXPECT_TRUE(inOrder(out,
                      {"until: found \"GOAL!\"", "CutScene", "[debug] Play Last Recording QUICK_MATCH",
                       "screen opened: ReplayOverlay", "CutScene", "state PREPARE_TO_KICK_OFF", "time scale 0.5",
                       "click GoalCameras/ReplayOverlay/SkipButton", "screen closed: ReplayOverlay",
                       "state PREPARE_TO_KICK_OFF", "time scale 1", "state PLAYING"},
                      missing))
      << "missing, or out of order: " << missing << "\n" << out;
}
