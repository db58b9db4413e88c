// The customisation shop on its authored template: panels, previews, the unlock badge's coin and ad
// routes, the whole-panel grant and navigation.
#include "host/prefs.h"
#include "menus/UniversalPlayerCustomizationListener.h"
#include "menus/UnlockItem.h"
#include "shop_fixture.h"
#include "state/CustomizationItems.h"

using host::Prefs;
using items::Kind;

namespace {

// Opens the shop and keeps a raw pointer to it. The helpers below read through that pointer, so
// openShop() has to run first, and again after a test destroys the shop.
struct CustomizationShop : ShopFixture {
  UniversalPlayerCustomizationListener* shop = nullptr;

  // ASSERT_TRUE leaves only this helper, not the calling test, so a template without the listener
  // fails here first and the test then runs on with a null shop.
  void openShop() {
    host::GameObject* root = open("UniversalPlayerCustomization");
    shop = root ? root->GetComponent<UniversalPlayerCustomizationListener>() : nullptr;
    ASSERT_TRUE(shop);
  }
  // k counts from 1, like the button names given to tap(): entry(0, 3) is element 2 of the first
  // panel. There is no range check, and k = 0 would turn into a huge index.
  host::GameObject* entry(int panel, int k) const {
    auto entries = shop->entriesOf(*shop->ButtonPanelList[static_cast<size_t>(panel)]);
    return entries[static_cast<size_t>(k - 1)];
  }
  // The lock is the entry's third child. activeSelf() reads the lock's own switch, so the answer
  // does not depend on whether its panel is showing.
  bool lockShown(int panel, int k) const { return entry(panel, k)->transform().GetChild(2)->gameObject().activeSelf(); }
  // One badge object is moved from entry to entry, so it counts as on an entry only when it is
  // both visible and parented there.
  bool badgeOn(int panel, int k) const {
    return shop->UnlockSprite->activeInHierarchy() && shop->UnlockSprite->transform().parent() == &entry(panel, k)->transform();
  }
};

}  // namespace

TEST_F(CustomizationShop, AFreshInstallOwnsTheFirstItemOfEveryPanelAndWearsIt) {
  openShop();
  for (Kind k : {Kind::Shirts, Kind::Shorts, Kind::Shoes, Kind::Balls, Kind::Skins}) {
    SCOPED_TRACE(std::string(items::prefix(k)));
    EXPECT_TRUE(items::isOwned(k, 0));
    EXPECT_FALSE(items::isOwned(k, 1));
    EXPECT_EQ(Prefs::GetInt(std::string(items::prefix(k)) + "18"), 0);
  }
  EXPECT_EQ(items::worn(Kind::Shirts, 18), 0);
  EXPECT_FALSE(shop->UnlockSprite->activeSelf()) << "the free shirt carries no badge";
  EXPECT_FALSE(lockShown(0, 1));
  EXPECT_TRUE(lockShown(0, 2));
  EXPECT_EQ(shop->SelectedSprite->transform().parent(), &entry(0, 1)->transform());
  EXPECT_EQ(shop->PlayerShirtMaterial->mainTexture(), textures->shirts[0]);
  EXPECT_EQ(coins(), 50);
  expectHeaderNamesOnlyOnTheHeader();
}

