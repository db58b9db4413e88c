/*
 * Presses the main menu's buttons and checks what each entry charges, which mode it sets and which
 * screen it opens. Progress and payments live in Prefs and the coin balance, and these carry over
 * when a test closes its menus and opens a new one to see what was remembered. Progress is stored
 * before the menu is opened, because the menu reads it as it starts. The last test needs no menu
 * and builds its panels and scroll view by hand.
 */
#include "../competitions/competitions_fixture.h"
#include "flow/MenuManager.h"
#include "host/prefs.h"
#include "menus/MainMenuListener.h"
#include "menus/MatchFeeDialogListener.h"
#include "menus/ModeSelectCompanions.h"
#include "services/InsufficientAmountDialogListener.h"
#include "state/GameModeManager.h"

using Mode = GameModeManager::GameMode;
using MenuState = MenuManager::MenuState;

namespace {

// Gives each test a chosen team before any menu opens; the quick match test replaces it with its
// own.
struct ModeSelect : CompetitionsFixture {
  ModeSelect() { host::Prefs::SetString("mySelectedTeam", "USA"); }
  // Opens a new main menu each time. The reference dies with closeAll(), so a test must take a new
  // one after that.
  MainMenuListener& menu() {
    open("mainMenu");
    return *screen<MainMenuListener>();
  }
  // Loops on each name because several copies may be open. The loop ends only because a destroyed
  // object is no longer found by name at once. The league screen is not in this list and has to be
  // closed separately.
  void closeAll() {
    for (const char* root : {"MainMenu", "AlertMenu", "EntryFeeDialog", "InsufficientAmoutDialog", "WorldcupMenu",
                             "VersusMenu"})
      while (host::GameObject* g = host::Find(root)) host::Destroy(g);
    frame();
  }
};

}  // namespace

// The stored level 25 exceeds a ladder of 20, so both progress keys are written back as 20 and the
// label shows it. The bar fills over time: still short of full after 1.8 seconds, full and stopped
// by 2.2.
TEST_F(ModeSelect, LadderProgressIsClampedAndFillsItsBar) {
  // Repeats the first level until there are 20, since only the ladder's length matters here.
  factory->mayhemLevels.resize(20, factory->mayhemLevels.front());
  host::Prefs::SetInt("ChallengeUnlockedLevel", 25);
  MainMenuListener& m = menu();
  EXPECT_EQ(host::Prefs::GetInt("ChallengeUnlockedLevel", 0), 20);
  EXPECT_EQ(host::Prefs::GetInt("ChallengeRequestedLevel", 0), 20);
  EXPECT_EQ(m.mayhemLevelNo->text(), "TRAINING LEVEL-20");
  e.run(1.8);
  EXPECT_TRUE(m.isfillMayhem);
  EXPECT_LT(m.mayhemButtonImage->fillAmount(), 1.f);
  e.run(0.4);
  EXPECT_FALSE(m.isfillMayhem);
  EXPECT_FLOAT_EQ(m.mayhemButtonImage->fillAmount(), 1.f);
}

// Clamping to an empty ladder would turn the stored 4 into 0 and lose the player's progress, so
// the menu must neither write the key nor start the fill.
TEST_F(ModeSelect, NoLadderLevelsLeaveTheProgressAlone) {
  factory->mayhemLevels.clear();
  host::Prefs::SetInt("ChallengeUnlockedLevel", 4);
  MainMenuListener& m = menu();
  e.run(1.0);
  EXPECT_EQ(host::Prefs::GetInt("ChallengeUnlockedLevel", 0), 4);
  EXPECT_FALSE(m.isfillMayhem);
  EXPECT_FLOAT_EQ(m.mayhemButtonImage->fillAmount(), 0.f);
}

