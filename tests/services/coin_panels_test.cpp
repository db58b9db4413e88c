// The coin panels: the match prize and its doubling, free coins, the rewarded-coins button, the
// earn-coins screen, the insufficient-coins ad, the wait overlay, the counting label and the
// rewarded revive.
#include "../menus/extras_fixture.h"
#include "content/competitions/after_match_templates.h"
#include "flow/MenuManager.h"
#include "host/services/analytics.h"
#include "services/CollectCoinsLstener.h"
#include "services/FreeCashListner.h"
#include "services/InsufficientAmountDialogListener.h"
#include "services/SimulateAndReviveHandler.h"
#include "services/UICountingLabel.h"
#include "services/freecashScript.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using host::GameObject;
using Mode = GameModeManager::GameMode;
using Show = host::ScriptedAdMediation::Show;

namespace {
// Sets up the match-end screens and quick-match mode that the panels rely on; a test that needs
// another mode sets it before opening the panel.
struct CoinPanels : ExtrasFixture {
  CoinPanels() {
    content::registerAfterMatchResources();
    GameModeManager::mode = Mode::QUICK_MATCH;
  }
  // Counts root objects of the active scene by name, adding 1 for a match and 0 otherwise. A
  // result of 1 therefore also rules out a screen opened twice.
  int roots(const std::string& name) {
    int n = 0;
    for (GameObject* g : host::SceneManager::GetActiveScene().GetRootGameObjects()) n += g->name() == name;
    return n;
  }
  void noAd() { ads->setReady(host::AdFormat::Rewarded, "rewarded-unit", false); }
  int rewardedShown() { return ads->count("show Rewarded rewarded-unit"); }
  // Preference that marks a doubling as owed: 1 means the next press of the double button pays
  // without an ad.
  static constexpr const char* kPending = "FreeCoinsReward_QuickMatchEnd_Double";
};
}  // namespace

TEST_F(CoinPanels, CollectPaysThePrizeOnceAndOpensTheModesMatchEnd) {
  const std::pair<Mode, const char*> cases[] = {{Mode::QUICK_MATCH, "MatchEndQuick"},
                                                {Mode::WORLDCUP, factory->WCMatchEndMenuManager->name.c_str()}};
  for (const auto& [mode, next] : cases) {
    SCOPED_TRACE(next);
    // Mode, team names and goals must be in place before the panel opens, because its labels are
    // checked straight afterwards.
    GameModeManager::mode = mode;
    ControllerScript::team1Name = "Brazil";
    ControllerScript::team2Name = "Spain";
    GameStatsScript::ownTeamGoals = 2;
    GameStatsScript::otherTeamGoals = 1;
    GameObject& panel = open(factory->CollectCoins);
    EXPECT_EQ(text(panel, "winBonusLabel"), "WINNER");
    EXPECT_EQ(text(panel, "coin"), "40");
    EXPECT_EQ(text(panel, "ownGoals"), "2");
    EXPECT_EQ(text(panel, "team2Name"), "Spain");
    // Read anew in each round, as the coins from the previous mode stay in the ledger.
    const int before = CoinLedger::balance();
    ASSERT_TRUE(press(panel, "CollectButton"));
    press(panel, "CollectButton");  // a double tap
    EXPECT_EQ(CoinLedger::balance(), before + 40);
    // Gives the panel time to close and its follow-up screen to open; the balance is checked again
    // to catch a late second payment.
    e.run(4);
    EXPECT_EQ(CoinLedger::balance(), before + 40);
    EXPECT_EQ(roots("CollectCoins"), 0);
    EXPECT_EQ(roots(next), 1) << "one screen follows";
    // Removes the follow-up screen, and the frame after it lets the removal finish, so the next
    // mode starts without it.
    for (GameObject* g : host::SceneManager::GetActiveScene().GetRootGameObjects())
      if (g->name() == next) host::Destroy(g);
    e.step(1.0 / 60);
  }
}

