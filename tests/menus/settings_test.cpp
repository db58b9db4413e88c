/*
 * Presses the buttons of the settings and language screens and checks the labels, the stored
 * values and the screen that follows. Each screen is a prefab opened afresh, and it takes up
 * stored values as it opens, so a test writes Prefs first and opens the screen afterwards. Some
 * tests then delete a key while the screen is up, to show that closing writes it back. Presses
 * that change a value are checked at once, while closing screens, loading scenes and playing ads
 * need frames to run in between.
 */
#include <gtest/gtest.h>

#include "extras_fixture.h"
#include "flow/MenuManager.h"
#include "host/localization.h"
#include "host/prefs.h"
#include "menus/SettingHandler.h"
#include "menus/SettingsMenuListener.h"
#include "services/AdConstants.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::GameObject;
using host::Prefs;
using Show = host::ScriptedAdMediation::Show;

namespace {
struct SettingsTest : ExtrasFixture {
  // Opens a new instance on every call, which is why the loops destroy the last one and step a
  // frame before the next case.
  GameObject& settings() { return open(factory->settingMenu); }
  GameObject& languages() { return open(host::Resources::Load<host::Prefab>("Menus/LanguageSettings")); }
};
}  // namespace

TEST_F(SettingsTest, MatchLengthStepsTheStoredValueAndWraps) {
  struct Case {
    int stored;  // 0: nothing stored
    const char* button;
    int expected;
  };
  // Lengths run from 1 to 6 and start at 3. With nothing stored, up gives 4; up from 6 wraps to 1
  // and down from 1 wraps to 6. Stored values outside the range, 9 and -2, also end inside it
  // after one step.
  const Case cases[] = {
      {0, "TimeUpButton", 4},     {6, "TimeUpButton", 1},  {1, "TimeDownButton", 6}, {4, "TimeDownButton", 3},
      {9, "TimeUpButton", 1},     {-2, "TimeDownButton", 6},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " from " + std::to_string(c.stored));
    Prefs::DeleteAll();
    if (c.stored) Prefs::SetInt("GamePlayTimeCounter", c.stored);
    GameObject& s = settings();
    // A step of 0 gives the length as the screen shows it, which matters for 9 and -2, where the
    // label must not be the raw stored value.
    EXPECT_EQ(text(s, "timeLabel"), std::to_string(SettingsMenuListener::steppedMatchLength(c.stored ? c.stored : 3, 0)));
    Prefs::Save();
    ASSERT_TRUE(press(s, c.button));
    EXPECT_EQ(Prefs::GetInt("GamePlayTimeCounter"), c.expected);
    EXPECT_EQ(text(s, "timeLabel"), std::to_string(c.expected));
    host::Destroy(&s);
    e.step(1.0 / 60);
  }
  // Six steps up come back to the start; one down from there undoes one.
  Prefs::SetInt("GamePlayTimeCounter", 3);
  GameObject& s = settings();
  // Starting at 3 the steps give 4, 5, 6, 1, 2 and 3, so the wrap neither skips a value nor
  // repeats one.
  for (int i = 0; i < 6; ++i) press(s, "TimeUpButton");
  EXPECT_EQ(Prefs::GetInt("GamePlayTimeCounter"), 3);
  press(s, "TimeDownButton");
  EXPECT_EQ(text(s, "timeLabel"), "2");
}

TEST_F(SettingsTest, SoundSwitchShowsItsPictureAndStoresTheSetting) {
  GameObject& s = settings();
  auto* image = child(s, "SettingsSoundButton")->GetComponent<host::Image>();
  ASSERT_TRUE(image->sprite());
  // Sound is on to begin with. The picture and the setting are both checked, since one could
  // change without the other.
  EXPECT_EQ(image->sprite(), host::Resources::Load<host::Sprite>("SoundButton/Btn_ON"));
  press(s, "SettingsSoundButton");
  EXPECT_EQ(image->sprite(), host::Resources::Load<host::Sprite>("SoundButton/Btn_OFF"));
  EXPECT_FALSE(ControllerScript::isSoundOn());
  press(s, "SettingsSoundButton");
  EXPECT_TRUE(ControllerScript::isSoundOn());
}