// A shirt costs 100 here: 100 coins leave 0, 99 leave the balance alone and report 1 coin missing,
// and 250 with two taps leave 150, because the second tap finds the shirt already owned.
TEST_F(CustomizationShop, TheBadgeBuysWithCoinsAtOnceAndOnlyOnce) {
  struct Case {
    int coins;
    int taps;
    int left;
    bool owned;
    int dialogs;
    int needed;
  };
  const Case cases[] = {{100, 1, 0, true, 0, 0}, {99, 1, 99, false, 1, 1}, {250, 2, 150, true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    // The shirt bought in one case would still be owned in the next without this wipe.
    Prefs::DeleteAll();
    setCoins(c.coins);
    // A static that outlives the screen: the 99 case leaves 1 in it, and the 250 case expects 0.
    GameConstants::neededCoins = 0;
    openShop();
    ASSERT_TRUE(tap("3"));
    EXPECT_TRUE(badgeOn(0, 3));
    EXPECT_EQ(shop->PlayerShirtMaterial->mainTexture(), textures->shirts[2]) << "a locked shirt is tried on";
    host::Button* badge = button("UnlockSprite");
    ASSERT_TRUE(badge);
    // No frame runs between the calls, so the first purchase has to be recorded before its handler
    // returns for the second to be refused.
    for (int i = 0; i < c.taps; ++i) badge->onClick.Invoke();  // in one frame
    frame();
    EXPECT_EQ(coins(), c.left);
    EXPECT_EQ(items::isOwned(Kind::Shirts, 2), c.owned) << "entry 3 is item index 2";
    EXPECT_FALSE(items::isOwned(Kind::Shirts, 3));
    // A purchase also puts the shirt on; a refused one leaves the free shirt, index 0, as the worn
    // one even though the locked shirt was being previewed.
    EXPECT_EQ(items::worn(Kind::Shirts, 18), c.owned ? 2 : 0);
    EXPECT_EQ(lockShown(0, 3), !c.owned);
    EXPECT_EQ(dialogs(), c.dialogs);
    EXPECT_EQ(GameConstants::neededCoins, c.needed);
    // The dialog is a root canvas of its own and does not go away with the shop; left open, it
    // would be found by the next case, which expects none.
    for (auto* d : host::rootCanvases())
      if (d->gameObject().name() == "InsufficientAmoutDialog") host::Destroy(&d->gameObject());
    host::Destroy(&shop->gameObject());
    frame();
  }
}

// Item 4 needs two ads. The first reward leaves it locked and removes the handler, the second tap
// of the badge subscribes again, and the second reward unlocks and wears index 3. The coins stay
// at 500 throughout.
TEST_F(CustomizationShop, TheBadgeUsesTheRouteOfTheItemItSitsOn) {
  setCoins(500);
  openShop();
  // These two checks pin what the authored template must hold for the rest of the test to mean
  // anything.
  ASSERT_EQ(entry(0, 4)->GetComponent<UnlockItem>()->SetPurchase, UnlockItem::UnlockWith::Watchad);
  ASSERT_EQ(entry(0, 4)->GetComponent<UnlockItem>()->totalAds, 2);
  tap("4");  // an ad item gets the badge
  tap("1");  // then an owned coin item is tapped
  EXPECT_TRUE(badgeOn(0, 4)) << "the badge stays on the locked item";
  tap("UnlockSprite");
  tap("UnlockSprite");  // asked twice: one subscription
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 1u);
  EXPECT_EQ(coins(), 500) << "an ad item is never charged";
  rewardedAdWatched();
  EXPECT_FALSE(items::isOwned(Kind::Shirts, 3));
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 0u) << "each ad asks again";
  tap("UnlockSprite");
  rewardedAdWatched();
  EXPECT_TRUE(items::isOwned(Kind::Shirts, 3));
  EXPECT_EQ(items::worn(Kind::Shirts, 18), 3);
  EXPECT_EQ(coins(), 500);
  EXPECT_EQ(analytics->lines().back(), "analytics ShopItem state=Shirt_3");
  // Called directly, so the handler is reached even if the badge can no longer be tapped.
  shop->UnlockButtonClicked();
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 0u) << "the badge does nothing on an owned item";
}

// Both purchases are entry 3, index 2: the shirt is reported as Shirt_2 and the shorts as Short_3.
TEST_F(CustomizationShop, ShopEventsNameShortsByNumberAndTheOthersByIndex) {
  setCoins(500);
  openShop();
  tap("3");
  tap("UnlockSprite");
  tap("ShortsTab");
  tap("3");
  tap("UnlockSprite");
  auto lines = analytics->lines();
  // Stops the test before size() - 2 could wrap around on a shorter list.
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[lines.size() - 2], "analytics ShopItem state=Shirt_2");
  EXPECT_EQ(lines.back(), "analytics ShopItem state=Short_3");
}

