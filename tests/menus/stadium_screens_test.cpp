// The stadium lists and the grass picker: owned and locked cards, the coin unlock, the one-time
// rewarded play, the kick-off and the opponent-kit rule.
#include "../menus/menus_fixture.h"
#include "host/log.h"
#include "host/prefs.h"
#include "menus/SelectStadiumeHandler.h"
#include "menus/StadiumManager.h"
#include "menus/StadiumSelectionMenuListener.h"
#include "services/AdController.h"
#include "services/InsufficientAmountDialogListener.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::GameObject;
using Mode = GameModeManager::GameMode;

namespace {
// Both stadium screens share the StadiumList base, so the helpers take either one. The header is
// made once per test and has to survive the clean-up between cases.
struct StadiumScreens : MenusFixture {
  HeaderMenuListener* header = nullptr;
  StadiumScreens() { header = &makeHeader(); }
  StadiumManager& openManager() {
    open("StadiumSelectionMenu");
    return *find<StadiumManager>();
  }
  SelectStadiumeHandler& openHandler() {
    open("SelectStadium");
    return *find<SelectStadiumeHandler>();
  }
  // Reads the lock object's own active flag, so the answer does not depend on whether its parents
  // are shown.
  static bool locked(StadiumList& list, int i) { return list.stadiums_Cards[static_cast<size_t>(i)]->level_LockObject->activeSelf(); }
  // The bare Stadiums_ key holds the player's saved choice, while Stadiums_ with a number appended
  // is the ownership flag of that stadium. SelectedStadium is the one the next match will use, and
  // it can differ from the saved choice.
  static int saved() { return host::Prefs::GetInt("Stadiums_"); }
  static int selected() { return host::Prefs::GetInt("SelectedStadium"); }
  // Gives up after 600 frames, so an animation that never ends fails the checks after it and does
  // not hang the test.
  void landCoins() {
    for (int i = 0; i < 600 && factory->coinAnimationRunning(); ++i) frame();
  }
};
}  // namespace

TEST_F(StadiumScreens, AFreshInstallOwnsStadiumZeroAndEveryOtherCardIsLockedAtTwoHundred) {
  StadiumManager& list = openManager();
  ASSERT_EQ(list.stadiums_Cards.size(), 5u);
  // Opening the screen is what stores ownership of stadium 0; nothing in this test grants it.
  EXPECT_EQ(host::Prefs::GetInt("Stadiums_0"), 1);
  EXPECT_FALSE(locked(list, 0));
  for (int i = 1; i < 5; ++i) {
    EXPECT_TRUE(locked(list, i)) << i;
    EXPECT_EQ(list.stadiums_Cards[static_cast<size_t>(i)]->PriceText->text(), "200");
  }
  EXPECT_EQ(list.SelectedButton->transform().parent(), &list.stadiums_Cards[0]->transform());
  EXPECT_EQ(list.stadiumNameText->text(), list.stadiumDetails[0].stadiumName);
  EXPECT_EQ(list.windText->text(), "12km/hEast");
  EXPECT_EQ(list.temperatureText->text(), "18.5 C");
  EXPECT_EQ(list.randomFields->mainTexture(), factory->stadiums[0]);
}

