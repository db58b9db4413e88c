// The practice modes through the football executable, from the home screen on.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "run_output.h"

namespace fs = std::filesystem;

namespace {

using testutil::expectInOrder;

// Each test owns a temporary folder holding the data folder, the script and the captured output,
// so runs share no stored progress across tests. Within one test the data folder survives from one
// play() to the next unless the test removes it.
class PracticeRuns : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    // mkdtemp replaces the X's in place, so it needs a writable string, and dir can be set only
    // after the call.
    std::string tmpl = (fs::temp_directory_path() / "football-practice-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs a script in fast mode on stored progress of these unlocked challenges (and, from 0, the
  // challenge chosen last), with seed 3 unless the options name one; the output.
  std::string play(const std::string& script, int unlocked, int& status, const std::string& options = "",
                   int current = -1) {
    // Only prefs.txt and the script are rewritten here. Other files left by an earlier run stay,
    // which is why tests that loop over cases remove the data folder first.
    fs::create_directories(dir / "data");
    std::ofstream prefs(dir / "data" / "prefs.txt");
    prefs << "# football preferences 1\ni\tChallengeUnlockedLevel\t" << unlocked << "\ni\tChallenge\t1\n";
    // The key is spelled as the stored preferences have it. With the default of -1 the line is
    // left out, so the run starts with no level chosen last.
    if (current >= 0) prefs << "i\tCurrenrChallenge\t" << current << "\n";
    prefs << "end\n";
    // The file must be closed before the child process starts, or its lines could still sit in the
    // stream's buffer. The script's stream below is a temporary and closes at the end of its
    // statement.
    prefs.close();
    std::ofstream(dir / "script.txt") << script;
    // A fixed seed keeps the runs repeatable. Options such as "--seed 50" suppress the default, so
    // the command never carries two seeds.
    const std::string seed = options.find("--seed") == std::string::npos ? "--seed 3 " : "";
    // The options go in unquoted so that "--ads grant" splits into two arguments, while the paths
    // are quoted. Errors are sent to the same file as the output, so a failure message shows both.
    const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast " + seed + options + " --data-dir '" +
                            (dir / "data").string() + "' --script '" + (dir / "script.txt").string() + "' >'" +
                            (dir / "out.txt").string() + "' 2>&1";
    const int raw = std::system(cmd.c_str());
    // std::system returns a wait status, not the exit code. An abnormal end becomes -1, which
    // fails the callers' comparison with 0.
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir / "out.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
};

// One round: the player's kick aimed by a swipe, then the opponent's with or without a keeper swipe.
std::string round(const char* aim, bool dive) {
  // Each swipe waits for its own prompt, since a drag sent earlier would meet the wrong phase of
  // the round. Without a dive the second drag goes to ShotPanel by a single unit, so KeeperPanel
  // gets no swipe.
  std::string s = "until Swipe to aim 20\n";
  s += std::string("drag ShotPanel ") + aim + " 0.2\nclick KickButton\nuntil Swipe left or right to dive 15\n";
  s += dive ? "drag KeeperPanel 300 0 0.2\n" : "drag ShotPanel 0 1 0.2\n";
  return s;
}

}  // namespace

TEST_F(PracticeRuns, PenaltyShootOutFromTheHomeScreenToItsEndScreen) {
  std::string script = "wait 15\nclick PenaltyButton\nwait 5\nclick KickOffButton\n";
  // Five rounds are scripted: three aimed straight and one to each side, with a keeper swipe only
  // in the first. That one swipe is enough for the KeeperPanel line expected below.
  script += round("0 1", true) + round("0 1", false) + round("1500 0", false) + round("0 1", false) +
            round("-1500 0", false);
  script += "until WINNER 12\nscreen\n";
  int status = 0;
  std::string out = play(script, 3, status);
  EXPECT_EQ(status, 0) << out;
  // Each part is searched for after the end of the one before, so other lines may stand between
  // them but the order must hold.
  expectInOrder(out, {"screen opened: VersusMenu", "scene loaded: CutScene (merged into Environment)",
                      "scene loaded: PenaltyScene (merged into Environment)", "drag PenaltyInput/ShotPanel by 0 1",
                      "click PenaltyCanvas/InputPanel/KickButton", "drag PenaltyCanvas/KeeperPanel by 300 0",
                      "screen closed: PenaltyCanvas", "screen opened: CollectCoins", "screen CollectCoins"});
}

TEST_F(PracticeRuns, TheFirstShootOutsSwipeHintShowsWhileThePlayerAimsAndGoesWithHisKick) {
  // The hint is awaited before the kick, which proves it was there to disappear. The screen is
  // then listed twice: once during the opponent's kick and once when the player aims again, after
  // a pause in which a returning hint could show.
  const std::string script = "wait 15\nclick PenaltyButton\nwait 5\nclick KickOffButton\nuntil Swipe to aim 20\n"
                             "until SWIPE RIGHT 3\n" + round("0 1", false) + "screen\n" + "until Swipe to aim 20\n"
                             "wait 1.5\nscreen\n";
  int status = 0;
  std::string out = play(script, 3, status);
  EXPECT_EQ(status, 0) << out;
  expectInOrder(out, {"until: found \"SWIPE RIGHT\"", "click PenaltyCanvas/InputPanel/KickButton",
                      "until: found \"Swipe left or right to dive\"", "screen PenaltyCanvas"});
  // The cut falls at the first dive prompt, so the line that reported finding the hint earlier is
  // left out and both screen listings remain inside.
  const std::string after = out.substr(out.find("until: found \"Swipe left or right to dive\""));
  EXPECT_EQ(after.find("SWIPE RIGHT"), std::string::npos) << "not on the opponent's kick, nor later\n" << after;
}

TEST_F(PracticeRuns, DrillFromTheLadderThroughSuccessToTheRewardAndBack) {
  // Level2 is the highest of the two unlocked levels. The drill takes two held passes with
  // CONTINUE between them, and the last listing is taken after returning to the ladder, where the
  // win should have opened the next card.
  const std::string script =
      "wait 15\nclick ChallengesButton\nwait 2\nclick Level2\nwait 2\nclick NextButton\nwait 2\nclick StartButton\n"
      "until GOALS 60\nwait 4\n"
      "hold PassButton 0.22\nuntil CONTINUE 10\nclick ContinueButton\nwait 1\n"
      "hold PassButton 0.22\nuntil COLLECT 10\nexpect SUCCESS\nclick CollectButton\nwait 4\n"
      "click RightButton\nwait 2\nscreen\n";
  int status = 0;
  std::string out = play(script, 2, status);
  EXPECT_EQ(status, 0) << out;
  // The figure after the arrow is the new balance, so 70 after a reward of 20 means 50 before it.
  // The last part is a whole line of the screen listing: Level3 now carries the NEXT label,
  // although the run began with two levels unlocked.
  expectInOrder(out, {"screen opened: TrainingLevelsSelection", "click TrainingLevelsSelection/Scroller/Cards/Level2",
                      "screen opened: UniversalPlayerCustomization", "scene loaded: Training (merged into Environment)",
                      "screen opened: ChallengeInGameDialogue", "expect: found \"SUCCESS\"",
                      "click ChallengeInGameDialogue/CollectButton", "coins +20 drill reward -> 70",
                      "click ChallengeInGameDialogue/RightButton", "scene loaded: MainMenuScene",
                      "screen opened: TrainingLevelsSelection", "  button Level3 \"NEXT\"\n"});
}

TEST_F(PracticeRuns, AWonDrillPaysTwentyOrFortyAfterAnAdOnceHoweverOftenItsButtonsAreTapped) {
  // Double and collect tapped again and again, during the ad and after it.
  const std::string script =
      "wait 15\nclick ChallengesButton\nwait 2\nclick Level2\nwait 2\nclick NextButton\nwait 2\nclick StartButton\n"
      "until GOALS 60\nwait 4\nexpect Tyler Brooks\nexpect USA\n"
      "hold PassButton 0.22\nuntil CONTINUE 10\nclick ContinueButton\nwait 1\nhold PassButton 0.22\nuntil COLLECT 10\n"
      "click DoubleButton\nclick-if DoubleButton\nclick-if CollectButton\nwait 4\nclick-if NoAdsOkButton\n"
      "click-if CollectButton\nclick-if CollectButton\nclick-if DoubleButton\nwait 4\n"
      "click-if CollectButton\nclick-if DoubleButton\nscreen\n";
  struct Case {
    const char* ads;
    const char* paid;
  };
  // From a balance of 50, a granted ad doubles the reward to 40 and gives 90. A skipped ad or none
  // at all leaves it at 20 and gives 70.
  for (Case c : {Case{"grant", "coins +40 drill reward doubled -> 90"}, Case{"skip", "coins +20 drill reward -> 70"},
                 Case{"none", "coins +20 drill reward -> 70"}}) {
    SCOPED_TRACE(c.ads);
    // Every case needs a fresh folder, because the expected balances count from the same starting
    // coins.
    fs::remove_all(dir / "data");
    int status = 0;
    std::string out = play(script, 2, status, std::string("--ads ") + c.ads);
    EXPECT_EQ(status, 0) << out;
    const size_t paid = out.find("[debug] coins +");
    ASSERT_NE(paid, std::string::npos) << out;
    // "[debug] " is 8 characters long, so the comparison starts at "coins +" and covers the
    // amount, the reason and the new balance.
    EXPECT_EQ(out.compare(paid + 8, std::string(c.paid).size(), c.paid), 0) << out;
    // This search leaves out the plus sign, so any later coin line fails the test, not only a
    // second reward.
    EXPECT_EQ(out.find("[debug] coins ", paid + 1), std::string::npos) << "paid once\n" << out;
    // The last listing comes from the script's closing screen command, after all the taps. Both
    // reward buttons must be gone by then, while RightButton must remain as the way out.
    const std::string last = out.substr(out.rfind("screen ChallengeInGameDialogue"));
    EXPECT_EQ(last.find("button DoubleButton"), std::string::npos) << last;
    EXPECT_EQ(last.find("button CollectButton"), std::string::npos) << last;
    EXPECT_NE(last.find("button RightButton"), std::string::npos) << last;
  }
}

TEST_F(PracticeRuns, WorldMapFromTheModeSelectThroughAnOpenCountryToTheVersusScreen) {
  // With one level unlocked, the country named 1 must already be open. The expected text stops at
  // the dash, so this test does not depend on which level number the popup shows.
  const std::string script =
      "until PLAY 30\nclick PlayButton\nwait 0.5\nclick WorldMapButton\nwait 1\nclick America\nclick 1\n"
      "expect TRAINING LEVEL-\nclick PlayButton\nwait 0.5\nscreen\n";
  int status = 0;
  std::string out = play(script, 1, status);
  EXPECT_EQ(status, 0) << out;
  expectInOrder(out, {"screen opened: MainMenu", "click MainMenu/WorldMapButton", "screen opened: WorldMap",
                      "click WorldMap/Scroller/Map/1", "click WorldMap/DialogPopup/PlayButton",
                      "screen closed: WorldMap", "screen opened: VersusMenu", "button KickOffButton"});
}

TEST_F(PracticeRuns, ALevelOfEveryKindStartsFromTheWorldMapAndPlaysToItsEndScreen) {
  std::string shootOut, flicks;
  // Unlike round(), this never waits for the dive prompt. The opponent's kicks go by without a
  // swipe, and the next wait for the aim prompt holds the script until the player's turn returns.
  for (const char* aim : {"0 1", "1500 0", "0 1", "-1500 0", "0 1"})
    shootOut += std::string("until Swipe to aim 20\ndrag ShotPanel ") + aim + " 0.2\nclick KickButton\n";
  for (int i = 0; i < 10; ++i) flicks += "until Swipe up on the ball 40\ndrag ShotPanel 0 520 0.4\n";
  struct Case {
    const char* kind;
    int current;  // the ladder's level chosen last, which the map plays
    std::string play, options;
    std::vector<std::string> road;
  };
  // The level is counted from 0 here but from 1 on the map: current 7 is shown as TRAINING LEVEL-8
  // and runs with 8 levels unlocked. The match and the free kicks may be won or lost, so their
  // scripts wait for either ending and their roads name only lines that fit both.
  const Case cases[] = {
      {"drill", 1,
       "until GOALS 60\nwait 4\nhold PassButton 0.22\nuntil CONTINUE 10\nclick ContinueButton\nwait 1\n"
       "hold PassButton 0.22\nuntil COLLECT 10\nclick CollectButton\nwait 4\nclick RightButton\nwait 3\n",
       "",
       {"Kick-off: the training lead-in", "scene loaded: Training (merged into Environment)",
        "screen opened: ChallengeInGameDialogue", "coins +20 drill reward", "screen opened: TrainingLevelsSelection"}},
      {"penalty", 2, shootOut + "until WINNER 20\n", "",
       {"Kick-off: the penalty lead-in", "scene loaded: PenaltyScene (merged into Environment)",
        "screen opened: CollectCoins"}},
      {"match", 3,
       "until SCORE 1 GOAL 60\nclick StartButton\nwait 0.5\nclick StartButton\nuntil Attacks: 200\nwait 1\n"
       "click ContinueButton\nuntil COLLECT|END MATCH 30\n",
       "--autoplay",
       {"Kick-off: the entrance lead-in", "scene loaded: Football_Match (merged into Environment)",
        "screen opened: SummaryMenu", "screen opened: MatchEndQuick"}},
      {"free kick", 7, flicks + "until COLLECT|CONTINUE 15\n", "",
       {"Kick-off: the penalty lead-in", "scene loaded: FreeKickScene (merged into Environment)",
        "[debug] you "}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    fs::remove_all(dir / "data");
    const std::string script =
        "until PLAY 30\nclick PlayButton\nwait 0.5\nclick WorldMapButton\nwait 1\nclick America\nclick 1\n"
        "expect TRAINING LEVEL-" + std::to_string(c.current + 1) + "\nclick PlayButton\nwait 0.5\nclick KickOffButton\n" +
        c.play;
    int status = 0;
    std::string out = play(script, c.current + 1, status, c.options, c.current);
    EXPECT_EQ(status, 0) << out;
    // Every kind shares the route from the map to the kick-off. Its own lead-in, scene and end
    // screen are appended, so one ordered check covers the whole run.
    std::vector<std::string> road = {"screen opened: WorldMap", "click WorldMap/DialogPopup/PlayButton",
                                     "screen opened: VersusMenu", "click VersusMenu/KickOffButton"};
    road.insert(road.end(), c.road.begin(), c.road.end());
    expectInOrder(out, road);
    EXPECT_EQ(out.find("goes nowhere"), std::string::npos) << out;
  }
}

TEST_F(PracticeRuns, FreeKickLevelFromTheLadderThroughTenFlicksToItsEndScreen) {
  std::string script = "wait 15\nclick ChallengesButton\nwait 2\nclick Level8\nwait 2\nclick KickOffButton\n";
  for (int i = 0; i < 10; ++i) script += "until Swipe up on the ball 40\ndrag ShotPanel 0 520 0.4\n";
  script += "until COLLECT|CONTINUE 15\nscreen\n";
  int status = 0;
  std::string out = play(script, 8, status);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::string> parts = {"click TrainingLevelsSelection/Scroller/Cards/Level8", "screen opened: VersusMenu",
                                    "Kick-off: the penalty lead-in", "scene loaded: FreeKickScene (merged into Environment)",
                                    "until: found \"Swipe up on the ball\""};
  // Ten equal parts demand ten separate drag lines, because each search starts after the previous
  // match.
  for (int i = 0; i < 10; ++i) parts.push_back("drag FreeKickInput/ShotPanel by 0 520");
  expectInOrder(out, parts);
  // The result is not fixed in advance. One of the two outcomes must be printed, and the end
  // screen must fit it: CollectCoins after a win, MatchEndQuick after a loss.
  const bool won = out.find("[debug] you win") != std::string::npos;
  EXPECT_NE(won || out.find("[debug] you lose") != std::string::npos, false) << out;
  EXPECT_NE(out.find(won ? "screen opened: CollectCoins" : "screen opened: MatchEndQuick"), std::string::npos) << out;
}

TEST_F(PracticeRuns, TheFreeKickChallengesRestartsReloadItsOwnSceneAtTheSameLevel) {
  // The pause menu's restart after a flick, then the match end's restart after ten flicks wide of the goal.
  std::string script =
      "wait 15\nclick ChallengesButton\nwait 2\nclick Level8\nwait 2\nclick KickOffButton\n"
      "until Swipe up on the ball 40\nexpect a wall of 4 in front\ndrag ShotPanel 0 520 0.4\nwait 3\nclick PauseButton\n"
      "wait 1\nexpect Score 3 of 10 free kicks past the wall\nclick RestartButton\n";
  // Ten wide flicks make sure the challenge is lost, since only that ending leads to END MATCH and
  // its restart button.
  for (int i = 0; i < 10; ++i) script += "until Swipe up on the ball 40\ndrag ShotPanel 1500 300 0.4\n";
  script += "until END MATCH 15\nclick RestartButton\nuntil Swipe up on the ball 40\nexpect a wall of 4 in front\n"
            "click PauseButton\nwait 1\nexpect Score 3 of 10 free kicks past the wall\n";
  int status = 0;
  std::string out = play(script, 8, status);
  EXPECT_EQ(status, 0) << out;
  // The scene line is expected three times: at the start, after the pause menu's restart and after
  // the match end's restart. The wall and the target of 3 out of 10 are read again at the end to
  // show the level stayed the same.
  const std::string scene = "scene loaded: FreeKickScene (merged into Environment)";
  expectInOrder(out, {scene, "expect: found \"a wall of 4 in front\"", "click PauseMenu/RestartButton", scene,
                      "drag FreeKickInput/ShotPanel by 1500 300", "[debug] you lose", "screen opened: MatchEndQuick",
                      "click MatchEndQuick/RestartButton", scene, "expect: found \"a wall of 4 in front\"",
                      "screen opened: PauseMenu"});
  // A restart that forgot the kind of level would load another scene, so neither name may occur
  // anywhere in the output.
  EXPECT_EQ(out.find("Football_Match"), std::string::npos) << out;
  EXPECT_EQ(out.find("PenaltyScene"), std::string::npos) << out;
}

TEST_F(PracticeRuns, TheLevelsThatPromiseFreeKicksOverAWallArePlayedPastAWallToTheirTarget) {
  // The same ten straight flicks score twice: enough for the level asking two, not for the one asking three.
  struct Case {
    const char *card, *statement, *end;
  };
  // Both cards lie within the 17 unlocked levels. The pause menu shows each target before the
  // flicks, so the script ties the promised number to the result: 2 goals win against a target of
  // 2 and lose against 3.
  for (Case c : {Case{"Level10", "Score 2 free kicks over the wall", "screen opened: CollectCoins"},
                 Case{"Level17", "Score 3 free kicks over the wall", "screen opened: MatchEndQuick"}}) {
    SCOPED_TRACE(c.card);
    fs::remove_all(dir / "data");
    std::string script = std::string("wait 15\nclick ChallengesButton\nwait 2\nclick ") + c.card +
                         "\nwait 2\nclick KickOffButton\nuntil Swipe up on the ball 40\nexpect a wall of 4 in front\n"
                         "click PauseButton\nwait 1\nexpect " + c.statement + "\nclick ResumeButton\n";
    for (int i = 0; i < 10; ++i) script += "until Swipe up on the ball 40\ndrag ShotPanel 0 520 0.4\n";
    script += "until COLLECT|CONTINUE 15\n";
    int status = 0;
    std::string out = play(script, 17, status, "--seed 50");  // a seed whose ten straight flicks score twice
    EXPECT_EQ(status, 0) << out;
    expectInOrder(out, {"scene loaded: FreeKickScene (merged into Environment)", "a wall of 4 in front",
                        "Player scored: 2-0", c.end});
    EXPECT_EQ(out.find("PenaltyScene"), std::string::npos) << out;
    // Together with the 2-0 line above, this pins the count at exactly two goals; a third would
    // let the harder level pass too.
    EXPECT_EQ(out.find("Player scored: 3-0"), std::string::npos) << out;
  }
}
