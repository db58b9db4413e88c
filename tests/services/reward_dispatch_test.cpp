/*
 * Follows a rewarded ad from the ad controller to whoever pays for it. The controller raises
 * static events for granted, cancelled and unavailable ads; screens subscribe to them for one ad,
 * while the PluginCallBacksManager pays according to GameConstants::rewardCurrentState. Both sides
 * share global state, the sawRewarded flag and the reward state, so the cases check who uses it up
 * and that nothing is left for the next ad. The last cases cover the receiver's purchase flags,
 * language default and scene hand-over.
 */
#include <gtest/gtest.h>

#include "host/prefs.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/PluginCallBacksManager.h"
#include "services_fixture.h"
#include "state/GameConstants.h"

using host::AdFormat;
using RS = GameConstants::AdRewardStates;
using Show = host::ScriptedAdMediation::Show;
using V = std::vector<std::string>;

namespace {

// Names of the screens that paid, in order. It is global and outlives a test, so the fixture's
// constructor empties it.
std::vector<std::string> paid;

// A screen that pays its own reward.
struct Screen : host::Behaviour {
  // When false, the screen pays on any granted ad without looking at the shared flag.
  bool testsSawRewarded = true;
  // Listens to every way an ad can end, so that a cancelled or missing ad also takes the screen
  // off the list and it can't be paid by a later one.
  void Subscribe() {
    AdController::gaveRewardMethod.add(this, &Screen::OnReward);
    AdController::cancelRewardedAdMethod.add(this, &Screen::OnDone);
    AdController::noRewardedVideoMethod.add(this, &Screen::OnDone);
  }
  void Unsubscribe() {
    AdController::gaveRewardMethod.remove(this, &Screen::OnReward);
    AdController::cancelRewardedAdMethod.remove(this, &Screen::OnDone);
    AdController::noRewardedVideoMethod.remove(this, &Screen::OnDone);
  }
  void OnReward() {
    // Comes before the flag test, because the early return below must also leave the screen
    // unsubscribed.
    Unsubscribe();
    if (testsSawRewarded) {
      if (!AdConstants::sawRewarded) return;
      // Clearing the flag claims the reward: listeners called later in the same raise find it
      // false.
      AdConstants::sawRewarded = false;
    }
    paid.push_back(name());
  }
  void OnDone() { Unsubscribe(); }
  void OnDisable() override { Unsubscribe(); }
};

struct RewardDispatch : ServicesFixture {
  AdController* ctl = nullptr;
  PluginCallBacksManager* receiver = nullptr;
  int alerts = 0;
  RewardDispatch() {
    paid.clear();
    PluginCallBacksManager::hooks.createNoAdsAlert = [this] {
      ++alerts;
      // The object stands for the open dialog. As long as one with this tag exists, no second
      // alert is expected.
      host::GameObject::Create("NoAdsAlert")->setTag("NoAdsAlert");
    };
    receiver = &spawn<PluginCallBacksManager>({}, "Receiver");
    ctl = &adService();
    countRewards();
  }
  // Plays one rewarded ad with the given outcome. The script must be set before the show, and the
  // second of running time lets the answer reach the listeners.
  void watch(Show how) {
    ads->setReady(AdFormat::Rewarded, "rewarded-unit", true);
    ads->scriptShows("rewarded-unit", {how});
    ctl->ShowRewardedAd();
    e.run(1);
  }
  Screen& screen(const std::string& n, bool tests = true) {
    auto& s = host::GameObject::Create(n)->AddComponent<Screen>();
    s.testsSawRewarded = tests;
    return s;
  }
};

}  // namespace

TEST_F(RewardDispatch, OnlyTheFirstListenerThatTestsTheFlagPays) {
  auto& a = screen("A");
  auto& b = screen("B");
  auto& c = screen("C", false);
  a.Subscribe();
  b.Subscribe();
  c.Subscribe();
  watch(Show::Granted);
  // A finds the flag set and clears it, B then finds it false and pays nothing, and C pays because
  // it never looks.
  EXPECT_EQ(paid, (V{"A", "C"}));
  EXPECT_FALSE(AdConstants::sawRewarded);
  // Each unsubscribed in its handler (while the raise was running): the next ad pays no one.
  paid.clear();
  watch(Show::Granted);
  EXPECT_TRUE(paid.empty());
  // The event was raised for the second ad too; it simply had no screen left to pay.
  EXPECT_EQ(counter.gave, 2);
}

TEST_F(RewardDispatch, AListenerThatDoesNotTestPaysForOtherScreensAds) {
  struct Stays : Screen {
    // Hides the base handler and never unsubscribes, so one subscription is paid for two ads.
    void OnReward() { paid.push_back(name()); }
  };
  auto& s = host::GameObject::Create("Stays")->AddComponent<Stays>();
  AdController::gaveRewardMethod.add(&s, &Stays::OnReward);
  watch(Show::Granted);
  watch(Show::Granted);
  EXPECT_EQ(paid, (V{"Stays", "Stays"}));
  // A disabled screen never answers.
  AdController::gaveRewardMethod.remove(&s, &Stays::OnReward);
  auto& gone = screen("Gone");
  gone.Subscribe();
  // Disabling runs OnDisable, which removes the handlers before the ad is shown, so the count
  // stays at 2.
  gone.setEnabled(false);
  watch(Show::Granted);
  EXPECT_EQ(paid.size(), 2u);
}