// Level 9 keeps the button locked and half transparent. At 10 the menu enables it, shows the
// notice and stores CareerUnlocked, which keeps the notice from coming back on the third visit.
TEST_F(ModeSelect, SoccerCupUnlocksOnceAtTenLevels) {
  host::Prefs::SetInt("ChallengeUnlockedLevel", 9);
  MainMenuListener& locked = menu();
  EXPECT_FALSE(screen<AlertDialogManager>());
  EXPECT_FALSE(locked.SoccerCupButton->interactable());
  EXPECT_FLOAT_EQ(locked.SoccerCupButton->GetComponent<host::Image>()->color().a, 0.5f);
  EXPECT_TRUE(locked.SoccerLock->activeSelf());
  closeAll();

  // Only the requested level is raised by the test, and that is enough to unlock the cup.
  host::Prefs::SetInt("ChallengeRequestedLevel", 10);
  MainMenuListener& m = menu();
  ASSERT_TRUE(screen<AlertDialogManager>());
  EXPECT_EQ(AlertDialogManager::descriptionText, MainMenuListener::kSoccerCupUnlocked);
  EXPECT_EQ(host::Prefs::GetInt("CareerUnlocked", 0), 1);
  EXPECT_TRUE(m.SoccerCupButton->interactable());
  EXPECT_FLOAT_EQ(m.SoccerCupButton->GetComponent<host::Image>()->color().a, 1.f);
  EXPECT_FALSE(m.SoccerLock->activeSelf());
  closeAll();

  menu();
  EXPECT_FALSE(screen<AlertDialogManager>()) << "the notice is shown once";
}

// The fee is 150. With 149 the dialog closes, nothing is taken and the missing 1 is reported. With
// 150, closing the dialog costs nothing, while OK takes it all and stores WorldCupUnlock, which is
// what lets later visits in without paying.
TEST_F(ModeSelect, ChampionshipChargesTheEntryFeeOnce) {
  host::Prefs::SetInt("ChallengeUnlockedLevel", 10);
  // Already unlocked, so the unlock notice does not open in front of the menu.
  host::Prefs::SetInt("CareerUnlocked", 1);
  setCoins(149);
  menu();
  ASSERT_TRUE(press("SoccerCupButton"));
  ASSERT_TRUE(isOpen("EntryFeeDialog"));
  host::GameObject* fee = host::Find("EntryFeeDialog");
  EXPECT_EQ(text(*fee, "descriptionLabel"), "150");
  EXPECT_EQ(text(*fee, "winningPrize"), "200");
  EXPECT_EQ(text(*fee, "rewardLabel"), "x    100");
  ASSERT_TRUE(press("EntryFeeOkButton"));
  EXPECT_FALSE(isOpen("EntryFeeDialog"));
  EXPECT_TRUE(isOpen("InsufficientAmoutDialog"));
  EXPECT_EQ(GameConstants::neededCoins, 1);
  EXPECT_EQ(InsufficientAmountDialogListener::descriptionText, "Insufficient Coins");
  EXPECT_EQ(GameConstants::getCoins(), 149);
  EXPECT_TRUE(isOpen("MainMenu"));
  // The confirm event is static and outlives the dialog. A handler left in it would run again at
  // the next confirmation and charge twice.
  EXPECT_TRUE(MatchFeeDialogListener::AlertDialogConfirmButtonClicked.empty());
  ASSERT_TRUE(press("InsufficientCloseButton"));

  // Closing the dialog leaves no handler to charge later.
  setCoins(150);
  ASSERT_TRUE(press("SoccerCupButton"));
  ASSERT_TRUE(press("EntryFeeCloseButton"));
  EXPECT_TRUE(MatchFeeDialogListener::AlertDialogConfirmButtonClicked.empty());
  EXPECT_EQ(GameConstants::getCoins(), 150);

  ASSERT_TRUE(press("SoccerCupButton"));
  ASSERT_TRUE(press("EntryFeeOkButton"));
  EXPECT_EQ(GameConstants::getCoins(), 0);
  EXPECT_EQ(host::Prefs::GetInt("WorldCupUnlock", 0), 1);
  EXPECT_EQ(GameModeManager::mode, Mode::WORLDCUP);
  EXPECT_EQ(MenuManager::state, MenuState::WORLDCUP_MENU);
  EXPECT_TRUE(isOpen("WorldcupMenu"));
  EXPECT_FALSE(isOpen("MainMenu"));
  closeAll();

  // The balance is 0 by now, so reaching the cup here depends on the stored payment, not on coins.
  menu();
  ASSERT_TRUE(press("SoccerCupButton"));
  EXPECT_FALSE(isOpen("EntryFeeDialog")) << "paid once";
  EXPECT_TRUE(isOpen("WorldcupMenu"));
}

