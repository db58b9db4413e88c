// The outfit shop on its authored template: card sets, try-on, coin unlocks, hair per squad model,
// the skills tab and leaving.
#include "competitions/SquadLoaders.h"
#include "host/prefs.h"
#include "menus/CardProperities.h"
#include "menus/PlayerCustomizationMenu.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/SelectionSetScript.h"
#include "shop_fixture.h"
#include "state/CustomizationItems.h"
#include "state/GameModeManager.h"
#include "state/UniversalPlayerConstants.h"

using host::Prefs;
using items::Kind;
using Screen = GameConstants::CustomizationScreenType;

namespace {

// The helpers read through shop without a null check, so a test has to call openShop, or set the
// pointer itself, before using them. Destroying the screen does not clear the pointer; it stays
// stale until the next openShop.
struct OutfitShop : ShopFixture {
  PlayerCustomizationMenu* shop = nullptr;

  // The screen type goes into GameConstants first, since the open call itself carries only a path
  // and cannot say which kind of item to start on. The function returns void because ASSERT_TRUE
  // needs that, and a failed assert leaves only this helper: the calling test runs on with a null
  // shop.
  void openShop(Screen at = Screen::Customization_Shirts) {
    GameConstants::currentCustomizationScreen = at;
    host::GameObject* root = open(content::kOutfitShopPath);
    shop = root ? root->GetComponent<PlayerCustomizationMenu>() : nullptr;
    ASSERT_TRUE(shop);
  }
  CardProperities& card(int k) const { return *shop->CardsthisLevel[static_cast<size_t>(k)]; }
  // Tells what the card shows, not what is owned. A card whose lock has made way for the unlock
  // button reads as not locked although it is still unbought.
  bool locked(int k) const { return card(k).lockOverlay()->activeSelf(); }
  // Counts the sets by their own active flags. With three cards to a set, 18 shirts show 6 sets
  // and 6 hairs show 2.
  int setsShown() const {
    int n = 0;
    for (auto& s : shop->SetsThisLevel) n += s->gameObject().activeSelf() ? 1 : 0;
    return n;
  }
  host::TextureRef modelShirt() const { return shop->shownModel()->mat_shirt->mainTexture(); }
};

}  // namespace

TEST_F(OutfitShop, TheHeadersEditButtonOpensItOnAFreshInstallWithTheFirstCardOwned) {
  host::GameObject* header = screen("Header");
  ASSERT_TRUE(header);
  GameConstants::currentCustomizationScreen = Screen::Customization_Shirts;
  tap("EditPlayerButton");
  frame();
  // The header's button opened the screen here, not openShop, so the pointer has to be looked up
  // by type.
  shop = host::FindObjectOfType<PlayerCustomizationMenu>();
  ASSERT_TRUE(shop);
  EXPECT_TRUE(items::isOwned(Kind::Shirts, 0));
  EXPECT_FALSE(items::isOwned(Kind::Shirts, 1));
  EXPECT_EQ(items::worn(Kind::Shirts, 18), 0);
  EXPECT_FALSE(locked(0));
  // The selection marker is re-parented to the worn card, so comparing parents by address tells
  // which card that is.
  EXPECT_EQ(shop->selectecButton->transform().parent(), &card(0).transform());
  for (int k = 1; k < 18; ++k) {
    EXPECT_TRUE(locked(k)) << k;
    EXPECT_EQ(card(k).priceText->text(), "60");
    EXPECT_EQ(card(k).lockOverlay()->name(), "Lock" + std::to_string(k));
  }
  EXPECT_TRUE(usable("Lock17"));
  EXPECT_FALSE(usable("5")) << "a locked card takes its tap on the lock";
  EXPECT_EQ(setsShown(), 6);
  expectHeaderNamesOnlyOnTheHeader();
}

