// The kit selection screen (registered, opened by nothing): coin and reward cards.
#include "flow/MenuManager.h"
#include "host/prefs.h"
#include "menus/CardProperities.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/kitselection.h"
#include "shop_fixture.h"
#include "state/CustomizationItems.h"

using host::Prefs;
using items::Kind;

namespace {

// screenPart points at the screen opened last and dangles once that screen is destroyed, so a test
// must call openScreen() again before using card() or locked().
struct KitSelection : ShopFixture {
  kitselection* screenPart = nullptr;
  // Returns void because ASSERT_TRUE needs it. A failed assertion leaves only this helper, and the
  // calling test carries on.
  void openScreen() {
    host::GameObject* root = open(content::kKitSelectionPath);
    screenPart = root ? root->GetComponent<kitselection>() : nullptr;
    ASSERT_TRUE(screenPart);
  }
  // k is the position in CardsthisLevel and matches the number in the button name: tapping "Lock2"
  // selects card(2), which previews shirt texture 2.
  CardProperities& card(int k) const { return *screenPart->CardsthisLevel[static_cast<size_t>(k)]; }
  bool locked(int k) const { return card(k).lockOverlay()->activeSelf(); }
  host::GameObject* parentOf(host::Button* b) const { return &b->transform().parent()->gameObject(); }
};

}  // namespace

// One unlock button and one ad button are shared by the cards and move under the selected one,
// which is why their parent is checked. Selecting a coin card hides its lock to make room for the
// button; selecting another card must bring that lock back.
TEST_F(KitSelection, CoinCardsTakeTheUnlockButtonAndAdCardsTheAdButton) {
  openScreen();
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::PLAYER_CUSTOM_MENU);
  // The rest of the test relies on card 4 being an ad card, so this stops early if the content
  // changes.
  ASSERT_EQ(card(4).SetPurchase, CardProperities::UnlockWith::Reward);
  tap("Lock2");
  EXPECT_EQ(parentOf(screenPart->UnlockButton.get()), &card(2).gameObject());
  EXPECT_FALSE(locked(2));
  EXPECT_EQ(screenPart->shownModel()->mat_shirt->mainTexture(), factory->shirtsTextures[2]);
  tap("Lock4");
  EXPECT_TRUE(locked(2)) << "the coin card's lock comes back";
  EXPECT_TRUE(locked(4)) << "an ad card keeps its lock";
  EXPECT_EQ(parentOf(screenPart->WatchAd.get()), &card(4).gameObject());
  EXPECT_TRUE(usable("WatchAdButton"));
  EXPECT_FALSE(usable("UnlockButton"));
  expectHeaderNamesOnlyOnTheHeader();
}

// The price is 80. With 80 coins the sale leaves 0; with 79 nothing is taken, one dialog opens and
// neededCoins is the missing 1; with 200 and two taps 120 remain, so the second tap charges
// nothing.
TEST_F(KitSelection, ACoinCardIsPaidOnceAtTheTap) {
  struct Case {
    int coins, taps, left;
    bool owned;
    int dialogs, needed;
  };
  for (const Case& c : {Case{80, 1, 0, true, 0, 0}, Case{79, 1, 79, false, 1, 1}, Case{200, 2, 120, true, 0, 0}}) {
    SCOPED_TRACE(c.coins);
    // Ownership from the previous row would make this one pass or fail wrongly, and neededCoins is
    // static, so both are reset before the screen opens.
    Prefs::DeleteAll();
    setCoins(c.coins);
    GameConstants::neededCoins = 0;
    openScreen();
    tap("Lock3");
    host::Button* unlock = button("UnlockButton");
    ASSERT_TRUE(unlock);
    // Invokes the click event on the pointer found before the sale, so the second round does not
    // look the button up again.
    for (int i = 0; i < c.taps; ++i) unlock->onClick.Invoke();
    EXPECT_EQ(coins(), c.left);
    EXPECT_EQ(items::isOwned(Kind::Shirts, 3), c.owned);
    EXPECT_EQ(dialogs(), c.dialogs);
    EXPECT_EQ(GameConstants::neededCoins, c.needed);
    landCoins();
    EXPECT_EQ(locked(3), false) << "bought, or the unlock button sits in its place";
    EXPECT_EQ(items::worn(Kind::Shirts, 18), c.owned ? 3 : 0);
    // Old screens and dialogs go before the next row, so its lookups and dialog count start
    // afresh. The header is kept.
    for (auto* d : host::rootCanvases())
      if (d->gameObject().name() != "Header") host::Destroy(&d->gameObject());
    frame();
  }
}

// Card 4 takes three ads. Two are watched, then the screen is destroyed; the second visit needs
// three again, so the count is not carried over.
TEST_F(KitSelection, AnAdCardNeedsAllItsAdsInOneVisit) {
  openScreen();
  tap("Lock4");
  for (int i = 0; i < 2; ++i) {
    tap("WatchAdButton");
    tap("WatchAdButton");  // asked twice: one subscription
    EXPECT_EQ(AdController::gaveRewardMethod.count(), 1u);
    rewardedAdWatched();
    // The handler must have left the event after the first reward. Otherwise each round would
    // count two ads, and currentAd would be 4 instead of 2.
    AdController::gaveRewardMethod.raise();  // the same reward again
  }
  EXPECT_EQ(card(4).currentAd, 2);
  EXPECT_FALSE(items::isOwned(Kind::Shirts, 4));
  host::Destroy(&screenPart->gameObject());
  frame();
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 0u) << "dropped when the screen goes";

  openScreen();
  tap("Lock4");
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(items::isOwned(Kind::Shirts, 4)) << i;
    tap("WatchAdButton");
    rewardedAdWatched();
  }
  EXPECT_TRUE(items::isOwned(Kind::Shirts, 4));
  EXPECT_EQ(items::worn(Kind::Shirts, 18), 4);
  EXPECT_FALSE(locked(4));
  EXPECT_EQ(coins(), 50);
  EXPECT_EQ(AdController::gaveRewardMethod.count(), 0u);
}

// Only the shirt index is stored for the player, as 4, yet shorts and shoes must also show texture
// 4: they follow the shirt. Next must then open the stadium screen and leave the stored KitOppo as
// it was.
TEST_F(KitSelection, LeavingDressesAMatchingKitAndNextOnlyOpensTheStadiums) {
  Prefs::SetInt("ShirtPanel_", 4);
  Prefs::SetInt("KitOppo", 4);
  GameConstants::TeamMenu = true;
  openScreen();
  ASSERT_TRUE(usable("NextButton"));
  PlayerCustomizationProperities* model = screenPart->shownModel();
  screenPart->SetSelectedAccessories();
  EXPECT_EQ(model->mat_shirt->mainTexture(), factory->shirtsTextures[4]);
  EXPECT_EQ(model->mat_short->mainTexture(), factory->shortsTextures[4]);
  EXPECT_EQ(model->mat_Shoe->mainTexture(), factory->shoesTextures[4]);
  tap("NextButton");
  frame();
  EXPECT_TRUE(screen("SelectStadium"));
  EXPECT_FALSE(screen("KitSelection"));
  EXPECT_EQ(Prefs::GetInt("KitOppo"), 4);
}
