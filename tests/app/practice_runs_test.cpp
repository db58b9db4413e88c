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

namespace fs = std::filesystem;

namespace {

class PracticeRuns : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "football-practice-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  // Runs a script in fast mode on stored progress of these unlocked challenges; the output.
  std::string play(const std::string& script, int unlocked, int& status) {
    fs::create_directories(dir / "data");
    std::ofstream(dir / "data" / "prefs.txt") << "# football preferences 1\ni\tChallengeUnlockedLevel\t" << unlocked
                                              << "\ni\tChallenge\t1\nend\n";
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast --seed 3 --data-dir '" +
                            (dir / "data").string() + "' --script '" + (dir / "script.txt").string() + "' >'" +
                            (dir / "out.txt").string() + "' 2>&1";
    const int raw = std::system(cmd.c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream in(dir / "out.txt");
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  static void expectInOrder(const std::string& out, const std::vector<std::string>& parts) {
    size_t at = 0;
    for (auto& part : parts) {
      size_t found = out.find(part, at);
      ASSERT_NE(found, std::string::npos) << "missing, in order: " << part << "\n--- output:\n" << out;
      at = found + part.size();
    }
  }
};

// One round: the player's kick aimed by a swipe, then the opponent's with or without a keeper swipe.
std::string round(const char* aim, bool dive) {
  std::string s = "until Swipe to aim 20\n";
  s += std::string("drag ShotPanel ") + aim + " 0.2\nclick KickButton\nuntil Swipe left or right to dive 15\n";
  s += dive ? "drag KeeperPanel 300 0 0.2\n" : "drag ShotPanel 0 1 0.2\n";
  return s;
}

}  // namespace

TEST_F(PracticeRuns, PenaltyShootOutFromTheHomeScreenToItsEndScreen) {
  std::string script = "wait 15\nclick PenaltyButton\nwait 5\nclick KickOffButton\n";
  script += round("0 1", true) + round("0 1", false) + round("1500 0", false) + round("0 1", false) +
            round("-1500 0", false);
  script += "until WINNER 12\nscreen\n";
  int status = 0;
  std::string out = play(script, 3, status);
  EXPECT_EQ(status, 0) << out;
  expectInOrder(out, {"screen opened: VersusMenu", "scene loaded: CutScene (merged into Environment)",
                      "scene loaded: PenaltyScene (merged into Environment)", "drag PenaltyInput/ShotPanel by 0 1",
                      "click PenaltyCanvas/InputPanel/KickButton", "drag PenaltyCanvas/KeeperPanel by 300 0",
                      "screen closed: PenaltyCanvas", "screen opened: CollectCoins", "screen CollectCoins"});
}

TEST_F(PracticeRuns, DrillFromTheLadderThroughSuccessToTheRewardAndBack) {
  const std::string script =
      "wait 15\nclick ChallengesButton\nwait 2\nclick Level2\nwait 2\nclick NextButton\nwait 2\nclick StartButton\n"
      "until GOALS 60\nwait 4\n"
      "hold PassButton 0.22\nuntil CONTINUE 10\nclick ContinueButton\nwait 1\n"
      "hold PassButton 0.22\nuntil COLLECT 10\nexpect SUCCESS\nclick CollectButton\nwait 4\n"
      "click RightButton\nwait 2\nscreen\n";
  int status = 0;
  std::string out = play(script, 2, status);
  EXPECT_EQ(status, 0) << out;
  expectInOrder(out, {"screen opened: TrainingLevelsSelection", "click TrainingLevelsSelection/Scroller/Cards/Level2",
                      "screen opened: UniversalPlayerCustomization", "scene loaded: Training (merged into Environment)",
                      "screen opened: ChallengeInGameDialogue", "expect: found \"SUCCESS\"",
                      "click ChallengeInGameDialogue/CollectButton", "coins +20 drill reward -> 70",
                      "click ChallengeInGameDialogue/RightButton", "scene loaded: MainMenuScene",
                      "screen opened: TrainingLevelsSelection", "  button Level3\n"});
}

TEST_F(PracticeRuns, WorldMapFromTheModeSelectThroughAnOpenCountryToTheVersusScreen) {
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

TEST_F(PracticeRuns, FreeKickLevelFromTheLadderThroughTenFlicksToItsEndScreen) {
  std::string script = "wait 15\nclick ChallengesButton\nwait 2\nclick Level8\nwait 2\nclick KickOffButton\n";
  for (int i = 0; i < 10; ++i) script += "until Swipe up on the ball 40\ndrag ShotPanel 0 520 0.4\n";
  script += "until CONTINUE 15\nscreen\n";
  int status = 0;
  std::string out = play(script, 8, status);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::string> parts = {"click TrainingLevelsSelection/Scroller/Cards/Level8", "screen opened: VersusMenu",
                                    "Kick-off: the penalty lead-in", "scene loaded: FreeKickScene (merged into Environment)",
                                    "until: found \"Swipe up on the ball\""};
  for (int i = 0; i < 10; ++i) parts.push_back("drag FreeKickInput/ShotPanel by 0 520");
  expectInOrder(out, parts);
  const bool won = out.find("[debug] you win") != std::string::npos;
  EXPECT_NE(won || out.find("[debug] you lose") != std::string::npos, false) << out;
  EXPECT_NE(out.find(won ? "screen opened: CollectCoins" : "screen opened: MatchEndQuick"), std::string::npos) << out;
}
