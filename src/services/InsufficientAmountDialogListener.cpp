/*
 * Runs a dialog that offers coins for an ad or spends the needed figure on a country. Awake copies
 * the opener's text and figure into the labels, and while enabled the dialog hides the back button
 * and listens for ad results. A stored flag links the ad to its payment: OnRewardeComplete sets it
 * to 1 and calls WatchVideoAdsClicked, which clears it and pays. With the flag at 0 that same
 * method asks for an ad instead.
 */
#include "services/InsufficientAmountDialogListener.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "shell/Screens.h"

host::Event<> InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked;
std::string InsufficientAmountDialogListener::descriptionText;

void InsufficientAmountDialogListener::ResetStatics() {
  AlertDialogConfirmButtonClicked.clear();
  descriptionText.clear();
}

InsufficientAmountDialogListener::InsufficientAmountDialogListener() {
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
  exposeMethod("WatchVideoAdsClicked", [this] { WatchVideoAdsClicked(); });
  exposeMethod("OnComplete", [this] { OnComplete(); });
  exposeMethod("UpdateRewardText", [this] { UpdateRewardText(); });
  exposeMethod("unlockButtonClicked", [this] { unlockButtonClicked(); });
}

host::GameObject* InsufficientAmountDialogListener::Show() {
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (!factory || !factory->insufficientMenu) {
    host::Log::Warning("No insufficient-coins dialog to show");
    return nullptr;
  }
  return screens::open(factory->insufficientMenu);
}

void InsufficientAmountDialogListener::Awake() {
  if (descriptionLabel) descriptionLabel->setText(descriptionText);
  if (neededCoinsLabel) neededCoinsLabel->setText(std::to_string(GameConstants::neededCoins));
}

void InsufficientAmountDialogListener::OnEnable() {
  if (auto* factory = InstantiateMenuManager::mInstance.get()) backWasShown_ = factory->HideBackButton();
  AdController::gaveRewardMethod.add(this, &InsufficientAmountDialogListener::OnRewardeComplete);
  // Without a video the no-video notice takes the dialog's place.
  AdController::noRewardedVideoMethod.add(this, &InsufficientAmountDialogListener::closeButtonClicked);
}

void InsufficientAmountDialogListener::OnDisable() {
  AdController::gaveRewardMethod.remove(this, &InsufficientAmountDialogListener::OnRewardeComplete);
  AdController::noRewardedVideoMethod.remove(this, &InsufficientAmountDialogListener::closeButtonClicked);
  // The back button comes back only where it was.
  if (auto* factory = InstantiateMenuManager::mInstance.get(); factory && backWasShown_) factory->ShowBackButton();
}

void InsufficientAmountDialogListener::close() { host::Destroy(&transform().root().gameObject()); }

// The event is static and outlives the dialog, so dismissing clears its handlers; otherwise a
// later dialog's ok button would run them.
void InsufficientAmountDialogListener::closeButtonClicked() {
  AlertDialogConfirmButtonClicked.clear();
  close();
}

void InsufficientAmountDialogListener::okButtonClicked() {
  host::Log::Debug("ok button taped on alertbox");
  // Raised before closing, so the handlers run while the dialog still exists.
  if (!AlertDialogConfirmButtonClicked.empty()) AlertDialogConfirmButtonClicked.raise();
  close();
}

// One button does two jobs, chosen by the stored flag. At 1 it is set to 0 and the 20 coins are
// paid; a further tap then finds 0 and goes on to ask for an ad.
void InsufficientAmountDialogListener::WatchVideoAdsClicked() {
  if (host::Prefs::GetInt(keys::FreeCoinsRewardInsufficientCoins, 0) == 1) {
    // Cleared before paying, so a repeated call cannot pay the same ad twice.
    host::Prefs::SetInt(keys::FreeCoinsRewardInsufficientCoins, 0);
    // With a menu factory the coins start from the ad label, or from the dialog itself without
    // one. With no factory they go straight to the ledger, so the reward is still paid.
    if (auto* factory = InstantiateMenuManager::mInstance.get())
      factory->ShowAndDragCoins(kAdReward, adLable ? &adLable->transform() : &transform(), nullptr, nullptr, false,
                                false, "insufficient coins ad");
    else
      CoinLedger::change(kAdReward, "insufficient coins ad");
    return;
  }
  // The ad service is looked up on the object tagged "UI"; without that object the tap does
  // nothing.
  host::GameObject* ui = host::FindWithTag("UI");
  if (!ui) return;
  // ChangeState takes no argument, so the wanted ad kind has to be written first.
  AdConstants::currentState = AdConstants::States::OnRewarded;
  if (auto* ads = ui->GetComponent<AdController>()) ads->ChangeState();
}

void InsufficientAmountDialogListener::OnRewardeComplete() {
  // Must be set before the call below, which would otherwise ask for another ad instead of paying.
  host::Prefs::SetInt(keys::FreeCoinsRewardInsufficientCoins, 1);
  WatchVideoAdsClicked();
}

// Only flag values 0 and 1 change the labels; any other value leaves them as they are.
void InsufficientAmountDialogListener::UpdateRewardText() {
  const int pending = host::Prefs::GetInt(keys::FreeCoinsRewardInsufficientCoins, 0);
  if (pending == 1) {
    if (claimText) {
      claimText->setText("Collect");
      claimText->setFontSize(70);
    }
  } else if (pending == 0) {
    if (claimText) claimText->setText(" WATCH VIDEO EARN 20 COINS");
    if (adLable) adLable->SetActive(true);
    if (txt_FreeCoins) txt_FreeCoins->SetActive(true);
  }
}

void InsufficientAmountDialogListener::unlockButtonClicked() {
  // Read at the tap, not taken from the label that Awake filled.
  const int price = GameConstants::neededCoins;
  if (CoinLedger::shortfall(price) > 0) {
    // When coins are short this dialog closes first, then the alert opens with its static text and
    // close button already set.
    close();
    AlertDialogManager::descriptionText = "Not enough coins";
    AlertDialogManager::enableCloseButton = true;
    if (auto* factory = InstantiateMenuManager::mInstance.get(); factory && factory->alertMenu)
      screens::open(factory->alertMenu);
    return;
  }
  // The unlock is handed to the ledger as part of the purchase, not run on its own. Its key is the
  // continent, an underscore and the next number: "Europe" with lastCountryUnlocked 4 gives
  // "Europe_5".
  CoinLedger::buy(price, "map country", [] {
    GameConstants::unlockItem(GameConstants::selectedContinent + "_" +
                              std::to_string(GameConstants::lastCountryUnlocked + 1));
  });
  // Sent after the purchase, so the header is told to update once the coins have been dealt with.
  if (host::GameObject* header = host::FindWithTag("Header")) host::SendMessage(*header, "updateCoins");
  close();
}
