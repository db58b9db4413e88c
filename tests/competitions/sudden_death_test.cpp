/*
 * Runs the sudden-death ladder, its post-match summary and the separate tournament menus by
 * opening their templates, pressing buttons by name and reading labels, stored values and statics.
 * The ladder's progress lives in the stored "SuddenDeathMatchNumber": the ladder screen reads it
 * to choose covers, opponent and message, and the summary's next step writes it back. Mode, winner
 * and statistics are shared statics, so they must be set before the screen that reads them is
 * opened. Screens left open would be found by later lookups, which is why the looping tests close
 * them after each pass.
 */
#include "competitions/Tournament.h"
#include "competitions_fixture.h"
#include "flow/MenuManager.h"
#include "host/prefs.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Winner = GameConstants::Winner;
using Mode = GameModeManager::GameMode;
using MenuState = MenuManager::MenuState;

namespace {

struct SuddenDeath : CompetitionsFixture {
  // The team name goes into the store first and is then loaded from there into GameConstants, so
  // the screens opened later see the USA as the player's team.
  SuddenDeath() {
    host::Prefs::SetString("mySelectedTeam", "USA");
    GameConstants::loadMySelectedTeam();
    GameModeManager::mode = Mode::SUDDEN_DEATH;
  }
  UiSuddenDeathTournamentScript& ladder() {
    open("suddenDeath");
    return *screen<UiSuddenDeathTournamentScript>();
  }
  // The result must be set before the template opens, since the summary works out its reward and
  // buttons on opening. A loss and a draw both get 0 own goals here, so the winner value is what
  // tells them apart.
  TournamentPostMatchSummary& summaryAfter(Winner w) {
    GameConstants::winner = w;
    GameStatsScript::ownTeamGoals = w == Winner::PLAYER ? 1 : 0;
    open("matchendLeague");
    return *screen<TournamentPostMatchSummary>();
  }
  // Several copies of one screen can be open at once, so each root name is searched for until none
  // is found. A screen missing from this list would stay open and could answer the next lookup.
  void closeAll() {
    for (const char* root : {"SuddenDeathMenu", "MatchEndLeague", "AlertMenu", "InsufficientAmoutDialog", "VersusMenu"})
      while (host::GameObject* g = host::Find(root)) host::Destroy(g);
    frame();
  }
};

}  // namespace

// The number of removed covers follows the match number up to the eight opponents: 3 opens three,
// while 9 and 10 both stop at eight. Past the eighth match there is no opponent left, team2 is 0
// and the message changes.
TEST_F(SuddenDeath, LadderByStoredMatchNumber) {
  struct Case {
    int stored;  // 0: a fresh store
    int open;    // covers removed
    int team2;
    const char* message;
  };
  const Case cases[] = {
      {0, 1, 8, UiSuddenDeathTournamentScript::kGoOn},
      {3, 3, 6, UiSuddenDeathTournamentScript::kGoOn},
      {7, 7, 9, UiSuddenDeathTournamentScript::kGoOn},  // France stands in for the player's own team
      {9, 8, 0, UiSuddenDeathTournamentScript::kAllKnockedOut},
      {10, 8, 0, UiSuddenDeathTournamentScript::kAllKnockedOut},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // The row with 0 removes the key instead of storing 0, so it checks the default of a fresh
    // store, which must behave like match 1.
    if (c.stored) host::Prefs::SetInt("SuddenDeathMatchNumber", c.stored);
    else host::Prefs::DeleteKey("SuddenDeathMatchNumber");
    UiSuddenDeathTournamentScript& l = ladder();
    EXPECT_EQ(MenuManager::state, MenuState::SUDDEN_DEATH_MENU);
    std::vector<std::string> shown;
    int opened = 0;
    for (int k = 0; k < 8; ++k) {
      shown.push_back(l.playerNames[k]->text());
      opened += l.locked[k]->activeSelf() ? 0 : 1;
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"SWI", "CRO", "CAN", "GER", "SPA", "POR", "FRA", "ARG"}));
    EXPECT_EQ(l.flags[6]->sprite()->name, "France");
    EXPECT_EQ(opened, c.open);
    EXPECT_EQ(ControllerScript::team2, c.team2);
    EXPECT_EQ(l.message->text(), c.message);
    closeAll();
  }
}