TEST_F(OutfitShop, ACustomisationShopPurchaseIsTheSameShirtHere) {
  setCoins(100);
  open("UniversalPlayerCustomization");
  tap("2");
  tap("UnlockSprite");
  host::Destroy(screen("UniversalPlayerCustomization"));
  frame();
  openShop();
  EXPECT_FALSE(locked(1)) << "entry 2 there is card 1 here";
  // Card 2 has the same number as the entry tapped in the other shop, so it would be the open one
  // if that number were carried over unshifted.
  EXPECT_TRUE(locked(2));
  EXPECT_EQ(shop->selectecButton->transform().parent(), &card(1).transform()) << "and it is worn";
}

TEST_F(OutfitShop, CardSetsFollowTheItemCount) {
  openShop(Screen::Customization_Hairs);
  EXPECT_EQ(shop->elementThisPanel, 6);
  EXPECT_EQ(setsShown(), 2);
  EXPECT_TRUE(card(5).gameObject().activeSelf());
  EXPECT_FALSE(card(6).gameObject().activeSelf());
  // Switches the kind on the open screen. One set stays, and card 3, the first card of the second
  // set, has to be off by its own flag as well.
  shop->OpenSkinsPanel();
  EXPECT_EQ(setsShown(), 1);
  EXPECT_FALSE(card(3).gameObject().activeSelf());
}

TEST_F(OutfitShop, ALockedShirtIsTriedOnAndTheWornOneComesBackOnLeaving) {
  openShop();
  tap("Lock4");
  EXPECT_EQ(modelShirt(), factory->shirtsTextures[4]);
  EXPECT_EQ(shop->UnlockButton->transform().parent(), &card(4).transform());
  EXPECT_FALSE(locked(4)) << "its lock makes way for the unlock button";
  tap("Lock6");
  EXPECT_TRUE(locked(4)) << "the first card's lock comes back";
  EXPECT_EQ(shop->UnlockButton->transform().parent(), &card(6).transform());
  EXPECT_EQ(items::worn(Kind::Shirts, 18), 0) << "trying on stores nothing";
  // Called directly so that the model can be looked at while the shop still exists; after the back
  // button and a frame the screen is gone.
  shop->SetSelectedAccessories();  // what leaving does first
  EXPECT_EQ(modelShirt(), factory->shirtsTextures[0]);
  tap("BackButton");
  frame();
  EXPECT_TRUE(screen("WelcomeMenu"));
  EXPECT_FALSE(screen("PlayerCustomizationMenu"));
}

TEST_F(OutfitShop, ACardIsBoughtOnceAndAtOnce) {
  struct Case {
    int coins, taps, left;
    bool owned;
    int dialogs, needed;
  };
  // A card costs 60. 60 coins leave 0; 59 buy nothing and ask for the missing 1; 130 with two taps
  // leave 70, where a second charge would have left 10.
  const Case cases[] = {{60, 1, 0, true, 0, 0}, {59, 1, 59, false, 1, 1}, {130, 2, 70, true, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.coins);
    Prefs::DeleteAll();
    setCoins(c.coins);
    // A static that Prefs::DeleteAll does not reach, so the amount asked for in one case would
    // still stand in the next.
    GameConstants::neededCoins = 0;
    openShop();
    tap("Lock3");
    host::Button* unlock = button("UnlockButton");
    ASSERT_TRUE(unlock);
    // Clicks through the stored pointer, so no frame runs between the taps and the second one
    // meets whatever state the first left behind.
    for (int i = 0; i < c.taps; ++i) unlock->onClick.Invoke();  // in one frame
    EXPECT_EQ(coins(), c.left) << "stored when decided";
    EXPECT_EQ(items::isOwned(Kind::Shirts, 3), c.owned);
    EXPECT_EQ(items::worn(Kind::Shirts, 18), c.owned ? 3 : 0);
    EXPECT_EQ(dialogs(), c.dialogs);
    EXPECT_EQ(GameConstants::neededCoins, c.needed);
    // The balance was already final at the tap, so the coin flight and the unlock effect may
    // change the picture only; the same amount is expected again afterwards.
    landCoins();
    seconds(0.6);  // the unlock effect
    EXPECT_EQ(coins(), c.left);
    if (c.owned) {
      EXPECT_FALSE(locked(3));
      EXPECT_EQ(shop->selectecButton->transform().parent(), &card(3).transform());
    } else {
      EXPECT_EQ(shop->UnlockButton->transform().parent(), &card(3).transform()) << "still on offer";
    }
    // Removes the shop and, in the case short of coins, the dialog too, so that dialogs() starts
    // from zero in the next case. The header stays.
    for (auto* d : host::rootCanvases())
      if (d->gameObject().name() != "Header") host::Destroy(&d->gameObject());
    frame();
  }
}

