/*
 * Works the training ladder's menu through button presses and pointer touches, then checks the
 * cards, the unlock overlay, the stored level, the game mode and the screen shown. open() stores
 * the progress before it boots the scene, so the menu starts from those numbers. Tests that open
 * the menu more than once call fresh() in between, which keeps one case's progress out of the
 * next.
 */
#include "practice_fixture.h"

#include "host/animation/animator.h"
#include "host/services/ad_mediation.h"
#include "host/ui/ui.h"
#include "menus/Cards.h"
#include "modes/TrainingLevelMenu.h"
#include "services/AdController.h"
#include "flow/MenuManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using GC = GameConstants;
using Mode = GameModeManager::GameMode;

namespace {

struct Ladder : PracticeFixture {
  TrainingLevelMenu* menu = nullptr;
  // The ad mode is global to the host, so it is put back here even when a test stops at a failed
  // assertion.
  ~Ladder() override { host::setAdStandInMode(host::AdStandInMode::None); }

  void open(int unlocked, int requested = 1) {
    GC::SetChallengeTotalLevelUnlocked(unlocked);
    GC::SetChallengeRequestedLevel(requested);
    MenuManager::state = MenuManager::MenuState::TRAINING_MENU;
    ASSERT_TRUE(boot("MainMenuScene", "TrainingLevelsSelection"));
    menu = host::Find("TrainingLevelsSelection")->GetComponent<TrainingLevelMenu>();
    ASSERT_NE(menu, nullptr);
  }
  // Takes the level number, which starts at 1, while trainingCards is indexed from 0.
  Cards& card(int number) { return *menu->trainingCards[number - 1]; }
  bool active(const char* name) {
    host::GameObject* g = host::Find(name);
    return g && g->activeInHierarchy();
  }
  // A missing object, one without a Button and a press that returns false all come back as false,
  // so one ASSERT_TRUE covers the three.
  bool click(const char* name) {
    host::GameObject* g = host::Find(name);
    auto* b = g ? g->GetComponent<host::Button>() : nullptr;
    return b && b->Press();
  }
};

}  // namespace

TEST_F(Ladder, NormalisingRaisesUnlockedToRequestedAndCapsBothAtTheLadder) {
  struct Case {
    int u, r, u2, r2;
  };
  // With 19 and 21, unlocked first rises to 21 and then both are capped at 20. With 20 and 1 the
  // request jumps to 20: once the whole ladder is open, the last level is requested whatever was
  // stored.
  for (Case c : {Case{1, 1, 1, 1}, Case{3, 5, 5, 5}, Case{5, 3, 5, 3}, Case{20, 1, 20, 20}, Case{19, 21, 20, 20},
                 Case{30, 4, 20, 20}}) {
    SCOPED_TRACE(testing::Message() << c.u << "," << c.r);
    GC::SetChallengeTotalLevelUnlocked(c.u);
    GC::SetChallengeRequestedLevel(c.r);
    TrainingLevelMenu::NormaliseLadder(20);
    EXPECT_EQ(GC::GetChallengeTotalLevelUnlocked(), c.u2);
    EXPECT_EQ(GC::GetChallengeRequestedLevel(), c.r2);
  }
}

TEST_F(Ladder, CardsShowLocksTicksTheMarkerAndTheUnlockOverlay) {
  for (int u : {1, 5, 20}) {
    SCOPED_TRACE(u);
    fresh();
    open(u);
    ASSERT_EQ(menu->trainingCards.size(), 20u);
    for (int n = 1; n <= 20; ++n) {
      SCOPED_TRACE(n);
      if (n != u + 1) {  // that card's lock and tick give way to the unlock overlay
        EXPECT_EQ(card(n).level_LockObject->activeSelf(), n > u);
        EXPECT_EQ(card(n).levelDoneTick->activeSelf(), n < u);
      }
      EXPECT_EQ(card(n).level_TitleText->text(), std::to_string(n));
      // Only the card under the overlay has its button off. With 5 unlocked that is card 6; cards
      // 7 to 20 are locked but still take a tap, which is what lets them shake.
      EXPECT_EQ(card(n).level_Button->interactable(), n != u + 1);
    }
    EXPECT_EQ(menu->selectedObject->transform().parent(), &card(u).transform());
    EXPECT_EQ(menu->selectedObject->transform().GetSiblingIndex(), 0);
    if (u < 20) {
      EXPECT_TRUE(menu->UnlockWithdAd->activeInHierarchy());
      Cards& next = card(u + 1);
      EXPECT_EQ(menu->UnlockWithdAd->transform().parent(), &next.transform());
      EXPECT_FALSE(next.levelDoneTick->activeSelf()) << "the fourth and fifth children are hidden";
      EXPECT_FALSE(next.level_LockObject->activeSelf());
    } else {
      EXPECT_FALSE(menu->UnlockWithdAd->activeSelf()) << "every level open: no overlay";
    }
  }
}

