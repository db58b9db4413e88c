/*
 * Takes a ten-team league through its real screens without playing a match. A test opens the
 * levels screen and taps next to get an opponent, then sets winner and goals by hand and opens the
 * summary, which enters the matchday's results, sorts the table, pays coins and stores the league.
 * The table and match number are statics in GameConstants, while the saved league lives in Prefs;
 * clearing only the statics therefore imitates a restart of the program. A result needs a fixture
 * chosen beforehand, and after the ninth one the summary leaves for another scene by itself.
 */
#include <algorithm>
#include <numeric>

#include "competitions/League.h"
#include "competitions_fixture.h"
#include "flow/MenuManager.h"
#include "host/log.h"
#include "host/prefs.h"
#include "services/AchievementManager.h"
#include "services/InsufficientAmountDialogListener.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Winner = GameConstants::Winner;
using Mode = GameModeManager::GameMode;
using MenuState = MenuManager::MenuState;

namespace {

// Plays as USA unless a test chooses otherwise. The team has to be set before the levels screen
// first opens, because the league is drawn around it.
struct League : CompetitionsFixture {
  League() { playAs("USA"); }
  void playAs(const char* team) {
    host::Prefs::SetString("mySelectedTeam", team);
    GameConstants::loadMySelectedTeam();
  }
  // Gives the teams in list order. Once a result is in, that order is the table with the lowest
  // team first, so the leader is last.
  static std::vector<std::string> names() {
    std::vector<std::string> out;
    for (auto& r : GameConstants::leaguaePlayingTeams) out.push_back(r.name);
    return out;
  }
  // What a new process holds before the league is loaded.
  static void resetLeagueState() {
    // This call ends the stored league too, which lets the loops below start each round from a
    // first match. The statics are then emptied as well.
    GameConstants::leaguaeQuitAndResetStaticVariables();
    forgetLeague();
  }
  // Clears memory only and leaves Prefs alone, so the next levels screen or explicit load has to
  // read the league back from the store.
  static void forgetLeague() {
    GameConstants::leaguaePlayingTeams.clear();
    GameConstants::leaguaeMatchNumber = GameConstants::leaguaeSave = 0;
  }
  // Returns the opponent that the next button chose, then removes the versus screen as if the
  // player had backed out. No result is entered, so the fixture stays open. The checks are EXPECTs
  // because ASSERT cannot be used in a function that returns a value.
  std::string nextOpponent() {
    open("UILeaguaeLevelsMenu");
    EXPECT_TRUE(press("LeagueNextButton"));
    EXPECT_TRUE(isOpen("VersusMenu"));
    while (host::GameObject* g = host::Find("VersusMenu")) host::Destroy(g);
    frame();
    return ControllerScript::team2Name;
  }
  // The screen, or nullptr once the last fixture's screen has left for the next scene.
  UILeaguaeMatchEndMenuManager* matchEnd(Winner w) {
    // Winner and goals must be set before the summary opens, because open runs a frame in which
    // the screen already reads them. The scores are 2-0 for a win, 0-1 for a loss and 0-0 for a
    // draw.
    GameConstants::winner = w;
    GameStatsScript::ownTeamGoals = w == Winner::PLAYER ? 2 : 0;
    GameStatsScript::otherTeamGoals = w == Winner::AI ? 1 : 0;
    open("UILeagueSummary");
    return screen<UILeaguaeMatchEndMenuManager>();
  }
  // Removes the summary, so that the next search by type or button name finds the new screen and
  // not this one.
  void closeMatchEnd() {
    while (host::GameObject* g = host::Find("UILeagueSummary")) host::Destroy(g);
    frame();
  }
};

}  // namespace

