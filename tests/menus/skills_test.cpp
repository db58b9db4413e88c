// Skills: the customisation shop's squad-player panel, the gym and the skill-upgrade screen.
#include "competitions/CountrySelection.h"
#include "competitions/SquadFile.h"
#include "flow/MenuManager.h"
#include "host/files.h"
#include "host/prefs.h"
#include "menus/UiPlayerGymMenuScript.h"
#include "menus/UniquePlayerCustomizationMenuListener.h"
#include "menus/UpgrateSkils.h"
#include "shell/AlertDialogManager.h"
#include "shop_fixture.h"
#include "state/ControllerScript.h"
#include "state/UniversalPlayerConstants.h"
#include "../host/temp_dir.h"

using host::Prefs;

namespace {

// The squad-player panel reads names from a file under the data path, so this fixture redirects
// that path to a temporary directory and restores it before the directory goes away.
struct SkillsPanel : ShopFixture {
  testutil::TempDir dir;
  std::string previousData = host::Files::dataPath();
  UniquePlayerCustomizationMenuListener* panel = nullptr;

  SkillsPanel() { host::Files::setDataPath(dir.path); }
  ~SkillsPanel() override { host::Files::setDataPath(previousData); }

  // Opens the shop screen and goes through its skills button, as a player would. The half second
  // at the end lets the panel's delayed refresh fill in the values. A failed ASSERT leaves this
  // helper but not the calling test.
  void openPanel() {
    open("UniversalPlayerCustomization");
    tap("SkillsButton");
    frame();
    panel = host::FindObjectOfType<UniquePlayerCustomizationMenuListener>();
    ASSERT_TRUE(panel);
    seconds(0.5);
  }
  std::string attack() const { return panel->player_current_attackValue->text(); }
};

struct Gym : ShopFixture {
  UiPlayerGymMenuScript* gym = nullptr;
  void openGym() {
    host::GameObject* root = open("gymMenu");
    gym = root ? root->GetComponent<UiPlayerGymMenuScript>() : nullptr;
    ASSERT_TRUE(gym);
  }
};

}  // namespace

TEST_F(SkillsPanel, AFreshSquadPlayerRisesFromThirtyToNinetyInSixSteps) {
  SquadFile::Names names;
  // The file has to exist before the panel opens. The panel starts on squad player 0, who takes
  // the first name in it.
  ASSERT_TRUE(host::Files::WriteText(SquadFile::pathFor(ControllerScript::team1Name),
                                     "<Player><a>Alpha</a><b>Bravo</b></Player>"));
  // Six steps at 40 coins cost 240, which leaves 10, and six steps of 10 points lead from 30 to
  // 90.
  setCoins(250);
  openPanel();
  EXPECT_EQ(panel->playerName->text(), "Alpha") << "named from the squad file";
  EXPECT_EQ(attack(), "30%");
  EXPECT_FLOAT_EQ(panel->Attack->fillAmount(), 0.3f);
  for (int i = 0; i < 6; ++i) {
    EXPECT_TRUE(usable("addAttack")) << i;
    tap("addAttack");
    seconds(0.5);
  }
  EXPECT_EQ(attack(), "90%");
  EXPECT_EQ(coins(), 10);
  // The cap applies to one skill at a time: attack is full at 90 while speed can still be raised.
  EXPECT_FALSE(usable("addAttack"));
  EXPECT_TRUE(usable("addSpeed"));
  expectHeaderNamesOnlyOnTheHeader();
}

