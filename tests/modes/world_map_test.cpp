/*
 * Boots the menu scene with the world map open and presses its buttons by object name, then checks
 * the locks, the popup texts, the stored progress and the static selection that the next screen
 * reads. Progress lives in Prefs under a key for each country, such as "America_2", and has to be
 * stored before the boot for the map to show it. A test that opens the map more than once calls
 * fresh() first, because the Prefs and statics outlive the scene.
 */
#include "flow/MenuManager.h"
#include "host/services/ad_mediation.h"
#include "host/ui/ui.h"
#include "menus/MainMenuListener.h"
#include "modes/UiWorldMapMenuListener.h"
#include "practice_fixture.h"
#include "shell/AlertDialogManager.h"
#include "shell/ChallengeLadder.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using GC = GameConstants;

namespace {

struct WorldMap : PracticeFixture {
  UiWorldMapMenuListener* map = nullptr;
  // The ad mode is not among the things PracticeFixture resets, so it is put back here; otherwise
  // a granting ad would carry over into the next test.
  ~WorldMap() override { host::setAdStandInMode(host::AdStandInMode::None); }

  // Opens the map in the menu scene with the first `open` American countries stored as open.
  void open(int open) {
    // With open = 0 nothing is stored, which is the state of a first visit.
    for (int p = 1; p <= open; ++p) host::Prefs::SetInt("America_" + std::to_string(p), 1);
    // Mode and menu state are set before the boot, so that the menu scene comes up on the map.
    GameModeManager::mode = GameModeManager::GameMode::WORLDMAP;
    MenuManager::state = MenuManager::MenuState::WORLD_MAP;
    ASSERT_TRUE(boot("MainMenuScene", "WorldMap"));
    map = host::Find("WorldMap")->GetComponent<UiWorldMapMenuListener>();
    ASSERT_NE(map, nullptr);
  }
  // False when no object has the name, when it has no button, or when the button refuses the
  // press. Country buttons are named by their number.
  bool click(const std::string& name) {
    host::GameObject* g = host::Find(name);
    auto* b = g ? g->GetComponent<host::Button>() : nullptr;
    return b && b->Press();
  }
  bool locked(int country) { return map->lockOf(country)->activeSelf(); }
  std::string label() const { return map->instructionLabel->text(); }
  float scrolled() const { return map->scroller->horizontalNormalizedPosition(); }
};

}  // namespace

// The first visit stores America and its first country, yet this opening still shows six locks and
// counts 0 open. The stored country shows at a later opening, as the next test has it with one
// country.
TEST_F(WorldMap, TheFirstOpeningStoresAmericaButShowsItAllLockedAndStill) {
  open(0);
  EXPECT_EQ(host::Prefs::GetInt("America", 0), 1);
  EXPECT_EQ(host::Prefs::GetInt("America_1", 0), 1);
  for (int p = 1; p <= 6; ++p) EXPECT_TRUE(locked(p)) << p;
  EXPECT_EQ(map->totalLevelsUnlocked, 0);
  run(1);
  // Nothing is counted as open, so there is no distance to scroll.
  EXPECT_EQ(scrolled(), 0);
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::WORLD_MAP);
}

TEST_F(WorldMap, ReopeningScrollsByTheOpenCountriesAndMarksTheLastOne) {
  for (int openCountries : {1, 3}) {
    SCOPED_TRACE(openCountries);
    fresh();
    open(openCountries);
    EXPECT_EQ(map->totalLevelsUnlocked, openCountries);
    for (int p = 1; p <= 6; ++p) EXPECT_EQ(locked(p), p > openCountries) << p;
    // The selection mark sits where the last open country's lock is.
    EXPECT_EQ(map->selectedChallenge->transform().position(), map->lockOf(openCountries)->transform().position());
    run(1);
    // Each open country is worth 0.103 of the scroll range: 0.103 for one, 0.309 for three.
    const float target = 0.103f * static_cast<float>(openCountries);
    EXPECT_GE(scrolled(), target);
    // The scroll moves 2 a second, or 0.04 a frame, and stops on the first frame at or past the
    // mark; for three countries it ends between 0.309 and about 0.349.
    EXPECT_LT(scrolled(), target + 2 * static_cast<float>(kDt) + 1e-4f) << "one frame's step at most past the mark";
  }
}

