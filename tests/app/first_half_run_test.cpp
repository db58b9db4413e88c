// Unattended quick matches through the football executable, from the home screen to the first goal
// or the half-time whistle: play stops and restarts by the rules and nothing goes wrong on the way.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "../host/temp_dir.h"
#include "child_process.h"

namespace {

const char* kToFirstGoalOrHalfTime =
    "until QUICK MATCH 30\n"
    "click QuickMatchButton\n"
    "until KICK OFF 10\n"
    "click KickOffButton\n"
    "until SPEED 90 60\n"
    "until CONTINUE|PLAY 10\n"
    "click StartButton\n"
    "until GOAL!|HALF TIME 1200\n"
    "match\n";

std::string play(int seed, int& status) {
  testutil::TempDir dir;
  std::ofstream(dir.file("script.txt")) << kToFirstGoalOrHalfTime;
  const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast --seed " + std::to_string(seed) +
                          " --autoplay --data-dir '" + dir.file("data") + "' --script '" + dir.file("script.txt") +
                          "' >'" + dir.file("out.txt") + "' 2>&1";
  const int raw = std::system(cmd.c_str());
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return testutil::fileText(dir.file("out.txt"));
}

bool has(const std::string& out, const char* line) { return out.find(line) != std::string::npos; }

}  // namespace

// Seed 3 scores early; seed 23 plays the half out with a corner in it. Should play change so that
// they no longer do, choose other seeds: the log of each run says what it showed.
TEST(FirstHalfRun, AGoalARestartAndTheWhistleWithoutAnError) {
  bool goal = false, restart = false, whistle = false;
  for (int seed : {3, 23}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    int status = 0;
    const std::string out = play(seed, status);
    ASSERT_EQ(status, 0) << out;
    EXPECT_FALSE(has(out, "[error]")) << out;
    const bool scored = has(out, "] Goal for "), ended = has(out, "] Half time: 0-0");
    EXPECT_NE(scored, ended) << "the run stops at the first of the two\n" << out;
    goal |= scored;
    whistle |= ended;
    restart |= has(out, "] Corner kick for ") || has(out, "] Goal kick");
  }
  EXPECT_TRUE(goal);
  EXPECT_TRUE(restart) << "a corner or a goal kick";
  EXPECT_TRUE(whistle);
}
