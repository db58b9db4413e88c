#include "drill_fixture.h"

#include "host/prefs.h"
#include "host/services/ad_mediation.h"
#include "host/ui/text.h"
#include "modes/TrainingDialogManager.h"
#include "services/AdController.h"
#include "state/CoinLedger.h"

using GC = GameConstants;
using Status = TrainingUiManager::ChallengeFinalStatus;

namespace {

// Ladder index, counted from 0. The drill's win is stored in the pref "Level1", and going on from
// it leaves 3 levels unlocked.
constexpr int kShortPass = 1;

struct DrillDialog : DrillFixture {
  // The ad mode outlives the test, so it is put back here, even when an ASSERT ends the body
  // early.
  ~DrillDialog() override { host::setAdStandInMode(host::AdStandInMode::None); }
  // Plays the short pass to its end: two good passes, or five weak ones.
  void playTo(Status end) {
    // next() is left out after the last kick, because there the end dialog is awaited and not the
    // attempt panel. A pass held for 13 frames counts as good, one held for 2 as weak.
    for (int k = 0; k < (end == Status::SUCCESS ? 2 : 5); ++k) {
      kick("PassButton", end == Status::SUCCESS ? 13 : 2);
      if (k + 1 < (end == Status::SUCCESS ? 2 : 5)) next();
    }
    ASSERT_TRUE(framesUntil([&] { return active("ChallengeInGameDialogue"); }, 120));
  }
  // The text of an object, or of a child given as "Parent/Child".
  std::string text(const std::string& path) {
    // Without a slash the search gives npos, so substr takes the whole path and the child lookup
    // is skipped.
    size_t slash = path.find('/');
    host::GameObject* g = find(path.substr(0, slash).c_str());
    if (g && slash != std::string::npos) {
      host::Transform* c = g->transform().Find(path.substr(slash + 1));
      g = c ? &c->gameObject() : nullptr;
    }
    auto* t = g ? g->GetComponent<host::Text>() : nullptr;
    // A missing object gives a marker with its path, so the comparison fails with a readable
    // message and no null is followed.
    return t ? t->text() : "(no text " + path + ")";
  }
  int dialogs() {
    int n = 0;
    // Pause and end dialogs are of the same type, so one sum covers both.
    for (auto* d : host::FindObjectsOfType<TrainingDialogManager>()) n += d->alive();
    return n;
  }
};

}  // namespace

TEST_F(DrillDialog, SuccessPaysTwentyOnceAndShowsTheWayOnAfterTheCoins) {
  start(kShortPass);
  int before = CoinLedger::balance();
  playTo(Status::SUCCESS);
  EXPECT_EQ(text("CoinsEarned"), "20");
  EXPECT_EQ(host::Prefs::GetInt("Level1", 0), 1) << "the drill is marked won";
  EXPECT_FALSE(active("LeftButton"));
  EXPECT_FALSE(active("RightButton"));
  host::Button* collect = button("CollectButton");
  ASSERT_NE(collect, nullptr);
  collect->Press();
  // Pressed through the kept pointer with no frame in between, so the dialog gets no step in which
  // to hide the button.
  collect->Press();
  frames(240);
  EXPECT_EQ(CoinLedger::balance(), before + 20) << "a double tap pays once";
  EXPECT_FALSE(active("CollectButton"));
  EXPECT_TRUE(active("LeftButton"));
  EXPECT_EQ(text("RightButton/Text"), "NEXT");
  EXPECT_EQ(text("LeftButton/Text"), "RESTART");
  // Next: back to the ladder, which opens the next level.
  button("RightButton")->Press();
  ASSERT_TRUE(framesUntil([&] { return active("TrainingLevelsSelection"); }, 600));
  // Index 1 is the second level, so the third is now open: 1 + 2 = 3.
  EXPECT_EQ(GC::GetChallengeTotalLevelUnlocked(), kShortPass + 2);
}