TEST_F(OutfitShop, BuyingTheLastLockedCardOwnsTheWholeKind) {
  setCoins(1000);
  // Owns five of the six hairs, which leaves card 5 as the only one to buy.
  for (int k = 0; k < 5; ++k) items::own(Kind::Hairs, k);
  openShop(Screen::Customization_Hairs);
  EXPECT_FALSE(items::ownsWholeCategory("HairPanel_"));
  tap("Lock5");
  tap("UnlockButton");
  EXPECT_FALSE(items::ownsWholeCategory("HairPanel_")) << "set at the refresh after the effect";
  landCoins();
  seconds(0.6);
  EXPECT_TRUE(items::ownsWholeCategory("HairPanel_"));
}

TEST_F(OutfitShop, HairIsKeptPerSquadModelOnceBoughtWithCoins) {
  setCoins(100);
  openShop(Screen::Customization_Hairs);
  tap("NextPlayerButton");
  tap("NextPlayerButton");
  ASSERT_EQ(shop->currentSelectedPlayer, 2);
  // The free style is stored for model 2 but does not count as a purchase: hairBought stays false
  // until a style is paid for.
  tap("0");  // the free style, for a model that has never bought one
  EXPECT_EQ(Prefs::GetInt("SelectedHair2", -1), 0);
  EXPECT_FALSE(items::hairBought(2));
  tap("Lock3");
  tap("UnlockButton");
  EXPECT_TRUE(items::hairBought(2));
  EXPECT_EQ(items::selectedHair(2, 6), 3);
  EXPECT_FALSE(items::hairBought(0));
  // The shop is opened afresh, so the hair checked below has to come from what was stored and not
  // from models that were already dressed.
  host::Destroy(&shop->gameObject());
  frame();
  openShop(Screen::Customization_Hairs);
  // Lists the active flag of each hairstyle on model m, so one comparison shows both that the
  // right style is on and that the others are off.
  auto shown = [&](int m) {
    std::vector<bool> out;
    for (auto& h : shop->players[static_cast<size_t>(m)]->hairstyles) out.push_back(h->activeSelf());
    return out;
  };
  EXPECT_EQ(shown(0), (std::vector<bool>{true, false, false, false, false, false})) << "authored hair";
  // Model 0 wraps to 10, three more taps reach 7 and six more reach 1. Model 2 is then entered
  // with the next button, after a full trip through the others.
  tap("PreviousPlayerButton");  // round to the last model, then back to model 2
  for (int i = 0; i < 3; ++i) tap("PreviousPlayerButton");
  frame();
  ASSERT_EQ(shop->currentSelectedPlayer, 7);
  for (int i = 0; i < 6; ++i) tap("PreviousPlayerButton");
  frame();
  ASSERT_EQ(shop->currentSelectedPlayer, 1);
  tap("NextPlayerButton");
  frame();
  EXPECT_EQ(shown(2), (std::vector<bool>{false, false, false, true, false, false})) << "the style bought for it";
}