TEST_F(StadiumScreens, TheCoinUnlockPaysAtTheTapAndASecondTapChargesNothing) {
  struct Case {
    bool manager;  // StadiumManager, else SelectStadiumeHandler
    int balance;
    const char* needed;  // the dialog's figure; nullptr: bought
  };
  // One coin short of the price of 200, the two screens fill the dialog differently: the manager
  // shows the full price, 200, and the handler the shortfall, 200 - 199 = 1. With exactly 200 both
  // of them buy.
  for (Case c : {Case{true, 199, "200"}, Case{false, 199, "1"}, Case{true, 200, nullptr}, Case{false, 200, nullptr}}) {
    SCOPED_TRACE(std::string(c.manager ? "manager " : "handler ") + std::to_string(c.balance));
    // Ownership from an earlier case would turn the unlock into a no-op, so the preferences are
    // emptied before the balance is set.
    host::Prefs::DeleteAll();
    GameConstants::updateCoins(c.balance, "test");
    StadiumList& list = c.manager ? static_cast<StadiumList&>(openManager()) : openHandler();
    if (c.manager) {
      press("StadiumCard2");
      ASSERT_TRUE(list.unlockButton->gameObject().activeSelf()) << "the unlock button sits on the locked card";
      press("UnlockStadiumButton");
    } else {
      // The field stands in for the tap on a card and tells UnlockStadium which stadium is meant.
      list.field = 2;
      list.UnlockStadium();  // the handler's screen never shows its unlock button
    }
    frame();
    if (c.needed) {
      ASSERT_TRUE(find<InsufficientAmountDialogListener>());
      EXPECT_EQ(find<InsufficientAmountDialogListener>()->neededCoinsLabel->text(), c.needed);
      EXPECT_EQ(CoinLedger::balance(), c.balance);
      EXPECT_EQ(host::Prefs::GetInt("Stadiums_2"), 0);
    } else {
      EXPECT_EQ(CoinLedger::balance(), 0) << "paid at the tap";
      EXPECT_EQ(host::Prefs::GetInt("Stadiums_2"), 1) << "owned once paid";
      // Ownership is stored together with the payment and not when the coins land. This tap
      // therefore finds the stadium owned, and an empty balance brings up neither a charge nor a
      // dialog.
      list.UnlockStadium();  // a second tap while the coins fly
      EXPECT_EQ(CoinLedger::balance(), 0);
      EXPECT_FALSE(find<InsufficientAmountDialogListener>());
      EXPECT_EQ(saved(), 0) << "selected when the coins land";
      landCoins();
      EXPECT_FALSE(locked(list, 2));
      EXPECT_EQ(saved(), 2);
      EXPECT_EQ(selected(), 2);
    }
    // Removes every root object except the header, including any dialog, so find returns the
    // screen of the next case.
    for (GameObject* root : host::SceneManager::GetActiveScene().GetRootGameObjects())
      if (root != &header->gameObject()) host::Destroy(root);
    frame();
  }
}

TEST_F(StadiumScreens, ARewardedAdPlaysALockedStadiumOnceWithoutOwningIt) {
  // The mode must be one whose start leads somewhere, because locked cards offer an ad under that
  // condition alone.
  GameModeManager::mode = Mode::QUICK_MATCH;
  SelectStadiumeHandler& list = openHandler();
  press("StadiumCard3");
  EXPECT_EQ(saved(), 0) << "a locked tap never changes the saved choice";
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 1u);
  // A second subscription would run the reward handler twice for one ad.
  press("StadiumCard3");
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 1u) << "one subscription per request";
  // Raising the event stands in for a fully watched ad. The handler picks stadium 3 for the next
  // match but leaves the saved choice and the ownership flag alone.
  AdController::gaveRewardMethod.raise();
  EXPECT_EQ(selected(), 3);
  EXPECT_EQ(saved(), 0);
  EXPECT_EQ(host::Prefs::GetInt("Stadiums_3"), 0);
  EXPECT_TRUE(AdController::gaveRewardMethod.empty()) << "the subscriptions end with their ad";
  EXPECT_TRUE(AdController::cancelRewardedAdMethod.empty());
  EXPECT_EQ(factory->cutScenetoLoad, CutSceneStates::Entrance);
  EXPECT_EQ(list.SelectedButton->transform().parent(), &list.stadiums_Cards[3]->transform());

  e.run(1);  // the lead-in loads; the next visit shows the stadium locked again
  EXPECT_FALSE(find<SelectStadiumeHandler>());
}

TEST_F(StadiumScreens, ACancelledAdLeavesTheStadiumLockedAndUnsubscribed) {
  GameModeManager::mode = Mode::QUICK_MATCH;
  openHandler();
  press("StadiumCard1");
  // An ad that could not be shown must drop the reward subscription too. Otherwise the reward
  // raised next, as if by another screen's ad, would start stadium 1.
  AdController::noRewardedVideoMethod.raise();
  EXPECT_TRUE(AdController::gaveRewardMethod.empty());
  AdController::gaveRewardMethod.raise();
  EXPECT_EQ(selected(), 0);
}

