/*
 * Exercises the menu shell as a player would: tests build a header or an alert from the factory's
 * templates, press buttons or call their click methods, and check labels, saved settings, squad
 * files and the menu state. Changing the team joins most of these parts, since the header opens an
 * alert, the alert's static event carries the answer back, and the change then writes and reads a
 * squad file. Presses and destroyed objects often show their effect only after a frame, so many
 * checks follow an engine step. Much of the state is static and has to be set before the object
 * that reads it is made.
 */
#include <gtest/gtest.h>

#include "../host/temp_dir.h"
#include "competitions/CountrySelection.h"
#include "competitions/SquadFile.h"
#include "content/shell/menu_shell_templates.h"
#include "content/shell/sound_effects.h"
#include "content/shell/squad_texts.h"
#include "host/files.h"
#include "host/localization.h"
#include "host/animation/animator.h"
#include "host/ui/ui.h"
#include "services/AdConstants.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "shell/HeaderMenuListener.h"
#include "flow/MenuManager.h"
#include "sound/SoundEffectManager.h"
#include "../flow/scene_flow_fixture.h"

using host::GameObject;

namespace {

struct MenuShell : SceneFlowFixture {
  // The temporary folder is a member, so it outlives the destructor body, which points the data
  // path back to the old place before the folder is removed.
  testutil::TempDir dir;
  std::string previousData = host::Files::dataPath();
  InstantiateMenuManager* factory = nullptr;

  MenuShell() {
    host::Files::setDataPath(dir.path);
    factory = &makeFactory();
    content::fillMenuShell(*factory);
    content::registerMenuShellResources();
  }
  ~MenuShell() override { host::Files::setDataPath(previousData); }

  // The frame after creation lets the header run its start, so the labels and pictures are filled
  // in before a test reads them.
  HeaderMenuListener& makeHeader() {
    GameObject* g = host::Instantiate(factory->Header_);
    e.step(1.0 / 60);
    return *g->GetComponent<HeaderMenuListener>();
  }
  // Looks through the whole subtree, not just the direct children, and gives null when the object
  // is absent or has no Button.
  static host::Button* button(GameObject& root, std::string_view name) {
    host::Transform* t = root.transform().FindDeep(name);
    return t ? t->gameObject().GetComponent<host::Button>() : nullptr;
  }
  static AlertDialogManager* openAlert() { return host::FindObjectOfType<AlertDialogManager>(); }
  // The team's file must exist, because the result of the read is used unchecked.
  std::string fileOf(const std::string& team) { return *host::Files::ReadText(SquadFile::pathFor(team)); }
};

}  // namespace

TEST_F(MenuShell, HeaderStartShowsBalanceTeamFlagAndSoundPicture) {
  GameConstants::updateCoins(275, "test");
  // The settings are saved before the header is made, since it picks them up when it starts.
  host::Prefs::SetString("mySelectedTeam", "Japan");
  host::Prefs::SetInt("soundEnabled", 0);
  HeaderMenuListener& h = makeHeader();
  EXPECT_EQ(h.coinsLabel->text(), "275") << "the first refresh shows the balance at once";
  EXPECT_FALSE(h.isStart);
  EXPECT_EQ(h.latestCoins, 275);
  EXPECT_EQ(h.playerName->text(), "Japan");
  ASSERT_TRUE(h.flag->sprite());
  EXPECT_EQ(h.flag->sprite()->name, "Japan");
  EXPECT_EQ(h.soundButtonImage->sprite(), h.soundOffSprite);
  EXPECT_EQ(h.tag(), "Header");
}

