#include <gtest/gtest.h>

#include "host/prefs.h"
#include "host/random.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state_fixture.h"

using Mode = GameModeManager::GameMode;

namespace {
struct OpponentTest : StateTest {};
}  // namespace

TEST_F(OpponentTest, DifficultyRowForEveryWinCount) {
  // matches won -> attack, defence, speed
  const float table[][3] = {
      {55, 60, 10}, {57, 62, 15}, {58, 55, 20}, {59, 58, 25}, {60, 60, 30}, {52, 63, 35}, {62, 65, 40},
      {70, 64, 45}, {63, 65, 50}, {65, 68, 55}, {67, 70, 50}, {68, 72, 55}, {70, 74, 55}, {72, 74, 58},
      {73, 74, 60}, {70, 74, 40}, {75, 74, 40}, {77, 74, 50}, {78, 74, 25}, {80, 80, 50},
  };
  auto check = [](int wins, const float* row) {
    SCOPED_TRACE(wins);
    host::Prefs::SetInt("MatchesWon", wins);
    GameModeManager::mode = Mode::LEAGUE;
    ControllerScript::getTeamNameInt(3);
    EXPECT_EQ(GameConstants::ENEMY_ATTACK_VALUE, row[0]);
    EXPECT_EQ(GameConstants::ENEMY_DEFENCE_VALUE, row[1]);
    EXPECT_EQ(GameConstants::ENEMY_SPEED_VALUE, row[2]);
  };
  for (int wins = 0; wins < 20; ++wins) check(wins, table[wins]);
  check(25, table[19]);
  check(-3, table[0]);
  // "MatchedWon" (the other counter) plays no part.
  host::Prefs::DeleteKey("MatchesWon");
  host::Prefs::SetInt("MatchedWon", 12);
  check(0, table[0]);
}

TEST_F(OpponentTest, NamingByMode) {
  struct Case {
    Mode mode;
    int index;
    const char* name;
  };
  const Case cases[] = {
      {Mode::WORLDCUP, 0, "Costa Rica"},  {Mode::QUARTERFINAL, 0, "Costa Rica"}, {Mode::WORLDCUP, 5, "Germany"},
      {Mode::WORLDMAP, 0, "Brazil"},      {Mode::WORLDMAP, 27, "Qatar"},         {Mode::LEAGUE, 0, "Russia"},
      {Mode::LEAGUE, 11, "Denmark"},      {Mode::QUICK_MATCH, 26, "Netherland"}, {Mode::PENALTY, 1, "Argentina"},
      {Mode::SUDDEN_DEATH, 8, "Switzerland"}, {Mode::TOURNAMENT, 0, "Brazil"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameModeManager::mode = c.mode;
    ControllerScript::team2Name = "before";
    EXPECT_EQ(ControllerScript::getTeamNameInt(c.index), c.name);
    EXPECT_EQ(ControllerScript::team2Name, c.name);
  }
}

TEST_F(OpponentTest, ModesWithoutATableKeepTheOpponentButStillSetSkills) {
  for (Mode m : {Mode::TRAINING, Mode::TUTORIAL, Mode::NONE}) {
    SCOPED_TRACE(static_cast<int>(m));
    GameModeManager::mode = m;
    host::Prefs::SetInt("MatchesWon", 5);
    GameConstants::ENEMY_ATTACK_VALUE = 0;
    ControllerScript::team2Name = "Ghana";
    EXPECT_EQ(ControllerScript::getTeamNameInt(4), "");
    EXPECT_EQ(ControllerScript::team2Name, "Ghana");
    EXPECT_EQ(GameConstants::ENEMY_ATTACK_VALUE, 52);
  }
}

TEST_F(OpponentTest, QuickMatchAndPenaltyNeverDrawThePlayersOwnTeam) {
  struct Case {
    Mode mode;
    const char* player;
    int requested;
    std::vector<int> draws;  // scripted redraws
    const char* expected;
  };
  const Case cases[] = {
      // Index 0 is redrawn until it is neither index 0 nor the player's country.
      {Mode::QUICK_MATCH, "USA", 0, {0, 2, 9}, "France"},
      {Mode::PENALTY, "Brazil", 0, {0, 0, 3}, "Portugal"},
      // The player's own country asked for directly is redrawn too.
      {Mode::QUICK_MATCH, "Mexico", 12, {12, 0, 14}, "Japan"},
      {Mode::PENALTY, "Qatar", 27, {27, 1}, "Argentina"},
      // Any other request stands.
      {Mode::QUICK_MATCH, "Spain", 7, {}, "Croatia"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    host::Random::clearScript();
    host::Random::scriptInts(c.draws);
    GameModeManager::mode = c.mode;
    ControllerScript::team1Name = c.player;
    EXPECT_EQ(ControllerScript::getTeamNameInt(c.requested), c.expected);
  }
  // Unscripted: over many requests the player's country never comes back.
  host::Random::clearScript();
  GameModeManager::mode = Mode::QUICK_MATCH;
  ControllerScript::team1Name = "Croatia";
  for (int i = 0; i < 500; ++i) {
    std::string name = ControllerScript::getTeamNameInt(i % 28);
    ASSERT_NE(name, "Croatia");
    ASSERT_NE(name, "Brazil");
  }
}

TEST_F(OpponentTest, IndexOutsideTheTableNamesNobody) {
  GameModeManager::mode = Mode::LEAGUE;
  ControllerScript::team2Name = "Iran";
  EXPECT_EQ(ControllerScript::getTeamNameInt(12), "");
  EXPECT_EQ(ControllerScript::getTeamNameInt(-1), "");
  GameModeManager::mode = Mode::WORLDMAP;
  EXPECT_EQ(ControllerScript::getTeamNameInt(28), "");
  EXPECT_EQ(ControllerScript::team2Name, "Iran");
}