// Follows the last step of the ladder: match 8 can still be played, its win pays 20 and Next
// stores 9, and at 9 the same button asks for a reset instead of opening a match. Confirming puts
// the number back to 1 and starts a load.
TEST_F(SuddenDeath, LadderEndsAfterEightWins) {
  host::Prefs::SetInt("SuddenDeathMatchNumber", 8);
  ladder();
  ASSERT_TRUE(press("LadderNextButton"));
  EXPECT_TRUE(isOpen("VersusMenu"));
  closeAll();
  // Starting from no coins makes the balance after the summary equal to the reward itself.
  setCoins(0);
  TournamentPostMatchSummary& s = summaryAfter(Winner::PLAYER);
  EXPECT_FALSE(s.mainmenuButton) << "only next remains after the eighth win";
  EXPECT_FALSE(s.restartButton);
  EXPECT_EQ(GameConstants::getCoins(), 20);
  ASSERT_TRUE(press("LadderSummaryNextButton"));
  EXPECT_EQ(host::Prefs::GetInt("SuddenDeathMatchNumber", 0), 9);
  closeAll();

  UiSuddenDeathTournamentScript& l = ladder();
  EXPECT_EQ(l.message->text(), UiSuddenDeathTournamentScript::kAllKnockedOut);
  EXPECT_EQ(l.totalKOTeamsLabel->text(), "8");
  ASSERT_TRUE(press("LadderNextButton"));
  EXPECT_FALSE(isOpen("VersusMenu")) << "no ninth match";
  EXPECT_EQ(AlertDialogManager::descriptionText, "Reset the tournament? all changes will be lost.");
  ASSERT_TRUE(confirmAlert());
  EXPECT_EQ(host::Prefs::GetInt("SuddenDeathMatchNumber", 0), 1);
  EXPECT_EQ(MenuManager::state, MenuState::MAIN_MENU);
  EXPECT_TRUE(ControllerScript::loadInFlight());
}

// Only the win moves the ladder on, from 3 to 4. A draw still offers the next button, yet it keeps
// the number at 3 and clears the winner flag, so it knocks the player out just as a loss does.
TEST_F(SuddenDeath, SummaryThenNextByResult) {
  struct Case {
    Winner winner;
    const char* bonus;
    int coins;
    bool next;
    int numberAfter, flagAfter;
  };
  const Case cases[] = {
      {Winner::PLAYER, "reward", 20, true, 4, 1},
      {Winner::AI, "match loss", 0, false, 3, 0},
      {Winner::DRAW, "match draw", 0, true, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bonus);
    host::Prefs::SetInt("SuddenDeathMatchNumber", 3);
    // The flag starts as 1, so a 0 read afterwards was written by the click and is not left over
    // from the row before.
    host::Prefs::SetInt("isSuddenMatchWinner", 1);
    ladder();
    closeAll();
    setCoins(50);
    ControllerScript::team2Name = "Canada";
    TournamentPostMatchSummary& s = summaryAfter(c.winner);
    EXPECT_EQ(s.bonusLabel->text(), c.bonus);
    EXPECT_EQ(GameConstants::getCoins(), 50 + c.coins);
    EXPECT_EQ(s.team2Name->text(), "CAN");
    EXPECT_EQ(s.nextMatchButton->activeSelf(), c.next);
    EXPECT_EQ(GameStatsScript::ownTeamGoals, 0) << "the statistics are reset";
    // The handler is called directly because the button is hidden after a loss and could not be
    // pressed there; the result must be stored correctly all the same.
    s.nextMatchButtonClicked();
    frame();
    EXPECT_EQ(host::Prefs::GetInt("SuddenDeathMatchNumber", 0), c.numberAfter);
    EXPECT_EQ(host::Prefs::GetInt("isSuddenMatchWinner", -1), c.flagAfter);
    EXPECT_EQ(MenuManager::state, MenuState::SUDDEN_DEATH_MENU);
    e.run(1.0);
    // With the flag at 0 the stored number is still 3, which otherwise gives the "go on" message,
    // so the flag takes precedence over the number. Next then asks for a reset.
    if (c.flagAfter == 0) {
      UiSuddenDeathTournamentScript& l = ladder();
      EXPECT_EQ(l.message->text(), UiSuddenDeathTournamentScript::kKnockedOut);
      ASSERT_TRUE(press("LadderNextButton"));
      EXPECT_EQ(AlertDialogManager::descriptionText,
                "You lost the tournament. Do you want to reset current tournament?");
    }
    closeAll();
  }
}