TEST_F(CoinPanels, TheDoublingPaysFortyForAWatchedAdOnly) {
  GameObject& panel = open(factory->CollectCoins);
  auto& c = *panel.GetComponent<CollectCoinsLstener>();
  const int start = CoinLedger::balance();

  // Three tries on one panel: no ad, a skipped ad, then a watched one. The first two must leave
  // the button usable, or the third could not be pressed.
  noAd();
  ASSERT_TRUE(press(panel, "DoubleCoinsButton"));
  e.run(1);
  EXPECT_FALSE(press(panel, "DoubleCoinsButton")) << "under the no-video notice";
  ASSERT_TRUE(answerNoVideoNotice());
  e.step(1.0 / 60);
  nextRewarded(Show::Skipped);
  ASSERT_TRUE(press(panel, "DoubleCoinsButton"));
  e.run(5);
  EXPECT_EQ(CoinLedger::balance(), start) << "no ad and a skipped ad pay nothing";
  // The subscription is looked up by owner and method. It has to be gone after a skipped ad, or a
  // reward earned elsewhere would be paid here too.
  EXPECT_FALSE(AdController::gaveRewardMethod.contains(&c, &CollectCoinsLstener::OnRewardeComplete));
  EXPECT_FALSE(CollectCoinsLstener::isWatchedAd);

  nextRewarded();
  ASSERT_TRUE(press(panel, "DoubleCoinsButton"));
  e.run(5);
  EXPECT_EQ(CoinLedger::balance(), start + 40);
  EXPECT_TRUE(CollectCoinsLstener::isWatchedAd);
  EXPECT_EQ(host::Prefs::GetInt(kPending), 0);
  EXPECT_FALSE(AdController::gaveRewardMethod.contains(&c, &CollectCoinsLstener::OnRewardeComplete));
  EXPECT_FALSE(press(panel, "DoubleCoinsButton")) << "a doubling is paid once";
  // Raises the reward event by hand, as another ad would, to prove that the paid panel has stopped
  // listening.
  AdController::gaveRewardMethod.raise();
  EXPECT_EQ(CoinLedger::balance(), start + 40) << "a later reward reaches no panel";
  ASSERT_TRUE(press(panel, "CollectButton"));
  // The doubling and the prize are separate payments of 40: `start` + 40 + 40.
  EXPECT_EQ(CoinLedger::balance(), start + 80);
}

TEST_F(CoinPanels, APendingDoublingIsPaidByTheNextPanelWithoutAnAd) {
  // Set before the panel opens, like a reward left over from an earlier panel.
  host::Prefs::SetInt(kPending, 1);
  GameObject& panel = open(factory->CollectCoins);
  const int start = CoinLedger::balance();
  ASSERT_TRUE(press(panel, "DoubleCoinsButton"));
  EXPECT_EQ(CoinLedger::balance(), start + 40);
  EXPECT_EQ(host::Prefs::GetInt(kPending), 0);
  EXPECT_EQ(rewardedShown(), 0);
  // Clearing the mark and adding the coins must reach storage together; a mark left behind there
  // would pay the same 40 again.
  EXPECT_FALSE(host::Prefs::dirty()) << "stored with the balance";
}

TEST_F(CoinPanels, TheInsufficientCoinsAdPaysTwentyOnce) {
  GameConstants::neededCoins = 30;
  InsufficientAmountDialogListener::Show();
  // The dialog can be looked up after this frame. The lookup below goes by the object's exact
  // name, odd spelling included.
  e.step(1.0 / 60);
  const int start = CoinLedger::balance();
  nextRewarded();
  GameObject& dialog = *host::Find("InsufficientAmoutDialog");
  ASSERT_TRUE(press(dialog, "WatchVideoButton"));
  e.run(5);
  EXPECT_EQ(CoinLedger::balance(), start + 20);
  EXPECT_EQ(host::Prefs::GetInt("FreeCoinsReward_InsufficientCoins"), 0);
}

