// Unattended matches through the football executable: quick matches from the home screen to the first
// goal or the half-time whistle, where play stops and restarts by the rules and nothing goes wrong on
// the way, and a challenge level of the ladder played to its result.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "../host/temp_dir.h"
#include "child_process.h"
#include "run_output.h"

namespace {

const std::string kToFirstGoalOrHalfTime =
    testutil::kQuickMatchToStart +
    "until GOAL!|HALF TIME 1200\n"
    "match\n";

// Level 15 of the ladder: from minute 60 at 1-0 in the second half, one more goal wins.
const char* kChallengeLevel =
    "until QUICK MATCH 30\n"
    "click PlayButton\n"
    "wait 2\n"
    "click-if OkButton\n"  // the soccer cup's unlock notice over the mode select
    "click TrainingButton\n"
    "wait 2\n"
    "click Level15\n"
    "until KICK OFF 10\n"
    "click KickOffButton\n"
    "until SCORE 1 MORE 60\n"
    "click StartButton\n"
    "wait 1\n"
    "click-if StartButton\n"
    "until GOAL!|FULL TIME 300\n"
    "until Attacks: 120\n"
    "screen\n";

std::string play(int seed, int& status, const std::string& script = kToFirstGoalOrHalfTime, const char* prefs = nullptr) {
  testutil::TempDir dir;
  std::ofstream(dir.file("script.txt")) << script;
  if (prefs) {
    std::filesystem::create_directory(dir.file("data"));
    std::ofstream(dir.file("data/prefs.txt")) << "# football preferences 1\n" << prefs << "end\n";
  }
  const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast --seed " + std::to_string(seed) +
                          " --autoplay --data-dir '" + dir.file("data") + "' --script '" + dir.file("script.txt") +
                          "' >'" + dir.file("out.txt") + "' 2>&1";
  const int raw = std::system(cmd.c_str());
  status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return testutil::fileText(dir.file("out.txt"));
}

bool has(const std::string& out, const char* line) { return out.find(line) != std::string::npos; }

}  // namespace

// Seed 1 scores early; seed 6 plays the half out with a corner or goal kick and a throw-in in it (the
// ball seldom crosses a touch line). Should play change so that they no longer do, choose other
// seeds: the log of each run says what it showed.
TEST(UnattendedRun, AGoalARestartAndTheWhistleWithoutAnError) {
  bool goal = false, restart = false, whistle = false, throwIn = false;
  for (int seed : {1, 6}) {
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
    throwIn |= has(out, "] Throw-in for ");
  }
  EXPECT_TRUE(goal);
  EXPECT_TRUE(restart) << "a corner or a goal kick";
  EXPECT_TRUE(whistle);
  EXPECT_TRUE(throwIn);
}

// Won by a goal (whose celebration ends the match) or lost at full time; either way the result
// opens the summary.
TEST(UnattendedRun, AChallengeLevelIsPlayedToItsResult) {
  int status = 0;
  const std::string out = play(1, status, kChallengeLevel, "i\tChallengeUnlockedLevel\t15\ni\tFirstMatch\t1\n");
  ASSERT_EQ(status, 0) << out;
  EXPECT_FALSE(has(out, "[error]")) << out;
  EXPECT_TRUE(has(out, "] GameMode name:WORLDMAP")) << out;
  EXPECT_TRUE(has(out, "] The sides have changed ends")) << "a second-half level\n" << out;
  const bool won = has(out, "] Goal for ") && has(out, "screen opened: MatchEndWinCutScene");
  const bool lost = has(out, "] Player Loss") && has(out, "screen opened: MatchEndLoseCutScene");
  EXPECT_TRUE(won != lost) << out;
  EXPECT_TRUE(has(out, "screen SummaryMenu")) << out;
  EXPECT_FALSE(has(out, "screen GoalHud")) << "no goal banner over the summary\n" << out;
}