// Where the start leads nowhere (outside a mode), a locked card offers no ad to play it.
TEST_F(StadiumScreens, ALockedCardOffersNothingWhereTheStartLeadsNowhere) {
  GameModeManager::mode = Mode::NONE;
  openHandler();
  EXPECT_TRUE(usable("StadiumCard0"));
  EXPECT_FALSE(usable("StadiumCard1"));
  EXPECT_FALSE(usable("StartButton"));
  EXPECT_FALSE(usable("KickOffButton"));
}

TEST_F(StadiumScreens, KickOffSelectsTheStadiumOfTheRouteAndClosesOnlyWhenItLeadsSomewhere) {
  struct Case {
    Mode mode;
    int levelKindMatch;  // challenge level stored: 0 a match level, 1 a penalty level
    int ground;
    int stadium;      // "SelectedStadium" after the tap
    bool closes;
  };
  // Stadiums 1 and 3 are owned up front, so the expected results depend on the route and not on a
  // lock.
  GameConstants::unlockItem("Stadiums_1");
  GameConstants::unlockItem("Stadiums_3");
  int penaltyLevel = -1, matchLevel = -1;
  // Takes the first level of each type from the factory's own list, so the test does not depend on
  // the order of the levels. An index of -1 means that the type is absent, and the assertions
  // below stop the test there.
  for (int i = 0; i < static_cast<int>(factory->mayhemLevels.size()); ++i) {
    if (factory->mayhemLevels[i]->cur_MayhemType == MayhemLevel::MayhemType::Penalty && penaltyLevel < 0) penaltyLevel = i;
    if (factory->mayhemLevels[i]->cur_MayhemType == MayhemLevel::MayhemType::Match && matchLevel < 0) matchLevel = i;
  }
  ASSERT_GE(penaltyLevel, 0);
  ASSERT_GE(matchLevel, 0);
  // The saved stadium is 1 in every case. Ground replaces it when the world map is on a penalty
  // level and the number is inside the list of five: 3 is used, 9 is not. On a match level Ground
  // is ignored.
  const Case cases[] = {
      {Mode::LEAGUE, 0, 0, 1, true},     // routed like a quick match
      {Mode::WORLDMAP, 1, 3, 3, true},   // the "Ground" stadium
      {Mode::WORLDMAP, 1, 9, 1, true},   // "Ground" past the list: the saved stadium
      {Mode::WORLDMAP, 0, 3, 1, true},
      {Mode::NONE, 0, 0, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " ground " + std::to_string(c.ground));
    host::Prefs::SetInt("Stadiums_", 1);
    // 0 is not the expected result of any case, so a kick-off that failed to write the key would
    // be noticed.
    host::Prefs::SetInt("SelectedStadium", 0);
    host::Prefs::SetInt("Ground", c.ground);
    host::Prefs::SetInt("CurrenrChallenge", c.levelKindMatch ? penaltyLevel : matchLevel);
    host::Prefs::SetInt("KitOppo", 4);
    GameModeManager::mode = c.mode;
    openManager();
    // The message is looked for below, so lines logged by earlier cases or by opening the screen
    // must not count.
    host::Log::clear();
    EXPECT_EQ(usable("KickOffButton"), c.closes) << "shown only where it leads somewhere";
    // Without a route the button is hidden, so the method is called directly. It still stores the
    // stadium, then logs and leaves the screen open.
    if (c.closes) press("KickOffButton");
    else find<StadiumManager>()->KickOff();
    frame();
    EXPECT_EQ(selected(), c.stadium);
    EXPECT_EQ(find<StadiumManager>() != nullptr, !c.closes);
    EXPECT_EQ(host::Log::contains("Kick-off goes nowhere"), !c.closes);
    EXPECT_EQ(host::Prefs::GetInt("KitOppo"), 4) << "the kick-off leaves the opponent's kit";
    e.run(1);
    // The case without a route leaves its screen behind, and the next openManager would then have
    // two managers to choose from.
    if (GameObject* left = host::Find("StadiumSelectionMenu")) host::Destroy(left);
    frame();
  }
}