TEST_F(SettingsTest, ResetWarnsOnTheFirstPressAndWipesOnTheSecond) {
  Prefs::SetInt("COINS_KEY", 900);
  Prefs::SetInt("wcSave", 1);
  Prefs::SetString("mySelectedTeam", "Japan");
  Prefs::Save();
  // These lists live in memory and not in Prefs, so deleting the stored keys alone would leave
  // them filled.
  GameConstants::wcPlayingTeams.resize(4);
  GameConstants::leaguaePlayingTeams.resize(10);
  GameObject& s = settings();
  ASSERT_TRUE(press(s, "SettingsResetButton"));
  EXPECT_TRUE(child(s, "resetWarning")->activeSelf());
  EXPECT_EQ(text(s, "resetWarningLabel"), "All your settings and progress will be lost ?");
  // The button object has no text of its own; its caption sits on a child, as the next check
  // shows.
  EXPECT_EQ(text(s, "ResetNowButton"), "(none)");
  EXPECT_EQ(child(s, "ResetNowButton")->GetComponentInChildren<host::Text>()->text(), "Reset Now");
  EXPECT_EQ(Prefs::GetInt("COINS_KEY"), 900) << "the first press only warns";
  ASSERT_TRUE(press(s, "ResetNowButton"));
  EXPECT_FALSE(Prefs::HasKey("COINS_KEY"));
  EXPECT_FALSE(Prefs::HasKey("wcSave"));
  EXPECT_FALSE(Prefs::HasKey("mySelectedTeam"));
  EXPECT_TRUE(GameConstants::wcPlayingTeams.empty()) << "the next save must not bring the world cup back";
  EXPECT_TRUE(GameConstants::leaguaePlayingTeams.empty());
  // The key is gone, so this is the starting balance that getCoins gives when nothing is stored.
  EXPECT_EQ(GameConstants::getCoins(), 50);
  // The wipe has already been saved, so quitting right after it cannot bring the old values back.
  EXPECT_FALSE(Prefs::dirty());
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
  e.run(1);
  EXPECT_EQ(sceneOf("MainMenuSceneObject"), "Environment") << "the menu scene was loaded again";
}

TEST_F(SettingsTest, TutorialAsksFirstThenStartsTheTutorialMatch) {
  GameObject& s = settings();
  ASSERT_TRUE(press(s, "SettingsTutorialButton"));
  e.step(1.0 / 60);
  auto* alert = host::FindObjectOfType<AlertDialogManager>();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->descriptionLabel->text(), "Need more training? tap ok to continue !!!");
  EXPECT_TRUE(alert->closeButton->activeSelf());
  EXPECT_TRUE(s.alive()) << "the settings stay under the alert";
  // Only the ok button goes on to the match. Until then the settings screen is still there beneath
  // the alert.
  alert->okButtonClicked();
  EXPECT_EQ(GameModeManager::mode, GameModeManager::GameMode::TUTORIAL);
  EXPECT_EQ(ControllerScript::team2, 1);
  e.run(1);
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment");
}

TEST_F(SettingsTest, CloseOpensModeSelectAndStoresTheLanguageUnlessFromTheLineUp) {
  Prefs::SetInt("MyLanguage", 2);
  {
    GameObject& s = settings();
    // The screen has read the 2 by now. With the key deleted, finding 2 again after closing proves
    // that the screen wrote it.
    Prefs::DeleteKey("MyLanguage");
    host::Ref<GameObject> ref(&s);
    press(s, "SettingsCloseButton");
    e.step(1.0 / 60);
    EXPECT_FALSE(alive(ref));
    // This tag, all in lower case, belongs to the mode-select menu. The home screen has the tag
    // MainMenu, so the two are not interchangeable.
    EXPECT_EQ(host::FindGameObjectsWithTag("mainmenu").size(), 1u);
    EXPECT_EQ(Prefs::GetInt("MyLanguage"), 2);
    // Over the mode-select menu, which stays, no second one opens.
    press(settings(), "SettingsCloseButton");
    e.step(1.0 / 60);
    EXPECT_EQ(host::FindGameObjectsWithTag("mainmenu").size(), 1u);
  }
  // Clears away the mode-select menu from the first part, so that any found at the end would have
  // been opened by the last close.
  for (GameObject* g : host::FindGameObjectsWithTag("mainmenu")) host::Destroy(g);
  // Marks the settings as opened from the line-up. Closing then opens no menu and writes no
  // language, so the deleted key stays missing.
  GameConstants::SettingButton = true;
  GameObject& s = settings();
  Prefs::DeleteKey("MyLanguage");
  press(s, "SettingsCloseButton");
  e.step(1.0 / 60);
  EXPECT_TRUE(host::FindGameObjectsWithTag("mainmenu").empty());
  EXPECT_FALSE(Prefs::HasKey("MyLanguage"));
}

