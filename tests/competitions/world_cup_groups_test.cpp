/*
 * Plays a world cup's group stage through its screens and checks the tables, files and coins left
 * behind. A test opens the group screen, which draws or reloads the cup into the statics of
 * GameConstants, presses next to fix an opponent, then opens the match summary, which enters the
 * matchday. Statics, host preferences and saved files carry state from screen to screen, so the
 * tests preset or clear the ones they depend on. Winner and goals must be set before the summary
 * opens, because opening it books the result.
 */
#include <cstdio>
#include <map>

#include "competitions/wcEndMatchSummary.h"
#include "competitions/wcGroupStage.h"
#include "competitions/wcKnockOutStage.h"
#include "competitions_fixture.h"
#include "flow/MenuManager.h"
#include "host/log.h"
#include "host/prefs.h"
#include "modes/PaneltyPlayerScript.h"
#include "services/AdController.h"
#include "services/InsufficientAmountDialogListener.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Winner = GameConstants::Winner;
using Mode = GameModeManager::GameMode;

namespace {

struct WorldCup : CompetitionsFixture {
  WorldCup() {
    host::Prefs::SetString("mySelectedTeam", "USA");
    GameModeManager::mode = Mode::WORLDCUP;
  }

  std::vector<std::string> cupNames() const {
    std::vector<std::string> out;
    for (auto& r : GameConstants::wcPlayingTeams) out.push_back(r.name);
    return out;
  }
  // The order is wins, losses, draws, points, the same as the columns shownRow reads, so "1 0 0 2"
  // is one win worth two points.
  static std::string row(const tournamentTeam& r) {
    return host::str(r.win, " ", r.lose, " ", r.draw, " ", r.pointss);
  }
  // A table row as shown: the flag's team (its picture and caption), then wins, losses, draws and points.
  static std::string shownRow(host::GameObject& row) {
    // A missing sprite, or one whose name differs from the caption, turns the team name into "?",
    // so a wrong flag fails the comparison even when all the numbers are right.
    auto* flag = row.transform().GetChild(0)->GetChild(0)->gameObject().GetComponent<host::Image>();
    auto* caption = row.transform().GetChild(0)->GetChild(1)->gameObject().GetComponent<host::Text>();
    std::string out = flag && flag->sprite() && flag->sprite()->name == caption->text() ? caption->text() : "?";
    for (int c = 1; c <= 4; ++c) out += " " + row.transform().GetChild(c)->GetChild(0)->gameObject().GetComponent<host::Text>()->text();
    return out;
  }
  std::map<std::string, std::string> table() const {
    // Keyed by name, so two snapshots compare equal whatever order the teams stand in; cupNames is
    // the one to use where order matters.
    std::map<std::string, std::string> out;
    for (auto& r : GameConstants::wcPlayingTeams) out[r.name] = row(r);
    return out;
  }
  // What a new process holds before the cup is loaded.
  static void forgetCup() {
    // Only memory is emptied. The preferences and files stay, so with wcSave at 1 the next open or
    // load has to rebuild the cup from storage, which is what the callers want to observe.
    GameConstants::wcPlayingTeams.clear();
    GameConstants::wcSFTeams.clear();
    GameConstants::wcFinalTeams.clear();
    GameConstants::wcMatchNumber = GameConstants::wcknockoutMatch = 0;
  }
  // The group screen names the next opponent and hands over to the versus screen.
  std::string nextOpponent() {
    open("WorldcupMenu");
    EXPECT_TRUE(press("GroupNextButton"));
    EXPECT_TRUE(isOpen("VersusMenu"));
    EXPECT_FALSE(isOpen("WorldcupMenu"));
    return ControllerScript::team2Name;
  }
  // A match ends as the match ends it; its summary opens.
  wcEndMatchSummary& summaryAfter(Winner w, int own, int other) {
    // All three values go in before the open, as the summary acts on them while it opens: on
    // return the labels, the matchday and the table are already updated.
    GameConstants::winner = w;
    GameStatsScript::ownTeamGoals = own;
    GameStatsScript::otherTeamGoals = other;
    open("WCMatchEndMenuManager");
    return *screen<wcEndMatchSummary>();
  }
};

}  // namespace