// The price is checked only after the question is confirmed. With 19 coins the balance stays,
// nothing loads and the dialog is told that 20 - 19 = 1 coin is missing; with 20 the balance drops
// to 0 and the match loads.
TEST_F(SuddenDeath, RestartCostsTwenty) {
  for (auto [coins, replayed] : {std::pair{19, false}, std::pair{20, true}}) {
    SCOPED_TRACE(coins);
    setCoins(coins);
    summaryAfter(Winner::AI);
    ASSERT_TRUE(press("LadderRestartButton"));
    EXPECT_EQ(AlertDialogManager::coinText, "20");
    EXPECT_TRUE(AlertDialogManager::shouldShowCoinWidget);
    ASSERT_TRUE(confirmAlert());
    EXPECT_EQ(GameConstants::getCoins(), replayed ? 0 : coins);
    EXPECT_EQ(ControllerScript::loadInFlight(), replayed);
    if (!replayed) {
      EXPECT_EQ(GameConstants::neededCoins, 1);
      EXPECT_TRUE(isOpen("InsufficientAmoutDialog"));
    }
    e.run(1.0);
    closeAll();
  }
}

// The tournament and the ladder keep separate progress. Quitting empties the drawn teams and sets
// the tournament's number to 0, while the ladder's stored 5 must survive.
TEST_F(SuddenDeath, TournamentMatchEndQuitEndsTheTournamentNotTheLadder) {
  GameModeManager::mode = Mode::TOURNAMENT;
  GameModeManager::tornamentPlayingTeams = {"Argentina", "Spain", "Canada", "Croatia"};
  GameModeManager::tournamentMatchNumber = 2;
  host::Prefs::SetInt("SuddenDeathMatchNumber", 5);
  GameConstants::suddenDeathMatchNumber = 5;
  ControllerScript::team2 = 4;
  openAt("SubMenus/MatchEndMenu_Tournament");
  auto* end = screen<TournamentMatchEndMenuManager>();
  EXPECT_EQ(end->menuTitleLabel->text(), "Semi Final");
  EXPECT_EQ(end->team2Label->text(), "Spain");
  EXPECT_FALSE(end->nextMatchButton) << "shown only when the template says the player won";
  ASSERT_TRUE(press("TournamentQuitButton"));
  EXPECT_EQ(AlertDialogManager::descriptionText, TournamentMatchEndMenuManager::kQuitQuestion);
  ASSERT_TRUE(confirmAlert());
  EXPECT_TRUE(GameModeManager::tornamentPlayingTeams.empty());
  EXPECT_EQ(GameModeManager::tournamentMatchNumber, 0);
  EXPECT_EQ(host::Prefs::GetInt("SuddenDeathMatchNumber", 0), 5) << "the ladder is kept";
  EXPECT_EQ(MenuManager::state, MenuState::MAIN_MENU);
}

// In the first round only the first opponent is revealed. Canada stands at index 2 of the drawn
// list, but row 2 shows "---" and keeps its cover until that stage is reached.
TEST_F(SuddenDeath, TournamentStagesShowTheDrawnOpponents) {
  GameModeManager::mode = Mode::TOURNAMENT;
  GameModeManager::tournamentMatchNumber = 1;
  GameModeManager::tornamentPlayingTeams = {"Argentina", "Spain", "Canada", "Croatia"};
  host::GameObject* g = openAt("Menus/TournamentLevelsMenu");
  auto* stages = screen<TorunamentLevelsMenuManager>();
  EXPECT_EQ(stages->matchTitleLabel->text(), "First Round");
  auto row = [&](int r) { return stages->tournamentTeamContainer[r].get(); };
  EXPECT_EQ(text(*row(1), "Name"), "Spain");
  EXPECT_EQ(text(*row(2), "Name"), "---");
  EXPECT_FALSE(row(1)->transform().Find("Cover"));
  EXPECT_TRUE(row(2)->transform().Find("Cover"));
  ASSERT_TRUE(press("StagesNextButton"));
  EXPECT_EQ(ControllerScript::team2, 1);
  EXPECT_TRUE(isOpen("VersusMenu"));
  (void)g;
}
