/*
 * Plays scripted rewarded ads and checks the counts they add to two kinds of offer: one item sold
 * by ItemPurchaser, and a whole category sold by the unlock-all pop-up. A case queues the ad's
 * outcome, presses the button, then runs 1.5 s so the result can come back to the listeners, which
 * update Prefs and the shown text. The third paid ad completes an offer. The pop-up hands its
 * grant to the customisation screen open behind it, so that screen has to be opened first.
 */
#include <gtest/gtest.h>

#include "extras_fixture.h"
#include "host/prefs.h"
#include "services/AdConstants.h"
#include "content/texture_tables.h"
#include "services/InAppPopupDialogue.h"
#include "services/ItemPurchaser.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"

using host::GameObject;
using host::Prefs;
using Show = host::ScriptedAdMediation::Show;

namespace {
struct UnlockByAdsTest : ExtrasFixture {
  int completions = 0;
  // Builds a minimal offer in code. The prefab's function captures reset and item by reference, so
  // it must be instantiated before this call returns. The step after it lets the purchaser start
  // and fill in its text.
  ItemPurchaser& purchaser(bool reset = false, const char* item = "Boots") {
    host::Prefab p{"Offer", [&](GameObject& root) {
                     auto& ip = root.AddComponent<ItemPurchaser>();
                     ip.itemName = item;
                     ip.resetRewardOnComplete = reset;
                     ip.mainObject = &root;
                     ip._valueText = &GameObject::Create("Count", &root.transform())->AddComponent<host::Text>();
                     ip.purchaseButton = &GameObject::Create("WatchButton", &root.transform())->AddComponent<host::Button>();
                     ip.onComplete.AddListener([this] { ++completions; });
                   }};
    auto* ip = host::Instantiate(p)->GetComponent<ItemPurchaser>();
    e.step(1.0 / 60);
    return *ip;
  }
  // One tap on the button and the ad's outcome.
  void watch(ItemPurchaser& ip, Show outcome = Show::Granted) {
    // The outcome has to be queued before the press that asks for the ad.
    nextRewarded(outcome);
    ip.purchaseButton->Press();
    e.run(1.5);
  }
  std::string shown(ItemPurchaser& ip) { return ip._valueText->text(); }
};
}  // namespace

TEST_F(UnlockByAdsTest, CountsToTheRequirementThenHidesOrStartsAgain) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset);
    // The first pass leaves a full count for the same item, which would carry into the second.
    Prefs::DeleteAll();
    completions = 0;
    ItemPurchaser& ip = purchaser(reset);
    std::string seen = shown(ip);
    for (int i = 0; i < 3; ++i) {
      watch(ip);
      seen += " " + shown(ip);
    }
    // The third ad completes the offer in both passes. With reset the count goes back to 0/3 and
    // the offer stays visible; without it the text stays at 3/3 and the offer hides.
    EXPECT_EQ(seen, reset ? "0/3 1/3 2/3 0/3" : "0/3 1/3 2/3 3/3");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ip.mainObject->activeSelf(), reset);
    EXPECT_FALSE(Prefs::dirty()) << "each count is saved";
    host::Destroy(&ip.gameObject());
    e.step(1.0 / 60);
  }
}

TEST_F(UnlockByAdsTest, AfterACancelAnotherScreensAdCountsNothing) {
  ItemPurchaser& ip = purchaser();
  // A skipped ad must also end the purchaser's listening, or the paid ad of another screen below
  // would be counted here. The last watch shows that a new tap listens again.
  watch(ip, Show::Skipped);
  EXPECT_EQ(shown(ip), "0/3");
  nextRewarded();
  adService->ShowRewardedAd();  // another screen's ad
  e.run(1.5);
  EXPECT_EQ(ip.GetWatchedVideos(), 0);
  watch(ip);
  EXPECT_EQ(shown(ip), "1/3");
}