TEST_F(WorldCup, DrawFillsTheFourGroupsForThePlayersTeam) {
  struct Case {
    const char* team;
    std::vector<std::string> cup;  // groups A, B, C, D in cup order
  };
  const std::vector<std::string> bcd = {"Mexico", "Denmark", "Australia", "France", "Switzerland", "Croatia"};
  // The chosen team takes slot 0, and otherwise only slots 11 and 14 change. With USA chosen,
  // South Korea fills slot 14; with Brazil or Russia, USA does; with Germany, South Korea moves
  // into slot 11 and USA takes 14, so no country appears twice.
  const Case cases[] = {
      {"USA",
       {"USA", "Belgium", "Japan", "Saudi Arabia", "Mexico", "Denmark", "Australia", "France", "Switzerland", "Croatia",
        "Canada", "Germany", "Spain", "Portugal", "South Korea", "Argentina"}},
      {"Brazil",
       {"Brazil", "Belgium", "Japan", "Saudi Arabia", "Mexico", "Denmark", "Australia", "France", "Switzerland",
        "Croatia", "Canada", "Germany", "Spain", "Portugal", "USA", "Argentina"}},
      {"Germany",
       {"Germany", "Belgium", "Japan", "Saudi Arabia", "Mexico", "Denmark", "Australia", "France", "Switzerland",
        "Croatia", "Canada", "South Korea", "Spain", "Portugal", "USA", "Argentina"}},
      {"Russia",
       {"Russia", "Belgium", "Japan", "Saudi Arabia", "Mexico", "Denmark", "Australia", "France", "Switzerland",
        "Croatia", "Canada", "Germany", "Spain", "Portugal", "USA", "Argentina"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.team);
    GameConstants::wcQuitAndResetStaticVariables();
    host::Prefs::SetString("mySelectedTeam", c.team);
    host::GameObject* g = open("WorldcupMenu");
    EXPECT_EQ(cupNames(), c.cup);
    auto& cup = GameConstants::wcPlayingTeams;
    EXPECT_EQ(cup[1].matchNumber, 15) << "group A is the player and draw positions 15, 14, 13";
    EXPECT_EQ(cup[15].matchNumber, 1);
    EXPECT_EQ(host::Prefs::GetInt("wcSave", 0), 0) << "nothing is stored before the first next";
    host::Destroy(g);
    frame();
  }
}

TEST_F(WorldCup, GoldenMatchdayEntersEveryGroupAndSavesTheFiles) {
  setCoins(100);
  EXPECT_EQ(nextOpponent(), "Belgium");
  EXPECT_EQ(ControllerScript::team2, 15);
  EXPECT_EQ(GameConstants::tournamentOppenentTeam, "Belgium");
  EXPECT_EQ(host::Prefs::GetInt("wcSave", 0), 1);

  // Draws: group A (not used), B, C, D, then the other pair of group A.
  host::Random::scriptInts({1, 0, 1, 0, 2});
  PaneltyPlayerScript::ownGoal = 4, PaneltyPlayerScript::OpponentGoal = 3;  // a shoot-out before
  wcEndMatchSummary& s = summaryAfter(Winner::PLAYER, 2, 0);
  EXPECT_EQ(PaneltyPlayerScript::ownGoal + PaneltyPlayerScript::OpponentGoal, 0) << "the shoot-out tallies start over";
  EXPECT_EQ(s.bonusLabel->text(), "WINNER");
  EXPECT_EQ(GameConstants::wcMatchNumber, 1);
  EXPECT_EQ(GameConstants::getCoins(), 100) << "the coin panel before the summary pays the win";
  host::Destroy(&s.gameObject());

  // A win is worth 2 points and a draw 1. The scripted 0 for groups B and D makes the first and
  // fourth teams draw and the third beat the second; the 1 for group C gives wins to Croatia and
  // Germany; the last number, 2, makes Japan and Saudi Arabia draw. USA and Belgium take their
  // rows from the match itself.
  const std::map<std::string, std::string> golden = {
      {"USA", "1 0 0 2"},         {"Belgium", "0 1 0 0"},   {"Japan", "0 0 1 1"},      {"Saudi Arabia", "0 0 1 1"},
      {"Mexico", "0 0 1 1"},      {"Denmark", "0 1 0 0"},   {"Australia", "1 0 0 2"},  {"France", "0 0 1 1"},
      {"Switzerland", "0 1 0 0"}, {"Croatia", "1 0 0 2"},   {"Canada", "0 1 0 0"},     {"Germany", "1 0 0 2"},
      {"Spain", "0 0 1 1"},       {"Portugal", "0 1 0 0"},  {"South Korea", "1 0 0 2"}, {"Argentina", "0 0 1 1"},
  };
  EXPECT_EQ(table(), golden);

  // A new process reads the same table from the files, the opponent marked.
  forgetCup();
  GameConstants::wcLoadtournamentStaticVariablesValue();
  EXPECT_EQ(table(), golden);
  EXPECT_EQ(GameConstants::wcMatchNumber, 1);
  EXPECT_TRUE(GameConstants::wcPlayingTeams[1].alreadyPlayedWithHost);

  // The screen shows the table sorted and offers the unmet team with most points.
  host::GameObject* g = open("WorldcupMenu");
  EXPECT_EQ(text(*g, "matchTitleLabel"), "MATCH # 2");
  const auto& rows = screen<wcGroupStage>()->wcGroupA;
  // Japan and Saudi Arabia are level on 1 point and stay in cup order; the same tie makes Japan
  // the next opponent below.
  const std::vector<std::string> shown = {shownRow(*rows[0]), shownRow(*rows[1]), shownRow(*rows[2]),
                                          shownRow(*rows[3])};
  EXPECT_EQ(shown, (std::vector<std::string>{"USA 1 0 0 2", "Japan 0 0 1 1", "Saudi Arabia 0 0 1 1",
                                             "Belgium 0 1 0 0"}));
  // This copy has to go before nextOpponent opens another, since that helper expects no group
  // screen to remain after the press.
  host::Destroy(g);
  frame();
  EXPECT_EQ(nextOpponent(), "Japan");
  EXPECT_EQ(ControllerScript::team2, 14);
}

TEST_F(WorldCup, BackingOutOfTheVersusScreenOffersTheSameOpponent) {
  // This press stores the cup, which the reload needs. No match is entered between the two calls,
  // so Belgium does not yet count as met and must come up again.
  EXPECT_EQ(nextOpponent(), "Belgium");
  forgetCup();  // the versus screen's back reopens the group screen, which reloads the stored cup
  EXPECT_EQ(nextOpponent(), "Belgium");
}

TEST_F(WorldCup, QualificationFollowsGroupAPointsWithTiesToThePlayer) {
  struct Case {
    std::array<int, 4> points;  // USA, Belgium, Japan, Saudi Arabia
    bool qualified;
    const char* a2;
  };
  // The player's team is out when two teams have more points, as in the third row, where Belgium
  // and Saudi Arabia have 4 against 2. a1 is the player's team even in the second row, where
  // Belgium leads with 6. A tie for a2 goes to the earlier team in the cup, which is Belgium in
  // the first and last rows.
  const Case cases[] = {
      {{4, 4, 4, 0}, true, "Belgium"},  // level on top: the player's team is first
      {{2, 6, 2, 2}, true, "Belgium"},  // level for second: the player's team ranks above
      {{2, 4, 2, 4}, false, ""},
      {{6, 0, 0, 0}, true, "Belgium"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points[0] * 1000 + c.points[1] * 100 + c.points[2] * 10 + c.points[3]);
    GameConstants::wcQuitAndResetStaticVariables();
    wcGroupStage::ResetStatics();
    // A cup reset leaves this flag alone, and at 1 the notice is skipped, so without clearing it
    // the second case would find no alert.
    host::Prefs::SetInt("QualifyKO", 0);
    host::GameObject* g = open("WorldcupMenu");
    host::Destroy(g);
    frame();
    for (int i = 0; i < 4; ++i) GameConstants::wcPlayingTeams[i].pointss = c.points[i];
    // Three matchdays are the whole group stage, as each team then has met the other three of its
    // group. At 3, next leads to the knock-outs or the loss menu instead of an opponent.
    GameConstants::wcMatchNumber = 3;
    open("WorldcupMenu");
    ASSERT_TRUE(press("GroupNextButton"));
    if (c.qualified) {
      EXPECT_EQ(wcGroupStage::a1, "USA");
      EXPECT_EQ(wcGroupStage::a2, c.a2);
      ASSERT_TRUE(screen<AlertDialogManager>());
      EXPECT_EQ(AlertDialogManager::descriptionText, wcGroupStage::kQualified);
      EXPECT_EQ(host::Prefs::GetInt("QualifyKO", 0), 1);
      ASSERT_TRUE(confirmAlert());
      EXPECT_TRUE(isOpen("WcKnockOuts"));
      EXPECT_FALSE(isOpen("WorldcupMenu"));
    } else {
      EXPECT_TRUE(isOpen("WcLossMenu"));
      EXPECT_TRUE(isOpen("WorldcupMenu")) << "the group screen stays under the loss menu";
    }
    // Which roots are left depends on the case, so each is looked up first. After a lost case the
    // group screen is still there and would be found by the next one.
    for (auto* root : {"WcKnockOuts", "WcLossMenu", "WorldcupMenu"})
      if (host::GameObject* o = host::Find(root)) host::Destroy(o);
    frame();
  }
}

// Every group's top two, in points order with ties in cup order, reach the bracket's eight slots.
TEST_F(WorldCup, EachGroupSendsItsWinnerAndRunnerUpToTheBracket) {
  open("WorldcupMenu");
  host::Destroy(host::Find("WorldcupMenu"));
  frame();
  // Cup order: A USA Belgium Japan Saudi Arabia, B Mexico Denmark Australia France,
  // C Switzerland Croatia Canada Germany, D Spain Portugal South Korea Argentina.
  const int points[16] = {4, 6, 2, 0, 0, 2, 6, 4, 6, 0, 0, 4, 2, 6, 2, 0};
  // The indexes hold because the cup was just drawn and is still in cup order. Belgium's 6 beats
  // USA's 4, yet USA keeps the first slot of group A. In group D, Spain and South Korea are level
  // on 2 behind Portugal, and Spain goes through as the earlier team.
  for (int i = 0; i < 16; ++i) GameConstants::wcPlayingTeams[i].pointss = points[i];
  GameConstants::wcMatchNumber = 3;
  open("WorldcupMenu");
  ASSERT_TRUE(press("GroupNextButton"));
  ASSERT_TRUE(confirmAlert());
  auto* bracket = screen<wcKnockOutStage>();
  ASSERT_TRUE(bracket);
  std::vector<std::string> shown;
  for (auto& slot : bracket->qualifiers) shown.push_back(wcKnockOutStage::slotName(slot.get()));
  // Winners of A to D, then runners-up of A to D; the player's team holds group A's first slot.
  EXPECT_EQ(shown, (std::vector<std::string>{"USA", "Australia", "Switzerland", "Portugal", "Belgium", "France",
                                             "Germany", "Spain"}));
}

TEST_F(WorldCup, AfterTheNoticeTheBracketOpensAtOnce) {
  host::Prefs::SetInt("QualifyKO", 1);  // never cleared by a reset
  open("WorldcupMenu");
  GameConstants::wcPlayingTeams[0].pointss = 6;
  GameConstants::wcMatchNumber = 3;
  ASSERT_TRUE(press("GroupNextButton"));
  EXPECT_FALSE(screen<AlertDialogManager>());
  EXPECT_TRUE(isOpen("WcKnockOuts"));
  EXPECT_FALSE(isOpen("WorldcupMenu"));
}

TEST_F(WorldCup, SummaryByResultAndStage) {
  struct Case {
    Winner winner;
    Mode mode;
    int matchday, stage;
    const char* bonus;
    const char* twice;  // the reward offer's amount
    bool earnShown;  // a win's coins are paid by the coin panel before: none is left to collect
    int matchdayAfter, stageAfter;
    const char* winning;
    bool buttonsKept;
  };
  // Group rows move the matchday on and leave the stage; knock-out rows do the reverse. A draw
  // names the opponent as the winning team, in the knock-outs too. Only the last row, the final
  // won at stage 2, loses the restart and main menu buttons; the same final lost keeps them.
  const Case cases[] = {
      {Winner::PLAYER, Mode::WORLDCUP, 0, 0, "WINNER", "20", false, 1, 0, "USA", true},
      {Winner::DRAW, Mode::WORLDCUP, 1, 0, "DRAW", " 20 ", false, 2, 0, "Japan", true},
      {Winner::AI, Mode::WORLDCUP, 2, 0, "LOSS", " 0 ", true, 3, 0, "Japan", true},
      {Winner::PLAYER, Mode::QUARTERFINAL, 3, 0, "WINNER", "20", false, 3, 1, "USA", true},
      {Winner::DRAW, Mode::QUARTERFINAL, 3, 1, "DRAW", " 20 ", false, 3, 2, "Japan", true},
      {Winner::AI, Mode::QUARTERFINAL, 3, 2, "LOSS", " 0 ", true, 3, 3, "Japan", true},
      {Winner::PLAYER, Mode::QUARTERFINAL, 3, 2, "WINNER", "20", false, 3, 3, "USA", false},
  };
  open("WorldcupMenu");  // draws the cup
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.bonus) + " " + std::to_string(c.matchday) + "/" + std::to_string(c.stage));
    setCoins(77);
    GameModeManager::mode = c.mode;
    GameConstants::wcMatchNumber = c.matchday;
    GameConstants::wcknockoutMatch = c.stage;
    ControllerScript::team2 = 14;  // Japan
    ControllerScript::team2Name = "Japan";
    GameStatsScript::ownTeamPasses = GameStatsScript::otherTeamAttacks = 7;
    // Every row passes the same 1 1 score, so the bonus text has to follow GameConstants::winner
    // and not the goals: the first row reads WINNER at one goal each.
    wcEndMatchSummary& s = summaryAfter(c.winner, 1, 1);
    EXPECT_EQ(s.bonusLabel->text(), c.bonus);
    EXPECT_EQ(s.ownGoalLabel->text() + s.oponentGoalLabel->text(), "1 1");
    EXPECT_EQ(GameStatsScript::ownTeamPasses + GameStatsScript::otherTeamAttacks, 0) << "the next match counts anew";
    EXPECT_EQ(s.coins2xTextWC->text(), c.twice);
    EXPECT_EQ(s.EarnCoins->activeSelf(), c.earnShown);
    EXPECT_EQ(GameConstants::wcMatchNumber, c.matchdayAfter);
    EXPECT_EQ(GameConstants::wcknockoutMatch, c.stageAfter);
    EXPECT_EQ(GameConstants::winningTeamName, c.winning);
    EXPECT_EQ(host::Prefs::GetString("WinningTeam"), c.winning);
    EXPECT_EQ(static_cast<bool>(s.restartButton), c.buttonsKept);
    EXPECT_EQ(static_cast<bool>(s.mainmenuButton), c.buttonsKept);
    EXPECT_EQ(GameConstants::getCoins(), 77) << "no result pays on the summary";
    host::Destroy(&s.gameObject());
    frame();
  }
}