TEST_F(StadiumScreens, StartMovesTheOpponentsKitOffThePlayersShirt) {
  struct Case {
    int shirt, kitOppo, after;
  };
  // A clash moves the opponent to the first kit that differs from the shirt: shirt 0 gives kit 1,
  // and shirt 5 gives kit 0. Kit 3 against shirt 5 is no clash and stays.
  for (Case c : {Case{0, 0, 1}, Case{5, 5, 0}, Case{5, 3, 3}}) {
    SCOPED_TRACE(std::to_string(c.shirt) + "/" + std::to_string(c.kitOppo));
    EXPECT_EQ(SelectStadiumeHandler::opponentKitOffShirt(c.kitOppo, c.shirt, 18), c.after);
  }
  host::Prefs::SetInt("ShirtPanel_", 2);
  host::Prefs::SetInt("KitOppo", 2);
  GameModeManager::mode = Mode::NONE;
  openHandler();
  EXPECT_FALSE(usable("StartButton")) << "shown only where it leads somewhere";
  // The button is hidden in this mode, so the method is called directly. The kit is corrected even
  // though no match follows: 2 against shirt 2 becomes 0.
  find<SelectStadiumeHandler>()->StartGame();
  EXPECT_EQ(host::Prefs::GetInt("KitOppo"), 0);
  EXPECT_TRUE(find<SelectStadiumeHandler>()) << "no route: the screen stays";
}

TEST_F(StadiumScreens, TheListScrollsTowardsTheSavedStadium) {
  // Stadium 2 is the middle of five cards, so the list has to travel from 1 to 0.5. Stadium 0 is
  // at the top, and the position ends at exactly 1.
  for (int stadium : {2, 0}) {
    SCOPED_TRACE(stadium);
    host::Prefs::SetInt("Stadiums_", stadium);
    GameConstants::unlockItem("Stadiums_" + std::to_string(stadium));
    StadiumManager& list = openManager();
    std::vector<float> positions;
    // At about 0.5/60 per frame the way from 1 to 0.5 takes some 60 frames, so 90 leave enough to
    // see that the list has stopped.
    for (int i = 0; i < 90; ++i) {
      frame();
      positions.push_back(list.scrollValue);
    }
    if (stadium == 0) {
      EXPECT_EQ(positions.back(), 1.0f);
    } else {
      EXPECT_LE(positions.back(), 0.5f);
      // The scroll moves in whole frame steps and may pass 0.5 by less than one of them, 0.5/60 or
      // about 0.0083. The extra 1e-4 allows for rounding.
      EXPECT_GT(positions.back(), 0.5f - 0.5f / 60 - 1e-4f) << "stops in the first frame at or below 0.5";
      EXPECT_LT(positions[0], 1.0f);
    }
    host::Destroy(&list.gameObject());
    frame();
  }
}

TEST_F(StadiumScreens, TheGrassPickerStoresTheGrassNumberAndMarksIt) {
  host::GameObject* g = host::Instantiate(*host::Resources::Load<host::Prefab>("Menus/GrassSelection"));
  frame();
  auto* picker = g->GetComponent<StadiumSelectionMenuListener>();
  EXPECT_TRUE(picker->selectedButtons[0]->activeSelf()) << "\"Ground\" 1 by default";
  // Grass numbers start at 1 and the marker array at 0, so grass 3 lights marker 2 and shows the
  // texture ground3.
  press("3");
  EXPECT_EQ(host::Prefs::GetInt("Ground"), 3);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(picker->selectedButtons[static_cast<size_t>(i)]->activeSelf(), i == 2);
  ASSERT_TRUE(picker->randomFields->mainTexture());
  EXPECT_EQ(picker->randomFields->mainTexture()->name, "ground3");
  press("GrassNextButton");
  // The match scene needs time to load before its object can be looked up.
  e.run(1);
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment") << "the match scene, no lead-in";
}