TEST_F(UnlockByAdsTest, OnlyAPaidRewardSeenFirstCountsAndOncePerAd) {
  ItemPurchaser& ip = purchaser();
  // Two taps ask once and listen once.
  nextRewarded();
  // Both taps come before any time passes, so the second arrives while the first request is still
  // open.
  ip.purchaseButton->Press();
  ip.purchaseButton->Press();
  e.run(1.5);
  EXPECT_EQ(ip.GetWatchedVideos(), 1);
  // A reward already taken by an earlier listener is not counted.
  AdController::gaveRewardMethod.add(nullptr, "taker", [] { AdConstants::sawRewarded = false; });
  // The taker was added before this tap and runs first. It clears sawRewarded, so the purchaser
  // finds no reward left and the count stays at 1.
  watch(ip);
  AdController::gaveRewardMethod.remove(nullptr, "taker");
  EXPECT_EQ(ip.GetWatchedVideos(), 1);
  // Hidden while its ad shows: the reward is not counted.
  nextRewarded(Show::Stays);
  // Show::Stays keeps the ad open, which leaves time to hide the offer before the ad is closed by
  // hand.
  ip.purchaseButton->Press();
  e.step(1.0 / 60);
  ip.gameObject().SetActive(false);
  ads->close(host::AdFormat::Rewarded, "rewarded-unit", true);
  e.run(1);
  EXPECT_EQ(ip.GetWatchedVideos(), 1);
}

TEST_F(UnlockByAdsTest, AnUnlockedItemStaysHidden) {
  // The key is "ItemUnlocked_" followed by the item name, here the helper's default, Boots.
  Prefs::SetInt("ItemUnlocked_Boots", 1);
  ItemPurchaser& ip = purchaser();
  EXPECT_FALSE(ip.mainObject->activeSelf());
  EXPECT_TRUE(ip.isItemUnlocked());
}

namespace {
struct UnlockAllTest : ExtrasFixture {
  // Null means no pop-up is open, which the cases use to check that it closed.
  GameObject* popUp() {
    auto* p = host::FindObjectOfType<InAppPopupDialogue>();
    return p ? &p->gameObject() : nullptr;
  }
  // The category number picks the offer: 0 kits, 3 skins, 5 stadiums. With rewarded false the
  // pop-up shows its title in place of the ad button. The result is dereferenced, so the pop-up
  // must exist after the step.
  GameObject& spawn(int category, bool rewarded) {
    factory->SpawnInAppPopUpDialogue(category, rewarded);
    e.step(1.0 / 60);
    return *popUp();
  }
  void watch(GameObject& p, Show outcome = Show::Granted) {
    nextRewarded(outcome);
    // ASSERT_TRUE returns from this helper only; the calling case goes on after a failed press.
    ASSERT_TRUE(press(p, "UnlockAllWatchAdButton"));
    e.run(1.5);
  }
};
}  // namespace

TEST_F(UnlockAllTest, TheLastAdOfAShirtsOfferOwnsTheOpenPanelAndCloses) {
  // Starting at 2 of 3 lets a single ad complete the offer.
  Prefs::SetInt("WatchedAd_ShirtPanel", 2);
  open(factory->UniversalPlayerCustomization);
  GameObject& p = spawn(0, true);
  EXPECT_EQ(text(p, "RewardedText"), "UNLOCK ALL KITS FREE");
  EXPECT_FALSE(child(p, "inAppTitle")->activeSelf());
  EXPECT_EQ(text(p, "watchedAds"), "2");
  EXPECT_EQ(text(p, "totalRequiredAds"), "3");
  // Taken while the pop-up lives, because p must not be used after the last ad closes it.
  host::Ref<GameObject> ref(&p);
  watch(p);
  EXPECT_EQ(Prefs::GetInt("WatchedAd_ShirtPanel"), 3);
  for (int i = 0; i < content::pictureCount("shirts"); ++i) EXPECT_TRUE(items::isOwned(items::Kind::Shirts, i)) << i;
  EXPECT_FALSE(alive(ref));
}

TEST_F(UnlockAllTest, TheStadiumOfferOwnsEveryStadium) {
  Prefs::SetInt("WatchedAd_Stadiums", 2);
  // Stadiums are granted through their own screen, so this one is opened instead of the player
  // customisation.
  open(factory->SelectStadium);
  GameObject& p = spawn(5, true);
  EXPECT_EQ(text(p, "RewardedText"), "UNLOCK ALL STADIUMS FREE");
  EXPECT_TRUE(child(p, "stadiumIcon")->activeSelf());
  EXPECT_FALSE(child(p, "itemIcon")->activeSelf());
  watch(p);
  EXPECT_TRUE(items::ownsWholeCategory("Stadiums_"));
  EXPECT_FALSE(popUp());
}