TEST_F(MenuShell, CoinCounterCountsOneCoinPerFrameTowardsTheBalance) {
  struct Case {
    int from, to;
    std::vector<std::string> shown;
  };
  // The count moves by one coin in either direction and includes both ends: from 10 to 13 the
  // label reads 10, 11, 12, 13. With equal values it stays put and only one text is seen.
  const Case cases[] = {{10, 13, {"10", "11", "12", "13"}}, {13, 10, {"13", "12", "11", "10"}}, {7, 7, {"7"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.from * 100 + c.to);
    // The starting balance is set before the header exists, so its first refresh takes it over at
    // once and only the later change is counted through.
    GameConstants::updateCoins(c.from, "test");
    HeaderMenuListener& h = makeHeader();
    GameConstants::updateCoins(c.to, "test");
    std::vector<std::string> seen;
    auto note = [&] {
      // Only changes are recorded, so frames that leave the label alone add nothing. Ten frames
      // are more than the three steps needed, and a count that ran past its goal would leave extra
      // entries.
      if (seen.empty() || seen.back() != h.coinsLabel->text()) seen.push_back(h.coinsLabel->text());
    };
    h.updateCoins();
    note();
    for (int i = 0; i < 10; ++i) {
      e.step(1.0 / 60);
      note();
    }
    EXPECT_EQ(seen, c.shown);
    EXPECT_EQ(h.latestCoins, c.to);
    EXPECT_EQ(h.tempCoins, 0);
    host::Destroy(&h.gameObject());
    e.step(1.0 / 60);
  }
}

// The balance rises to 15 while the count from 10 to 12 is still under way. The label must end on
// the newest balance, not on the one known when the count began.
TEST_F(MenuShell, CoinsCreditedDuringTheCountAreCountedToo) {
  GameConstants::updateCoins(10, "test");
  HeaderMenuListener& h = makeHeader();
  GameConstants::updateCoins(12, "test");
  h.updateCoins();
  e.step(1.0 / 60);
  GameConstants::updateCoins(15, "test");
  h.updateCoins();  // a second request carries on from the number shown
  e.runFrames(10);
  EXPECT_EQ(h.coinsLabel->text(), "15");
  EXPECT_EQ(h.latestCoins, 15);
}

TEST_F(MenuShell, FirstTeamChangeAsksAndTheSecondSwitchesAtOnce) {
  host::Prefs::SetString("mySelectedTeam", "Serbia");
  // A saved world cup is set up beforehand so that its reset to 0 can be seen once the change is
  // confirmed.
  host::Prefs::SetInt("wcSave", 1);
  HeaderMenuListener& h = makeHeader();

  h.ChangeTeam();
  e.step(1.0 / 60);
  AlertDialogManager* alert = openAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->descriptionLabel->text(), "You will lose all progress. Continue?");
  EXPECT_TRUE(alert->closeButton) << "the warning can be closed";
  EXPECT_EQ(ControllerScript::team1Name, "Serbia") << "nothing changes before the answer";
  EXPECT_FALSE(button(h.gameObject(), "BackButton")->gameObject().activeSelf()) << "hidden under the alert";

  // The confirmation does the whole change: the next team in the table is chosen and saved, its
  // built-in squad text is written to a file, and the names are read back from there.
  button(alert->gameObject(), "OkButton")->Press();
  e.step(1.0 / 60);
  EXPECT_FALSE(openAlert());
  EXPECT_EQ(ControllerScript::team1Name, "Cameroon");
  EXPECT_EQ(host::Prefs::GetString("mySelectedTeam"), "Cameroon");
  EXPECT_EQ(host::Prefs::GetInt("wcSave", -1), 0) << "the world cup starts over";
  EXPECT_EQ(fileOf("Cameroon"), content::squadText(31)->text);
  EXPECT_EQ(CountrySelection::playerNames[0], "André Nkoulou");
  EXPECT_TRUE(button(h.gameObject(), "BackButton")->gameObject().activeSelf());
  EXPECT_EQ(h.check, 1);
  // The handler must be gone after use, or the next alert, whatever it asks, would change the team
  // as well.
  EXPECT_TRUE(AlertDialogManager::AlertDialogConfirmButtonClicked.empty());

  // Second change in the process: at once, no alert.
  h.ChangeTeam();
  e.step(1.0 / 60);
  EXPECT_FALSE(openAlert());
  EXPECT_EQ(ControllerScript::team1Name, "Ecuador");
  EXPECT_EQ(h.playerName->text(), "Ecuador");
  EXPECT_EQ(h.check, 2);
}

