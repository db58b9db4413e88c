/*
 * Puts a cup straight into a chosen knock-out stage and checks what the bracket shows, whom the
 * player meets next, and how the cup ends, pays or starts over. The fixture stores a finished
 * group stage and names the eight qualifiers by hand. atStage then sets the stage and the last
 * winner, bracket opens the screen that reads them, and closeAll clears up so that a loop can go
 * round again. These values are statics shared with the screens, so they must be set before an
 * open.
 */
#include "competitions/WorldCupDialogs.h"
#include "competitions/wcEndMatchSummary.h"
#include "competitions/wcGroupStage.h"
#include "competitions/wcKnockOutStage.h"
#include "competitions_fixture.h"
#include "flow/MenuManager.h"
#include "host/prefs.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Mode = GameModeManager::GameMode;
using MenuState = MenuManager::MenuState;

namespace {

struct KnockOuts : CompetitionsFixture {
  KnockOuts() {
    host::Prefs::SetString("mySelectedTeam", "USA");
    GameConstants::loadMySelectedTeam();
    GameModeManager::mode = Mode::WORLDCUP;
    // A cup drawn and through its groups, stored.
    open("WorldcupMenu");
    host::Destroy(host::Find("WorldcupMenu"));
    GameConstants::wcMatchNumber = 3;
    GameConstants::wcSavetournamentStaticVariablesValue();
    // a1 to d1 hold the winners of groups A to D and a2 to d2 the runners-up. No table has to be
    // played out for them, and the expected slots in the tests follow from these names.
    wcGroupStage::a1 = "USA", wcGroupStage::b1 = "Mexico", wcGroupStage::c1 = "Croatia", wcGroupStage::d1 = "Spain";
    wcGroupStage::a2 = "Japan", wcGroupStage::b2 = "Denmark", wcGroupStage::c2 = "Germany",
    wcGroupStage::d2 = "Portugal";
    frame();
  }
  // Stage 0 is the quarter-finals, 1 the semi-finals, 2 the final and 3 a finished cup. The winner
  // is the team that won the last match; if it is not the player's team, next in the bracket leads
  // to the loss menu.
  void atStage(int stage, const std::string& winner) {
    GameConstants::wcknockoutMatch = stage;
    GameConstants::winningTeamName = winner;
    GameConstants::wcSavetournamentStaticVariablesValue();
  }
  wcKnockOutStage& bracket() {
    // The screen is opened as "wcknockOuts", but its root object is "WcKnockOuts", the spelling
    // that isOpen and closeAll need.
    open("wcknockOuts");
    return *screen<wcKnockOutStage>();
  }
  template <size_t N>
  static std::vector<std::string> names(const std::array<host::Ref<host::Image>, N>& slots) {
    std::vector<std::string> out;
    for (auto& s : slots) out.push_back(wcKnockOutStage::slotName(s.get()));
    return out;
  }
  static std::string flagOf(const host::Ref<host::Image>& slot) {
    return slot && slot->sprite() ? slot->sprite()->name : "";
  }
  void closeAll() {
    // Each name is searched until none is found, as several copies may be open; this ends only
    // because a destroyed object is no longer found. The match summary is not in the list, so a
    // loop that opens it must close it.
    for (const char* root : {"WcKnockOuts", "WcLossMenu", "VersusMenu", "AlertMenu", "WcFinalDialog"})
      while (host::GameObject* g = host::Find(root)) host::Destroy(g);
    frame();
  }
};

}  // namespace

TEST_F(KnockOuts, SlotsFillStageByStage) {
  using V = std::vector<std::string>;
  // The later rounds pick from this row: USA, Spain, Denmark and Germany are its slots 0, 3, 5 and
  // 6, and USA and Germany go on to the final.
  const V quarter = {"USA", "Mexico", "Croatia", "Spain", "Japan", "Denmark", "Germany", "Portugal"};
  for (int stage = 0; stage <= 3; ++stage) {
    SCOPED_TRACE(stage);
    atStage(stage, "USA");
    wcKnockOutStage& b = bracket();
    EXPECT_EQ(names(b.qualifiers), quarter);
    EXPECT_EQ(flagOf(b.qualifiers[1]), "Mexico");
    EXPECT_EQ(names(b.semiFinalist), stage >= 1 ? V({"USA", "Spain", "Denmark", "Germany"}) : V(4, ""));
    EXPECT_EQ(names(b.Finalist), stage >= 2 ? V({"USA", "Germany"}) : V(2, ""));
    EXPECT_EQ(b.WinnerLabel->text(), stage == 3 ? "USA" : "");
    EXPECT_EQ(b.PlayerWinTitle->activeSelf(), stage == 3);
    EXPECT_EQ(b.fireworks->activeSelf(), stage == 3);
    closeAll();
  }
}