TEST_F(UnlockAllTest, CountsEachPaidAdAndGrantsNothingWithoutAScreenBehind) {
  // No screen is opened here. Counting and closing still work, but the third ad has nobody to hand
  // the grant to, so it logs a message and no item becomes owned.
  GameObject& p = spawn(1, true);
  watch(p, Show::Skipped);
  EXPECT_EQ(Prefs::GetInt("WatchedAd_ShortPanel"), 0) << "a cancelled ad counts nothing";
  watch(p);
  watch(p);
  EXPECT_EQ(text(p, "watchedAds"), "2");
  watch(p);
  EXPECT_FALSE(popUp()) << "the pop-up still closes";
  EXPECT_EQ(host::Log::count("no customisation shop behind the pop-up; nothing granted"), 1);
  EXPECT_FALSE(items::isOwned(items::Kind::Shorts, 3));
}

TEST_F(UnlockAllTest, ClosingRecordsWhetherTheRewardedOfferWasTaken) {
  GameObject& first = spawn(2, true);
  // Closing without a tap on the ad button records the offer as passed over.
  press(first, "UnlockAllCloseButton");
  e.step(1.0 / 60);
  EXPECT_TRUE(GameConstants::iapOfferClicked);
  EXPECT_FALSE(GameConstants::rewardAdOfferClicked) << "passed over";
  GameObject& second = spawn(2, true);
  // The ad is skipped and pays nothing, yet the offer counts as taken: the press decides, not the
  // reward.
  nextRewarded(Show::Skipped);
  press(second, "UnlockAllWatchAdButton");
  e.run(1.5);
  press(second, "UnlockAllCloseButton");
  e.step(1.0 / 60);
  EXPECT_FALSE(GameConstants::iapOfferClicked);
  EXPECT_TRUE(GameConstants::rewardAdOfferClicked) << "taken";
  GameObject& plain = spawn(3, false);
  EXPECT_FALSE(child(plain, "UnlockAllWatchAdButton")->activeSelf());
  EXPECT_TRUE(child(plain, "inAppTitle")->activeSelf());
  EXPECT_EQ(text(plain, "inAppTitle"), "UNLOCK ALL SKINS FREE");
}

TEST_F(UnlockAllTest, TheShopAndItsOfferShareOneCountForTheOpenPanel) {
  GameObject& shopRoot = open(factory->UniversalPlayerCustomization);
  // The shop's own counter, kept to compare with the pop-up's text through the whole case.
  host::Text* watched = child(shopRoot, "currentWatchAdd")->GetComponent<host::Text>();
  nextRewarded();
  ASSERT_TRUE(press(shopRoot, "UnlockAllButton"));
  e.run(1.5);
  EXPECT_EQ(watched->text(), "1");

  // The pop-up opens at 1 because the ad watched in the shop already counted for the shirt panel.
  GameObject& p = spawn(0, true);
  EXPECT_EQ(text(p, "watchedAds"), "1");
  // One ad raises both texts and both stored keys from 1 to 2, so neither side can fall behind the
  // other.
  watch(p);
  EXPECT_EQ(text(p, "watchedAds"), "2");
  EXPECT_EQ(watched->text(), "2") << "the pop-up's ad counts in the shop";
  EXPECT_EQ(Prefs::GetInt("ShirtPanel"), 2);
  EXPECT_EQ(Prefs::GetInt("WatchedAd_ShirtPanel"), 2);
  EXPECT_FALSE(items::isOwned(items::Kind::Shirts, 5));

  // The third ad grants the shirts, closes the pop-up and puts the shop's counter back to 0.
  watch(p);
  EXPECT_FALSE(popUp());
  for (int i = 0; i < content::pictureCount("shirts"); ++i) EXPECT_TRUE(items::isOwned(items::Kind::Shirts, i)) << i;
  EXPECT_EQ(watched->text(), "0");
  EXPECT_EQ(Prefs::GetInt("ShirtPanel"), 0);

  // The listener list outlives the shop, so the shop has to take its entry out when it is
  // destroyed.
  host::Destroy(&shopRoot);
  e.step(1.0 / 60);
  EXPECT_TRUE(InAppDataCollection::itemAdCountInc.empty()) << "a closed shop listens no more";
}