TEST_F(DrillDialog, SkipForFiftyCoinsOrAnAd) {
  struct Case {
    int coins;
    host::AdStandInMode ads;
    bool byAd;
    bool skipped;
  };
  // 50 coins are exactly the price, 49 are one short and leave neededCoins at 1, and the round
  // with 0 coins shows that an ad replaces the price.
  for (Case c : {Case{50, host::AdStandInMode::None, false, true}, Case{49, host::AdStandInMode::None, false, false},
                 Case{0, host::AdStandInMode::Grant, true, true}}) {
    SCOPED_TRACE(testing::Message() << c.coins << (c.byAd ? " by ad" : ""));
    fresh();
    host::setAdStandInMode(c.ads);
    start(kShortPass);
    // Changing by the difference sets the balance to exactly c.coins, whatever the ledger held
    // before.
    CoinLedger::change(c.coins - CoinLedger::balance(), "test");
    playTo(Status::FAILED);
    EXPECT_EQ(text("SkipButton/Price"), "50");
    ASSERT_NE(button(c.byAd ? "SkipByAdButton" : "SkipButton"), nullptr);
    button(c.byAd ? "SkipByAdButton" : "SkipButton")->Press();
    frames(c.byAd ? 300 : 5);
    if (!c.skipped) {
      EXPECT_TRUE(active("InsufficientAmoutDialog"));
      EXPECT_EQ(GC::neededCoins, 1);
      EXPECT_TRUE(active("ChallengeInGameDialogue")) << "the end dialog stays";
      EXPECT_EQ(GC::GetChallengeTotalLevelUnlocked(), 1);
      continue;
    }
    ASSERT_TRUE(framesUntil([&] { return active("TrainingLevelsSelection"); }, 600));
    // 50 - 50 leaves 0, and the ad round starts at 0 and is charged nothing.
    EXPECT_EQ(CoinLedger::balance(), c.byAd ? 0 : 0);
    EXPECT_EQ(GC::GetChallengeRequestedLevel(), kShortPass + 2);
    EXPECT_EQ(GC::GetChallengeTotalLevelUnlocked(), kShortPass + 2);
    EXPECT_EQ(host::Prefs::GetInt("Level1", 0), c.byAd ? 0 : 1) << "only a skip by coins marks the drill won";
  }
}

TEST_F(DrillDialog, FailedDrillOnceWonOffersNoSkip) {
  // The earlier win is stored before the drill starts, and a failed end then offers neither of the
  // two skips.
  host::Prefs::SetInt("Level1", 1);
  start(kShortPass);
  playTo(Status::FAILED);
  EXPECT_FALSE(active("SkipButton"));
  EXPECT_FALSE(active("SkipByAdButton"));
  EXPECT_EQ(text("LeftButton/Text"), "HOME");
  EXPECT_EQ(text("RightButton/Text"), "RESTART");
}

TEST_F(DrillDialog, RatingPromptOnEveryThirdLevelOncePerRun) {
  for (int level : {2, 3}) {
    SCOPED_TRACE(level + 1);
    fresh();
    start(kShortPass);
    // The index is changed after the start, so both rounds run the same drill and differ only in
    // the number: 2 is the third level and prompts, 3 is the fourth and does not.
    GC::SetCurrentChallengeToPlay(level);
    m->uiManager->OnChallengeEnd(Status::FAILED);
    frames(2);
    EXPECT_EQ(GC::isNewSession, level + 1 != 3) << "the prompt clears the run's flag";
    EXPECT_EQ(GC::RateUsshowed, level + 1 != 3);
  }
}

TEST_F(DrillDialog, PauseWithTheEndDialogOpenDoesNothingAndRestartPlaysOn) {
  start(kShortPass);
  playTo(Status::FAILED);
  EXPECT_EQ(button("PauseButton"), nullptr) << "the end dialog holds the taps";
  // Called directly because the button cannot be used; the request itself has to be ignored while
  // the end dialog is open.
  m->uiManager->PauseGame();
  frames(5);
  EXPECT_EQ(dialogs(), 1);
  EXPECT_FALSE(m->isChallengPaused);
  button("RightButton")->Press();  // restart
  frames(5);
  EXPECT_EQ(dialogs(), 0);
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_TRUE(m->isOpen());
  EXPECT_EQ(m->currentAttempt, 0);
  kick("PassButton", 13);
  EXPECT_EQ(m->currentObjective, 1) << "the restarted drill counts again";
}

TEST_F(DrillDialog, PauseStopsTheGameAndResumeGoesOn) {
  start(kShortPass);
  button("PauseButton")->Press();
  frames(3);
  EXPECT_EQ(text("Status"), "PAUSED");
  EXPECT_EQ(host::Time::timeScale(), 0);
  EXPECT_TRUE(m->isChallengPaused);
  EXPECT_EQ(button("PauseButton"), nullptr) << "the pause dialog holds the taps";
  m->uiManager->PauseGame();
  frames(2);
  EXPECT_EQ(dialogs(), 1) << "one pause dialog at a time";
  button("RightButton")->Press();
  frames(2);
  EXPECT_EQ(host::Time::timeScale(), 1);
  EXPECT_FALSE(m->isChallengPaused);
  // Closing the first dialog must leave nothing behind that blocks another pause in the same
  // attempt.
  button("PauseButton")->Press();
  frames(2);
  EXPECT_EQ(dialogs(), 1) << "a second pause in the attempt";
}

TEST_F(DrillDialog, RankNumbersStopAtSixteen) {
  start(kShortPass);
  // Ending with PAUSED brings up a dialog without an attempt being played; only its rank texts
  // matter here.
  m->uiManager->OnChallengeEnd(Status::PAUSED);
  frames(1);
  auto* d = host::FindObjectOfType<TrainingDialogManager>();
  ASSERT_NE(d, nullptr);
  struct Case {
    int n;
    const char *now, *next;
  };
  // 16 is the top rank: it has no next number, and 17 is shown as 16.
  for (Case c : {Case{15, "15", "16"}, Case{16, "16", ""}, Case{17, "16", ""}}) {
    d->UpdatePlayerRank(c.n);
    EXPECT_EQ(text("RankNow"), c.now);
    EXPECT_EQ(text("RankNext"), c.next);
  }
}