// The shirt panel is granted after three ads. Two are watched, the shop is destroyed and opened
// again, and the third completes the count, so the count cannot live in the screen itself.
TEST_F(CustomizationShop, TheWholePanelGrantCountsAdsAcrossVisits) {
  openShop();
  for (int i = 0; i < 2; ++i) {
    tap("UnlockAllButton");
    rewardedAdWatched();
  }
  EXPECT_EQ(items::panelAdsWatched("ShirtPanel"), 2);
  EXPECT_EQ(shop->currentWatchAdd->text(), "2");
  host::Destroy(&shop->gameObject());
  frame();
  openShop();
  EXPECT_EQ(shop->currentWatchAdd->text(), "2");
  tap("UnlockAllButton");
  rewardedAdWatched();
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(items::isOwned(Kind::Shirts, i)) << i;
  EXPECT_TRUE(items::ownsWholeCategory("ShirtPanel_"));
  // The grant starts both counters again from zero and hides the button that asks for the ads.
  EXPECT_EQ(items::panelAdsWatched("ShirtPanel"), 0);
  EXPECT_EQ(items::panelAdsShown("ShirtPanel"), 0);
  EXPECT_EQ(shop->currentWatchAdd->text(), "0");
  EXPECT_FALSE(shop->itemUnlockButton->activeSelf());
  EXPECT_FALSE(lockShown(0, 18));
  rewardedAdWatched();  // a late reward finds no handler
  EXPECT_EQ(items::panelAdsWatched("ShirtPanel"), 0);
}

// A tap on a locked ball changes only the picture. Entry 2 becomes the match ball, index 1, once
// it is bought; tapping locked entry 3 leaves it there, and tapping owned entry 1 brings back
// index 0.
TEST_F(CustomizationShop, OnlyAnOwnedBallBecomesTheMatchBall) {
  setCoins(500);
  openShop();
  tap("BallsTab");
  EXPECT_TRUE(shop->Football->gameObject().activeSelf());
  tap("2");
  EXPECT_EQ(GameConstants::selectedBall(), 0) << "a locked ball is only previewed";
  EXPECT_EQ(shop->Football->sprite(), factory->balls[1]);
  tap("UnlockSprite");
  EXPECT_EQ(GameConstants::selectedBall(), 1);
  EXPECT_EQ(items::worn(Kind::Balls, 8), 1);
  tap("3");
  EXPECT_EQ(GameConstants::selectedBall(), 1);
  tap("1");
  EXPECT_EQ(GameConstants::selectedBall(), 0);
}

TEST_F(CustomizationShop, TheFullCustomisationFlagOwnsAPanelWhenItOpens) {
  // Has to be set before the shop opens, because the shirt panel is granted during that opening.
  Prefs::SetInt("all_FullCustomization_", 1);
  openShop();
  for (int i = 0; i < 18; ++i) EXPECT_TRUE(items::isOwned(Kind::Shirts, i)) << i;
  EXPECT_TRUE(items::ownsWholeCategory("ShirtPanel_"));
  EXPECT_FALSE(items::ownsWholeCategory("ShortPanel_")) << "a panel is granted when it opens";
  tap("ShortsTab");
  EXPECT_TRUE(items::ownsWholeCategory("ShortPanel_"));
}

TEST_F(CustomizationShop, LeavingDropsTheAdHandlersAndRoutesByWhereTheShopWasOpened) {
  struct Case {
    bool teamMenu;
    const char* opened;
  };
  for (const Case& c : {Case{false, "WelcomeMenu"}, Case{true, "VersusMenu"}}) {
    SCOPED_TRACE(c.opened);
    // Both flags are set again on each pass, since going back to the home screen clears isclicked.
    GameConstants::TeamMenu = c.teamMenu;
    GameConstants::isclicked = true;
    openShop();
    EXPECT_FALSE(shop->NextButton->activeSelf()) << "dressing only: no Next";
    // Leaves an ad request pending, so there is a shop handler for the back button to drop.
    tap("4");
    tap("UnlockSprite");
    ASSERT_EQ(AdController::gaveRewardMethod.count(), 1u);
    tap("BackButton");  // the header's
    frame();
    // The home screen listens for rewards while it is open; the shop's own handlers are gone.
    EXPECT_EQ(AdController::gaveRewardMethod.count(), c.teamMenu ? 0u : 1u);
    EXPECT_EQ(AdController::cancelRewardedAdMethod.count(), 0u);
    EXPECT_FALSE(screen("UniversalPlayerCustomization"));
    EXPECT_TRUE(screen(c.opened));
    EXPECT_EQ(GameConstants::isclicked, c.teamMenu);
    // Closing the home screen takes its own reward handler with it; otherwise the next pass would
    // count two at its assertion of one.
    host::Destroy(screen(c.opened));
    frame();
  }
  // With isclicked off the shop is a step on the way to a match, and Next leads to the stadium
  // choice.
  GameConstants::isclicked = false;
  openShop();
  tap("NextButton");
  frame();
  EXPECT_TRUE(screen("SelectStadium"));
}
