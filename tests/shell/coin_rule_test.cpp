// The coin rule: every change of the balance goes through the ledger, whole and saved at once; coin
// flights only show it; a charge beyond the balance opens the insufficient-coins dialog.
#include <climits>

#include "../menus/menus_fixture.h"
#include "host/files.h"
#include "host/log.h"
#include "host/prefs.h"
#include "menus/ShopScreen.h"
#include "menus/SquadSkills.h"
#include "menus/StadiumManager.h"
#include "services/InsufficientAmountDialogListener.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/ProgressReset.h"
#include "state/UniversalPlayerConstants.h"

using host::GameObject;

namespace {
// Backs the preferences with a real file in the fixture's directory, so a test can tell what was
// saved from what is only in memory.
struct CoinRule : MenusFixture {
  std::string prefsFile = dir.file("prefs.txt");
  CoinRule() { host::Prefs::open(prefsFile); }
  // What a new process would read from the store file.
  int storedBalance() {
    // Opening the file again reads the store from disk, so a change that was never saved does not
    // show in the result. The reloaded store also stays in use for the rest of the test.
    host::Prefs::open(prefsFile);
    return CoinLedger::balance();
  }
};
}  // namespace

TEST_F(CoinRule, EveryChangeIsStoredWholeSavedAndLoggedOnce) {
  struct Case {
    int from, delta;
    const char* reason;
    bool accepted;
    int after;
    const char* line;  // nullptr: no ledger line
  };
  // Covers spending down to exactly 0, falling one coin short, and a change of 0, which is
  // accepted without a log line. From -5, a gain of 40 gives 40 and not 35. Near the top the
  // balance stops at INT_MAX, while the line still names the full +10 asked for.
  const Case cases[] = {
      {50, 40, "match prize", true, 90, "coins +40 match prize -> 90"},
      {200, -200, "stadium 3", true, 0, "coins -200 stadium 3 -> 0"},
      {199, -200, "stadium 3", false, 199, nullptr},
      {70, 0, "nothing", true, 70, nullptr},
      // A negative stored balance (a damaged store) counts as 0: never shown, never spent.
      {-5, 40, "match prize", true, 40, "coins +40 match prize -> 40"},
      {-5, -1, "ball 2", false, 0, nullptr},
      {INT_MAX - 5, 10, "gift", true, INT_MAX, "coins +10 gift -> 2147483647"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    host::Prefs::SetInt("COINS_KEY", c.from);
    // Saving the starting value leaves the store unmodified, so the dirty check below speaks only
    // for the ledger's own write.
    host::Prefs::Save();
    host::Log::clear();
    EXPECT_EQ(CoinLedger::change(c.delta, c.reason), c.accepted);
    EXPECT_EQ(CoinLedger::balance(), c.after);
    EXPECT_FALSE(host::Prefs::dirty()) << "saved with the change";
    // A booked change logs one line and a refusal logs one of its own, so the total is 1 in both
    // cases and 0 for a change of nothing.
    EXPECT_EQ(host::Log::count("coins "), (c.line ? 1 : 0) + (c.accepted ? 0 : 1));
    if (c.line) {
      EXPECT_TRUE(host::Log::contains(c.line));
    }
    if (!c.accepted) {
      EXPECT_TRUE(host::Log::contains("refused"));
    }
  }
  // A negative price must be refused; subtracting it would add coins.
  EXPECT_FALSE(CoinLedger::pay(-5, "bad price"));
  // The balance is still INT_MAX from the last case, so even the largest price is covered.
  EXPECT_EQ(CoinLedger::shortfall(INT_MAX), 0);
  host::Prefs::SetInt("COINS_KEY", 30);
  EXPECT_EQ(CoinLedger::shortfall(200), 170);
  // Takes the new total, not a difference: going from 30 to 75 is booked as +45.
  GameConstants::updateCoins(75, "set by a screen");
  EXPECT_TRUE(host::Log::contains("coins +45 set by a screen -> 75"));
}

TEST_F(CoinRule, AChargeIsStoredAtTheTapAndTheFlightOnlyShowsIt) {
  GameConstants::updateCoins(250, "test");
  HeaderMenuListener& h = makeHeader();
  GameObject* start = GameObject::Create("CoinStart");
  int firstDone = 0, secondDone = 0;
  // The first flag makes the amount a charge; the reward case further down passes false and gains
  // coins. The result tells whether the charge was accepted.
  EXPECT_TRUE(factory->ShowAndDragCoins(200, &start->transform(), nullptr, [&] { ++firstDone; }, true, false, "stadium 2"));
  EXPECT_EQ(storedBalance(), 50) << "stored whole at once: a kill during the flight loses nothing";
  EXPECT_EQ(h.coinsLabel->text(), "250") << "the counter waits for the coins";

  // A second tap during the flight: the balance no longer covers it.
  EXPECT_FALSE(factory->ShowAndDragCoins(200, &start->transform(), nullptr, [&] { ++secondDone; }, true, false, "stadium 3"));
  frame();
  EXPECT_EQ(CoinLedger::balance(), 50) << "nothing charged twice, never negative";
  auto* dialog = find<InsufficientAmountDialogListener>();
  ASSERT_TRUE(dialog);
  // The dialog names what is missing: 200 asked, 50 left after the first charge, so 150.
  EXPECT_EQ(dialog->neededCoinsLabel->text(), "150");
  EXPECT_TRUE(factory->coinAnimationRunning()) << "the first flight goes on";

  std::vector<int> shown;
  // The bound ends the loop if the completion never comes, so the check below fails instead of
  // hanging.
  for (int i = 0; i < 600 && !firstDone; ++i) {
    frame();
    shown.push_back(std::stoi(h.coinsLabel->text()));
  }
  EXPECT_EQ(firstDone, 1) << "the completion still runs after the last coin";
  // Extra frames let the counter settle on the stored balance and give the refused charge time to
  // run its completion, which it must not do.
  e.runFrames(250);
  EXPECT_EQ(h.coinsLabel->text(), "50");
  EXPECT_EQ(secondDone, 0);
  // Guards the index below and shows that the count took several frames.
  ASSERT_GT(shown.size(), 3u);
  EXPECT_GT(shown[1], 50) << "the counter counts down as the coins land";
  // Read backwards the values never fall, so the counter never rose during the flight.
  EXPECT_TRUE(std::is_sorted(shown.rbegin(), shown.rend()));
}

TEST_F(CoinRule, ARewardIsStoredAtOnceEvenWhenTheRunEndsMidFlight) {
  makeHeader();
  GameObject* start = GameObject::Create("CoinStart");
  factory->ShowAndDragCoins(40, &start->transform(), nullptr, nullptr, false, false, "match prize");
  // Few enough frames that the coins are still flying when the store is read. The untouched
  // balance is 50, so the reward makes 90.
  e.runFrames(3);
  EXPECT_TRUE(factory->coinAnimationRunning());
  EXPECT_EQ(storedBalance(), 90);
  EXPECT_TRUE(host::Log::contains("coins +40 match prize -> 90"));
}

TEST_F(CoinRule, ResetAllForgetsEveryValueAndTheCompetitionsInMemory) {
  GameConstants::updateCoins(900, "test");
  host::Prefs::SetString("mySelectedTeam", "Japan");
  host::Prefs::SetInt("wcSave", 1);
  // Competition progress also lives in static variables, which deleting the stored keys would not
  // clear.
  GameConstants::wcPlayingTeams.resize(32);
  GameConstants::leaguaePlayingTeams.resize(10);
  GameConstants::leaguaeMatchNumber = 4;
  ProgressReset::ResetAll();
  // 50 is what the ledger reports with no stored value, as the missing COINS_KEY below confirms.
  EXPECT_EQ(storedBalance(), 50);
  EXPECT_FALSE(host::Prefs::HasKey("mySelectedTeam"));
  EXPECT_FALSE(host::Prefs::HasKey("wcSave"));
  EXPECT_FALSE(host::Prefs::HasKey("COINS_KEY"));
  EXPECT_TRUE(GameConstants::wcPlayingTeams.empty());
  EXPECT_TRUE(GameConstants::leaguaePlayingTeams.empty());
  EXPECT_EQ(GameConstants::leaguaeMatchNumber, 0);
  // The reset is booked like any other change: 900 down to 50 is -850.
  EXPECT_TRUE(host::Log::contains("coins -850 progress reset -> 50"));
}

// A purchase pays and grants in one save of the store: a run killed at any save keeps both or neither.
TEST_F(CoinRule, APurchaseAndItsItemAreOneSave) {
  struct Case {
    const char* what;
    std::function<bool()> buy;
    const char* itemKey;
    int price;
  };
  // Captured by reference in the first case and filled in once the screen is open, before any
  // purchase runs.
  StadiumManager* stadiums = nullptr;
  const Case cases[] = {
      {"a stadium, paid by the coin flight",
       [&] {
         stadiums->field = 2;
         stadiums->UnlockStadium();
         return host::Prefs::GetInt("Stadiums_2") == 1;
       },
       "Stadiums_2", 200},
      {"a squad player's speed step",
       [] { return squadskills::raise(SquadSkill::Speed) == squadskills::Step::Raised; }, "0_Speed",
       UniversalPlayerConstants::updatePrice},
      {"a kit, owned and worn (two saving writes)",
       [] { return shop::buy(60, "kit 3", [] { items::own("ShirtPanel_", 3), items::wear("ShirtPanel_", 3); }); },
       "ShirtPanel_3", 60},
      {"a ball with its coin flight",
       [] { return shop::buyWithFlight(80, "ball 4", [] { items::own(items::Kind::Balls, 4); }, nullptr, {}); },
       nullptr, 80},
  };
  makeHeader();
  open("StadiumSelectionMenu");
  stadiums = find<StadiumManager>();
  ASSERT_TRUE(stadiums);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameConstants::updateCoins(300, "test");
    // Read after the balance is set, because that call saves too and would otherwise be counted as
    // part of the purchase.
    const int writes = host::Files::durableWrites();
    ASSERT_TRUE(c.buy());
    // A second write would leave a moment at which the file holds the payment without the item, or
    // the reverse. The kit shows that several saving calls inside one grant are merged as well.
    EXPECT_EQ(host::Files::durableWrites() - writes, 1) << "paid and granted in one save";
    const auto stored = host::Files::ReadText(prefsFile);
    ASSERT_TRUE(stored);
    // Reads the file's text and not the live store. For the stadium the line must hold 300 - 200 =
    // 100, and the closing newline keeps 100 from matching 1000.
    EXPECT_NE(stored->find("i\tCOINS_KEY\t" + std::to_string(300 - c.price) + "\n"), std::string::npos) << *stored;
    // The ball case names no key, so only its price and the single write are checked.
    if (c.itemKey) {
      EXPECT_NE(stored->find(std::string("\t") + c.itemKey + "\t"), std::string::npos) << *stored;
    }
  }
}