TEST_F(SkillsPanel, AStepIsPaidOnceAndKeptWhenThePanelClosesAtOnce) {
  struct Case {
    int coins, taps, left;
    float attack;
    int dialogs;
  };
  // With 40 coins one step is bought. With 39 the step is refused and the dialog opens. With 50
  // the first of two taps leaves 10 coins, so the second is refused.
  for (const Case& c : {Case{40, 1, 0, 40, 0}, Case{39, 1, 39, 30, 1}, Case{50, 2, 10, 40, 1}}) {
    SCOPED_TRACE(c.coins);
    Prefs::DeleteAll();
    setCoins(c.coins);
    // This static keeps its value between cases, so it is cleared to make sure the 40 checked
    // below was written by this case.
    GameConstants::neededCoins = 0;
    openPanel();
    host::Button* plus = button("addAttack");
    ASSERT_TRUE(plus);
    // The handler is invoked directly because button() finds no usable button once the dialog
    // covers the panel, and because both taps must fall in the same frame.
    for (int i = 0; i < c.taps; ++i) plus->onClick.Invoke();
    EXPECT_EQ(coins(), c.left);
    EXPECT_EQ(dialogs(), c.dialogs);
    if (c.dialogs) {
      EXPECT_EQ(GameConstants::neededCoins, 40) << "the full price";
    }
    seconds(0.1);
    host::Destroy(screen("UniversalPlayerCustomization"));  // closed before the refresh
    frame();
    // The default of 30 covers the refused step, which may store nothing. For the performance
    // figure, an attack of 40 gives (40 + 60) / 3 = 33.33 for this player, and (33.33 + 270) / 10
    // = 30.33 for the squad.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("0_Attack", 30), c.attack);
    // (attack + 30 + 30) / 3 for squad player 0 and 30 for the other nine, when the panel closed.
    EXPECT_NEAR(Prefs::GetFloat("Performance"), ((c.attack + 60) / 3 + 270) / 10, 1e-3);
    // Clears away the screens and dialogs of this case, so that the next one finds a single
    // addAttack button. The header stays because the fixture creates it just once.
    for (auto* d : host::rootCanvases())
      if (d->gameObject().name() != "Header") host::Destroy(&d->gameObject());
    frame();
  }
}

TEST_F(Gym, StepsArePricedByTheTableUpToNinety) {
  openGym();
  EXPECT_EQ(gym->player_current_staminaValue->text(), "30%");
  // The gym's bar runs one step ahead of its label: 30% fills 0.4 of it, and 90% fills it
  // completely.
  EXPECT_FLOAT_EQ(gym->Speed->fillAmount(), 0.4f);
  EXPECT_EQ(gym->buyStaminaLabel->text(), "30");
  host::Button* plus = button("addSpeed");
  ASSERT_TRUE(plus);
  // A fresh balance of 50 pays 30 for the first step. The second costs 40 with 20 left, so 20 are
  // missing; the gym reports that shortfall where the squad panel reports the full price.
  plus->onClick.Invoke();
  plus->onClick.Invoke();  // two taps in one frame: 30, then 40 with 20 left
  EXPECT_EQ(coins(), 20);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Speed"), 40);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_EQ(GameConstants::neededCoins, 20) << "the shortfall";
  EXPECT_EQ(gym->buyStaminaLabel->text(), "40");
  EXPECT_FALSE(usable("addSpeed")) << "under the dialog";
  tap("InsufficientCloseButton");
  frame();

  // 570 is the exact sum of the five steps from 40 to 90, so a wrong price at any step would leave
  // coins over or stop the climb early.
  setCoins(570);
  for (int i = 0; i < 5; ++i) tap("addSpeed");
  EXPECT_EQ(coins(), 0) << "40 + 80 + 100 + 150 + 200";
  EXPECT_EQ(gym->player_current_staminaValue->text(), "90%");
  EXPECT_FLOAT_EQ(gym->Speed->fillAmount(), 1);
  // The control is destroyed, not hidden, and the reference reads as null after the next frame.
  frame();
  EXPECT_FALSE(gym->addSpeed) << "the gym removes the plus control";
}