TEST_F(DrillDialog, AWonDrillPaysTwentyOrFortyAfterAnAdOnceWhateverIsTapped) {
  struct Case {
    host::AdStandInMode ads;
    const char* taps;  // D the double button, C collect; a frame between taps, 300 after a D
    int paid;
  };
  using M = host::AdStandInMode;
  // A granted ad turns 20 into 40, and later taps add nothing. Collecting first settles it at 20,
  // so the D in "CD" comes too late. After a skipped or absent ad the plain 20 can still be
  // collected, and "D" alone with a skipped ad pays 0.
  for (Case c : {Case{M::Grant, "DD", 40}, Case{M::Grant, "DDCC", 40}, Case{M::Grant, "CD", 20},
                 Case{M::Skip, "DDCC", 20}, Case{M::None, "DDC", 20}, Case{M::Skip, "D", 0}}) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.ads) << " " << c.taps);
    fresh();
    host::setAdStandInMode(c.ads);
    start(kShortPass);
    playTo(Status::SUCCESS);
    // Counted with the dialog already open, so a difference at the end can only come from the
    // taps.
    const size_t handlers = AdController::gaveRewardMethod.count();
    const int before = CoinLedger::balance();
    for (const char* t = c.taps; *t; ++t) {
      // A button that is hidden or covered comes back as null, and that tap is simply left out.
      if (host::Button* b = button(*t == 'D' ? "DoubleButton" : "CollectButton")) b->Press();
      frames(*t == 'D' ? 300 : 1);
      if (host::Button* ok = button("NoAdsOkButton")) ok->Press();  // the no-video notice holds the taps
      frames(1);
    }
    frames(240);
    EXPECT_EQ(CoinLedger::balance(), before + c.paid);
    EXPECT_EQ(AdController::gaveRewardMethod.count(), handlers) << "no handler is left waiting";
    if (c.paid == 0) {
      EXPECT_TRUE(active("CollectButton")) << "a skipped ad leaves the collect";
      continue;
    }
    EXPECT_FALSE(active("DoubleButton"));
    EXPECT_FALSE(active("CollectButton"));
    EXPECT_TRUE(active("LeftButton"));
    EXPECT_TRUE(active("RightButton"));
    auto* d = host::FindObjectOfType<TrainingDialogManager>();
    ASSERT_NE(d, nullptr);
    // These calls go past the hidden buttons, so the rule of paying once has to hold in the
    // methods themselves.
    d->GetReward();
    d->ShowRewardedAd();
    d->GaveRewardAfterAd();
    frames(300);
    EXPECT_EQ(CoinLedger::balance(), before + c.paid) << "paid once";
  }
}

TEST_F(DrillDialog, TheKeptDoubledRewardIsPaidAtTheNextPressInsteadOfTheTwenty) {
  host::setAdStandInMode(host::AdStandInMode::Grant);
  start(kShortPass);
  playTo(Status::SUCCESS);
  auto* d = host::FindObjectOfType<TrainingDialogManager>();
  ASSERT_NE(d, nullptr);
  const int before = CoinLedger::balance();
  // The first call runs the ad and stores the pref as 1 without paying. The next two calls
  // together pay 40 once and clear the pref, and the GetReward after them adds no further 20.
  d->ShowRewardVideo();
  frames(300);
  EXPECT_EQ(host::Prefs::GetInt("FreeCoinsReward_Training_Double", 0), 1);
  EXPECT_EQ(CoinLedger::balance(), before) << "kept for the next press";
  d->ShowRewardVideo();
  d->ShowRewardVideo();
  frames(240);
  d->GetReward();
  frames(240);
  EXPECT_EQ(CoinLedger::balance(), before + 40);
  EXPECT_EQ(host::Prefs::GetInt("FreeCoinsReward_Training_Double", 0), 0);
}

TEST_F(DrillDialog, ACancelledSkipAdRemovesItsHandlersAndSkipsNothing) {
  host::setAdStandInMode(host::AdStandInMode::Skip);
  start(kShortPass);
  playTo(Status::FAILED);
  // The skipped ad has to take its cancel handler off again, or the handler could still answer a
  // later ad.
  size_t handlers = AdController::cancelRewardedAdMethod.count();
  button("SkipByAdButton")->Press();
  frames(300);
  EXPECT_EQ(AdController::cancelRewardedAdMethod.count(), handlers);
  EXPECT_TRUE(active("ChallengeInGameDialogue"));
  EXPECT_EQ(GC::GetChallengeTotalLevelUnlocked(), 1);
}
