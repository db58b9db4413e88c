// The menus through the football executable, from the home screen on a fresh data folder, as a person
// goes: what a screen shows is what the game then charges and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "../host/temp_dir.h"
#include "child_process.h"
#include "run_output.h"
#include "screen_output.h"
#include "screen_walk.h"
#include "state/ControllerScript.h"

namespace {

using testutil::named;
using testutil::screensIn;
using testutil::Shown;

class MenuRoutes : public ::testing::Test {
 protected:
  testutil::TempDir dir;
  std::string play(const std::string& options, const std::string& script) {
    int status = 0;
    std::string out = testutil::runScript(dir.path, "--fast " + options, script, status);
    EXPECT_EQ(status, 0) << out;
    EXPECT_EQ(out.find("[error]"), std::string::npos) << out;
    return out;
  }
  static bool has(const Shown& s, const std::string& text) {
    return std::find(s.texts.begin(), s.texts.end(), text) != s.texts.end();
  }
  static bool hasButton(const Shown& s, const std::string& button) {
    return std::find(s.buttons.begin(), s.buttons.end(), button) != s.buttons.end();
  }
  // The text after the first one equal to label, or "" when there is none.
  static std::string after(const Shown& s, const std::string& label, size_t skip = 1) {
    auto at = std::find(s.texts.begin(), s.texts.end(), label);
    return std::distance(at, s.texts.end()) > static_cast<long>(skip) ? *(at + skip) : "";
  }
};

const char* const kChoiceButtons[] = {"OpponentUpButton", "OpponentDownButton", "SelectOpponentButton",
                                      "RegionButton",     "RegionUpButton",     "RegionDownButton"};

}  // namespace

TEST_F(MenuRoutes, AQuickMatchFromTheModeSelectShowsPricesSellsAndPlaysTheDrawnOpponent) {
  const std::string out = play("--seed 20",
                               "until QUICK MATCH 30\n"
                               "click PlayButton\n"
                               "click QuickMatchButton\n"
                               "wait 2\n"
                               "screen\n"
                               "click BuyOpponentButton\n"
                               "screen\n"
                               "click KickOffButton\n"
                               "until SPEED 90 60\n"
                               "screen\n");
  const auto all = screensIn(out);
  const auto versus = named(all, "VersusMenu");
  ASSERT_EQ(versus.size(), 2u) << out;
  const std::string opponent = after(versus[0], "VS", 2), price = after(versus[0], "UNLOCK PRICE");
  ASSERT_FALSE(opponent.empty());
  EXPECT_NE(opponent, "?\?\?") << "the spin has ended";
  for (const char* b : kChoiceButtons) EXPECT_FALSE(hasButton(versus[0], b)) << b;

  // UNLOCK charges the shown price for the shown team.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex("coins -(\\d+) opponent (\\d+) -> "))) << out;
  EXPECT_EQ(m[1].str(), price);
  EXPECT_EQ(ControllerScript::getArrayOfTopInternationalTeams.at(std::stoul(m[2].str())), opponent);
  EXPECT_FALSE(hasButton(versus[1], "BuyOpponentButton")) << "bought: not offered again";
  EXPECT_TRUE(has(versus[1], opponent));

  const auto hud = named(all, "HUD");
  ASSERT_EQ(hud.size(), 1u) << out;
  EXPECT_TRUE(has(hud[0], opponent)) << "the match is played against " << opponent;
}

TEST_F(MenuRoutes, APenaltyGameFromTheModeSelectIsPlayedAgainstTheDrawnOpponent) {
  const std::string out = play("--seed 4",
                               "until QUICK MATCH 30\n"
                               "click PlayButton\n"
                               "click PenaltyButton\n"
                               "wait 2\n"
                               "screen\n"
                               "click KickOffButton\n"
                               "until YOUR KICK 60\n"
                               "click PauseButton\n"
                               "screen\n");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(out, m, std::regex("\\[debug\\] team2: ([^\\n]+)\\n"))) << out;
  const std::string drawn = m[1];
  const auto all = screensIn(out);
  const auto versus = named(all, "VersusMenu");
  ASSERT_EQ(versus.size(), 1u) << out;
  EXPECT_EQ(after(versus[0], "VS", 2), drawn);
  const auto pause = named(all, "PauseMenu");
  ASSERT_EQ(pause.size(), 1u) << out;
  EXPECT_TRUE(has(pause[0], drawn)) << "the shoot-out is against " << drawn;
}