TEST_F(KnockOuts, LostFinalCrownsTheOpponent) {
  atStage(3, "Germany");
  wcKnockOutStage& b = bracket();
  // The bracket is opened here for the first time after the final, and it then shows Spain beside
  // Germany. Where it was also opened before the final, as in
  // FinalListGrowsOnEachVisitAndKeepsItsFlags, the earlier records put USA there.
  EXPECT_EQ(names(b.Finalist), (std::vector<std::string>{"Spain", "Germany"}));
  EXPECT_TRUE(b.OpponentWinTitle->activeSelf());
  EXPECT_FALSE(b.PlayerWinTitle->activeSelf());
  EXPECT_EQ(flagOf(b.Winner), "Germany");
  EXPECT_EQ(b.WinnerLabel->text(), "Germany");
  ASSERT_TRUE(press("KnockOutNextButton"));
  EXPECT_TRUE(isOpen("WcLossMenu"));
}

TEST_F(KnockOuts, NextSendsThePlayerAgainstTheNamedOpponent) {
  struct Case {
    int stage;
    const char* opponent;
    int index;  // in the top-team table
  };
  // The opponent stands in the slot after the player's in the current round: Mexico among the
  // quarter-finalists, Spain among the semi-finalists, Germany in the final.
  for (const Case c : {Case{0, "Mexico", 12}, Case{1, "Spain", 4}, Case{2, "Germany", 5}}) {
    SCOPED_TRACE(c.opponent);
    atStage(c.stage, "USA");
    ControllerScript::team2 = 1;
    bracket();
    ASSERT_TRUE(press("KnockOutNextButton"));
    EXPECT_TRUE(isOpen("VersusMenu"));
    EXPECT_FALSE(isOpen("WcKnockOuts"));
    EXPECT_EQ(ControllerScript::team2Name, c.opponent);
    EXPECT_EQ(GameConstants::tournamentOppenentTeam, c.opponent);
    EXPECT_EQ(ControllerScript::team2, c.index);
    EXPECT_EQ(GameModeManager::mode, Mode::QUARTERFINAL);
    // The match and its summary name the same opponent.
    GameConstants::winner = GameConstants::Winner::AI;
    open("WCMatchEndMenuManager");
    EXPECT_EQ(GameConstants::winningTeamName, c.opponent);
    closeAll();
    while (host::GameObject* g = host::Find("WCMatchEndMenu")) host::Destroy(g);
    frame();
  }
}

TEST_F(KnockOuts, EliminatedPlayerMeetsTheLossMenu) {
  // A lost match moves the stage on too, so it is the winner's name, not the stage, that tells the
  // player is out.
  atStage(1, "Mexico");  // the quarter-final was lost
  wcKnockOutStage& b = bracket();
  EXPECT_EQ(names(b.semiFinalist)[0], "USA") << "the next line-up still shows the player's team";
  ASSERT_TRUE(press("KnockOutNextButton"));
  EXPECT_TRUE(isOpen("WcLossMenu"));
  EXPECT_TRUE(isOpen("WcKnockOuts"));

  // Closing keeps the finished cup and leaves nothing of it under the home screen.
  ASSERT_TRUE(press("CupLossCloseButton"));
  EXPECT_FALSE(isOpen("WcLossMenu"));
  EXPECT_FALSE(isOpen("WcKnockOuts"));
  EXPECT_TRUE(isOpen("WelcomeMenu"));
  EXPECT_EQ(host::Prefs::GetInt("wcSave", 0), 1);

  // Its OK resets the cup and reopens a fresh group stage.
  bracket();
  ASSERT_TRUE(press("KnockOutNextButton"));
  MenuManager::state = MenuState::MAIN_MENU;
  ASSERT_TRUE(press("CupLossOkButton"));
  EXPECT_EQ(MenuManager::state, MenuState::WORLDCUP_MENU);
  EXPECT_EQ(GameModeManager::mode, Mode::WORLDCUP);
  EXPECT_EQ(host::Prefs::GetInt("wcSave", 1), 0);
  EXPECT_TRUE(ControllerScript::loadInFlight());
}

TEST_F(KnockOuts, CupWonPaysTheFinalPrizeOnce) {
  setCoins(40);
  atStage(3, "USA");
  bracket();
  ASSERT_TRUE(press("KnockOutNextButton"));
  EXPECT_EQ(AlertDialogManager::descriptionText, wcKnockOutStage::kCupWon);
  EXPECT_EQ(GameConstants::getCoins(), 40) << "the alert pays nothing";
  ASSERT_TRUE(confirmAlert());
  frame();
  // 40 plus the 200 for a won cup. The dialog pays as it opens, and its OK must add nothing, which
  // is why the amount is checked again after the load.
  EXPECT_EQ(GameConstants::getCoins(), 240);
  EXPECT_EQ(host::Prefs::GetInt("wcSave", 1), 0) << "the cup is over";
  EXPECT_FALSE(isOpen("WcKnockOuts"));
  ASSERT_TRUE(isOpen("WcFinalDialog"));
  EXPECT_EQ(screen<wcFinalDialogue>()->descriptionLabel->text(), "congratulations!!! you win the tournament.");
  ASSERT_TRUE(press("CupFinalOkButton"));
  EXPECT_TRUE(ControllerScript::loadInFlight()) << "back to the menus";
  e.run(1.0);
  EXPECT_EQ(GameConstants::getCoins(), 240);
}

