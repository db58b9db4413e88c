/*
 * Checks the fortune wheel's spin count, its one-day wait and its payouts. The count is kept under
 * TotalSpin and the start of the wait under PlayDate, so tests seed these before opening the wheel
 * and read them back afterwards. Two clocks are involved: running frames turns the wheel and pays
 * the coins, while the frozen wall clock that governs the wait moves only when a test moves it.
 * Sector draws are scripted before the tap that uses them. The last test covers DailyRewards,
 * which stamps the same date but leaves the spin count alone.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "extras_fixture.h"
#include "host/clock.h"
#include "host/prefs.h"
#include "host/random.h"
#include "services/DailyRewards.h"
#include "services/FortuneWheelManager.h"
#include "state/GameConstants.h"

using host::GameObject;
using host::Prefs;

namespace {
struct WheelTest : ExtrasFixture {
  WheelTest() {
    // A fixed offset keeps the stored date texts the same in whatever time zone the tests run.
    host::WallClock::setUtcOffsetMinutes(0);
    host::WallClock::setFixed(host::DateTime{2026, 6, 30, 10, 0, 0});
  }
  // The clock, the offset and the random script are global and would carry over into the next
  // test.
  ~WheelTest() override {
    host::WallClock::set(nullptr);
    host::WallClock::clearUtcOffset();
    host::Random::clearScript();
  }
  FortuneWheelManager* wheel = nullptr;
  // Points wheel at the newest screen. The extra frame lets the labels settle before a test reads
  // them.
  GameObject& openWheel() {
    GameObject& w = open(factory->fortuneWheel);
    wheel = w.GetComponent<FortuneWheelManager>();
    e.step(1.0 / 60);
    return w;
  }
  // Moves the wall clock first, then runs one frame so that the wheel notices the new time and
  // redraws its label.
  void later(int seconds) {
    host::WallClock::advance(std::chrono::seconds(seconds));
    e.step(1.0 / 60);
  }
  // Spins with the drawn sector and lets the wheel stop and the coins land.
  void spin(GameObject& w, int sector) {
    host::Random::scriptInts({sector});
    ASSERT_TRUE(press(w, "SpinButton"));
    e.run(4.2);
    e.run(2);
  }
  // The default of 1 is what gives a fresh install its first spin: with no key stored the count
  // reads 1.
  int spins() { return Prefs::GetInt("TotalSpin", 1); }
  std::string status(GameObject& w) { return text(w, "remainingTime"); }
};
}  // namespace

TEST_F(WheelTest, FreshInstallHoldsOneSpinAvailableAtOnce) {
  GameObject& w = openWheel();
  EXPECT_EQ(status(w), "spin available");
  EXPECT_TRUE(child(w, "SpinButton")->GetComponent<host::Button>()->interactable());
  EXPECT_EQ(text(w, "availableSpins"), "1");
  EXPECT_EQ(spins(), 1) << "no extra spin";
  EXPECT_EQ(text(w, "Amount"), "50");
}

// Sector 2 rests at -90 and pays prize 8, worth 150, so 50 coins become 200. The spin and the date
// are stored by the tap itself, before a frame has run, and the coins arrive only after the wheel
// has stopped.
TEST_F(WheelTest, ASpinTurnsFourSecondsAndPaysItsSectorOnce) {
  GameObject& w = openWheel();
  host::Random::scriptInts({2});  // 90 degrees: prize 8
  ASSERT_TRUE(press(w, "SpinButton"));
  EXPECT_EQ(spins(), 0);
  EXPECT_EQ(Prefs::GetString("PlayDate"), "06/30/2026 10:00:00");
  EXPECT_FALSE(host::FindWithTag("Header")) << "no back button while the wheel turns";
  e.step(1.0 / 60);
  EXPECT_EQ(status(w), "next free spin: 23:59:59") << "a day to wait, shown at once";
  // About 3.92 seconds have passed with the frame above, so the wheel is still turning and nothing
  // is paid; the next 0.2 carry it past four.
  e.run(3.9);
  EXPECT_EQ(GameConstants::getCoins(), 50);
  EXPECT_GT(wheel->_currentLerpRotationTime, 3.8f);
  e.run(0.2);
  EXPECT_FALSE(wheel->_isStarted);
  EXPECT_FLOAT_EQ(wheel->_startAngle, -90);
  EXPECT_TRUE(host::FindWithTag("Header"));
  EXPECT_EQ(text(w, "CoinsDeltaText"), "+150");
  e.run(3);
  EXPECT_EQ(GameConstants::getCoins(), 200);
  EXPECT_EQ(host::Log::count("Rewarding Coins"), 1);
  EXPECT_FALSE(Prefs::HasKey("WheelPrizeOwed")) << "paid: nothing owed";
  // Eight seconds off a full day give 23:59:52. With no time gone the label read 23:59:59, so a
  // whole day is not written as 24 hours.
  later(8);
  EXPECT_EQ(status(w), "next free spin: 23:59:52");
  EXPECT_FALSE(child(w, "SpinButton")->GetComponent<host::Button>()->interactable());
}

TEST_F(WheelTest, EverySectorStopsAtItsAngleWithItsPrize) {
  // Drawn sector k (30 (k + 1) degrees) rests at -(30 (k + 1)) mod 360 and pays prize 10 - k (11 for 360).
  for (int k = 0; k < FortuneWheelManager::kSectors; ++k) {
    float angle = FortuneWheelManager::kSectorAngles[k];
    // The minus applies before the remainder, which keeps the sign of its left side: 90 gives -90,
    // and 360 gives 0, the one resting angle that is not negative.
    int rest = -static_cast<int>(angle) % 360;
    int expected = k == 11 ? 11 : 10 - k;
    EXPECT_EQ(FortuneWheelManager::prizeIndex(rest), expected) << angle;
  }
  // No sector rests at -45; such an angle falls back to prize 0, the same index as sector 10 at
  // -330.
  EXPECT_EQ(FortuneWheelManager::prizeIndex(-45), 0);
  EXPECT_FLOAT_EQ(FortuneWheelManager::ease(0), 0);
  EXPECT_FLOAT_EQ(FortuneWheelManager::ease(0.5f), 0.5f);
  // Progress past the end is held at 1, so a long last frame cannot carry the wheel beyond its
  // angle.
  EXPECT_FLOAT_EQ(FortuneWheelManager::ease(1.2f), 1);

  // Two spins are needed below. The second starts from the 0 where the first stopped, ends at -300
  // and adds prize 10 - 9 = 1 to the coins already won.
  Prefs::SetInt("TotalSpin", 2);
  GameObject& w = openWheel();
  spin(w, 11);
  EXPECT_FLOAT_EQ(wheel->_startAngle, 0);
  EXPECT_EQ(GameConstants::getCoins(), 50 + content::wheelPrizes()[11]);
  spin(w, 9);  // 300
  EXPECT_FLOAT_EQ(wheel->_startAngle, -300);
  EXPECT_EQ(GameConstants::getCoins(), 50 + content::wheelPrizes()[11] + content::wheelPrizes()[1]);
}

TEST_F(WheelTest, TheFreeSpinComesBackADayAfterTheLastSpin) {
  GameObject& w = openWheel();
  spin(w, 0);
  // One second short of 24 hours after the spin at 10:00. The label writes its parts without
  // leading zeros, and the spin is granted once the full day is reached, not before.
  host::WallClock::setFixed(host::DateTime{2026, 7, 1, 9, 59, 59});
  e.step(1.0 / 60);
  EXPECT_EQ(status(w), "next free spin: 0:0:1");
  EXPECT_EQ(spins(), 0);
  later(1);
  EXPECT_EQ(status(w), "spin available");
  EXPECT_EQ(spins(), 1);
  EXPECT_TRUE(child(w, "SpinButton")->GetComponent<host::Button>()->interactable());
}

// The date is stamped only by the spin that brings the count to 0. Going from 3 to 2 to 1 leaves
// the June 1 date alone; the third spin, a minute later, writes 10:01:00.
TEST_F(WheelTest, HeldSpinsAreUsedBeforeTheWaitStarts) {
  Prefs::SetInt("TotalSpin", 3);
  Prefs::SetString("PlayDate", "06/01/2026 08:00:00");
  GameObject& w = openWheel();
  EXPECT_EQ(spins(), 3) << "a day overdue adds nothing while spins are held";
  spin(w, 0);
  spin(w, 1);
  EXPECT_EQ(Prefs::GetString("PlayDate"), "06/01/2026 08:00:00");
  later(60);
  spin(w, 2);
  EXPECT_EQ(spins(), 0);
  EXPECT_EQ(Prefs::GetString("PlayDate"), "06/30/2026 10:01:00");
}

TEST_F(WheelTest, TwoTapsInOneFrameUseOneSpinAndPayOnePrize) {
  Prefs::SetInt("TotalSpin", 2);
  GameObject& w = openWheel();
  // The second value would show a second draw. Two spins are held, so the second tap is refused
  // because the wheel is already turning and not for want of spins; only sector 0, prize 10, is
  // paid.
  host::Random::scriptInts({0, 5});
  auto* b = child(w, "SpinButton")->GetComponent<host::Button>();
  b->Press();
  b->Press();
  e.run(6);
  EXPECT_EQ(spins(), 1);
  EXPECT_EQ(GameConstants::getCoins(), 50 + content::wheelPrizes()[10]);
}

TEST_F(WheelTest, UnreadableAndFutureDates) {
  Prefs::SetInt("TotalSpin", 0);
  Prefs::SetString("PlayDate", "30.06.2026 10:00");
  GameObject& w = openWheel();
  EXPECT_EQ(status(w), "spin available") << "an unreadable date counts as a spin due";
  EXPECT_EQ(spins(), 1);
  EXPECT_EQ(host::Log::count("Unreadable \"PlayDate\""), 1) << "warned once";
  // A wheel left open would go on reading and writing the same two keys that are seeded next.
  host::Destroy(&w);
  e.step(1.0 / 60);

  Prefs::SetInt("TotalSpin", 0);
  // Five days ahead. Taken as it stands, it would mean a wait of six days; clamped to now, it
  // leaves the normal single day.
  Prefs::SetString("PlayDate", "07/05/2026 10:00:00");
  GameObject& again = openWheel();
  EXPECT_EQ(Prefs::GetString("PlayDate"), "06/30/2026 10:00:00") << "clamped to now";
  later(1);
  EXPECT_EQ(status(again), "next free spin: 23:59:59");
}

// The stored date is exactly a day old, so one spin is due. Added to -2 it would give -1 and still
// no spin; counting from none gives 1.
TEST_F(WheelTest, ANegativeSpinCountReadsAsNoneAndKeepsTheBackButton) {
  Prefs::SetInt("TotalSpin", -2);
  Prefs::SetString("PlayDate", "06/29/2026 10:00:00");
  GameObject& w = openWheel();
  EXPECT_EQ(spins(), 1) << "the day's spin is added to none";
  spin(w, 0);
  EXPECT_EQ(spins(), 0);
  // Called directly because the button may be disabled at zero spins. A turn that started would
  // hide the header, so finding it shows that the call was refused.
  wheel->TurnWheel();
  e.step(1.0 / 60);
  EXPECT_TRUE(host::FindWithTag("Header"));
  EXPECT_TRUE(child(w, "SpinAdButton")->activeSelf());
}

// The spin and the prize it draws are stored together: a run killed while the wheel turns is paid that prize
// at the next start, once.
TEST_F(WheelTest, AKillWhileTheWheelTurnsPaysItsPrizeAtTheNextStart) {
  // Sector 3 pays prize 10 - 3 = 7.
  const int prize = content::wheelPrizes()[7];
  GameObject& w = openWheel();
  host::Random::scriptInts({3});
  ASSERT_TRUE(press(w, "SpinButton"));
  e.run(1);
  // A new run reads what reached the disk.
  host::Prefs::open(dir.file("prefs.txt"));
  EXPECT_EQ(Prefs::GetInt("TotalSpin", 1), 0);
  EXPECT_EQ(Prefs::GetString("PlayDate"), "06/30/2026 10:00:00");
  EXPECT_EQ(GameConstants::getCoins(), 50);
  // No frame runs after the reload, so the wheel still on screen cannot pay first. The first call
  // pays and clears the debt, and the second finds nothing owed.
  FortuneWheelManager::PayOwedPrize();
  FortuneWheelManager::PayOwedPrize();
  EXPECT_EQ(GameConstants::getCoins(), 50 + prize);
  EXPECT_EQ(host::Log::count("drawn but not paid"), 1);
}

TEST_F(WheelTest, AWatchedAdAddsASpin) {
  Prefs::SetInt("TotalSpin", 0);
  // Only an hour old, so no free spin is due and the spin gained below can come only from the ad.
  Prefs::SetString("PlayDate", "06/30/2026 09:00:00");
  GameObject& w = openWheel();
  EXPECT_FALSE(child(w, "SpinButton")->GetComponent<host::Button>()->interactable());
  nextRewarded();
  ASSERT_TRUE(press(w, "SpinAdButton"));
  e.run(2);
  EXPECT_EQ(spins(), 1);
  EXPECT_EQ(text(w, "availableSpins"), "1");
  EXPECT_EQ(status(w), "spin available");
  later(2);
  spin(w, 4);
  EXPECT_EQ(Prefs::GetString("PlayDate"), "06/30/2026 10:00:02") << "an ad spin restarts the wait too";
}

// Builds the smallest object that works, with the button and label on the root, and wires both
// fields before the first frame uses them.
TEST_F(WheelTest, DailyButtonRestartsTheWaitAndGrantsNothing) {
  host::Prefab p{"Daily", [](GameObject& root) {
                   auto& d = root.AddComponent<DailyRewards>();
                   d.dailySpinButton = &root.AddComponent<host::Button>();
                   d.remainingTime = &root.AddComponent<host::Text>();
                 }};
  auto* d = host::Instantiate(p)->GetComponent<DailyRewards>();
  e.step(1.0 / 60);
  EXPECT_TRUE(d->dailySpinButton->interactable());
  EXPECT_EQ(d->remainingTime->text(), "spin available");
  d->playdailySpinButton();
  // This text lasts only until the next frame, which replaces it with the countdown.
  EXPECT_EQ(d->remainingTime->text(), "spin used.");
  later(1);
  EXPECT_EQ(d->remainingTime->text(), "Time Left: 23:59:59");
  EXPECT_FALSE(d->dailySpinButton->interactable());
  // Still the starting value, so the button has neither used up a spin nor added one.
  EXPECT_EQ(spins(), 1);
  EXPECT_EQ(Prefs::GetString("PlayDate"), "06/30/2026 10:00:00");
}
