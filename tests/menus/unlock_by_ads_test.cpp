#include <gtest/gtest.h>

#include "extras_fixture.h"
#include "host/prefs.h"
#include "services/AdConstants.h"
#include "services/ItemPurchaser.h"

using host::GameObject;
using host::Prefs;
using Show = host::ScriptedAdMediation::Show;

namespace {
struct UnlockByAdsTest : ExtrasFixture {
  int completions = 0;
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
    Prefs::DeleteAll();
    completions = 0;
    ItemPurchaser& ip = purchaser(reset);
    std::string seen = shown(ip);
    for (int i = 0; i < 3; ++i) {
      watch(ip);
      seen += " " + shown(ip);
    }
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
  ip.purchaseButton->Press();
  ip.purchaseButton->Press();
  e.run(1.5);
  EXPECT_EQ(ip.GetWatchedVideos(), 1);
  // A reward already taken by an earlier listener is not counted.
  AdController::gaveRewardMethod.add(nullptr, "taker", [] { AdConstants::sawRewarded = false; });
  watch(ip);
  AdController::gaveRewardMethod.remove(nullptr, "taker");
  EXPECT_EQ(ip.GetWatchedVideos(), 1);
  // Hidden while its ad shows: the reward is not counted.
  nextRewarded(Show::Stays);
  ip.purchaseButton->Press();
  e.step(1.0 / 60);
  ip.gameObject().SetActive(false);
  ads->close(host::AdFormat::Rewarded, "rewarded-unit", true);
  e.run(1);
  EXPECT_EQ(ip.GetWatchedVideos(), 1);
}

TEST_F(UnlockByAdsTest, AnUnlockedItemStaysHidden) {
  Prefs::SetInt("ItemUnlocked_Boots", 1);
  ItemPurchaser& ip = purchaser();
  EXPECT_FALSE(ip.mainObject->activeSelf());
  EXPECT_TRUE(ip.isItemUnlocked());
}
