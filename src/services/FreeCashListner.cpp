/*
 * Shows a panel that gives a fixed coin reward once and then leads back to the home screen. Both
 * the claim tap and a watched ad end in pay, which hands the coins to the menu factory; the done
 * callback starts the closing wait. The ad path goes through listeners that GiveGift, CancleReward
 * and OnDisable take off again.
 */
#include "services/FreeCashListner.h"

#include "host/engine.h"
#include "host/log.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/RewardedAdHandlers.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"

FreeCashListner::FreeCashListner() {
  exposeMethod("ClaimButtonClicked", [this] { ClaimButtonClicked(); });
  exposeMethod("DoubleReward", [this] { DoubleReward(); });
  exposeMethod("BackButtonClicked", [this] { BackButtonClicked(); });
}

void FreeCashListner::Awake() {
  if (auto* factory = InstantiateMenuManager::mInstance.get()) {
    host::Ref<FreeCashListner> self(this);
    factory->SetHeaderBack([self] { if (self) self->BackButtonClicked(); }, &transform().root().gameObject(),
                           factory->freeCashPanel);
  }
}

void FreeCashListner::Start() { StartCoroutine(claimBtnShow()); }

void FreeCashListner::OnDisable() { CancleReward(); }

host::Routine FreeCashListner::claimBtnShow() {
  co_await host::WaitForSeconds(kClaimDelay);
  if (claimButton) claimButton->SetActive(true);
}

void FreeCashListner::pay() {
  // The panel pays once; both of its buttons stop there.
  if (paid_) return;
  paid_ = true;
  // A claim button that claimBtnShow brings up after an ad has paid is already unusable.
  if (claimButton)
    if (auto* b = claimButton->GetComponent<host::Button>()) b->setInteractable(false);
  if (adButton) adButton->setInteractable(false);
  host::Ref<FreeCashListner> self(this);
  auto done = [self] {
    if (self) self->OnComplete();
  };
  if (auto* factory = InstantiateMenuManager::mInstance.get()) {
    factory->ShowAndDragCoins(kReward, spawnsCoins ? &spawnsCoins->transform() : &transform(), nullptr, done, false,
                              false, "free coins");
  } else {
    // With no factory the ledger is credited directly, and done is run here so that the panel
    // still closes.
    CoinLedger::change(kReward, "free coins");
    done();
  }
}

void FreeCashListner::ClaimButtonClicked() { pay(); }

void FreeCashListner::OnComplete() { StartCoroutine(waittoComplete()); }

host::Routine FreeCashListner::waittoComplete() {
  co_await host::WaitForSeconds(kCloseDelay);
  BackButtonClicked();
}

void FreeCashListner::DoubleReward() {
  // Listening starts before ShowAd, so a result given during that call is not missed.
  rewarded::listen(this, &FreeCashListner::GiveGift, &FreeCashListner::CancleReward);
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::REWARDED);
}

void FreeCashListner::GiveGift() {
  if (AdConstants::sawRewarded) {
    // Cleared as it is used, so one watched ad does not count for a later reward.
    AdConstants::sawRewarded = false;
    pay();
  }
  CancleReward();
}

void FreeCashListner::CancleReward() {
  rewarded::stop(this, &FreeCashListner::GiveGift, &FreeCashListner::CancleReward);
}

void FreeCashListner::BackButtonClicked() {
  if (closed_) return;
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (!factory || !factory->welcomeMenu) {
    host::Log::Error("jx Welcome menu is null");
    return;
  }
  // Set only once there is a menu to return to, so a failed call can be repeated; after an early
  // tap on back, the delayed close finds it set and returns.
  closed_ = true;
  screens::open(factory->welcomeMenu);
  screens::close(*this);
}
