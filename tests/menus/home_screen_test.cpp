// The home screen: the mode gates and looks, the opponent draw, free coins, reset, the upgrade button.
#include "../menus/menus_fixture.h"
#include "competitions/SelectEnemyPlayerScript.h"
#include "flow/MenuManager.h"
#include "host/prefs.h"
#include "host/random.h"
#include "host/ui/event_system.h"
#include "menus/DoVibrate.h"
#include "menus/WelcomeMenuListener.h"
#include "services/AdController.h"
#include "shell/AlertDialogManager.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::GameObject;
using Mode = GameModeManager::GameMode;

namespace {
// Makes one header per test and keeps it across screens, because the home screen switches the
// header's back button off.
struct HomeScreen : MenusFixture {
  HeaderMenuListener* header = nullptr;
  HomeScreen() { header = &makeHeader(); }
  // Returns whichever home screen the search finds, so an earlier one has to be cleared first. A
  // screen that failed to open would be a null dereference here.
  WelcomeMenuListener& openHome() {
    open("welcomeMenu");
    return *find<WelcomeMenuListener>();
  }
  // Empties the scene between cases but spares the header. The dialog statics are reset last,
  // after the frame in which the destroyed dialogs go away.
  void clear() {
    for (GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root != &header->gameObject()) host::Destroy(root);
    frame();
    AlertDialogManager::ResetStatics();
  }
  // On the mode buttons child 0 is the attention effect and child 2 the lock.
  static bool child(host::Button& b, int i) { return b.transform().GetChild(i)->gameObject().activeSelf(); }
};
}  // namespace

TEST_F(HomeScreen, StartingResetsTheRunStateAndHidesTheBackButton) {
  // The values up to TeamMenu are deliberately not the ones a fresh home screen has, so the checks
  // below prove that opening it changes them. The requested level, 4, becomes the number of
  // unlocked levels.
  host::Prefs::SetInt("ChallengeRequestedLevel", 4);
  GameModeManager::mode = Mode::LEAGUE;
  MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
  GameConstants::TeamMenu = true;
  openHome();
  EXPECT_EQ(GameModeManager::mode, Mode::NONE);
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
  EXPECT_FALSE(GameConstants::TeamMenu);
  EXPECT_EQ(GameConstants::GetChallengeTotalLevelUnlocked(), 4);
  EXPECT_EQ(host::Prefs::GetInt("FirstMatch"), 1);
  EXPECT_FALSE(header->BackButton->gameObject().activeSelf());
  EXPECT_EQ(factory->GetCurrenPrefab(), factory->welcomeMenu);
}

TEST_F(HomeScreen, ThePenaltyAndWorldCupGatesFollowTheUnlockedLevels) {
  struct Case {
    int levels;
    bool penalty, worldCup;
  };
  // The level counts sit on both sides of each gate: penalty opens between 2 and 3, the world cup
  // between 9 and 10.
  for (Case c : {Case{2, false, false}, Case{3, true, false}, Case{9, true, false}, Case{10, true, true}}) {
    // Each button gets a home screen of its own, because a press that opens a mode closes the
    // screen the other button would be on.
    for (const char* mode : {"PenaltyButton", "WorldCupButton"}) {
      SCOPED_TRACE(std::to_string(c.levels) + " " + mode);
      host::Prefs::SetInt("ChallengeUnlockedLevel", c.levels);
      // Enough coins that an entry fee, if one were taken, would show in the balance.
      host::Prefs::SetInt("COINS_KEY", 500);
      WelcomeMenuListener& home = openHome();
      const bool penalty = std::string(mode) == "PenaltyButton";
      // Same as !c.penalty for these cases: locked at 2, open at 3, 9 and 10.
      EXPECT_EQ(child(*home.Penalty, 2), c.levels <= 2) << "the penalty lock";
      EXPECT_EQ(child(*home.WorldCup, 2), !c.worldCup) << "the world-cup lock";
      press(mode);
      frame();
      const bool opens = penalty ? c.penalty : c.worldCup;
      if (opens) {
        EXPECT_FALSE(find<WelcomeMenuListener>());
        EXPECT_TRUE(host::Find(penalty ? "VersusMenu" : "WorldcupMenu"));
        EXPECT_EQ(GameModeManager::mode, penalty ? Mode::PENALTY : Mode::WORLDCUP);
        EXPECT_EQ(CoinLedger::balance(), 500) << "no entry fee";
      } else {
        ASSERT_TRUE(find<AlertDialogManager>());
        EXPECT_EQ(find<AlertDialogManager>()->descriptionLabel->text(),
                  penalty ? "Complete 3 Challenges to Play this Mode" : "Complete 10 Challenges to Play this Mode");
        EXPECT_TRUE(find<WelcomeMenuListener>()) << "the home screen stays";
      }
      clear();
    }
  }
}