TEST_F(Gym, PricesStayInTheTableAndNinetyOrMoreIsCapped) {
  struct Case {
    float value;
    int price;
  };
  // A value between two rows takes the lower one: 85 is priced like 80, at 200. Values outside the
  // table use its nearest end, so 110 costs 500 and -20 costs 0.
  for (const Case& c : {Case{0, 0}, Case{30, 30}, Case{85, 200}, Case{95, 300}, Case{110, 500}, Case{-20, 0}})
    EXPECT_EQ(TeamSkillUpgrades::stepPrice(c.value), c.price) << c.value;
  Prefs::SetFloat("Attack", 95);
  setCoins(1000);
  host::GameObject* root = open("UpgrateSkill");
  auto* upgrades = root->GetComponent<UpgrateSkils>();
  EXPECT_FALSE(upgrades->addAttack->activeSelf()) << "deactivated at the cap";
  EXPECT_FALSE(upgrades->addAttack->GetComponent<host::Button>()->interactable());
  // Calling the handler directly goes round the deactivated button and shows that the handler
  // checks the cap too.
  upgrades->increaseStrengthButton();
  EXPECT_EQ(coins(), 1000);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("Attack"), 95);
}

TEST_F(Gym, PickingASideWarnsOnlyWhenAnotherSideLosesTheWorldCup) {
  Prefs::SetString("mySelectedTeam", "Brazil");
  Prefs::SetInt("wcSave", 1);
  openGym();
  auto flag = [](const char* team) { return host::Find(team); };
  ASSERT_TRUE(flag("Spain"));
  // wcSave is read with a default of -1 below, so a stored 0 can be told from a missing key.
  tap("Spain");  // before any match: at once
  EXPECT_EQ(Prefs::GetString("mySelectedTeam"), "Spain");
  EXPECT_EQ(Prefs::GetInt("wcSave", -1), 0);

  // A played match is what makes a change of side ask first. wcSave is set again because the
  // previous pick cleared it.
  Prefs::SetInt("MatchesPlayed", 3);
  Prefs::SetInt("wcSave", 1);
  tap("Spain");  // its own side: only the marker moves
  EXPECT_EQ(gym->Current->transform().parent(), &flag("Spain")->transform());
  EXPECT_EQ(Prefs::GetInt("wcSave"), 1);
  EXPECT_FALSE(screen("AlertDialog"));

  tap("Japan");
  frame();
  AlertDialogManager* alert = host::FindObjectOfType<AlertDialogManager>();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->descriptionLabel->text(), "You will lose all progress. Continue?");
  EXPECT_EQ(Prefs::GetString("mySelectedTeam"), "Spain") << "nothing until confirmed";
  alert->okButtonClicked();
  frame();
  EXPECT_EQ(Prefs::GetString("mySelectedTeam"), "Japan");
  EXPECT_EQ(Prefs::GetInt("wcSave"), 0);
  EXPECT_EQ(analytics->lines().back(), "engine My Team {MyTeamName_=Japan}");
  tap("Ghana");  // once confirmed, at once
  EXPECT_EQ(Prefs::GetString("mySelectedTeam"), "Ghana");
  EXPECT_FALSE(host::FindObjectOfType<AlertDialogManager>());
}

TEST_F(Gym, LeavingReturnsWhereItWasOpenedFrom) {
  struct Case {
    const char* field;
    MenuManager::MenuState state;
    const char* back;
    const char* opened;
  };
  const Case cases[] = {{"gymMenu", MenuManager::MenuState::VERSUS_MENU, "GymBackButton", "VersusMenu"},
                        {"gymMenu", MenuManager::MenuState::WELCOME, "GymBackButton", "WelcomeMenu"},
                        {"UpgrateSkill", MenuManager::MenuState::MAIN_MENU, "BackButton", "WelcomeMenu"},
                        {"UpgrateSkill", MenuManager::MenuState::PLAYER_CUSTOM_MENU, "BackButton",
                         "UniversalPlayerCustomization"}};
  // MenuManager::state, set before the screen opens, decides where the back button leads. The same
  // screen is therefore opened with two different states, and both the new screen's presence and
  // the old one's absence are checked.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " " + c.opened);
    MenuManager::state = c.state;
    open(c.field);
    tap(c.back);
    frame();
    EXPECT_TRUE(screen(c.opened));
    EXPECT_FALSE(screen("GymMenu"));
    EXPECT_FALSE(screen("UpgrateSkill"));
    for (auto* d : host::rootCanvases())
      if (d->gameObject().name() != "Header") host::Destroy(&d->gameObject());
    frame();
  }
}
