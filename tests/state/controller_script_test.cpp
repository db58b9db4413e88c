/*
 * Pins the team tables by position, length and exact spelling, so correcting a name such as
 * "Netherland" or reordering a list fails here.
 */
#include <gtest/gtest.h>

#include "state/ControllerScript.h"

TEST(ControllerScriptTables, CountsSpellingsAndAllTeams) {
  EXPECT_EQ(ControllerScript::getArrayOfTopInternationalTeams[18], "Costa Rica");
  EXPECT_EQ(ControllerScript::getArrayOfTopInternationalTeams[26], "Netherland");
  EXPECT_EQ(ControllerScript::LeagueTeams[0], "Russia");
  EXPECT_EQ(ControllerScript::OceanicTeams[4], "Austrailia");
  auto all = ControllerScript::getArrayOfTeams();
  // The size is asserted before any indexing. The nine American teams fill positions 0 to 8, so
  // the Oceania list begins at 9.
  ASSERT_EQ(all.size(), 45u);
  EXPECT_EQ(all[0], "Argentina");
  EXPECT_EQ(all[8], "Jamaica");
  EXPECT_EQ(all[9], "Austrailia");
  EXPECT_EQ(all[10], "Newzealand");
  EXPECT_EQ(all.back(), "Thailand");
  // Counting the whole list catches a name that two regional lists both contribute.
  EXPECT_EQ(std::count(all.begin(), all.end(), "Spain"), 1) << "only the European list's Spain";
  EXPECT_EQ(ControllerScript::getArrayOfAmericanTeams(),
            (std::vector<std::string>{"Argentina", "Brazil", "USA", "Mexico", "Canada", "Panama", "Uruguay", "Venezuela",
                                      "Jamaica"}));
  EXPECT_EQ(ControllerScript::getArrayOfOceaniaTeams(),
            (std::vector<std::string>{"Austrailia", "Newzealand", "Indonesia", "Fiji", "PNG"}));
}