TEST_F(HomeScreen, TheChallengeButtonWaitsForTheFirstMatchStart) {
  WelcomeMenuListener& home = openHome();
  EXPECT_FALSE(usable("ChallengesButton"));
  EXPECT_TRUE(child(*home.Challenges, 2));
  clear();
  // The home screen reads this as it opens, so the value is stored before a new one is made; the
  // screen already cleared could not show the change.
  host::Prefs::SetInt("Challenge", 1);
  WelcomeMenuListener& again = openHome();
  EXPECT_TRUE(usable("ChallengesButton"));
  EXPECT_TRUE(child(*again.Challenges, 0)) << "its attention effect";
}

// Each mode button's first child carries the idle shake, which runs once the effect is switched on.
TEST_F(HomeScreen, TheModeButtonsAttentionEffectShakes) {
  // Together these two values unlock all three modes, which switches on the effects whose shake is
  // measured.
  host::Prefs::SetInt("Challenge", 1);
  host::Prefs::SetInt("ChallengeUnlockedLevel", 10);
  WelcomeMenuListener& home = openHome();
  for (host::Button* b : {home.Challenges.get(), home.WorldCup.get(), home.Penalty.get()}) {
    ASSERT_TRUE(b);
    EXPECT_TRUE(b->transform().GetChild(0)->gameObject().GetComponent<DoVibrate>()) << b->name();
  }
  host::Transform& effect = *home.Challenges->transform().GetChild(0);
  // Keeps the largest distance from scale 1 instead of the last one, since a shake passes through
  // its resting size and may be there when the loop ends.
  float furthest = 0;
  // 600 frames at 60 a second make the ten seconds named below.
  for (int i = 0; i < 600; ++i) {
    frame();
    furthest = std::max(furthest, std::abs(effect.localScale().x - 1));
  }
  EXPECT_GT(furthest, 0.01f) << "shaken within ten seconds";
  EXPECT_LE(furthest, 0.2f);
}

TEST_F(HomeScreen, TheDrawNeverGivesIndexZeroOrThePlayersTeamAndNamesTheDrawnTeam) {
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  for (uint64_t seed = 0; seed < 300; ++seed) {
    host::Random::InitState(seed);
    // Gives 1 to size - 1, so the player's team is never index 0 either. With five teams, seeds 0
    // to 3 would give 1 to 4 and seed 4 would start again at 1.
    ControllerScript::team1Name = top[1 + seed % (top.size() - 1)];
    // Odd seeds draw for a quick match and even ones for penalties, so both modes go through the
    // same checks.
    GameModeManager::mode = seed % 2 ? Mode::QUICK_MATCH : Mode::PENALTY;
    const int drawn = WelcomeMenuListener::drawOpponent(true);
    ASSERT_GE(drawn, 1) << seed;
    ASSERT_LT(drawn, static_cast<int>(top.size())) << seed;
    // Compares names and not positions, because the player's team is stored by name. The draw must
    // also leave the same result in team2Name and randomOpponent, which the next two checks
    // confirm.
    ASSERT_NE(top[static_cast<size_t>(drawn)], ControllerScript::team1Name) << seed;
    ASSERT_EQ(ControllerScript::team2Name, top[static_cast<size_t>(drawn)]) << seed;
    ASSERT_EQ(WelcomeMenuListener::randomOpponent, drawn) << seed;
  }
  WelcomeMenuListener::randomOpponent = 5;
  // False stands for the tutorial here: the stored position must survive the call, so 5 is set
  // first as a value to recognise.
  WelcomeMenuListener::drawOpponent(false);
  EXPECT_EQ(WelcomeMenuListener::randomOpponent, 5) << "the tutorial keeps the last position";
}

