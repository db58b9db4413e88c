/*
 * Runs one rewarded ad at a time for coins: the button attaches the handlers and applies the
 * OnRewarded placement, and the reward handler detaches them and pays. dropHandlers serves as both
 * the cancel handler and the cleanup, so reward, cancel and disabling all end in the same detached
 * state.
 */
#include "services/EarnCoinsMenuListener.h"

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/RewardedAdHandlers.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"

EarnCoinsMenuListener::EarnCoinsMenuListener() {
  exposeMethod("ShowRewardVideo", [this] { ShowRewardVideo(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
}

void EarnCoinsMenuListener::OnDisable() { dropHandlers(); }

void EarnCoinsMenuListener::ShowRewardVideo() {
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::Insufficient;
  rewarded::listen(this, &EarnCoinsMenuListener::OnRewardeComplete, &EarnCoinsMenuListener::dropHandlers);
  screens::applyAdPlacement(AdConstants::States::OnRewarded);
}

// The screen's ad pays what the insufficient-coins ad pays; an insufficient-coins dialog shown at the
// same time pays that reward itself.
void EarnCoinsMenuListener::OnRewardeComplete() {
  // Detached before the checks below, so the early return leaves no handler behind and a repeated
  // reward event does not pay twice.
  dropHandlers();
  if (!AdConstants::sawRewarded || host::FindObjectOfType<InsufficientAmountDialogListener>()) return;
  // The factory gets the amount and the reason when it exists; otherwise the ledger is credited
  // directly, with no animation.
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->ShowAndDragCoins(kAdReward, &transform(), nullptr, nullptr, false, false, "earn coins ad");
  else
    CoinLedger::change(kAdReward, "earn coins ad");
}

void EarnCoinsMenuListener::dropHandlers() {
  rewarded::stop(this, &EarnCoinsMenuListener::OnRewardeComplete, &EarnCoinsMenuListener::dropHandlers);
}

void EarnCoinsMenuListener::backButtonClicked() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  screens::open("mainMenu");
  screens::close(*this);
}