TEST_F(MenuShell, ClosingTheTeamWarningKeepsTheTeamAndAsksAgainNextTime) {
  host::Prefs::SetString("mySelectedTeam", "Denmark");
  HeaderMenuListener& h = makeHeader();
  h.ChangeTeam();
  e.step(1.0 / 60);
  ASSERT_TRUE(openAlert());
  button(openAlert()->gameObject(), "closeButton")->Press();
  e.step(1.0 / 60);
  EXPECT_EQ(ControllerScript::team1Name, "Denmark");
  // No file for the next team proves that the change did not even begin when the warning was
  // closed.
  EXPECT_FALSE(SquadFile::exists("Mexico"));
  EXPECT_TRUE(HeaderMenuListener::isFirstTime) << "cancelling is no consent";

  h.ChangeTeam();
  e.step(1.0 / 60);
  ASSERT_TRUE(openAlert()) << "the warning comes again";
  button(openAlert()->gameObject(), "OkButton")->Press();
  e.step(1.0 / 60);
  EXPECT_EQ(ControllerScript::team1Name, "Mexico");
  EXPECT_EQ(fileOf("Mexico"), content::squadText(15)->text);
  // Had the cancelled request left its handler behind, this one OK press would have run two
  // changes and the counter would read 2.
  EXPECT_EQ(h.check, 1) << "confirmed once";
}

TEST_F(MenuShell, TeamChangeNeverOverwritesAnExistingSquadFile) {
  host::Prefs::SetString("mySelectedTeam", "Poland");  // next: "Costa Rica"
  const std::string edited = "<Player><a>Edited Keeper</a></Player>";
  ASSERT_TRUE(host::Files::WriteText(SquadFile::pathFor("Costa Rica"), edited));
  // With the first-time flag cleared there is no alert, so the change is complete when ChangeTeam
  // returns and no frame is needed.
  HeaderMenuListener::isFirstTime = false;
  HeaderMenuListener& h = makeHeader();
  h.ChangeTeam();
  EXPECT_EQ(ControllerScript::team1Name, "Costa Rica");
  EXPECT_EQ(fileOf("Costa Rica"), edited);
  EXPECT_EQ(CountrySelection::playerNames[0], "Edited Keeper");
  EXPECT_EQ(CountrySelection::playerNames[1], "a") << "places the file lacks keep their names";
}

TEST_F(MenuShell, TeamChangeWrapsAndIsRefusedInWorldCupAndFromTheVersusMenu) {
  HeaderMenuListener::isFirstTime = false;
  host::Prefs::SetString("mySelectedTeam", "Qatar");
  HeaderMenuListener& h = makeHeader();
  h.ChangeTeam();
  EXPECT_EQ(ControllerScript::team1Name, "Brazil") << "from the last entry to the first";
  // An unknown name counts as index 0, and the change moves on by one, so the result is entry 1,
  // Argentina, rather than Brazil.
  ControllerScript::team1Name = "Atlantis";
  h.ChangeTeam();
  EXPECT_EQ(ControllerScript::team1Name, "Argentina") << "a team outside the table counts as index 0";

  MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
  h.ChangeTeam();
  EXPECT_EQ(ControllerScript::team1Name, "Argentina");
  // The state goes back to the main menu first, so that the world cup mode alone is the reason for
  // the second refusal.
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  GameModeManager::mode = GameModeManager::GameMode::WORLDCUP;
  h.ChangeTeam();
  EXPECT_EQ(ControllerScript::team1Name, "Argentina");
  EXPECT_TRUE(AlertDialogManager::AlertDialogConfirmButtonClicked.empty());
}