// Entering the league sets the same WorldCupUnlock key as paying the fee, so the cup then opens
// without the dialog.
TEST_F(ModeSelect, LeagueWaivesTheWorldCupFee) {
  host::Prefs::SetInt("CareerUnlocked", 1);
  menu();
  ASSERT_TRUE(press("LeagueButton"));
  EXPECT_EQ(host::Prefs::GetInt("WorldCupUnlock", 0), 1);
  EXPECT_EQ(GameModeManager::mode, Mode::LEAGUE);
  EXPECT_TRUE(isOpen("UILeaguaeLevelsMenu"));
  // closeAll() does not know the league screen, so the loop after it removes that one.
  closeAll();
  while (host::GameObject* g = host::Find("UILeaguaeLevelsMenu")) host::Destroy(g);
  menu();
  ASSERT_TRUE(press("SoccerCupButton"));
  EXPECT_FALSE(isOpen("EntryFeeDialog"));
  EXPECT_TRUE(isOpen("WorldcupMenu"));
}

// This button is a separate purchase from the entry fee: it costs 120 and is remembered under
// "WorldCup", not "WorldCupUnlock". With 119 coins the dialog is given the whole 120, unlike the
// fee dialog, which reports only the difference.
TEST_F(ModeSelect, WorldCupButtonIsBoughtForItsPrice) {
  setCoins(119);
  MainMenuListener& m = menu();
  EXPECT_TRUE(m.LockWorldCup->activeSelf());
  EXPECT_FALSE(press("WorldCupButton")) << "the lock covers the button";
  ASSERT_TRUE(press("WorldCupLockButton"));
  EXPECT_TRUE(m.alertPanel->activeSelf());
  ASSERT_TRUE(press("UnlockWorldCupButton"));
  EXPECT_FALSE(m.alertPanel->activeSelf());
  EXPECT_EQ(GameConstants::neededCoins, 120) << "the full price";
  EXPECT_TRUE(isOpen("InsufficientAmoutDialog"));
  EXPECT_EQ(GameConstants::getCoins(), 119);
  ASSERT_TRUE(press("InsufficientCloseButton"));

  setCoins(120);
  ASSERT_TRUE(press("WorldCupLockButton"));
  ASSERT_TRUE(press("UnlockWorldCupButton"));
  EXPECT_EQ(GameConstants::getCoins(), 0);
  EXPECT_EQ(host::Prefs::GetInt("WorldCup", 0), 1);
  EXPECT_FALSE(m.LockWorldCup->activeSelf());
  closeAll();

  MainMenuListener& again = menu();
  EXPECT_FALSE(again.LockWorldCup->activeSelf());
  ASSERT_TRUE(press("WorldCupButton"));
  EXPECT_EQ(GameModeManager::mode, Mode::WORLDCUP);
  EXPECT_TRUE(isOpen("WorldcupMenu"));
  EXPECT_EQ(GameConstants::getCoins(), 0) << "no fee on the direct entry";
}