TEST_F(WorldCup, PaidRestartTakesTheMatchdayBackAndReplaysOnce) {
  nextOpponent();
  const auto before = table();
  wcEndMatchSummary& s = summaryAfter(Winner::AI, 0, 1);
  // If the match had left the table as it was, the equality checks after the restart would prove
  // nothing.
  ASSERT_NE(table(), before);

  // The restart costs 30 coins. With 29 the dialog has to ask for the missing 1; later, exactly 30
  // is enough and leaves 0.
  setCoins(29);
  ASSERT_TRUE(press("SummaryRestartButton"));
  EXPECT_EQ(AlertDialogManager::descriptionText, wcEndMatchSummary::kRestartQuestion);
  ASSERT_TRUE(confirmAlert());
  EXPECT_TRUE(isOpen("InsufficientAmoutDialog"));
  EXPECT_EQ(InsufficientAmountDialogListener::descriptionText, "InSufficient Coins");
  EXPECT_EQ(GameConstants::neededCoins, 1);
  EXPECT_EQ(GameConstants::getCoins(), 29);
  EXPECT_EQ(GameConstants::wcMatchNumber, 1) << "nothing is rewound without the coins";
  EXPECT_FALSE(ControllerScript::loadInFlight());
  ASSERT_TRUE(press("InsufficientCloseButton"));

  setCoins(30);
  ASSERT_TRUE(press("SummaryRestartButton"));
  ASSERT_TRUE(confirmAlert());
  EXPECT_EQ(GameConstants::getCoins(), 0);
  EXPECT_EQ(GameConstants::wcMatchNumber, 0);
  EXPECT_EQ(table(), before);
  forgetCup();
  GameConstants::wcLoadtournamentStaticVariablesValue();
  EXPECT_EQ(table(), before) << "the stored cup is rewound too";
  (void)s;
  e.run(1.0);
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment") << "the match is replayed";

  // The replay enters the matchday once.
  summaryAfter(Winner::PLAYER, 1, 0);
  // Had the lost match stayed in the cup, the matchday would be 2 here and the row of USA would
  // read "1 1 0 2".
  EXPECT_EQ(GameConstants::wcMatchNumber, 1);
  EXPECT_EQ(table().at("USA"), "1 0 0 2");
  EXPECT_EQ(table().at("Belgium"), "0 1 0 0");
}