TEST_F(MenuShell, SquadTextNumbers) {
  struct Case {
    const char* name;
    int number;
  };
  // Blanks around a name are ignored, but the one inside "Saudi Arabia" counts. A name that is not
  // in the table gives 0, the same number as Brazil, so 0 alone does not tell whether the team was
  // found.
  for (Case c : {Case{"Brazil", 0}, Case{"  Mexico ", 15}, Case{"Saudi Arabia", 17}, Case{"Sweden", 28},
                 Case{"Cameroon", 31}, Case{"Ghana", 34}, Case{"Uruguay", 0}, Case{"SaudiArabia", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SquadFile::squadTextNumber(c.name), c.number);
  }
}

TEST_F(MenuShell, AlertRaisesItsEventExactlyOnceThenDropsEveryHandler) {
  int calls = 0;
  auto& owner = GameObject::Create("Owner")->AddComponent<host::RectTransform>();
  AlertDialogManager::AlertDialogConfirmButtonClicked.add(&owner, "count", [&] { ++calls; });
  AlertDialogManager::descriptionText = "Spend 30 coins?";
  AlertDialogManager::enableCloseButton = false;
  host::Instantiate(factory->alertMenu);
  e.step(1.0 / 60);
  AlertDialogManager* alert = openAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->descriptionLabel->text(), "Spend 30 coins?");
  EXPECT_FALSE(alert->closeButton) << "no close button unless asked for";

  host::Button* ok = button(alert->gameObject(), "OkButton");
  ok->Press();
  // A destroyed dialog still exists until the frame ends, so a second press can reach it. The
  // event must not be raised again by that press.
  ok->Press();  // the same frame: the dialog is on its way out
  e.step(1.0 / 60);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(AlertDialogManager::AlertDialogConfirmButtonClicked.empty());
  EXPECT_FALSE(openAlert());
}

// The alert hides the header's back button while it is open. Bringing it back must not depend on a
// handler, or an alert that merely informs would leave the player without the button.
TEST_F(MenuShell, AlertOkWithoutHandlersStillBringsTheBackButtonBack) {
  makeHeader();
  host::Button* back = button(*host::FindWithTag("Header"), "BackButton");
  host::Instantiate(factory->alertMenu);
  e.step(1.0 / 60);
  EXPECT_FALSE(back->gameObject().activeSelf());
  button(openAlert()->gameObject(), "OkButton")->Press();
  e.step(1.0 / 60);
  EXPECT_TRUE(back->gameObject().activeSelf());
}

TEST_F(MenuShell, AlertCloseNeverRaisesAndTheNextAlertStartsEmpty) {
  makeHeader();
  int calls = 0;
  AlertDialogManager::AlertDialogConfirmButtonClicked.add(nullptr, "count", [&] { ++calls; });
  AlertDialogManager::enableCloseButton = true;
  host::Instantiate(factory->alertMenu);
  e.step(1.0 / 60);
  button(openAlert()->gameObject(), "closeButton")->Press();
  e.step(1.0 / 60);
  EXPECT_EQ(calls, 0);
  // The close button is granted for one alert only. The flag falls back to false, so the next
  // alert has none unless it is asked for again.
  EXPECT_FALSE(AlertDialogManager::enableCloseButton);
  EXPECT_TRUE(button(*host::FindWithTag("Header"), "BackButton")->gameObject().activeSelf());

  host::Instantiate(factory->alertMenu);
  e.step(1.0 / 60);
  EXPECT_FALSE(openAlert()->closeButton);
  button(openAlert()->gameObject(), "OkButton")->Press();
  e.step(1.0 / 60);
  EXPECT_EQ(calls, 0) << "the closed alert's handler is gone";
}

TEST_F(MenuShell, AlertMessageIsShownTranslated) {
  // The translation table is shared by the process, so it is emptied before the test and again
  // after it; otherwise the changed warning would show up in other tests.
  host::LocalizationManager::reset();
  host::LocalizationManager::addLanguage("English", {{"You will lose all progress. Continue?", "Progress will be lost!"}});
  AlertDialogManager::descriptionText = HeaderMenuListener::kTeamChangeWarning;
  host::Instantiate(factory->alertMenu);
  e.step(1.0 / 60);
  EXPECT_EQ(openAlert()->descriptionLabel->text(), "Progress will be lost!");
  host::LocalizationManager::reset();
}