TEST_F(CoinPanels, FreeCoinsPayFiftyOnceAndCloseToTheHomeScreen) {
  // Both ways of earning pay the same 50 and end on the same screen, so one body checks them and
  // differs just in how the coins are earned.
  for (bool byAd : {false, true}) {
    SCOPED_TRACE(byAd ? "ad" : "claim");
    GameObject& panel = open(factory->freeCashPanel);
    EXPECT_FALSE(child(panel, "ClaimButton")->activeSelf());
    e.run(1.6);
    EXPECT_TRUE(child(panel, "ClaimButton")->activeSelf()) << "shown after 1.5 s";
    const int start = CoinLedger::balance();
    if (byAd) {
      nextRewarded(Show::Skipped);
      ASSERT_TRUE(press(panel, "WatchAdButton"));
      e.run(5);
      EXPECT_EQ(CoinLedger::balance(), start);
      EXPECT_EQ(roots("FreeCashPanel"), 1) << "a skipped ad leaves the panel";
      // The same panel must accept a second try after the skipped ad.
      nextRewarded();
      ASSERT_TRUE(press(panel, "WatchAdButton"));
      e.run(4);
    } else {
      ASSERT_TRUE(press(panel, "ClaimButton"));
      EXPECT_FALSE(press(panel, "ClaimButton"));
      EXPECT_FALSE(press(panel, "WatchAdButton")) << "paid: nothing more to earn here";
    }
    EXPECT_EQ(CoinLedger::balance(), start + 50);
    // The panel stays for a while after paying; this run outlasts that wait before the screens are
    // counted.
    e.run(4);
    EXPECT_EQ(roots("FreeCashPanel"), 0);
    EXPECT_EQ(roots(factory->welcomeMenu->name), 1);
    for (GameObject* g : host::SceneManager::GetActiveScene().GetRootGameObjects())
      if (g->name() == factory->welcomeMenu->name) host::Destroy(g);
    e.step(1.0 / 60);
  }
}

TEST_F(CoinPanels, TheRewardedCoinsButtonPaysFortyPerRewardAndReports) {
  auto recording = std::make_unique<host::RecordingAnalytics>();
  // Taken before the move below: the install call receives the pointer, while the object stays
  // where it is and can still be read.
  host::RecordingAnalytics& recorder = *recording;
  host::Analytics::install(std::move(recording));
  // Starts frozen so that the button's own change of the time scale to 1 can be seen.
  host::Time::setTimeScale(0);
  auto& b = GameObject::Create("RewardedCoins")->AddComponent<freecashScript>();
  e.step(1.0 / 60);
  EXPECT_FLOAT_EQ(host::Time::timeScale(), 1) << "shown: the game runs";
  const int start = CoinLedger::balance();
  nextRewarded();
  b.OnButtonClicked();
  b.OnButtonClicked();  // twice before the ad answers: subscribed once
  e.run(5);
  EXPECT_EQ(CoinLedger::balance(), start + 40);
  // If the two clicks had subscribed twice, or the payment had left the handler in place, this
  // would add another 40.
  AdController::gaveRewardMethod.raise();
  EXPECT_EQ(CoinLedger::balance(), start + 40) << "paid, it listens no more";
  const auto sent = recorder.names();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), "reward_button"), 3) << "the impression and two clicks";
}

TEST_F(CoinPanels, TheEarnCoinsScreenPaysItsAdAndGoesBackToTheMainMenu) {
  GameObject& screen = open(content::earnCoinsTemplate());
  const int start = CoinLedger::balance();
  nextRewarded();
  ASSERT_TRUE(press(screen, "EarnCoinsVideoButton"));
  e.run(5);
  EXPECT_EQ(CoinLedger::balance(), start + 20);
  ASSERT_TRUE(press(screen, "EarnCoinsBackButton"));
  e.step(1.0 / 60);
  // Checks the menu state as well as the screens: the old one must be gone and exactly one main
  // menu open.
  EXPECT_EQ(MenuManager::state, MenuManager::MenuState::MAIN_MENU);
  EXPECT_EQ(roots("EarnCoinsMenu"), 0);
  EXPECT_EQ(roots(factory->mainMenu->name), 1);
}