TEST_F(HomeScreen, QuickMatchAndTutorialStartTheirModes) {
  openHome();
  press("QuickMatchButton");
  frame();
  EXPECT_EQ(GameModeManager::mode, Mode::QUICK_MATCH);
  EXPECT_TRUE(find<SelectEnemyPlayerScript>());
  clear();
  openHome();
  press("TutorialButton");
  // The tutorial loads another scene, which takes more than the single frame that is enough for
  // opening a menu.
  e.run(1);
  EXPECT_TRUE(GameConstants::TutorialOnHai);
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment") << "straight into the match";
}

// The balance starts at 50 and a reward is worth 20. With a control focused it is paid at once,
// giving 70. Without focus only the pending flag is set, and the next press of the free-coins
// button pays it, giving 90, and clears the flag. A further press pays nothing.
TEST_F(HomeScreen, AFreeCoinsRewardIsPaidOnceAtOnceWithAFocusedControlOrPendingUntilTheNextPress) {
  openHome();
  GameObject* focus = host::Find("QuickMatchButton");
  // Focus decides between paying now and waiting, so it is set explicitly here and removed again
  // before the second reward.
  host::EventSystem::SetSelectedGameObject(focus);
  AdController::gaveRewardMethod.raise();  // any rewarded ad while the home screen is open
  EXPECT_EQ(CoinLedger::balance(), 70);
  EXPECT_EQ(host::Prefs::GetInt("FreeCoinsReward_MainMenu"), 0);

  host::EventSystem::SetSelectedGameObject(nullptr);
  AdController::gaveRewardMethod.raise();
  EXPECT_EQ(CoinLedger::balance(), 70) << "no focus: the reward waits";
  EXPECT_EQ(host::Prefs::GetInt("FreeCoinsReward_MainMenu"), 1);
  press("FreeCoinsVideoButton");
  EXPECT_EQ(CoinLedger::balance(), 90) << "paid without a new ad";
  EXPECT_EQ(host::Prefs::GetInt("FreeCoinsReward_MainMenu"), 0);
  press("FreeCoinsVideoButton");
  EXPECT_EQ(CoinLedger::balance(), 90) << "nothing pending and no ad service";

  clear();
  // Closing the screen must remove its handler; otherwise this reward would add 20 more or leave a
  // new one pending.
  AdController::gaveRewardMethod.raise();
  EXPECT_EQ(CoinLedger::balance(), 90) << "a closed home screen is not subscribed";
}

TEST_F(HomeScreen, ResetAllDeletesEveryValueAndReopensTheHomeScreen) {
  host::Prefs::SetInt("COINS_KEY", 700);
  host::Prefs::SetString("mySelectedTeam", "Japan");
  // These lists live in memory, where deleting the stored values does not reach them, so the reset
  // has to empty them separately.
  GameConstants::leaguaePlayingTeams.resize(10);
  GameConstants::wcPlayingTeams.resize(32);
  openHome();
  press("ResetButton");
  // 50 is the balance of a fresh install, read back once the stored 700 is gone.
  EXPECT_EQ(CoinLedger::balance(), 50);
  EXPECT_FALSE(host::Prefs::HasKey("mySelectedTeam"));
  EXPECT_TRUE(GameConstants::leaguaePlayingTeams.empty());
  EXPECT_TRUE(GameConstants::wcPlayingTeams.empty());
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::DEFAULT_RESET);
  // The reset state leads to the same prefab as the home screen, which is how the reloaded scene
  // comes back to it.
  EXPECT_EQ(MenuManager::Dispatch(MenuManager::state).name, "welcomeMenu");
  e.run(1);
  EXPECT_EQ(sceneOf("MainMenuSceneObject"), "Environment");
}

