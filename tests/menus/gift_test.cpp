/*
 * Checks the gift bar and the gift menu it leads to. Each challenge level not seen before adds a
 * third to a stored slider value, and the third one opens the menu. The menu draws a category and
 * offers its next item not yet owned, or 500 coins when none is left, and pays after a rewarded
 * ad. The bar is built by hand here, while the menu comes from the factory's template.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/texture_tables.h"
#include "extras_fixture.h"
#include "host/prefs.h"
#include "host/random.h"
#include "services/GiftHandler.h"
#include "services/GiveGift.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"

using host::GameObject;
using host::Prefs;

namespace {
struct GiftTest : ExtrasFixture {
  // The random script is global, and a value left unused would be drawn by a later test.
  ~GiftTest() override { host::Random::clearScript(); }
  GiftHandler* bar = nullptr;
  // The bar of a screen shown after challenge level n.
  GiftHandler& showBar(int level) {
    // Set before the bar is created, so that the bar finds the level when it starts.
    GameConstants::SetCurrentChallengeToPlay(level);
    host::Prefab p{"ChallengeEnd", [this](GameObject& root) {
                     bar = &root.AddComponent<GiftHandler>();
                     bar->speed = 1;
                     bar->giftSlider = &GameObject::Create("Bar", &root.transform())->AddComponent<host::Slider>();
                     bar->restartButton = &GameObject::Create("Restart", &root.transform())->AddComponent<host::Button>();
                     bar->HomeButton = &GameObject::Create("Home", &root.transform())->AddComponent<host::Button>();
                     bar->rewardedImg = GameObject::Create("Badge", &root.transform());
                   }};
    host::Instantiate(p);
    e.step(1.0 / 60);
    return *bar;
  }
  // Null while no gift menu is open, which the tests also use to check that it has not appeared.
  static GiveGift* gift() { return host::FindObjectOfType<GiveGift>(); }
  void closeBar() {
    host::Destroy(&bar->gameObject());
    e.step(1.0 / 60);
  }
  // Opens the gift menu with the drawn category (1 shirts ... 5 hair).
  GiveGift& openGift(int category) {
    // The menu draws its category as it opens, so the value has to be waiting by then.
    host::Random::scriptInts({category});
    open(factory->GiftMenu);
    return *gift();
  }
};
}  // namespace

// Levels 0 and 1 leave 0.33 and 0.66; level 2 brings 0.99, which counts as full and removes the
// stored value so that the next bar starts empty.
TEST_F(GiftTest, ThreeNewLevelsFillTheBarAndOpenTheGift) {
  for (int level = 0; level < 2; ++level) {
    GiftHandler& b = showBar(level);
    e.run(1);
    EXPECT_NEAR(b.giftSlider->value(), 0.33f * (level + 1), 1e-4);
    EXPECT_TRUE(b.HomeButton->interactable());
    closeBar();
  }
  EXPECT_FALSE(gift());
  GiftHandler& b = showBar(2);
  EXPECT_FALSE(b.restartButton->interactable()) << "until the fill ends";
  EXPECT_FALSE(b.HomeButton->interactable());
  // At speed 1 a third is still filling after 0.2 seconds and is finished by 0.7, when the buttons
  // come back.
  e.run(0.2);
  EXPECT_FALSE(b.HomeButton->interactable());
  e.run(0.5);
  EXPECT_TRUE(b.HomeButton->interactable());
  EXPECT_TRUE(gift());
  EXPECT_FALSE(Prefs::HasKey("SliderValue"));
}

// The second showing of level 4 keeps the value at 0.33 instead of 0.66.
TEST_F(GiftTest, ALevelSeenBeforeAddsNothing) {
  showBar(4);
  closeBar();
  GiftHandler& b = showBar(4);
  EXPECT_FALSE(b.rewardedImg->activeSelf());
  EXPECT_NEAR(Prefs::GetFloat("SliderValue"), 0.33f, 1e-6);
}

// Starts from an already full bar, once with a level that would push it to 1.32 and once with a
// level already counted. Both must end the fill, open the gift and give the buttons back.
TEST_F(GiftTest, AFullBarLeftByAKilledRunStillFinishes) {
  for (bool newLevel : {true, false}) {
    SCOPED_TRACE(newLevel);
    Prefs::DeleteAll();
    Prefs::SetFloat("SliderValue", 0.99f);
    // This key marks level 7 as already counted.
    if (!newLevel) Prefs::SetInt("GiftLevel_7", 1);
    GiftHandler& b = showBar(7);
    e.run(1);
    EXPECT_FALSE(b.canFill);
    EXPECT_TRUE(b.restartButton->interactable()) << "the buttons come back";
    ASSERT_TRUE(gift());
    EXPECT_FALSE(Prefs::HasKey("SliderValue"));
    // Removes the whole menu, or gift() could find it again in the next case.
    host::Destroy(&gift()->transform().root().gameObject());
    closeBar();
  }
}

TEST_F(GiftTest, AClaimedShirtIsOwnedAndWorn) {
  // Index 0 is owned from the start, so with 1 to 3 added the next free shirt is 4.
  for (int i = 1; i <= 3; ++i) items::own(items::Kind::Shirts, i);
  GiveGift& g = openGift(1);
  EXPECT_EQ(g.curTex, 4);
  EXPECT_EQ(g.successText->text(), "YOU GOT A NEW SHIRT");
  EXPECT_EQ(g.givenRewardImg->GetComponent<host::Image>()->sprite(), factory->shirtsSprites[4]);
  e.run(0.6);
  EXPECT_TRUE(g.nothanksButton->activeSelf());
  nextRewarded();
  ASSERT_TRUE(press(g.transform().root().gameObject(), "GiftClaimButton"));
  e.run(1.5);
  EXPECT_TRUE(items::isOwned(items::Kind::Shirts, 4));
  EXPECT_EQ(Prefs::GetInt("ShirtPanel_"), 4);
  EXPECT_EQ(g.titleText->text(), "CONGRATULATIONS!");
  EXPECT_FALSE(g.claimbutton->activeSelf());
  EXPECT_EQ(GameConstants::getCoins(), 50);
  // A Ref turns null once its object is destroyed, so it can still be asked afterwards, while g
  // must no longer be touched.
  host::Ref<GameObject> root(&g.transform().root().gameObject());
  // Brings the time since the press to 2.9 seconds, with the menu still open; the next step makes
  // it 4.3, past the close.
  e.run(1.4);
  EXPECT_TRUE(alive(root));
  e.run(1.4);
  EXPECT_FALSE(alive(root)) << "3 s after the claim, then 1 s";
}

TEST_F(GiftTest, EveryItemOwnedPaysFiveHundredCoins) {
  // Skins: nine by default, but only as many as there are skin pictures.
  for (int i = 1; i < content::pictureCount("skins"); ++i) items::own(items::Kind::Skins, i);
  GiveGift& g = openGift(4);
  EXPECT_EQ(g.totalItems, 0);
  nextRewarded();
  // Both clicks come before the ad has answered. Paying twice would leave 1050 coins instead of
  // 550.
  g.OnCalimBtnClick();
  g.OnCalimBtnClick();
  e.run(1.5);
  EXPECT_EQ(GameConstants::getCoins(), 550) << "one claim, once";
  EXPECT_EQ(g.successText->text(), "YOU GOT 500 COINS");
  // With three skin pictures the valid indices are 0 to 2, so 3 must not be handed out.
  EXPECT_FALSE(items::isOwned(items::Kind::Skins, 3));
}

TEST_F(GiftTest, NoAdLeavesTheMenuForAnotherTry) {
  GiveGift& g = openGift(2);
  ads->setReady(host::AdFormat::Rewarded, "rewarded-unit", false);
  g.OnCalimBtnClick();  // nothing is ready
  e.run(0.5);
  // Asks for this menu's own handler instead of a count, since other objects may listen too. A
  // handler left behind would be there when the next click subscribes again.
  EXPECT_FALSE(AdController::gaveRewardMethod.contains(&g, &GiveGift::GaveReward));
  EXPECT_TRUE(g.claimbutton->activeSelf());
  nextRewarded();
  g.OnCalimBtnClick();
  e.run(1.5);
  EXPECT_EQ(g.titleText->text(), "CONGRATULATIONS!");
}

TEST_F(GiftTest, TheDrawGivesEveryCategoryAndCountsStayWithinThePictures) {
  std::set<int> drawn;
  // The scripted value is used up when the menu opens; the 200 draws after it come from this seed
  // and so repeat from run to run.
  host::Random::InitState(3);
  GiveGift& g = openGift(1);
  for (int i = 0; i < 200; ++i) {
    g.SetItemForGift();
    drawn.insert(g.curItem);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4, 5}));
  // In the order of the category numbers, so category c is kinds[c - 1].
  const char* kinds[] = {"shirts", "shorts", "shoes", "skins", "hairs"};
  for (int c = 1; c <= 5; ++c) {
    SCOPED_TRACE(kinds[c - 1]);
    EXPECT_LE(g.itemCount(c), content::pictureCount(kinds[c - 1]));
    EXPECT_GT(g.itemCount(c), 1);
  }
  // The count is the smaller of the template's number and the pictures available: the template
  // limits shorts to 18, the pictures limit skins to 3.
  EXPECT_EQ(g.totalShorts, 18) << "the template's count is the smaller";
  EXPECT_EQ(g.totalSkins, 3);
}
