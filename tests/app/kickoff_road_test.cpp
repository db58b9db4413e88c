// The road to kick-off through the football executable, from the splash on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../host/temp_dir.h"
#include "child_process.h"

namespace {

// Drives the game as a child process with scripted taps and judges it only by its exit status, its
// printed text and the files it leaves. GoogleTest builds a new fixture, and so a new TempDir, for
// each test, while the play calls inside one test share that folder. The tests that call play
// twice depend on this: the second process must find what the first one stored, so the order of
// the runs matters.
class KickOffRoad : public ::testing::Test {
 protected:
  testutil::TempDir dir;
  // Runs a script in fast mode on the test's data folder; the output, with the exit status in status.
  std::string play(const std::string& script, int& status) {
    return testutil::runScript(dir.path, "--fast", script, status);
  }
  // Position of the fragment in text after from (npos when absent).
  static size_t after(const std::string& text, const std::string& fragment, size_t from) {
    // An npos start is passed on instead of searched from, so in a chain of calls one missing
    // fragment makes the final result npos.
    return from == std::string::npos ? std::string::npos : text.find(fragment, from);
  }
};

}  // namespace

TEST_F(KickOffRoad, QuickMatchReachesTheMatchThroughTheEntranceLeadIn) {
  int status = 0;
  const std::string out = play(
      "until QUICK MATCH 30\n"
      "click QuickMatchButton\n"
      "wait 2\n"
      "expect KICK OFF\n"
      "click KickOffButton\n"
      "wait 40\n",
      status);
  EXPECT_EQ(status, 0) << out;
  // Each search starts at the previous match, so the one check at the end proves that all four
  // lines are there and in this order.
  size_t at = after(out, "click VersusMenu/KickOffButton", 0);
  at = after(out, "Kick-off: the entrance lead-in", at);
  at = after(out, "scene loaded: CutScene (merged into Environment)", at);
  at = after(out, "scene loaded: Football_Match (merged into Environment)", at);
  EXPECT_NE(at, std::string::npos) << out;
}

TEST_F(KickOffRoad, TheChosenTeamHasItsSquadAndStaysChosenInTheNextRun) {
  int status = 0;
  std::string out = play(
      "until TEAM 30\n"
      "click TeamButton\n"
      "click Japan\n"
      "wait 0.5\n"
      "screen\n",
      status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("input PlayerName0 \"Haruto Sato\""), std::string::npos) << out;
  EXPECT_NE(testutil::fileText(dir.file("data/Japan.xml")).find("<a>Haruto Sato</a>"), std::string::npos);

  // A new process on the same folder: Japan must come from stored data, as this script never picks
  // it.
  out = play(
      "until QUICK MATCH 30\n"
      "expect Japan\n"
      "click TeamButton\n"
      "wait 0.5\n"
      "screen\n",
      status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("input PlayerName10 \"Yuma Ogawa\""), std::string::npos) << out;
}

TEST_F(KickOffRoad, ANewPlayersFirstMatchShowsTheHintAndRevealsTheButtonsSlowlyLaterMatchesQuickly) {
  // The screen step before StartButton prints one HUD, so every list from reveals starts with an
  // entry from before play begins.
  const std::string toPanel =
      "until QUICK MATCH 30\nclick QuickMatchButton\nuntil KICK OFF 10\nclick KickOffButton\nuntil SPEED 90 60\n"
      "until CONTINUE|PLAY 10\nscreen\nclick StartButton\n";
  // The HUD's buttons in each printed HUD, in order ("S", "P", "K" for switch, pass and kick).
  auto reveals = [](const std::string& out) {
    std::vector<std::string> seen;
    for (size_t at = out.find("screen HUD\n"); at != std::string::npos; at = out.find("screen HUD\n", at + 1)) {
      // The slice stops at the next "time scale", which keeps buttons printed later out of this
      // HUD's entry.
      const std::string hud = out.substr(at, out.find("time scale", at) - at);
      seen.push_back(std::string(hud.find("button Switch ") != std::string::npos ? "S" : "") +
                     (hud.find("button Pass ") != std::string::npos ? "P" : "") +
                     (hud.find("button Kick ") != std::string::npos ? "K" : ""));
    }
    return seen;
  };
  int status = 0;
  std::string out = play(toPanel + "wait 1\nscreen\nwait 2\nscreen\nwait 2\nscreen\nwait 2\nscreen\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("text \"CONTINUE\""), std::string::npos) << out;
  EXPECT_NE(out.find("text \"Move with the stick, press PASS to pass, hold SHOOT to shoot\""), std::string::npos)
      << "the new player's hint\n" << out;
  // The first entry precedes StartButton; the others follow waits adding up to 1, 3, 5 and 7
  // seconds, so one button joins at each of the last three.
  EXPECT_EQ(reveals(out), (std::vector<std::string>{"", "", "S", "SP", "SPK"})) << out;

  // With the first match already played on this folder, 0.7 seconds is enough for all three
  // buttons.
  out = play(toPanel + "wait 0.7\nscreen\n", status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("text \"PLAY\""), std::string::npos) << out;
  EXPECT_EQ(out.find("hold SHOOT to shoot"), std::string::npos) << out;
  EXPECT_EQ(reveals(out), (std::vector<std::string>{"", "SPK"})) << out;
}