TEST_F(SettingsTest, RewardedAdsCountTowardsAThousandCoins) {
  struct Case {
    int watched;
    int coins;
    const char* shown;
  };
  // The third ad pays. With 2 watched, one more adds 1000 to the starting 50 and puts the counter
  // back to 0; with none watched the counter goes to 1 and the coins stay at 50.
  for (const Case& c : {Case{2, 1050, "0"}, Case{0, 50, "1"}}) {
    SCOPED_TRACE(c.watched);
    Prefs::DeleteAll();
    Prefs::SetInt("watch", c.watched);
    GameObject& s = languages();
    EXPECT_EQ(text(s, "currentadText"), std::to_string(c.watched));
    // Sets the outcome of the coming ad, so it has to be called before each press.
    nextRewarded();
    ASSERT_TRUE(press(s, "SettingsWatchAdButton"));
    e.run(3);
    EXPECT_EQ(GameConstants::getCoins(), c.coins);
    EXPECT_EQ(text(s, "currentadText"), c.shown);
    EXPECT_EQ(Prefs::GetInt("watch"), std::stoi(c.shown));
    host::Destroy(&s);
    e.step(1.0 / 60);
  }
}

TEST_F(SettingsTest, AfterACancelledAdNoAdCountsUntilTheScreenShowsAgain) {
  GameObject& s = languages();
  nextRewarded(Show::Skipped);
  press(s, "SettingsWatchAdButton");
  e.run(2);
  nextRewarded();
  press(s, "SettingsWatchAdButton");
  e.run(2);
  // The second ad ran to its end and still did not count, because the skipped one before it had
  // stopped the counting.
  EXPECT_EQ(Prefs::GetInt("watch"), 0);
  // Switching the screen off and on makes ads count again; the next completed one takes the
  // counter to 1.
  s.SetActive(false);
  s.SetActive(true);
  nextRewarded();
  press(s, "SettingsWatchAdButton");
  e.run(2);
  EXPECT_EQ(Prefs::GetInt("watch"), 1);
}

TEST_F(SettingsTest, LanguageChoice) {
  host::LocalizationManager::addLanguage("English", {});
  host::LocalizationManager::addLanguage("French", {});
  GameConstants::SetLanguageInGameConstant("English");
  // The fallback label, used at the end of the test for a language that has no button.
  Prefs::SetString("langt", "stored label");
  GameObject& s = languages();
  SettingHandler& h = *s.GetComponent<SettingHandler>();
  // The marker is a child of the chosen language's button, so its parent's name tells which
  // language is marked.
  EXPECT_EQ(h.SelectedLanguage->parent()->gameObject().name(), "English");
  EXPECT_EQ(text(s, "CurrentName"), "ENGLISH");
  ASSERT_TRUE(press(s, "LanguageButton"));
  EXPECT_FALSE(child(s, "SettingPenal")->activeSelf());
  EXPECT_TRUE(child(s, "LanguagePenal")->activeSelf());

  // The current language again: nothing is written.
  Prefs::Save();
  ASSERT_TRUE(press(s, "English"));
  EXPECT_FALSE(Prefs::dirty());
  // This key is written only when the language really changes, so it is still missing after a
  // press on the current one.
  EXPECT_FALSE(Prefs::HasKey("set"));

  ASSERT_TRUE(press(s, "French"));
  EXPECT_EQ(Prefs::GetString("lang"), "French");
  EXPECT_EQ(Prefs::GetInt("set"), 1);
  EXPECT_FALSE(Prefs::dirty()) << "saved with the language";
  EXPECT_EQ(host::LocalizationManager::CurrentLanguage(), "French");
  EXPECT_EQ(text(s, "CurrentName"), "FRANÇAIS");
  EXPECT_EQ(h.SelectedLanguage->parent()->gameObject().name(), "French");
  // The marker is placed first among the button's children, not appended after them.
  EXPECT_EQ(h.SelectedLanguage->GetSiblingIndex(), 0);

  // A stored language without a button keeps the marker and shows the stored label.
  Prefs::SetString("lang", "Klingon");
  // Called directly, since no button on the screen leads to a language that it does not offer.
  h.GettingLanguage();
  EXPECT_EQ(text(s, "CurrentName"), "stored label");
  EXPECT_EQ(h.SelectedLanguage->parent()->gameObject().name(), "French");
}

TEST_F(SettingsTest, LanguageScreenBackOpensTheHomeScreen) {
  GameObject& s = languages();
  host::Ref<GameObject> ref(&s);
  // The header's back button is hidden while this screen is up, which leaves the screen's own back
  // button as the way out.
  EXPECT_FALSE(child(*host::FindWithTag("Header"), "BackButton")->activeSelf());
  press(s, "LanguageBackButton");
  e.step(1.0 / 60);
  EXPECT_FALSE(alive(ref));
  EXPECT_TRUE(host::FindWithTag("MainMenu"));
}