TEST_F(Ladder, TappingADrillAPenaltyLevelAndALockedCard) {
  // A drill: the customisation screen in mode TRAINING.
  open(3);
  ASSERT_TRUE(click("Level1"));
  run(0.1);
  EXPECT_EQ(GameModeManager::mode, Mode::TRAINING);
  // The stored number counts from 0: Level1 is kept as 0 and Level3 as 2.
  EXPECT_EQ(GC::GetCurrentChallengeToPlay(), 0);
  EXPECT_TRUE(GC::TeamMenu);
  EXPECT_TRUE(active("UniversalPlayerCustomization"));
  EXPECT_FALSE(active("TrainingLevelsSelection"));

  // A penalty level: the versus screen in mode WORLDMAP against the level's number.
  fresh();
  open(3);
  int team2 = ControllerScript::team2;
  ASSERT_TRUE(click("Level3"));
  run(0.1);
  EXPECT_EQ(GameModeManager::mode, Mode::WORLDMAP);
  EXPECT_EQ(GC::GetCurrentChallengeToPlay(), 2);
  EXPECT_EQ(ControllerScript::team2, 2);
  // The team differed before the tap, so the 2 above must come from the tap.
  EXPECT_NE(team2, 2);
  EXPECT_TRUE(active("VersusMenu"));

  // A locked card shakes and changes nothing.
  fresh();
  open(3);
  GC::SetCurrentChallengeToPlay(1);
  ASSERT_TRUE(click("Level7"));
  auto* shake = card(7).GetComponent<host::Animator>();
  // Read before time moves on, since the animator uses up the trigger when it enters the shake
  // state checked below.
  EXPECT_TRUE(shake->GetTrigger("play"));
  run(0.1);
  EXPECT_EQ(GC::GetCurrentChallengeToPlay(), 1) << "only unlocked levels are stored";
  EXPECT_TRUE(active("TrainingLevelsSelection"));
  EXPECT_EQ(shake->currentStateName(), "shake");
}

TEST_F(Ladder, RewardedAdUnlocksAndStartsTheNextLevelOnce) {
  struct Case {
    host::AdStandInMode ads;
    int taps;
    int unlocked;
  };
  // From 3 unlocked, a granted ad gives 4, while a skipped one or none leaves 3. Two quick taps
  // must also give 4 and not 5.
  for (Case c : {Case{host::AdStandInMode::Grant, 1, 4}, Case{host::AdStandInMode::Skip, 1, 3},
                 Case{host::AdStandInMode::None, 1, 3}, Case{host::AdStandInMode::Grant, 2, 4}}) {
    SCOPED_TRACE(testing::Message() << int(c.ads) << " taps " << c.taps);
    fresh();
    host::setAdStandInMode(c.ads);
    open(3);
    run(1);  // the ads load
    // The baseline is taken before the first tap, so a handler added for the reward must be gone
    // again whether the ad was granted, skipped or absent.
    size_t handlers = AdController::gaveRewardMethod.count();
    for (int i = 0; i < c.taps; ++i) ASSERT_TRUE(click("UnlockWithAd"));
    run(5);
    EXPECT_EQ(GC::GetChallengeTotalLevelUnlocked(), c.unlocked);
    EXPECT_EQ(AdController::gaveRewardMethod.count(), handlers) << "no handler left behind";
    if (c.unlocked == 4) {
      EXPECT_EQ(GC::GetCurrentChallengeToPlay(), 3) << "the new level starts at once";
      EXPECT_TRUE(active("VersusMenu"));
    } else {
      EXPECT_TRUE(active("TrainingLevelsSelection"));
    }
  }
}

TEST_F(Ladder, AutoScrollRunsToTheUnlockedLevelsAndATouchStopsIt) {
  open(6);
  run(2);
  EXPECT_NEAR(menu->scrollValue, 0.2f, 0.005f);
  // The flag is true here although nothing touched the screen, so it tells that the automatic
  // scroll is over and not that a finger is down.
  EXPECT_TRUE(menu->isDragging) << "stopped at its target";
  EXPECT_FALSE(active("ScrollerArea"));

  fresh();
  open(20);
  run(0.5);
  ASSERT_TRUE(host::UiPointer::press(*host::Find("ScrollerArea")));
  host::UiPointer::release();
  float at = menu->scrollValue;
  run(1);
  // Compared exactly: after the touch the scroll may not creep on at all, even though its target
  // was level 20.
  EXPECT_EQ(menu->scrollValue, at);
  EXPECT_TRUE(menu->isDragging);
}

TEST_F(Ladder, HeaderBackReturnsToTheHomeScreen) {
  open(2);
  ASSERT_TRUE(click("BackButton"));
  EXPECT_TRUE(active("TrainingLevelsSelection")) << "a tenth of a second later";
  run(0.12);
  EXPECT_FALSE(active("TrainingLevelsSelection"));
  EXPECT_TRUE(active("WelcomeMenu"));
}
