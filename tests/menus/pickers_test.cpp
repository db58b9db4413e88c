// The kit picker with its locks, the ball grid and the ball shop.
#include "host/prefs.h"
#include "menus/BallSelectionMenu.h"
#include "menus/CardProperities.h"
#include "menus/LockBody.h"
#include "menus/SelectionListener.h"
#include "menus/UniformSelectionMenu.h"
#include "shop_fixture.h"
#include "state/CustomizationItems.h"

using host::Prefs;
using items::Kind;

namespace {

struct Pickers : ShopFixture {
  // False for an object that cannot be found as well as for one that is switched off, itself or
  // through a parent.
  static bool shown(const char* name) {
    host::GameObject* g = host::Find(name);
    return g && g->activeInHierarchy();
  }
  // Takes down the picker and whatever dialog it raised, leaving the header, so that each case in
  // a loop opens its own screen and counts its own dialogs.
  void closeAll() {
    for (auto* d : host::rootCanvases())
      if (d->gameObject().name() != "Header") host::Destroy(&d->gameObject());
    frame();
  }
};

}  // namespace

TEST_F(Pickers, AKitIsBoughtAtItsTablePriceOnce) {
  struct Case {
    int kit, coins, taps, left;
    bool owned;
  };
  // Kit 5 costs 80, kit 2 costs 40 and kit 12 costs 200. Two taps on kit 2 leave 60 of 100 coins,
  // where a second charge would leave 20; 199 coins are one short for kit 12.
  for (const Case& c : {Case{5, 80, 1, 0, true}, Case{2, 100, 2, 60, true}, Case{12, 199, 1, 199, false}}) {
    SCOPED_TRACE(c.kit);
    Prefs::DeleteAll();
    setCoins(c.coins);
    open("uniformSelection");
    // The lock is named by the bare number, while the kit beneath it is named with a prefix, as in
    // Kit5.
    host::Button* lock = button(std::to_string(c.kit));
    ASSERT_TRUE(lock);
    for (int i = 0; i < c.taps; ++i) lock->onClick.Invoke();
    EXPECT_EQ(coins(), c.left);
    EXPECT_EQ(items::isKitOwned(c.kit), c.owned);
    // Buying also puts the kit on. Without a purchase nothing is stored and the default of 1 comes
    // back.
    EXPECT_EQ(Prefs::GetInt("Kit", 1), c.owned ? c.kit : 1);
    EXPECT_EQ(shown(std::to_string(c.kit).c_str()), !c.owned);
    EXPECT_EQ(shown("UnlockKitWithCoinsOrVideo"), !c.owned);
    EXPECT_EQ(shown("CoinSparkles"), c.owned) << "a bought kit plays the coin burst";
    closeAll();
  }
}

TEST_F(Pickers, AKitShortOfCoinsIsOfferedAndTheDialogAsksTheFullPrice) {
  setCoins(199);
  UniformSelectionMenu* picker = open("uniformSelection")->GetComponent<UniformSelectionMenu>();
  tap("12");
  EXPECT_EQ(dialogs(), 0) << "the coins-or-video panel comes first";
  // Kits are numbered from 1 and the highlights from 0, so kit 12 sits at index 11.
  EXPECT_EQ(picker->UnlockKitWithCoinsOrVideo->transform().position(), picker->highlight[11]->transform().position());
  tap("UnlockKitButton");
  frame();
  EXPECT_EQ(dialogs(), 1);
  // The full 200 and not the single missing coin; the ball shop's dialog asks for the shortfall.
  EXPECT_EQ(GameConstants::neededCoins, 200);
  EXPECT_FALSE(shown("UnlockKitWithCoinsOrVideo"));
  EXPECT_EQ(coins(), 199);
}

TEST_F(Pickers, ALockedKitOrBallCannotBeWornWithoutBuyingIt) {
  open("uniformSelection");
  tap("Kit5");
  EXPECT_EQ(Prefs::GetInt("Kit", 1), 1);
  tap("Kit1");
  // The default is 0 here, so a result of 1 proves that the tap stored the kit. The check above
  // uses 1 as its default and passes when nothing is stored.
  EXPECT_EQ(Prefs::GetInt("Kit", 0), 1);
  EXPECT_EQ(analytics->lines().back(), "engine Shirt {ShirtNumber_=1}");
  closeAll();
  open(content::kBallGridPath);
  tap("Ball3");
  EXPECT_EQ(GameConstants::selectedBall(), 0);
}