// The stored challenge index is zero-based and the labels add one, so index 4 reads as level 5.
TEST_F(WorldMap, AnOpenCountryShowsTheCurrentChallengeAndPlayLeadsToTheVersusScreen) {
  GC::SetCurrentChallengeToPlay(4);
  open(2);
  ASSERT_TRUE(click("America"));
  // Pressing the continent picks the last open country, 2 here.
  EXPECT_EQ(GC::lastCountryUnlocked, 2);
  const std::string statement = ChallengeLadder::at(4)->statement;
  EXPECT_EQ(label(), "TRAINING LEVEL 5 :- [ " + statement + " ]") << "no scene has loaded a level: the ladder's record";
  // Choosing a country fills several statics and a stored value with its number, and the popup
  // then words the same challenge differently.
  ASSERT_TRUE(click("2"));
  EXPECT_EQ(ControllerScript::team2, 2);
  EXPECT_EQ(GC::selectedCountry, 2);
  EXPECT_EQ(GC::MapLevelNo, 2);
  EXPECT_EQ(host::Prefs::GetInt("UnlockChallange", 0), 2);
  EXPECT_TRUE(map->DialogPopup->activeSelf());
  EXPECT_EQ(label(), "TRAINING LEVEL-5\n\n" + statement + ". ");
  ASSERT_TRUE(click("PlayButton"));
  // One frame for the versus screen to take the map's place.
  step();
  EXPECT_TRUE(host::Find("VersusMenu"));
  EXPECT_FALSE(host::Find("WorldMap"));
}

// The number 9 stands for an opponent chosen earlier. A locked country moves selectedCountry but
// must not touch team2, and the play button is turned off.
TEST_F(WorldMap, ALockedCountryShowsTheLockedPopupAndLeavesTheOpponent) {
  open(1);
  ControllerScript::team2 = 9;
  ASSERT_TRUE(click("4"));
  EXPECT_EQ(label(), "LOCKED\n\nDefeat the current team first to play this Challenge.");
  EXPECT_FALSE(map->playButton->interactable());
  EXPECT_EQ(ControllerScript::team2, 9);
  EXPECT_EQ(GC::selectedCountry, 4);
}

// The locked continent brings up an alert, while the selected continent stays America and the
// country popup stays closed.
TEST_F(WorldMap, ALockedContinentOnlyShowsTheLeagueText) {
  open(1);
  ASSERT_TRUE(click("Africa"));
  step();
  auto* alert = host::FindObjectOfType<AlertDialogManager>();
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->descriptionLabel->text(), UiWorldMapMenuListener::kContinentLocked);
  EXPECT_EQ(GC::selectedContinent, "America");
  EXPECT_FALSE(map->DialogPopup->activeSelf());
}

// Two countries are open, so a lenient parse of "2a" would select country 2 and open the popup.
// Names that are not a whole positive number must leave countryNo at 0.
TEST_F(WorldMap, ACountryButtonWithoutANumberIsIgnored) {
  open(2);
  for (const char* name : {"Two", "2a", "-1", "0", ""}) {
    SCOPED_TRACE(name);
    host::GameObject* g = host::GameObject::Create(name);
    map->SelectCountry(g);
    EXPECT_EQ(map->countryNo, 0);
    EXPECT_FALSE(map->DialogPopup->activeSelf());
  }
}

// The first tap starts a wait of a tenth of a second. After one frame of 0.02 s the map is still
// there; once the wait is over there must be a single main menu, not one for each tap.
TEST_F(WorldMap, BackTappedTwiceOpensTheModeSelectOnceATenthOfASecondLater) {
  open(1);
  map->backButtonClicked();
  map->backButtonClicked();
  step();
  EXPECT_TRUE(host::Find("WorldMap"));
  run(0.1);
  EXPECT_FALSE(host::Find("WorldMap"));
  EXPECT_EQ(host::FindObjectsOfType<MainMenuListener>().size(), 1u);
}

// Countries 1 and 2 are open, so a fully watched video opens 3 and leaves 4 closed. A skipped
// video or no video at all stores nothing.
TEST_F(WorldMap, AWatchedVideoOpensTheNextCountryAndNoVideoOpensNothing) {
  struct Case {
    host::AdStandInMode ads;
    bool opened;
  };
  for (Case c : {Case{host::AdStandInMode::Grant, true}, Case{host::AdStandInMode::None, false},
                 Case{host::AdStandInMode::Skip, false}}) {
    SCOPED_TRACE(static_cast<int>(c.ads));
    fresh();
    // Set before the boot, so that the ads load in the mode under test.
    host::setAdStandInMode(c.ads);
    open(2);
    run(1);  // the ads load
    ASSERT_TRUE(click("America"));
    ASSERT_TRUE(click("WatchVideoButton"));
    step();
    auto* alert = host::FindObjectOfType<AlertDialogManager>();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->descriptionLabel->text(), UiWorldMapMenuListener::kVideoQuestion);
    // The video starts from the alert's OK button, not from the watch button itself.
    alert->okButtonClicked();
    run(5);
    EXPECT_EQ(host::Prefs::GetInt("America_3", 0), c.opened ? 1 : 0);
    EXPECT_EQ(locked(3), !c.opened);
    EXPECT_EQ(host::Prefs::GetInt("America_4", 0), 0);
    EXPECT_EQ(GC::getCoins(), 50) << "the video pays no coins";
  }
}