TEST_F(League, NineOpponentsInTableOrderByThePlayersTeam) {
  struct Case {
    const char* team;
    std::vector<std::string> league;
  };
  // The opponents come from one fixed order, beginning with Russia and skipping the player's own
  // team. USA is not among the first nine, so the list ends at Argentina; Spain and Russia are, so
  // France moves in as the ninth opponent.
  const Case cases[] = {
      {"USA",
       {"USA", "Russia", "Saudi Arabia", "Egypt", "Uruguay", "Portugal", "Spain", "Mexico", "Iran", "Argentina"}},
      {"Spain",
       {"Spain", "Russia", "Saudi Arabia", "Egypt", "Uruguay", "Portugal", "Mexico", "Iran", "Argentina", "France"}},
      {"Russia",
       {"Russia", "Saudi Arabia", "Egypt", "Uruguay", "Portugal", "Spain", "Mexico", "Iran", "Argentina", "France"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    resetLeagueState();
    playAs(c.team);
    EXPECT_EQ(nextOpponent(), c.league[1]);
    EXPECT_EQ(names(), c.league);
    auto& list = GameConstants::leaguaePlayingTeams;
    // The player's record carries 10, outside the 0 to 8 that number the opponents by position.
    EXPECT_EQ(list[0].matchNumber, 10);
    for (int i = 1; i < 10; ++i) EXPECT_EQ(list[i].matchNumber, i - 1);
    EXPECT_EQ(ControllerScript::team2Name, ControllerScript::LeagueTeams[ControllerScript::team2]);
    EXPECT_EQ(host::Prefs::GetInt("leaguaeSave", 0), 0) << "nothing is stored before the first match";
  }
}

TEST_F(League, OneMatchdayEntersAllResultsAndSortsTheTable) {
  setCoins(0);
  ASSERT_EQ(nextOpponent(), "Russia");
  // Pairs (Saudi Arabia, Egypt), (Uruguay, Portugal), (Spain, Mexico), (Iran, Argentina).
  host::Random::scriptInts({0, 1, 0, 1});
  UILeaguaeMatchEndMenuManager& end = *matchEnd(Winner::PLAYER);
  EXPECT_EQ(end.coinsEarn->text(), "15");
  EXPECT_EQ(GameConstants::getCoins(), 15);
  EXPECT_EQ(end.team2Label->text(), "Russia");
  EXPECT_EQ(end.goalsLabel->text(), "2-0");
  EXPECT_EQ(names(), (std::vector<std::string>{"Russia", "Saudi Arabia", "Spain", "Uruguay", "Portugal", "Iran",
                                               "Argentina", "USA", "Egypt", "Mexico"}));
  std::vector<int> points;
  for (auto& r : GameConstants::leaguaePlayingTeams) points.push_back(r.pointss);
  // Five matches at 2 points each make 10 in total: three winners, two draws shared by four teams,
  // and three losers with nothing.
  EXPECT_EQ(points, (std::vector<int>{0, 0, 0, 1, 1, 1, 1, 2, 2, 2}));
  EXPECT_EQ(GameConstants::leaguaeMatchNumber, 1);
  closeMatchEnd();

  // A new process shows the stored table, lowest first, with the player's club name.
  forgetLeague();
  host::GameObject* g = open("UILeaguaeLevelsMenu");
  // Rows follow the sorted list, so the player's team, eighth from the bottom, is row 7.
  auto& rows = screen<UILeaguaeLevelsMenuManager>()->leaguaeTeamsRankingArray;
  EXPECT_EQ(text(*rows[0], "Team"), "Russia");
  EXPECT_EQ(text(*rows[7], "Team"), "RMD");
  EXPECT_EQ(text(*rows[7], "W"), "1");
  EXPECT_EQ(text(*rows[7], "P"), "2");
  EXPECT_EQ(text(*g, "matchTitleLabel"), "1");
  // Russia and Saudi Arabia both have 0 points, but Russia has been met, so the choice falls on
  // the next row.
  ASSERT_TRUE(press("LeagueNextButton"));
  EXPECT_EQ(ControllerScript::team2Name, "Saudi Arabia") << "the unmet team with fewest points";
}

// Checks that a team counts as met through its result and not through the tap on next.
TEST_F(League, BackingOutOfAFixtureOffersItAgainUntilItsResultIsEntered) {
  for (bool stored : {false, true}) {
    SCOPED_TRACE(stored ? "a stored league" : "before the first match");
    resetLeagueState();
    if (stored) {
      ASSERT_EQ(nextOpponent(), "Russia");
      matchEnd(Winner::PLAYER);
      closeMatchEnd();
    }
    // The name is not fixed here: in the stored league it depends on the random results of the
    // other pairs.
    const std::string fixture = nextOpponent();
    EXPECT_EQ(nextOpponent(), fixture);
    EXPECT_EQ(nextOpponent(), fixture);
    matchEnd(Winner::AI);
    closeMatchEnd();
    EXPECT_NE(nextOpponent(), fixture) << "met once its result is in";
  }
}

TEST_F(League, MatchEndPaysByResult) {
  for (auto [w, coins] : {std::pair{Winner::PLAYER, 15}, std::pair{Winner::DRAW, 5}, std::pair{Winner::AI, 0}}) {
    SCOPED_TRACE(coins);
    resetLeagueState();
    setCoins(100);
    nextOpponent();
    // Both counters start at 7, so a sum of 0 afterwards shows that the summary cleared them.
    GameStatsScript::ownTeamPasses = GameStatsScript::otherTeamAttacks = 7;
    UILeaguaeMatchEndMenuManager& end = *matchEnd(w);
    EXPECT_EQ(end.coinsEarn->text(), std::to_string(coins));
    EXPECT_EQ(end.goalsLabel->text(), w == Winner::PLAYER ? "2-0" : w == Winner::AI ? "0-1" : "0-0");
    EXPECT_EQ(GameStatsScript::ownTeamPasses + GameStatsScript::otherTeamAttacks, 0) << "the next match counts anew";
    EXPECT_EQ(GameConstants::getCoins(), 100 + coins);
    // The player's record is looked up by name because entering the results has moved it within
    // the table.
    const auto& me = *std::find_if(GameConstants::leaguaePlayingTeams.begin(), GameConstants::leaguaePlayingTeams.end(),
                                   [](auto& r) { return r.name == "USA"; });
    EXPECT_EQ(me.win + me.draw + me.lose, 1);
    closeMatchEnd();
  }
}

TEST_F(League, ChampionIsTheTopRecordOrEveryoneWhenAllAreLevel) {
  // Builds a table from names and points only; the other figures are the same for every record and
  // play no part in the comparison.
  auto list = [](std::vector<std::pair<const char*, int>> rows) {
    leaguaeTeamList out;
    for (auto [n, p] : rows) out.emplace_back(n, p, 0, false, 0, 0, 0, true);
    return out;
  };
  auto winnerNames = [](const leaguaeTeamList& l) {
    std::vector<std::string> out;
    for (auto& w : UILeaguaeMatchEndMenuManager::leaguaeWinnersF(l)) out.push_back(w.name);
    return out;
  };
  // The lists are given lowest first, so the last record is the champion. If all are level
  // everyone wins, beginning with that last record: A, B, C gives C, A, B.
  EXPECT_EQ(winnerNames(list({{"A", 2}, {"B", 4}, {"C", 6}})), std::vector<std::string>{"C"});
  EXPECT_EQ(winnerNames(list({{"A", 2}, {"B", 6}, {"C", 6}})), std::vector<std::string>{"C"})
      << "a tie at the top is not broken further";
  EXPECT_EQ(winnerNames(list({{"A", 3}, {"B", 3}, {"C", 3}})), (std::vector<std::string>{"C", "A", "B"}));

  // The first sort leaves the player's record, created first, below teams level with it.
  leaguaeTeamList l = list({{"USA", 2}, {"Egypt", 2}, {"Mexico", 0}});
  // Sorting puts Mexico with 0 first and keeps USA before Egypt at 2 points each, so Egypt ends on
  // top.
  UILeaguaeMatchEndMenuManager::sortTable(l);
  EXPECT_EQ(l.back().name, "Egypt");
}

TEST_F(League, NineFixturesReloadedBetweenEachCountEveryFixtureOnce) {
  setCoins(0);
  for (int fixture = 0; fixture < 9; ++fixture) {
    SCOPED_TRACE(fixture);
    // Dropping the statics before each fixture means that only the stored league can carry the
    // earlier results forward.
    forgetLeague();
    nextOpponent();
    matchEnd(Winner::PLAYER);
    if (fixture < 8) {
      ASSERT_TRUE(press("LeagueMatchNextButton"));
      EXPECT_EQ(MenuManager::state, MenuState::MAIN_MENU);
      // Lets the scene load begun by the button finish before the next round opens its screens.
      e.run(1.0);
      forgetLeague();
      GameConstants::LoadleaguaeStaticVariablesValue();
      ASSERT_EQ(GameConstants::leaguaePlayingTeams.size(), 10u);
      EXPECT_EQ(GameConstants::leaguaeMatchNumber, fixture + 1);
      int points = 0;
      for (auto& r : GameConstants::leaguaePlayingTeams) {
        EXPECT_EQ(r.win + r.draw + r.lose, fixture + 1) << r.name;
        points += r.pointss;
      }
      // Every matchday hands out 10 points, 2 for each of five matches, so 30 are expected after
      // the third. A fixture lost or counted twice in saving would break the sum.
      EXPECT_EQ(points, 10 * (fixture + 1));
      const auto& list = GameConstants::leaguaePlayingTeams;
      EXPECT_EQ(std::find_if(list.begin(), list.end(), [](auto& r) { return r.name == "USA"; })->pointss,
                2 * (fixture + 1));
    }
  }
  EXPECT_EQ(GameConstants::getCoins(), 9 * 15);
  EXPECT_TRUE(ControllerScript::loadInFlight()) << "the champion goes to the victory scene";
  e.run(1.0);
  EXPECT_EQ(sceneOf("Victory SceneObject"), "Victory Scene");
  EXPECT_EQ(host::Prefs::GetInt("leaguaeSave", 1), 1) << "stored until the champion's prize";
  openAt("SubMenus/leaguaeFinalDialog");  // the victory scene's dialog
  EXPECT_EQ(GameConstants::getCoins(), 9 * 15 + GameConstants::coinsToWinLeaguae);
  // The default of 1 makes a missing key fail, so a 0 must really have been stored.
  EXPECT_EQ(host::Prefs::GetInt("leaguaeSave", 1), 0) << "the league is over with its prize";
  EXPECT_TRUE(AchievementManager::IsAchievementUnlock(AchievementManager::AchievementNames::WINLEAGUAE));
}

TEST_F(League, LostLeagueGoesBackToTheMenus) {
  for (int fixture = 0; fixture < 9; ++fixture) {
    nextOpponent();
    matchEnd(Winner::AI);
    // The last summary is not closed by hand, because it already leaves for the menus.
    if (fixture < 8) closeMatchEnd();
  }
  EXPECT_EQ(MenuManager::state, MenuState::MAIN_MENU);
  e.run(1.0);
  EXPECT_EQ(sceneOf("MainMenuSceneObject"), "Environment");
}

TEST_F(League, PaidRestartTakesTheFixtureBack) {
  nextOpponent();
  // A copy of the table from before the result, for comparing after the restart.
  const leaguaeTeamList before = GameConstants::leaguaePlayingTeams;
  matchEnd(Winner::AI);
  // One coin short of the price: confirming must open the other dialog and leave both balance and
  // match number as they were.
  setCoins(19);
  ASSERT_TRUE(press("LeagueRestartButton"));
  EXPECT_EQ(AlertDialogManager::descriptionText, "20 coins will be deduct ");
  ASSERT_TRUE(confirmAlert());
  EXPECT_TRUE(isOpen("InsufficientAmoutDialog"));
  EXPECT_EQ(GameConstants::leaguaeMatchNumber, 1);
  EXPECT_EQ(GameConstants::getCoins(), 19);
  ASSERT_TRUE(press("InsufficientCloseButton"));

  // Exactly the price is enough and leaves 0. The match number and the whole table go back to
  // their state before the loss.
  setCoins(20);
  ASSERT_TRUE(press("LeagueRestartButton"));
  ASSERT_TRUE(confirmAlert());
  EXPECT_EQ(GameConstants::getCoins(), 0);
  EXPECT_EQ(GameConstants::leaguaeMatchNumber, 0);
  EXPECT_EQ(GameConstants::leaguaePlayingTeams, before);
  e.run(1.0);
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment");
  // The replay counts once.
  matchEnd(Winner::PLAYER);
  const auto& list = GameConstants::leaguaePlayingTeams;
  // One matchday is worth 10 points; 20 would mean that the cancelled result still counted beside
  // the replay.
  EXPECT_EQ(std::accumulate(list.begin(), list.end(), 0, [](int s, auto& r) { return s + r.pointss; }), 10);
}

TEST_F(League, QuitKeepsTheFixtureResults) {
  nextOpponent();
  matchEnd(Winner::PLAYER);
  ASSERT_TRUE(press("LeagueTableButton"));
  EXPECT_EQ(MenuManager::state, MenuState::LEAGUAE_MENU);
  forgetLeague();
  GameConstants::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(GameConstants::leaguaeMatchNumber, 1);
  // The last record is the leader, and after a single matchday nobody can have more than the 2
  // points of one win.
  EXPECT_EQ(GameConstants::leaguaePlayingTeams.back().pointss, 2);
}

TEST_F(League, BrokenSaveIsDrawnAgain) {
  // Marks a league as stored after four matches but writes no teams, so loading finds nothing to
  // go with the match number.
  host::Prefs::SetInt("leaguaeSave", 1);
  host::Prefs::SetInt("leaguaeMatchNumber", 4);
  open("UILeaguaeLevelsMenu");
  EXPECT_TRUE(host::Log::contains("The stored league is broken"));
  EXPECT_EQ(names().size(), 10u);
  EXPECT_EQ(GameConstants::leaguaeMatchNumber, 0);
  auto& rows = screen<UILeaguaeLevelsMenuManager>()->leaguaeTeamsRankingArray;
  // The new table has not been sorted yet: the player's team is in row 0 and the first opponent in
  // row 1.
  EXPECT_EQ(text(*rows[1], "Team"), "Russia");
}

TEST_F(League, FinalDialogPaysTheLeaguePrizeAndEndsTheLeague) {
  nextOpponent();
  matchEnd(Winner::PLAYER);
  closeMatchEnd();
  setCoins(1);
  openAt("SubMenus/leaguaeFinalDialog");
  // The prize of 200 is paid as the dialog opens, before its button is tapped, and does not depend
  // on how many fixtures were played; here it was one.
  EXPECT_EQ(GameConstants::getCoins(), 201);
  ASSERT_TRUE(press("LeagueFinalOkButton"));
  EXPECT_EQ(MenuManager::state, MenuState::MAIN_MENU);
  EXPECT_EQ(host::Prefs::GetInt("leaguaeSave", 1), 0);
  EXPECT_TRUE(ControllerScript::loadInFlight());
}