// Home leaves every screen but the home screen itself, also the screens opened from it, which keep its state.
TEST_F(MenuShell, HomeButtonOnlyLeavesOtherMenus) {
  using S = MenuManager::MenuState;
  HeaderMenuListener& h = makeHeader();
  // An object tagged "MainMenu" is what marks the home screen as open. While it is there, the
  // button does nothing in either state.
  host::GameObject* home = host::GameObject::Create("WelcomeMenu");
  home->setTag("MainMenu");
  for (S s : {S::MAIN_MENU, S::PLAYER_POSTCUSTOM_MENU}) {
    MenuManager::state = s;
    h.homeButtonClicked();
    e.runFrames(6);
    EXPECT_EQ(MenuManager::state, s);
    EXPECT_EQ(sceneOf("MainMenuSceneObject"), "(none)");
  }
  // Once the tagged object is gone, the same MAIN_MENU state no longer holds the button back. This
  // shows that the open screen decides, not the state.
  host::Destroy(home);
  e.runFrames(1);
  for (S s : {S::MAIN_MENU, S::WORLDCUP_MENU}) {
    MenuManager::state = s;
    makeHeader().homeButtonClicked();  // a header of its own: the load takes the last one away
    EXPECT_EQ(MenuManager::state, S::MAIN_MENU);
    EXPECT_TRUE(ControllerScript::loadInFlight());
    e.runFrames(10);
    EXPECT_NE(sceneOf("MainMenuSceneObject"), "(none)") << "the menu scene loads";
  }
}

TEST_F(MenuShell, SoundButtonSwitchesSettingMusicAndPicture) {
  // The sound manager has to exist before the press, since the test follows its menu music. Two
  // presses must bring the setting, the music and the picture back to where they began.
  content::createSoundEffectManager();
  HeaderMenuListener& h = makeHeader();
  ASSERT_TRUE(SoundEffectManager::mInstance);
  ASSERT_TRUE(SoundEffectManager::mInstance->menuSound->isPlaying());
  button(h.gameObject(), "SoundButton")->Press();
  EXPECT_FALSE(ControllerScript::isSoundOn());
  EXPECT_FALSE(SoundEffectManager::mInstance->menuSound->isPlaying());
  EXPECT_EQ(h.soundButtonImage->sprite(), h.soundOffSprite);
  button(h.gameObject(), "SoundButton")->Press();
  EXPECT_TRUE(ControllerScript::isSoundOn());
  EXPECT_TRUE(SoundEffectManager::mInstance->menuSound->isPlaying());
  EXPECT_EQ(h.soundButtonImage->sprite(), h.soundOnSprite);
}

TEST_F(MenuShell, SettingsOpenOnceAndFreeCoinsAskTheAdServiceWhenThere) {
  HeaderMenuListener& h = makeHeader();
  h.settingsButtonClicked();
  EXPECT_TRUE(host::FindGameObjectsWithTag("settingMenu").empty()) << "no template: nothing";
  factory->settingMenu = host::makePrefab("SettingMenu", [](GameObject& root) { root.setTag("settingMenu"); });
  h.settingsButtonClicked();
  // The second click comes before any frame has passed, and still only one settings menu may
  // exist.
  h.settingsButtonClicked();
  e.step(1.0 / 60);
  EXPECT_EQ(host::FindGameObjectsWithTag("settingMenu").size(), 1u);

  AdConstants::currentState = AdConstants::States::Default;
  h.freeCoinsButtonClicked();
  EXPECT_EQ(GameConstants::rewardCurrentState, GameConstants::AdRewardStates::Header);
  EXPECT_EQ(AdConstants::currentState, AdConstants::States::Default) << "no ad service: nothing asked";
  // An object tagged "UI" is what counts as the ad service here. Without it a click leaves the ad
  // state at Default; with it the request goes through.
  GameObject::Create("AdService")->setTag("UI");
  h.moreGamesButtonClicked();
  EXPECT_EQ(AdConstants::currentState, AdConstants::States::OnMoreGames);
}