TEST_F(OutfitShop, AClaimedSpecialKitIsNotReDressedInTraining) {
  Prefs::SetInt("ShirtPanel_", 2);
  // Training keeps the special kit on the model and the offer at 1. In a quick match, opening the
  // panel puts the stored shirt 2 back on and sets the offer to 0. The status is set again on each
  // pass because of that.
  for (bool training : {true, false}) {
    SCOPED_TRACE(training);
    GameModeManager::mode = training ? GameModeManager::GameMode::TRAINING : GameModeManager::GameMode::QUICK_MATCH;
    GameConstants::setSpecialOfferStatus(1);
    openShop(Screen::Customization_Main);
    shop->shownModel()->mat_shirt->setMainTexture(textures->shirts[18]);  // the special kit
    shop->OpenCustomizationPanel();
    EXPECT_EQ(modelShirt(), training ? textures->shirts[18] : factory->shirtsTextures[2]);
    EXPECT_EQ(Prefs::GetInt("OfferAvail"), training ? 1 : 0);
    host::Destroy(&shop->gameObject());
    frame();
  }
}

// A step adds 10 and costs 40, and the cap is 90. Speed goes from 80 to 90 and coins from 100 to
// 60, attack takes them to 20, and power can then no longer be paid.
TEST_F(OutfitShop, SkillStepsArePaidAndStoredAtTheTapUpToTheCap) {
  Prefs::SetFloat("0_Speed", 80);
  setCoins(100);
  openShop(Screen::Skiils);
  const std::string first = TeamLineUpManager::playerNames[0];
  EXPECT_FALSE(first.empty()) << "the player's squad is loaded with the screen";
  EXPECT_EQ(shop->player_Name->text(), first);
  EXPECT_EQ(shop->text_CurrentPlayerName->text(), first);
  EXPECT_FLOAT_EQ(shop->Speed->value(), 0.8f);
  host::Button* plus = button("addSpeed");
  ASSERT_TRUE(plus);
  plus->onClick.Invoke();
  // The button is still interactable at this point, so the cap has to hold by the stored value: no
  // second 40 is taken and no dialog opens.
  plus->onClick.Invoke();  // a second quick tap past the cap
  EXPECT_EQ(coins(), 60);
  EXPECT_FLOAT_EQ(Prefs::GetFloat("0_Speed"), 90) << "stored at the tap";
  EXPECT_EQ(dialogs(), 0);
  EXPECT_TRUE(plus->interactable()) << "until the flight lands";
  landCoins();
  EXPECT_FALSE(plus->interactable());
  tap("addAttack");
  EXPECT_EQ(coins(), 20);
  tap("addPower");
  EXPECT_EQ(dialogs(), 1);
  // The whole price is asked for, although 20 coins are there and only 20 are missing. Cards in
  // this shop ask for the shortfall instead.
  EXPECT_EQ(GameConstants::neededCoins, 40) << "the full price";
  EXPECT_FLOAT_EQ(Prefs::GetFloat("0_Power", 30), 30);
  // Performance is read once the screen is gone: 160 / 3 is 53.33, plus 270 makes 323.33, and a
  // tenth of that is 32.33.
  host::Destroy(&shop->gameObject());
  frame();
  // (90 + 40 + 30) / 3 for player 0, 30 for the nine others.
  EXPECT_NEAR(Prefs::GetFloat("Performance"), (160.f / 3 + 9 * 30) / 10, 1e-3);
}

TEST_F(OutfitShop, NextMovesTheOpponentsKitOffTheShirtAndKicksOff) {
  GameConstants::TeamMenu = true;
  GameModeManager::mode = GameModeManager::GameMode::QUICK_MATCH;
  // Shirt 0 is the one worn on a fresh install, so an opponent's kit of 0 clashes with it and has
  // to move on to 1.
  Prefs::SetInt("KitOppo", 0);
  openShop(Screen::Customization_Main);
  // Keeps its own reference to the material, so the check after the tap does not go through a shop
  // that is closing.
  host::MaterialRef opponent = shop->opponentMat;
  tap("NextButton");
  EXPECT_EQ(Prefs::GetInt("KitOppo"), 1);
  EXPECT_EQ(opponent->mainTexture(), factory->shirtsTextures[1]);
  EXPECT_EQ(factory->cutScenetoLoad, CutSceneStates::Entrance);
  frame();
  EXPECT_FALSE(screen("PlayerCustomizationMenu"));
}