TEST_F(WorldCup, KnockOutSummaryNeverEntersAGroupMatchday) {
  nextOpponent();
  GameConstants::wcMatchNumber = 3;
  GameModeManager::mode = Mode::QUARTERFINAL;
  GameConstants::wcSavetournamentStaticVariablesValue();
  const auto before = table();
  setCoins(100);
  wcEndMatchSummary& s = summaryAfter(Winner::AI, 0, 2);
  // A lost knock-out match moves the stage on just as a won one does, and the paid restart takes
  // back that one step.
  EXPECT_EQ(GameConstants::wcknockoutMatch, 1);
  ASSERT_TRUE(press("SummaryRestartButton"));
  ASSERT_TRUE(confirmAlert());
  EXPECT_EQ(GameConstants::wcknockoutMatch, 0);
  (void)s;
  e.run(1.0);  // the match scene replaces the summary
  EXPECT_FALSE(screen<wcEndMatchSummary>());
  EXPECT_EQ(table(), before);
  EXPECT_EQ(GameConstants::wcMatchNumber, 3);
}

TEST_F(WorldCup, RewardHandlerIsAddedOnceAndRemovedWithTheScreen) {
  nextOpponent();
  wcEndMatchSummary& s = summaryAfter(Winner::PLAYER, 1, 0);
  host::GameObject* ui = host::GameObject::Create("AdService");
  ui->setTag("UI");
  // A handler added at each press would pay once for each: three presses would turn 5 coins into
  // 65 rather than the 25 expected below.
  for (int i = 0; i < 3; ++i) s.ShowRewardVideo();
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 1u) << "one handler however often it is pressed";
  setCoins(5);
  AdController::gaveRewardMethod.raise();
  e.run(3);
  EXPECT_EQ(GameConstants::getCoins(), 25);
  EXPECT_FALSE(s.DoubleCoins->activeSelf()) << "the offer is taken";
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 0u);
  host::Destroy(&s.gameObject());
  frame();
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 0u) << "removed when the screen goes";
}