TEST_F(MenuShell, CoinsFlyIntoTheDrawerWhereThereIsNoHeader) {
  GameConstants::updateCoins(100, "test");
  GameObject* start = GameObject::Create("CoinStart");
  bool done = false;
  factory->ShowAndDragCoins(30, &start->transform(), nullptr, [&] { done = true; }, false, false, "test");
  e.step(1.0 / 60);
  // Held as a Ref so that the test can see the drawer disappear at the end.
  host::Ref<GameObject> drawer = host::Find("CoinsDrawer");
  ASSERT_TRUE(drawer);
  host::Text* amount = drawer->transform().FindDeep("text_CoisAmnt")->gameObject().GetComponent<host::Text>();
  EXPECT_EQ(amount->text(), "100") << "the coins show as they land";
  EXPECT_EQ(GameConstants::getCoins(), 130) << "stored at once";
  EXPECT_FALSE(done) << "the coins fly";
  EXPECT_FALSE(host::Log::contains("shown at once"));
  // At most 600 frames, or ten seconds, so a flight that never finishes fails the next check
  // instead of looping for ever.
  for (int i = 0; i < 600 && !done; ++i) e.step(1.0 / 60);
  ASSERT_TRUE(done);
  EXPECT_EQ(GameConstants::getCoins(), 130);
  EXPECT_EQ(amount->text(), "130");
  EXPECT_TRUE(drawer->GetComponentInChildren<host::Animator>()->GetBool("Close"));
  e.run(0.9);
  EXPECT_TRUE(drawer);
  e.run(0.2);
  EXPECT_FALSE(drawer) << "gone a second after it closed";
}

TEST_F(MenuShell, CoinsFlyIntoTheHeaderAndItsCounterSettlesOnTheBalance) {
  GameConstants::updateCoins(40, "test");
  HeaderMenuListener& h = makeHeader();
  GameObject* start = GameObject::Create("CoinStart");
  bool done = false;
  factory->ShowAndDragCoins(25, &start->transform(), nullptr, [&] { done = true; }, false, false, "test");
  e.step(1.0 / 60);
  EXPECT_FALSE(done);
  EXPECT_FALSE(host::Log::contains("shown at once"));
  EXPECT_FALSE(host::Find("CoinsDrawer")) << "the header takes the coins";
  for (int i = 0; i < 600 && !done; ++i) e.step(1.0 / 60);
  ASSERT_TRUE(done);
  // The callback can come before the header's counter has caught up. At one coin per frame, 25
  // coins need 25 frames, so 40 are enough to reach 40 + 25 = 65.
  e.runFrames(40);
  EXPECT_EQ(GameConstants::getCoins(), 65);
  EXPECT_EQ(h.coinsLabel->text(), "65");
}

// A header button whose screen has no template yet leaves the open screen as it was; once there is one, it opens.
TEST_F(MenuShell, AHeaderButtonWithoutItsTemplateKeepsTheOpenScreen) {
  HeaderMenuListener& h = makeHeader();
  // Each case names the button's handler through a member pointer, so both screens go through the
  // same steps: first with no template at the path, then with one registered.
  struct Case {
    const char* what;
    const char* path;
    const char* openTag;
    void (HeaderMenuListener::*click)();
  } cases[] = {
      {"earn coins", "Menus/EarnCoinsMenu", "MainMenu", &HeaderMenuListener::EarnCoinsMenu},
      {"edit player", "Menus/PlayerCustomizationMenu", "mainmenu", &HeaderMenuListener::EditPlayerButtonClicked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::Ref<GameObject> open(GameObject::Create("OpenScreen"));
    open->setTag(c.openTag);
    MenuManager::state = MenuManager::MenuState::MAIN_MENU;
    // The log is cleared so that the message found below must come from this click and not from an
    // earlier case.
    host::Log::clear();
    (h.*c.click)();
    e.step(1.0 / 60);
    EXPECT_TRUE(open);
    EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
    EXPECT_TRUE(host::Log::contains(std::string("No template at ") + c.path + "; the screen stays as it was"));

    host::Resources::Register<host::Prefab>(c.path, host::makePrefab("Opened", [](GameObject&) {}));
    (h.*c.click)();
    e.step(1.0 / 60);
    // The old screen goes only now that there is something to replace it; the click before, with
    // no template, had to leave it alive.
    EXPECT_FALSE(open);
    EXPECT_NE(host::Find("Opened"), nullptr);
    host::Resources::Register<host::Prefab>(c.path, nullptr);  // as it was, for the tests after this one
  }
  h.updateProfileButtonClicked();
  EXPECT_TRUE(host::Log::contains("No template at Menus/PlayerProfileMenu; the screen stays as it was"));
}