TEST_F(MenuRoutes, ALeagueFixtureIsTheOpponentShownAndBackingOutOffersItAgain) {
  const std::string out = play("--seed 3",
                               "until QUICK MATCH 30\n"
                               "click PlayButton\n"
                               "click LeagueButton\n"
                               "click LeagueNextButton\n"
                               "wait 2\n"
                               "screen\n"
                               "click VersusBackButton\n"
                               "click LeagueButton\n"
                               "click LeagueNextButton\n"
                               "wait 2\n"
                               "screen\n");
  const auto versus = named(screensIn(out), "VersusMenu");
  ASSERT_EQ(versus.size(), 2u) << out;
  for (const Shown& v : versus) {
    EXPECT_EQ(after(v, "VS", 2), "Russia") << "the first fixture of a new league";
    for (const char* b : kChoiceButtons) EXPECT_FALSE(hasButton(v, b)) << b;
  }
  EXPECT_EQ(out.find("opponnet team is Saudi Arabia"), std::string::npos) << out;
}

// A dialog holds the taps: the second of two fast taps on prices, or on buttons that open the shared
// alert, finds its button under the first dialog.
TEST_F(MenuRoutes, TwoFastTapsOpenOneDialog) {
  struct Case {
    const char* what;
    const char* route;  // from the home screen to the two buttons
    const char* first;
    const char* second;
    const char* dialog;
  };
  const Case cases[] = {
      {"the versus screen's UNLOCK twice", "click PlayButton\nclick QuickMatchButton\nwait 2\n", "BuyOpponentButton",
       "BuyOpponentButton", "InsufficientAmoutDialog"},
      {"two skills", "click SkillsButton\nclick addAttack\n", "addPower", "addSpeed", "InsufficientAmoutDialog"},
      {"the settings' tutorial, then the header's team", "click SettingsButton\n", "SettingsTutorialButton",
       "ChangeTeamButton", "AlertMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.file("data"));
    const std::string out = play("--seed 2", std::string("until QUICK MATCH 30\n") + c.route + "click " + c.first +
                                                 "\nclick-if " + c.second + "\nscreen\n");
    EXPECT_NE(out.find(std::string("click-if ") + c.second + ": no such button, skipped"), std::string::npos) << out;
    const auto all = screensIn(out);
    EXPECT_EQ(named(all, c.dialog).size(), 1u) << out;
  }
}

// The header's buttons act on the screen in front: settings, its team picker and the header's back leave one
// home screen, and so does any run of header taps.
TEST_F(MenuRoutes, TheHomeScreenIsNeverOpenTwiceAfterHeaderButtons) {
  const std::string out = play("--seed 1",
                               "until QUICK MATCH 30\n"
                               "click HeaderSettingsButton\n"
                               "click SettingsTeamButton\n"
                               "click BackButton\n"
                               "screen\n");
  const auto all = screensIn(out);
  EXPECT_EQ(named(all, "WelcomeMenu").size(), 1u) << out;
  EXPECT_TRUE(named(all, "TeamSelection").empty()) << out;

  for (uint64_t seed : {1, 2, 3}) {
    testutil::WalkOptions o;
    o.seed = seed;
    o.steps = 80;
    o.dataDir = dir.file("walk-" + std::to_string(seed));
    o.screens = {"Header"};  // the dialogs and screens they open only while the header cannot be tapped
    const testutil::WalkResult r = testutil::ScreenWalk(o).run();
    std::string found;
    for (const std::string& f : r.findings) found += f + "\n";
    EXPECT_TRUE(r.findings.empty()) << "seed " << seed << ":\n" << found;
    EXPECT_GT(std::count(r.script.begin(), r.script.end(), '\n'), 80) << r.script;
  }
}

// A button that starts a scene load is inert while the load runs: the loading screen covers every screen.
TEST_F(MenuRoutes, ASecondTapWhileASceneLoadsFindsNoButton) {
  const std::string out = play("--seed 5",
                               testutil::kQuickMatchToStart +
                               "wait 3\n"
                               "click PauseButton\n"
                               "click RestartButton\n"
                               "click-if RestartButton\n"
                               "until SPEED 90 60\n");
  EXPECT_NE(out.find("click-if RestartButton: no such button, skipped"), std::string::npos) << out;
  EXPECT_EQ(out.find("refused"), std::string::npos) << out;
}

// A spin that uses the last spin starts the day's wait: the countdown reads 23:59:59 at once.
TEST_F(MenuRoutes, TheWheelsCountdownStartsAtADay) {
  const std::string out = play("--seed 3 --clock \"06/30/2026 10:00:00\"",
                               "until QUICK MATCH 30\n"
                               "click FortuneWheelButton\n"
                               "wait 0.5\n"
                               "click SpinButton\n"
                               "wait 0.02\n"
                               "screen\n"
                               "wait 1\n"
                               "screen\n");
  const auto wheel = named(screensIn(out), "FortuneWheel");
  ASSERT_EQ(wheel.size(), 2u) << out;
  EXPECT_TRUE(has(wheel[0], "next free spin: 23:59:59")) << out;
  EXPECT_TRUE(has(wheel[1], "next free spin: 23:59:58")) << out;
}

// The home screen's stadium list is a stadium picker: no kick-off that leads nowhere, and back leads home.
TEST_F(MenuRoutes, TheHomeScreensStadiumListOffersNoKickOffAndLeadsBackHome) {
  const std::string out = play("--seed 1",
                               "until QUICK MATCH 30\n"
                               "click StadiumButton\n"
                               "screen\n"
                               "click BackButton\n"
                               "screen\n");
  const auto all = screensIn(out);
  const auto list = named(all, "StadiumSelectionMenu");
  ASSERT_EQ(list.size(), 1u) << out;
  EXPECT_FALSE(hasButton(list[0], "KickOffButton"));
  EXPECT_TRUE(hasButton(list[0], "StadiumCard0"));
  EXPECT_EQ(named(all, "WelcomeMenu").size(), 1u) << "back home" << out;
  EXPECT_TRUE(named(all, "UniversalPlayerCustomization").empty()) << out;
  EXPECT_EQ(out.find("goes nowhere"), std::string::npos) << out;
}

// A button on show acts on the page in front: the header's HOME leads home from the screens opened from the
// home screen, its BACK on the league screen is that screen's back and a dialog on the home screen leaves none
// behind, the team change is not offered where it is refused, and the home screen offers no line-up.
TEST_F(MenuRoutes, TheButtonsOnShowActOnThePageInFront) {
  struct Case {
    const char* what;
    const char* route;  // from the home screen
    const char* page;   // the page then in front
    const char* gone;   // a page that is no longer open
    std::vector<std::string> lacks;  // buttons no screen offers then
  };
  const Case cases[] = {
      {"HOME from the team picker", "click TeamButton\nclick Header/HomeButton\nwait 2\n", "WelcomeMenu",
       "TeamSelection", {"LineUpButton"}},
      {"HOME from the mode select", "click PlayButton\nclick Header/HomeButton\nwait 2\n", "WelcomeMenu", "MainMenu",
       {}},
      {"the league screen's header BACK", "click PlayButton\nclick LeagueButton\nclick Header/BackButton\nwait 1\n",
       "MainMenu", "UILeaguaeLevelsMenu", {}},
      {"a dialog answered on the home screen", "click PenaltyButton\nclick OkButton\n", "WelcomeMenu", "AlertMenu",
       {"BackButton"}},
      {"the versus screen", "click QuickMatchButton\nwait 2\n", "VersusMenu", "WelcomeMenu", {"ChangeTeamButton"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(dir.file("data"));
    const std::string out = play("--seed 1", std::string("until QUICK MATCH 30\n") + c.route + "screen\n");
    const auto all = screensIn(out);
    EXPECT_EQ(named(all, c.page).size(), 1u) << out;
    EXPECT_TRUE(named(all, c.gone).empty()) << out;
    for (const Shown& s : all)
      for (const std::string& b : c.lacks) EXPECT_FALSE(hasButton(s, b)) << s.name << " offers " << b;
  }
}

// A cup keeps its team while its matches are played: the gym opened from the cup's versus screen takes no
// team (a team change empties the cup) and the header offers no team change; the cup's table is still there.
TEST_F(MenuRoutes, ACupsTeamIsKeptWhileItsMatchesArePlayed) {
  const std::string out = play("--seed 1 --ads grant",
                               "until QUICK MATCH 30\n"
                               "click FreeCoinsVideoButton\nwait 4\nclick FreeCoinsVideoButton\nwait 4\n"
                               "click FreeCoinsVideoButton\nwait 4\nclick FreeCoinsVideoButton\nwait 4\n"
                               "click PlayButton\nclick WorldCupLockButton\nclick UnlockWorldCupButton\n"
                               "click WorldCupButton\nuntil MATCH # 1 5\nclick GroupNextButton\n"
                               "until KICK OFF 10\nclick SubstitutionButton\nwait 1\nscreen\n"
                               "click GymBackButton\nclick VersusBackButton\nuntil MATCH # 1 5\nscreen\n");
  const auto all = screensIn(out);
  const auto gym = named(all, "GymMenu");
  ASSERT_EQ(gym.size(), 1u) << out;
  for (const std::string& team : ControllerScript::getArrayOfTopInternationalTeams)
    EXPECT_FALSE(hasButton(gym[0], team)) << team;
  for (const Shown& header : named(all, "Header")) EXPECT_FALSE(hasButton(header, "ChangeTeamButton"));
  const auto cup = named(all, "WorldcupMenu");
  ASSERT_EQ(cup.size(), 1u) << out;
  EXPECT_TRUE(has(cup[0], "USA")) << "the player's team is still in the cup";
  EXPECT_EQ(out.find("The stored world cup is broken"), std::string::npos) << out;
}