TEST_F(RewardDispatch, ReceiverPaysByRewardState) {
  struct Case {
    RS state;
    // spins is the stored total afterwards, where 1 means untouched; kicks is the number added by
    // this ad.
    int spins, kicks;
    float timeScale;
    int itemRewards;
    RS after;
  };
  int itemRewards = 0;
  PluginCallBacksManager::hooks.raiseItemReward = [&] { ++itemRewards; };
  // Only the first three states are paid here and then cleared. The others stay as they were, for
  // their own screens to handle. Time is stopped before each ad, and just the power kick sets it
  // running again.
  std::vector<Case> cases = {
      {RS::SpinWheel, 2, 0, 0, 0, RS::none},  // no stored spins: the default 1 plus one
      {RS::PowerKickAdd, 1, 1, 1, 0, RS::none},
      {RS::InAppPopReward, 1, 0, 0, 1, RS::none},
      {RS::Pause, 1, 0, 0, 0, RS::Pause},
      {RS::Header, 1, 0, 0, 0, RS::Header},
      {RS::HalfCoins, 1, 0, 0, 0, RS::HalfCoins},
      {RS::none, 1, 0, 0, 0, RS::none},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    host::Prefs::DeleteAll();
    itemRewards = 0;
    // Compared as a difference, so the result does not depend on the count an earlier case left
    // behind.
    int kicksBefore = GameConstants::getPowerKickRemaining();
    GameConstants::rewardCurrentState = c.state;
    host::Time::setTimeScale(0);
    watch(Show::Granted);
    EXPECT_EQ(host::Prefs::GetInt("TotalSpin", 1), c.spins);
    EXPECT_EQ(GameConstants::getPowerKickRemaining() - kicksBefore, c.kicks);
    EXPECT_EQ(host::Time::timeScale(), c.timeScale);
    EXPECT_EQ(itemRewards, c.itemRewards);
    EXPECT_EQ(GameConstants::rewardCurrentState, c.after);
  }
}

TEST_F(RewardDispatch, AStateLeftByAnAdThatPaidNothingIsNotPaidByTheNextAd) {
  for (Show how : {Show::Skipped, Show::DisplayFails}) {
    SCOPED_TRACE(static_cast<int>(how));
    host::Prefs::DeleteAll();
    GameConstants::rewardCurrentState = RS::SpinWheel;
    watch(how);
    EXPECT_EQ(GameConstants::rewardCurrentState, RS::none);
    watch(Show::Granted);  // another screen's ad
    // 1 is the default for a missing key, so no spin was stored: with the state cleared by the
    // failed ad, the granted one has nothing to pay.
    EXPECT_EQ(host::Prefs::GetInt("TotalSpin", 1), 1);
  }
  // Nothing ready at all.
  GameConstants::rewardCurrentState = RS::PowerKickAdd;
  ctl->ShowRewardedAd();
  // No frame runs in between, so the state has to be cleared within the call itself.
  EXPECT_EQ(GameConstants::rewardCurrentState, RS::none);
}

TEST_F(RewardDispatch, NoAdAnswerOpensOneAlertAtATime) {
  AdConstants::currentState = AdConstants::States::OnRewarded;
  ctl->ChangeState();
  ctl->ChangeState();
  // Each request is answered with an event, but the second finds the alert still open and adds
  // none.
  EXPECT_EQ(counter.none, 2);
  EXPECT_EQ(alerts, 1);
  EXPECT_EQ(NoVideoAlertDialogManager::descriptionText, "No video ad available at this time.");
  host::Destroy(host::FindWithTag("NoAdsAlert"));
  // Gives the destroyed alert a frame to disappear before the next request looks for it.
  e.step(0.01);
  ctl->ChangeState();
  EXPECT_EQ(alerts, 2);
}

TEST_F(RewardDispatch, WholeCategoryFlags) {
  // The full set needs five categories: these three, shoes and hair. It is derived from them and
  // never set directly here.
  for (const char* p : {"ShirtPanel_", "ShortPanel_", "SkinPanel_"}) receiver->setPurchasedInApps(p);
  receiver->setPurchasedInApps("ShoePanel_");
  EXPECT_FALSE(receiver->checkPurchasedInApps("FullCustomization_"));  // hair still missing
  receiver->setPurchasedInApps("HairPanel_");
  EXPECT_TRUE(receiver->checkPurchasedInApps("HairPanel_"));
  EXPECT_TRUE(receiver->checkPurchasedInApps("FullCustomization_"));
  EXPECT_FALSE(receiver->checkPurchasedInApps("Kits_"));
}

TEST_F(RewardDispatch, EnablingSetsEnglishUntilALanguageIsChosen) {
  host::Prefs::SetString("lang", "Spanish");
  // Turning the receiver off and on runs its enable step again. Without the "set" key the stored
  // Spanish is overwritten; with it, the choice is kept.
  receiver->setEnabled(false);
  receiver->setEnabled(true);
  EXPECT_EQ(GameConstants::GetLanguage(), "English");
  host::Prefs::SetInt("set", 1);
  host::Prefs::SetString("lang", "Spanish");
  receiver->setEnabled(false);
  receiver->setEnabled(true);
  EXPECT_EQ(GameConstants::GetLanguage(), "Spanish");
  // Re-enabling does not subscribe twice: one payment per ad.
  GameConstants::rewardCurrentState = RS::SpinWheel;
  watch(Show::Granted);
  // The default of 1 plus a single payment.
  EXPECT_EQ(host::Prefs::GetInt("TotalSpin", 1), 2);
}

TEST_F(RewardDispatch, LoadSceneHandsOverThroughTheSceneFlow) {
  int loads = 0;
  // Counts the hand-over instead of loading a scene.
  PluginCallBacksManager::hooks.loadSplashCutScene = [&] { ++loads; };
  receiver->LoadScene();
  EXPECT_EQ(loads, 1);
  EXPECT_TRUE(host::Log::contains("Scene Loading"));
}
