// The menus through the football executable, from the home screen on a fresh data folder, as a person
// goes: what a screen shows is what the game then charges and plays.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "../host/temp_dir.h"
#include "child_process.h"
#include "screen_output.h"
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
