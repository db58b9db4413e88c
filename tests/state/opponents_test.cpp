#include <gtest/gtest.h>

#include "host/prefs.h"
#include "host/random.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state_fixture.h"

using Mode = GameModeManager::GameMode;
using CS = ControllerScript;

namespace {
struct OpponentTest : StateTest {
  // The opponent's skills as the game last set them.
  static CS::Difficulty skills() {
    return {GameConstants::ENEMY_ATTACK_VALUE, GameConstants::ENEMY_DEFENCE_VALUE, GameConstants::ENEMY_SPEED_VALUE};
  }
  static bool same(CS::Difficulty a, CS::Difficulty b) {
    return a.attack == b.attack && a.defence == b.defence && a.speed == b.speed;
  }
};
}  // namespace

// Naming an opponent sets its skills from the player's stored wins, in every mode; each win moves the
// next opponent one row on, and past the last row (or below the first) the end row holds.
TEST_F(OpponentTest, TheOpponentsSkillsFollowThePlayersWins) {
  for (Mode m : {Mode::QUICK_MATCH, Mode::LEAGUE, Mode::WORLDCUP, Mode::TRAINING}) {
    SCOPED_TRACE(static_cast<int>(m));
    GameModeManager::mode = m;
    host::Prefs::DeleteKey("MatchesWon");
    for (int wins = 0; wins <= 22; ++wins) {
      SCOPED_TRACE(wins);
      CS::getTeamNameInt(3);
      EXPECT_TRUE(same(skills(), CS::difficultyFor(wins)));
      EXPECT_EQ(host::Prefs::GetInt("MatchesWon"), wins) << "naming an opponent counts nothing";
      GameConstants::recordAMatchWon();
    }
  }
  EXPECT_TRUE(same(CS::difficultyFor(22), CS::difficultyFor(19)));
  // A count gone below 0 reads the first row; the other win counter plays no part.
  host::Prefs::SetInt("MatchesWon", -3);
  host::Prefs::SetInt("MatchedWon", 12);
  CS::getTeamNameInt(3);
  EXPECT_TRUE(same(skills(), CS::difficultyFor(0)));
}

// The opponent is the entry of the mode's own table.
TEST_F(OpponentTest, NamingByMode) {
  const auto& top = CS::getArrayOfTopInternationalTeams;
  const auto& league = CS::LeagueTeams;
  struct Case {
    Mode mode;
    int index;
    std::string name;
  };
  const Case cases[] = {
      // The player's own index in the cup gives the reserve team at 18.
      {Mode::WORLDCUP, 0, top[18]},        {Mode::QUARTERFINAL, 0, top[18]}, {Mode::WORLDCUP, 5, top[5]},
      {Mode::WORLDMAP, 0, top[0]},         {Mode::WORLDMAP, 27, top[27]},    {Mode::LEAGUE, 0, league[0]},
      {Mode::LEAGUE, 11, league[11]},      {Mode::QUICK_MATCH, 26, top[26]}, {Mode::PENALTY, 1, top[1]},
      {Mode::SUDDEN_DEATH, 8, top[8]},     {Mode::TOURNAMENT, 0, top[0]},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GameModeManager::mode = c.mode;
    CS::team2Name = "before";
    EXPECT_EQ(CS::getTeamNameInt(c.index), c.name);
    EXPECT_EQ(CS::team2Name, c.name);
  }
}

TEST_F(OpponentTest, ModesWithoutATableKeepTheOpponentButStillSetSkills) {
  for (Mode m : {Mode::TRAINING, Mode::TUTORIAL, Mode::NONE}) {
    SCOPED_TRACE(static_cast<int>(m));
    GameModeManager::mode = m;
    host::Prefs::SetInt("MatchesWon", 5);
    GameConstants::ENEMY_ATTACK_VALUE = 0;
    CS::team2Name = "Ghana";
    EXPECT_EQ(CS::getTeamNameInt(4), "");
    EXPECT_EQ(CS::team2Name, "Ghana");
    EXPECT_TRUE(same(skills(), CS::difficultyFor(5)));
  }
}

TEST_F(OpponentTest, QuickMatchAndPenaltyNeverDrawThePlayersOwnTeam) {
  const auto& top = CS::getArrayOfTopInternationalTeams;
  struct Case {
    Mode mode;
    int player;  // the player's country in the table
    int requested;
    std::vector<int> draws;  // scripted redraws
    int expected;
  };
  const Case cases[] = {
      // Index 0 is redrawn until it is neither index 0 nor the player's country.
      {Mode::QUICK_MATCH, 2, 0, {0, 2, 9}, 9},
      {Mode::PENALTY, 0, 0, {0, 0, 3}, 3},
      // The player's own country asked for directly is redrawn too.
      {Mode::QUICK_MATCH, 12, 12, {12, 0, 14}, 14},
      {Mode::PENALTY, 27, 27, {27, 1}, 1},
      // Any other request stands.
      {Mode::QUICK_MATCH, 4, 7, {}, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(top[c.expected]);
    host::Random::clearScript();
    host::Random::scriptInts(c.draws);
    GameModeManager::mode = c.mode;
    CS::team1Name = top[c.player];
    EXPECT_EQ(CS::getTeamNameInt(c.requested), top[c.expected]);
  }
  // Unscripted: over many requests the player's country never comes back.
  host::Random::clearScript();
  GameModeManager::mode = Mode::QUICK_MATCH;
  CS::team1Name = top[7];
  for (int i = 0; i < 500; ++i) {
    std::string name = CS::getTeamNameInt(i % static_cast<int>(top.size()));
    ASSERT_NE(name, top[7]);
    ASSERT_NE(name, top[0]);
  }
}

TEST_F(OpponentTest, IndexOutsideTheTableNamesNobody) {
  GameModeManager::mode = Mode::LEAGUE;
  CS::team2Name = "Iran";
  EXPECT_EQ(CS::getTeamNameInt(static_cast<int>(CS::LeagueTeams.size())), "");
  EXPECT_EQ(CS::getTeamNameInt(-1), "");
  GameModeManager::mode = Mode::WORLDMAP;
  EXPECT_EQ(CS::getTeamNameInt(static_cast<int>(CS::getArrayOfTopInternationalTeams.size())), "");
  EXPECT_EQ(CS::team2Name, "Iran");
}