TEST_F(Pickers, ABallLockOwnsTheBallWhateverItsSubject) {
  struct Case {
    int coins, left;
    bool owned;
    int needed;
  };
  // A ball costs 50. One coin less leaves the balance alone, opens the dialog and asks for the
  // full 50.
  for (const Case& c : {Case{50, 0, true, 0}, Case{49, 49, false, 50}}) {
    SCOPED_TRACE(c.coins);
    Prefs::DeleteAll();
    setCoins(c.coins);
    GameConstants::neededCoins = 0;
    open(content::kBallGridPath);
    // With this subject a purchase that went by it would mark kit 3 as owned, which the check on
    // isKitOwned rules out.
    host::Find("3")->GetComponent<LockBody>()->subject = "kit_";  // left on the kit family
    tap("3");
    EXPECT_EQ(coins(), c.left);
    EXPECT_EQ(items::isOwned(Kind::Balls, 3), c.owned);
    EXPECT_FALSE(items::isKitOwned(3));
    EXPECT_EQ(dialogs(), c.owned ? 0 : 1) << "no kit picker: the dialog at once";
    EXPECT_EQ(GameConstants::neededCoins, c.needed);
    if (c.owned) {
      // The lock is gone after the purchase, so the tap on the ball itself now selects it and
      // changes the picture.
      tap("Ball3");
      EXPECT_EQ(GameConstants::selectedBall(), 3);
      EXPECT_EQ(host::FindObjectOfType<BallSelectionMenu>()->ball->sprite(), factory->balls[3]);
    }
    closeAll();
  }
}

// The 120 coins pay for two balls at 50 each, going to 70 and then 20, so the third is 30 short.
TEST_F(Pickers, TheBallShopSellsEveryBallButTheFirst) {
  setCoins(120);
  SelectionListener* shop = open("ballSelectionMenu")->GetComponent<SelectionListener>();
  ASSERT_TRUE(shop);
  EXPECT_TRUE(items::isOwned(Kind::Balls, 0));
  ASSERT_EQ(shop->CardsthisLevel.size(), 8u);
  for (int i = 1; i < 8; ++i) {
    EXPECT_TRUE(usable("Lock" + std::to_string(i))) << i;
    EXPECT_EQ(shop->CardsthisLevel[static_cast<size_t>(i)]->priceText->text(), "50");
  }
  tap("Lock2");
  tap("Lock5");
  // Only one card at a time has the unlock button. Moving it from card 2 to card 5 has to give
  // card 2 its lock back.
  EXPECT_TRUE(shown("Lock2")) << "the first lock comes back";
  EXPECT_FALSE(shown("Lock5"));
  EXPECT_EQ(shop->UnlockButton->transform().parent(), &shop->CardsthisLevel[5]->transform());
  EXPECT_TRUE(shop->ballPreviewLockImage->activeSelf());
  EXPECT_EQ(shop->BallPreviewImage->sprite(), factory->balls[5]);
  host::Button* unlock = button("UnlockButton");
  unlock->onClick.Invoke();
  // The ball is owned after the first click, so the second must not charge again: 70 coins stay,
  // not 20.
  unlock->onClick.Invoke();  // in one frame
  EXPECT_EQ(coins(), 70);
  EXPECT_TRUE(items::isOwned(Kind::Balls, 5));
  EXPECT_EQ(GameConstants::selectedBall(), 5);
  EXPECT_FALSE(shop->ballPreviewLockImage->activeSelf());
  // Ball 0 is owned from the start, so its card selects it without any payment.
  tap("0");
  EXPECT_EQ(GameConstants::selectedBall(), 0);
  tap("Lock6");
  tap("UnlockButton");
  EXPECT_EQ(coins(), 20);
  tap("Lock7");
  tap("UnlockButton");
  EXPECT_EQ(dialogs(), 1);
  EXPECT_EQ(GameConstants::neededCoins, 30) << "the shortfall";
  EXPECT_FALSE(items::isOwned(Kind::Balls, 7));
  expectHeaderNamesOnlyOnTheHeader();
}