// The main menu must be open first, because the sale also hides its lock through
// MainMenuListener::Share. At 299 the dialog stays open with a new text, so the same button can be
// pressed again at 300, which takes everything and closes it.
TEST_F(ModeSelect, UnlockDialogCostsThreeHundred) {
  host::Prefs::SetInt("MatchesWon", 1);
  menu();
  setCoins(299);
  open("WorldCupUnlockDialog");
  auto* d = screen<WorldCupUnlockDailog>();
  EXPECT_EQ(d->Discription->text(), "Won 2 Matches from Quick Match to Unlock me OR Spent 300 coins ");
  ASSERT_TRUE(press("SpendCoinsButton"));
  EXPECT_EQ(d->Discription->text(), "You Don't have enough Coins ");
  setCoins(300);
  ASSERT_TRUE(press("SpendCoinsButton"));
  EXPECT_EQ(GameConstants::getCoins(), 0);
  EXPECT_EQ(host::Prefs::GetInt("WorldCup", 0), 1);
  EXPECT_FALSE(MainMenuListener::Share->LockWorldCup->activeSelf());
  EXPECT_FALSE(isOpen("WorldCupUnlockDialog"));
}

// The opponent is random, so 20 fixed seeds make the draws repeatable. Index 0 is left out as well
// as the player's own team, hence a randomOpponent of at least 1.
TEST_F(ModeSelect, QuickMatchDrawsAnotherTeamThanThePlayersOrTheFirst) {
  host::Prefs::SetString("mySelectedTeam", "Argentina");
  for (int seed = 0; seed < 20; ++seed) {
    // Seeded before the menu opens, so draws made while it starts are repeatable too.
    host::Random::InitState(seed);
    menu();
    ASSERT_TRUE(press("QuickMatchButton"));
    EXPECT_EQ(GameModeManager::mode, Mode::QUICK_MATCH);
    EXPECT_NE(ControllerScript::team2Name, "Argentina");
    EXPECT_NE(ControllerScript::team2Name, "Brazil");
    EXPECT_GE(MainMenuListener::randomOpponent, 1);
    EXPECT_TRUE(isOpen("VersusMenu"));
    EXPECT_FALSE(isOpen("MainMenu"));
    closeAll();
  }
}

// Three of the modes show just their own panel. LEAGUE belongs to none of them, and all three
// panels stay on.
TEST_F(ModeSelect, ModePanelsAndTheAutomaticScroll) {
  struct Case {
    Mode mode;
    bool quick, tournament, worldCup;
  };
  for (const Case c : {Case{Mode::QUICK_MATCH, true, false, false}, Case{Mode::WORLDCUP, false, false, true},
                       Case{Mode::SUDDEN_DEATH, false, true, false}, Case{Mode::LEAGUE, true, true, true}}) {
    // The mode has to be set before the frame that starts ModeSelection, which picks the panels
    // from it.
    GameModeManager::mode = c.mode;
    host::GameObject* g = host::GameObject::Create("Panels");
    host::GameObject* panels[3];
    for (auto*& p : panels) p = host::GameObject::Create("Panel", &g->transform());
    auto& s = g->AddComponent<ModeSelection>();
    s.quickMode = panels[0], s.tournamentMode = panels[1], s.worldCupMode = panels[2];
    frame();
    EXPECT_EQ(panels[0]->activeSelf(), c.quick);
    EXPECT_EQ(panels[1]->activeSelf(), c.tournament);
    EXPECT_EQ(panels[2]->activeSelf(), c.worldCup);
    host::Destroy(g);
  }

  // The scroll rises to its target, then stops for good.
  host::GameObject* g = host::GameObject::Create("Map");
  auto& view = g->AddComponent<host::ScrollView>();
  view.setVerticalNormalizedPosition(0);
  auto& map = g->AddComponent<MapManger>();
  map.scrolRect = &view;
  // The target becomes -0.4 + 1.0 = 0.6. The position may stop slightly short of it, so 0.55 is
  // accepted, but it must not overshoot beyond float rounding.
  map.ScrolValue = -0.4f;  // rises by 1.0 when it starts
  e.run(5.0);
  EXPECT_FALSE(map.Scroll);
  EXPECT_GE(view.verticalNormalizedPosition(), 0.55f);
  EXPECT_LE(view.verticalNormalizedPosition(), 0.6f + 1e-5f);
}
