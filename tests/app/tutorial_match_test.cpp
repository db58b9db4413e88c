// The controls tutorial match through the football executable: from the home screen or the settings, its
// steps as the player meets them, and the way home at the match's end or through the pause menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../host/temp_dir.h"
#include "child_process.h"
#include "run_output.h"

namespace {

using testutil::expectInOrder;

// The tutorial from the pre-match panel to its last prompt: the kick-off by a pass, the stick, four more
// passes, the sprint and the shot; each prompt is closed as it comes. The automatic player steers and shoots
// once the tutorial shows the kick button; the first match reveals Pass 4 s after the panel.
const std::string kTutorial =
    "until CONTINUE 20\nexpect Press Pass button to Start the game\nclick StartButton\nwait 4.2\nexpect -> PASS\n"
    "click TutorialDialogClose\nhold Pass 0.1\nuntil control your player with the joystick 2\n"
    "click TutorialDialogClose\nuntil Press the button to pass the ball 10\n"
    "hold Pass 0.1\nuntil Do two more passes 2\nclick TutorialDialogClose\nhold Pass 0.1\nwait 0.5\nhold Pass 0.1\n"
    "until Press the sprint button and move the player 2\nexpect -> SPRINT\nclick TutorialDialogClose\n"
    "hold Sprint 1.5\nhold Sprint 1.5\nuntil Press and Hold Kick Button to Shoot 10\nclick TutorialDialogClose\n"
    "until -> SHOOT 10\nuntil Great! You Complete your Training 60\nclick TutorialDialogClose\n"
    "until Good Luck for the Match 10\nclick TutorialDialogClose\nwait 3\nmatch\n";

// What the player meets, in order.
const std::vector<std::string> kSteps = {
    "scene loaded: Football_Match (merged into Environment)", "expect: found \"Press Pass button to Start the game\"",
    "expect: found \"-> PASS\"", ".... in training mode player", "until: found \"control your player with the joystick\"",
    "until: found \"Press the button to pass the ball\"", "until: found \"Do two more passes\"",
    "until: found \"Press the sprint button and move the player\"", "until: found \"Press and Hold Kick Button to Shoot\"",
    "until: found \"-> SHOOT\"", "shot (player's side)", "until: found \"Great! You Complete your Training\"",
    "until: found \"Good Luck for the Match\""};

class TutorialMatch : public ::testing::Test {
 protected:
  testutil::TempDir dir;
  std::string play(const std::string& script, int& status) {
    // Seed 13: the automatic player shoots once before the tutorial is over, so its last prompts come
    // once (a second shot in time shows them again, and the scripts close them once).
    return testutil::runScript(dir.path, "--fast --seed 13 --autoplay", script, status);
  }
};

}  // namespace

TEST_F(TutorialMatch, FromTheHomeScreenThroughEveryStepToTheMatchsEndAndHome) {
  int status = 0;
  const std::string out = play("until TUTORIAL 30\nclick TutorialButton\n" + kTutorial +
                                   "until Attacks: 1200\nwait 1\nclick ContinueButton\nuntil Attacks: 1200\nwait 1\n"
                                   "click ContinueButton\nuntil COLLECT|END MATCH 600\nclick-if RateLaterButton\nclick-if CollectButton\n"
                                   "until END MATCH 30\nclick ContinueButton\nuntil QUICK MATCH 30\n",
                               status);
  EXPECT_EQ(status, 0) << out;
  std::vector<std::string> road = kSteps;
  for (const char* s : {"screen opened: SummaryMenu", "screen opened: MatchEndQuick", "screen opened: WelcomeMenu"})
    road.push_back(s);
  expectInOrder(out, road);
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
}

TEST_F(TutorialMatch, FromTheSettingsThroughEveryStepAndHomeByThePauseMenu) {
  int status = 0;
  const std::string out = play("until TUTORIAL 30\nclick SettingsButton\nwait 1\nclick SettingsTutorialButton\n"
                                   "wait 1\nclick OkButton\n" + kTutorial +
                                   "click PauseButton\nwait 1\nclick QuitButton\nuntil QUICK MATCH 30\n",
                               status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("GameMode name:TUTORIAL"), std::string::npos) << out;
  std::vector<std::string> road = {"click SettingMenu/SettingsTutorialButton"};
  road.insert(road.end(), kSteps.begin(), kSteps.end());
  for (const char* s : {"screen opened: PauseMenu", "click PauseMenu/QuitButton", "screen opened: WelcomeMenu"})
    road.push_back(s);
  expectInOrder(out, road);
  EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
}
