// The insufficient-coins dialog: its figure and text, OK and close, the rewarded 20 coins, the map unlock.
#include "../menus/menus_fixture.h"
#include "host/prefs.h"
#include "services/AdController.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"

using Dialog = InsufficientAmountDialogListener;

namespace {
// Puts a header in place before any dialog opens, since the dialog hides its back button and
// closing brings it back.
struct InsufficientDialog : MenusFixture {
  HeaderMenuListener* header = nullptr;
  InsufficientDialog() { header = &makeHeader(); }
  // Figure and text are statics that must be set before `Show`. The dialog is found after one
  // frame, and the result is dereferenced, so a dialog that fails to open stops the test here.
  Dialog& show(int needed, const char* text = "InSufficient Coins") {
    GameConstants::neededCoins = needed;
    Dialog::descriptionText = text;
    Dialog::Show();
    frame();
    return *find<Dialog>();
  }
  bool backShown() { return header->BackButton->gameObject().activeSelf(); }
};
}  // namespace

TEST_F(InsufficientDialog, ShowsTheFigureAndOkFiresTheHandlersOnceWhileCloseDropsThem) {
  int confirmed = 0;
  auto& owner = host::GameObject::Create("Opener")->AddComponent<host::RectTransform>();
  // Added once, before the first dialog, and kept through OK; that is how the second dialog can
  // show that closing drops it without a call.
  Dialog::AlertDialogConfirmButtonClicked.add(&owner, "count", [&] { ++confirmed; });
  Dialog& d = show(30);
  EXPECT_EQ(d.neededCoinsLabel->text(), "30");
  EXPECT_EQ(d.descriptionLabel->text(), "InSufficient Coins");
  EXPECT_FALSE(backShown()) << "no way back under the dialog";
  press("InsufficientOkButton");
  frame();
  EXPECT_EQ(confirmed, 1);
  EXPECT_FALSE(find<Dialog>());
  EXPECT_TRUE(backShown());
  EXPECT_FALSE(Dialog::AlertDialogConfirmButtonClicked.empty()) << "OK does not clear the event";

  show(10);
  press("InsufficientCloseButton");
  frame();
  EXPECT_EQ(confirmed, 1) << "close never fires";
  EXPECT_TRUE(Dialog::AlertDialogConfirmButtonClicked.empty());
  EXPECT_FALSE(find<Dialog>());
}

TEST_F(InsufficientDialog, EveryRewardWhileShownPaysTwentyAndAPendingOnePaysWithoutAnAd) {
  GameConstants::updateCoins(10, "test");
  show(190);
  AdController::gaveRewardMethod.raise();
  AdController::gaveRewardMethod.raise();
  // 10 at the start plus two rewards of 20. The dialog keeps listening while it is open, so
  // rewards are not limited to one.
  EXPECT_EQ(CoinLedger::balance(), 50);
  EXPECT_EQ(host::Prefs::GetInt("FreeCoinsReward_InsufficientCoins"), 0);

  // An owed reward is paid by the press itself, 50 to 70, and the mark goes back to 0, so the next
  // press finds nothing to pay.
  host::Prefs::SetInt("FreeCoinsReward_InsufficientCoins", 1);
  press("WatchVideoButton");
  EXPECT_EQ(CoinLedger::balance(), 70);
  EXPECT_EQ(host::Prefs::GetInt("FreeCoinsReward_InsufficientCoins"), 0);
  press("WatchVideoButton");
  EXPECT_EQ(CoinLedger::balance(), 70) << "no pending reward and no ad service: nothing";

  press("InsufficientCloseButton");
  frame();
  // The event outlives the dialog, so closing must remove the dialog's handler.
  AdController::gaveRewardMethod.raise();
  EXPECT_EQ(CoinLedger::balance(), 70) << "a closed dialog pays nothing";
}

TEST_F(InsufficientDialog, UnlockSpendsTheFigureOnTheNextMapCountryOrSaysThereIsNotEnough) {
  GameConstants::selectedContinent = "Asia";
  // The last unlocked country is 2, so the purchase goes to number 3 and is stored under `Asia_3`.
  GameConstants::lastCountryUnlocked = 2;
  GameConstants::updateCoins(100, "test");
  // 120 against a balance of 100: the dialog gives way to an alert and no coins are taken.
  show(120).unlockButtonClicked();
  frame();
  EXPECT_FALSE(find<Dialog>());
  ASSERT_TRUE(find<AlertDialogManager>());
  EXPECT_EQ(find<AlertDialogManager>()->descriptionLabel->text(), "Not enough coins");
  EXPECT_EQ(CoinLedger::balance(), 100);
  // The alert has to be closed before the second try opens a new dialog.
  find<AlertDialogManager>()->closeButtonClicked();
  frame();

  show(80).unlockButtonClicked();
  frame();
  // 100 - 80: the figure shown in the dialog is the price paid.
  EXPECT_EQ(CoinLedger::balance(), 20);
  EXPECT_EQ(host::Prefs::GetInt("Asia_3"), 1);
  EXPECT_FALSE(find<Dialog>());
}