// Each row opens one screen from a new home screen. Seven of the eight replace it; the free-cash
// panel opens on top, so the home screen must still be found.
TEST_F(HomeScreen, OtherButtonsOpenTheirScreens) {
  struct Case {
    const char* button;
    const char* screen;
    bool homeStays;
  };
  const Case cases[] = {
      {"PlayButton", "MainMenu", false},         {"TeamButton", "TeamSelection", false},
      {"StadiumButton", "StadiumSelectionMenu", false}, {"GymButton", "GymMenu", false},
      {"CustomizeButton", "UniversalPlayerCustomization", false}, {"FreeCashButton", "FreeCashPanel", true},
      {"FortuneWheelButton", "FortuneWheel", false}, {"AchievementsButton", "PlayerAchievement", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    openHome();
    press(c.button);
    frame();
    EXPECT_TRUE(host::Find(c.screen));
    EXPECT_EQ(find<WelcomeMenuListener>() != nullptr, c.homeStays);
    clear();
  }
  // Depends on the achievements row being last in the table, since each newly opened home screen
  // sets the state back to the main menu.
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::ACHIEVEMENT_MENU);
  openHome();
  press("CustomizeButton");
  // This is the flag under which the customisation shop hides its Next button, as the player came
  // only to dress.
  EXPECT_TRUE(GameConstants::isclicked);
  clear();
  openHome();
  EXPECT_FALSE(usable("LineUpButton")) << "the line-up only after the settings were opened from it";
  clear();
  // Set before the screen opens, because the button's usability is settled by then.
  GameConstants::SettingButton = true;
  openHome();
  press("LineUpButton");
  frame();
  EXPECT_TRUE(host::Find("PlayerLineUpMenu3d"));
}

TEST_F(HomeScreen, TheUpgradeButtonShowsOnlyAfterAMatchNotWon) {
  for (auto winner : {GameConstants::Winner::PLAYER, GameConstants::Winner::DRAW, GameConstants::Winner::AI}) {
    // The result has to be in place before the button exists, since the button decides from it
    // whether to stay visible: hidden after a win, shown after a draw or a loss.
    GameConstants::winner = winner;
    GameObject* g = GameObject::Create("UpgradeButton");
    g->AddComponent<UpgradeButtonScript>();
    frame();
    EXPECT_EQ(g->activeSelf(), winner != GameConstants::Winner::PLAYER);
    if (winner == GameConstants::Winner::AI) {
      // The handler is called by name. It sets only the menu state, and dispatching that state
      // must lead to the team selection.
      host::SendMessage(*g, "openSkillMenu");
      EXPECT_EQ(MenuManager::Dispatch(MenuManager::state).name, "teamSelection");
    }
    host::Destroy(g);
  }
}

TEST_F(HomeScreen, TheHeaderBackOfAClosedScreenDoesNothing) {
  GameObject* screen = GameObject::Create("GoneScreen");
  int calls = 0;
  // The second argument ties the handler to its screen, which lets the header tell that the screen
  // is gone.
  factory->SetHeaderBack([&] { ++calls; }, screen, nullptr);
  host::Destroy(screen);
  frame();
  // A screen with a back action of its own would replace the old handler, and the press below
  // would then prove nothing about it.
  open("settingMenu");  // a screen that does not bind the back button
  header->BackButton->Press();
  EXPECT_EQ(calls, 0);
}