TEST_F(CoinPanels, TheWaitOverlayHoldsTheGameUntilClosed) {
  GameObject& overlay = open(content::waitOverlayTemplate());
  EXPECT_FLOAT_EQ(host::Time::timeScale(), 0);
  // Plays the part of other code that restarts time under the overlay. One frame later the scale
  // is 0 again, so the overlay renews the freeze while it is open.
  host::Time::setTimeScale(1);
  e.step(1.0 / 60);
  EXPECT_FLOAT_EQ(host::Time::timeScale(), 0) << "still frozen";
  ASSERT_TRUE(press(overlay, "WaitContinueButton"));
  e.step(1.0 / 60);
  EXPECT_EQ(roots("IOSWaitMenu"), 0);
  EXPECT_FLOAT_EQ(host::Time::timeScale(), 1);
}

TEST_F(CoinPanels, TheCountingLabelCountsOneAFrameToItsEnd) {
  // Zero is the edge case: the label must show "0" and not step to "1" first.
  for (int end : {0, 40}) {
    SCOPED_TRACE(end);
    auto& text = GameObject::Create("Label")->AddComponent<host::Text>();
    text.gameObject().AddComponent<UICountingLabel>().endingValue = end;
    e.step(1.0 / 60);
    EXPECT_EQ(text.text(), end == 0 ? "0" : "1");
    // With 40, this makes 46 frames in all, more than the count needs, so a label that ran past
    // its end would show.
    e.runFrames(end + 5);
    EXPECT_EQ(text.text(), std::to_string(end));
  }
}

namespace {
// Records each stamina value the handler raises, so a test can tell both how often it was raised
// and with what amount.
struct Revive : CoinPanels {
  std::vector<float> raised;
  Revive() { SimulateAndReviveHandler::ReViveStamina.add(nullptr, "seen", [this](float f) { raised.push_back(f); }); }
  // Both tests build the same components and vary the object's name, which is what makes the
  // handler refill the bar or simulate the match. The frame lets the handler set itself up, which
  // can already hide the button.
  SimulateAndReviveHandler& button(const char* name) {
    GameObject& b = *GameObject::Create(name);
    b.AddComponent<StaminaRevive>();
    auto& h = b.AddComponent<SimulateAndReviveHandler>();
    e.step(1.0 / 60);
    return h;
  }
};
}  // namespace

TEST_F(Revive, ARefillAfterAPaidAdRefillsTheStaminaOnce) {
  // The bar runs from 0 to 1. It must be set before the button is made, because the button decides
  // in its first frame whether to stay visible.
  GameConstants::FillBar = 1;
  EXPECT_FALSE(button("ReFillsprintBar").gameObject().activeSelf()) << "a full bar has nothing to refill";

  GameConstants::FillBar = 0.3f;
  SimulateAndReviveHandler& h = button("ReFillsprintBar");
  ASSERT_TRUE(h.gameObject().activeSelf());
  nextRewarded(Show::Skipped);
  h.GetRewarded(&h.gameObject());
  e.run(5);
  EXPECT_TRUE(raised.empty());
  EXPECT_FALSE(AdController::gaveRewardMethod.contains(&h, &SimulateAndReviveHandler::WatchAd));

  nextRewarded();
  h.GetRewarded(&h.gameObject());
  // A second request before the ad answers must not subscribe twice; `raised` below would then
  // hold two entries.
  h.GetRewarded(&h.gameObject());
  e.run(5);
  // One entry of 1.0, a full bar, instead of the missing 0.7.
  EXPECT_EQ(raised, std::vector<float>{1.0f});
  EXPECT_TRUE(GameConstants::isRevivedStamina);
  EXPECT_TRUE(GameConstants::isSimulateAdWatched);
  EXPECT_FALSE(h.gameObject().activeSelf());
}

TEST_F(Revive, SimulatePlaysTheMatchAgainToBeWon) {
  SimulateAndReviveHandler& h = button("SimulateMatch");
  nextRewarded();
  h.GetRewarded(&h.gameObject());
  e.run(5);
  EXPECT_TRUE(GameConstants::isSimulate);
  // The same rewarded ad must not refill stamina when the button is the simulate one.
  EXPECT_TRUE(raised.empty());
  EXPECT_EQ(sceneOf("Football_MatchObject"), "Environment");
}