TEST_F(KnockOuts, FinalDialogPrizeByWinner) {
  for (auto [winner, prize] : {std::pair{"USA", 200}, std::pair{"Germany", 100}}) {
    SCOPED_TRACE(winner);
    setCoins(10);
    GameConstants::winningTeamName = winner;
    open("wcFinalDialog");
    EXPECT_EQ(GameConstants::getCoins(), 10 + prize);
    // The coins are added at once, but the label counts up over frames, so the wait grows with the
    // prize: 202 for 200 and 102 for 100.
    frame(prize + 2);
    EXPECT_EQ(screen<wcFinalDialogue>()->coinLabel->text(), std::to_string(prize)) << "counted up to the prize";
    closeAll();
  }
}

TEST_F(KnockOuts, CoinPanelPaysTenOnceThenOpensTheSummary) {
  setCoins(5);
  GameModeManager::mode = Mode::QUARTERFINAL;
  GameConstants::winner = GameConstants::Winner::PLAYER;
  ControllerScript::team2Name = "Mexico";
  open("WCMatchCollectCoins");
  // Two presses in a row: a panel that paid for each would leave 25 coins, not 15, and could open
  // two summaries.
  for (host::Button* b : host::FindObjectsOfType<host::Button>())
    if (b->gameObject().name() == "CupCollectButton") b->Press(), b->Press();
  e.run(4.0);
  EXPECT_EQ(GameConstants::getCoins(), 15);
  EXPECT_FALSE(isOpen("WCMatchCollectCoins"));
  EXPECT_EQ(host::FindObjectsOfType<wcEndMatchSummary>().size(), 1u);
  EXPECT_EQ(GameConstants::wcknockoutMatch, 1) << "the cup advances once";
  EXPECT_EQ(GameConstants::getCoins(), 15) << "the summary pays nothing more for the win";
}

TEST_F(KnockOuts, FinalListGrowsOnEachVisitAndKeepsItsFlags) {
  atStage(2, "USA");
  wcKnockOutStage& first = bracket();
  EXPECT_EQ(flagOf(first.Finalist[1]), "Germany");
  closeAll();
  // c2 supplied Germany on the first visit. Changing it shows that the records stored then win
  // over the current qualifiers.
  wcGroupStage::c2 = "Canada";  // the groups were shown again in another order
  wcKnockOutStage& second = bracket();
  EXPECT_EQ(flagOf(second.Finalist[0]), "USA");
  EXPECT_EQ(flagOf(second.Finalist[1]), "Germany") << "the first visit's records decide the finalists";
  EXPECT_EQ(names(second.Finalist), (std::vector<std::string>{"USA", "Germany"}));
  closeAll();
  atStage(3, "Germany");  // the final was lost
  wcKnockOutStage& after = bracket();
  EXPECT_EQ(names(after.Finalist), (std::vector<std::string>{"USA", "Germany"})) << "the player played the final";
  EXPECT_EQ(after.WinnerLabel->text(), "Germany");
  EXPECT_EQ(flagOf(after.Winner), "Germany");
  tournamentTeamList stored;
  ASSERT_EQ(GameStorage::wcFinalLoad(stored), GameStorage::LoadResult::Loaded);
  EXPECT_EQ(stored.size(), 6u);
  ASSERT_EQ(GameStorage::wcSFLoad(stored), GameStorage::LoadResult::Loaded);
  EXPECT_EQ(stored.size(), 12u) << "four semi-final records per visit";
}

TEST_F(KnockOuts, RematchChargesOnlyWhatThePlayerHas) {
  setCoins(29);
  openAt("SubMenus/wcLooseAlert");
  EXPECT_EQ(screen<wcLooseAlert>()->descriptionLabel->text(),
            "You loose the match.\nDo you want to rematch?\nCost: 30 Coins");
  ASSERT_TRUE(press("RematchOkButton"));
  EXPECT_EQ(GameConstants::getCoins(), 29);
  EXPECT_TRUE(isOpen("InsufficientAmoutDialog"));
  EXPECT_FALSE(ControllerScript::loadInFlight());
  EXPECT_FALSE(press("RematchOkButton")) << "under the dialog";
  ASSERT_TRUE(press("InsufficientCloseButton"));
  setCoins(30);
  ASSERT_TRUE(press("RematchOkButton"));
  EXPECT_EQ(GameConstants::getCoins(), 0);
  // A paid rematch puts the player's team back as the last winner; with another name there the
  // bracket would lead to the loss menu.
  EXPECT_EQ(GameConstants::winningTeamName, "USA");
  EXPECT_TRUE(ControllerScript::loadInFlight());
}