TEST_F(WorldCup, BrokenSaveIsDrawnAgainWithoutAnotherFee) {
  struct Case {
    const char* what;
    bool writeShortFile;
  };
  // Both rows claim a stored cup through wcSave, but the team file is either missing or holds 5
  // teams where a cup has 16.
  for (const Case c : {Case{"missing file", false}, Case{"short file", true}}) {
    SCOPED_TRACE(c.what);
    // Cleared for each row, otherwise the message logged by the first would satisfy the check in
    // the second.
    host::Log::clear();
    forgetCup();
    std::remove(dir.file("wcTeamInfo.dat").c_str());
    if (c.writeShortFile) {
      tournamentTeamList few(5);
      ASSERT_TRUE(GameStorage::wcSave(few));
    }
    host::Prefs::SetInt("wcSave", 1);
    host::Prefs::SetInt("wcMatchNumber", 2);
    host::Prefs::SetInt("WorldCupUnlock", 1);
    host::GameObject* g = open("WorldcupMenu");
    EXPECT_EQ(GameConstants::wcPlayingTeams.size(), 16u);
    EXPECT_EQ(GameConstants::wcMatchNumber, 0);
    EXPECT_EQ(cupNames()[0], "USA");
    EXPECT_EQ(host::Prefs::GetInt("WorldCupUnlock", 0), 1) << "the paid entry is kept";
    EXPECT_TRUE(host::Log::contains("The stored world cup is broken"));
    host::Destroy(g);
    frame();
  }
}

TEST_F(WorldCup, ResetButtonNeedsTwoTaps) {
  // The cup must be stored before a reset of it can be seen, and next does that. It also leaves
  // for the versus screen, so the group screen is opened again.
  open("WorldcupMenu");
  press("GroupNextButton");
  open("WorldcupMenu");
  host::Prefs::SetInt("WorldCupUnlock", 1);
  ASSERT_TRUE(press("ResetWorldCupButton"));
  EXPECT_EQ(screen<wcGroupStage>()->resetWC->text(), "Tap Again");
  EXPECT_EQ(host::Prefs::GetInt("wcSave", 0), 1);
  ASSERT_TRUE(press("ResetWorldCupButton"));
  // The default passed is the opposite of the expected value, so a missing key would not pass: the
  // reset has to leave a 0 written.
  EXPECT_EQ(host::Prefs::GetInt("wcSave", 1), 0);
  EXPECT_EQ(host::Prefs::GetInt("WorldCupUnlock", 1), 0) << "the entry fee applies again";
  EXPECT_TRUE(GameConstants::wcPlayingTeams.empty());
  EXPECT_TRUE(isOpen("MainMenu"));
  EXPECT_FALSE(isOpen("WorldcupMenu"));
}
