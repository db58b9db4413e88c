#include "services/EarnCoinsMenuListener.h"

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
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
  dropHandlers();
  AdController::gaveRewardMethod.add(this, &EarnCoinsMenuListener::OnRewardeComplete);
  AdController::cancelRewardedAdMethod.add(this, &EarnCoinsMenuListener::dropHandlers);
  AdController::noRewardedVideoMethod.add(this, &EarnCoinsMenuListener::dropHandlers);
  screens::applyAdPlacement(AdConstants::States::OnRewarded);
}

// The screen's ad pays what the insufficient-coins ad pays; an insufficient-coins dialog shown at the
// same time pays that reward itself.
void EarnCoinsMenuListener::OnRewardeComplete() {
  dropHandlers();
  if (!AdConstants::sawRewarded || host::FindObjectOfType<InsufficientAmountDialogListener>()) return;
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->ShowAndDragCoins(kAdReward, &transform(), nullptr, nullptr, false, false, "earn coins ad");
  else
    CoinLedger::change(kAdReward, "earn coins ad");
}

void EarnCoinsMenuListener::dropHandlers() {
  AdController::gaveRewardMethod.remove(this, &EarnCoinsMenuListener::OnRewardeComplete);
  AdController::cancelRewardedAdMethod.remove(this, &EarnCoinsMenuListener::dropHandlers);
  AdController::noRewardedVideoMethod.remove(this, &EarnCoinsMenuListener::dropHandlers);
}

void EarnCoinsMenuListener::backButtonClicked() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  screens::open("mainMenu");
  screens::close(*this);
}
