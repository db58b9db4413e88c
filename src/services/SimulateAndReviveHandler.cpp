/*
 * Runs a rewarded ad for the pressed button and pays according to that button's name. GetRewarded
 * remembers the button, subscribes to the ad controller's answers and asks for the ad; WatchAd
 * pays, and OnCancleReward only unsubscribes. The shared flag AdConstants::sawRewarded must be
 * true when the reward answer arrives, or nothing is paid.
 */
#include "services/SimulateAndReviveHandler.h"

#include "host/log.h"
#include "presentation/HudButtonListener.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/RewardedAdHandlers.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

SimulateAndReviveHandler::updateStamina SimulateAndReviveHandler::ReViveStamina;
SimulateAndReviveHandler::SimulateMatch SimulateAndReviveHandler::SimulateMatchNow;

void SimulateAndReviveHandler::ResetStatics() {
  ReViveStamina.clear();
  SimulateMatchNow.clear();
}

SimulateAndReviveHandler::SimulateAndReviveHandler() {
  exposeMethod("GetRewarded", [this](const host::MethodArg& arg) {
    const auto* button = std::get_if<host::Ref<host::GameObject>>(&arg);
    // Without an object argument, the handler's own game object stands in for the button.
    GetRewarded(button ? button->get() : &gameObject());
  });
  exposeMethod("WatchAd", [this] { WatchAd(); });
  exposeMethod("OnCancleReward", [this] { OnCancleReward(); });
}

void SimulateAndReviveHandler::Start() {
  if (gameObject().name() == "ReFillsprintBar" && GameConstants::FillBar == 1) gameObject().SetActive(false);
}

// Once disabled, the handler no longer receives ad answers, so a late reward is not paid through
// it.
void SimulateAndReviveHandler::OnDisable() { OnCancleReward(); }

void SimulateAndReviveHandler::GetRewarded(host::GameObject* button) {
  CurrentObjectName = button ? button->name() : "";
  CurrentObject = button;
  AdController* ads = AdController::instance.get();
  if (!ads) return;
  // Subscribed once, before the ad is asked for: a no-ad answer may come inside the request.
  rewarded::listen(this, &SimulateAndReviveHandler::WatchAd, &SimulateAndReviveHandler::OnCancleReward);
  ads->ShowRewardedAd();
}

void SimulateAndReviveHandler::WatchAd() {
  if (!AdConstants::sawRewarded) return;
  // Using up the flag makes one watched ad pay once; a second call returns above.
  AdConstants::sawRewarded = false;
  GameConstants::isSimulateAdWatched = true;
  if (CurrentObjectName == "ReFillsprintBar") {
    // The HUD keeps the counter within its bar.
    if (HudButtonListener* controls = HudButtonListener::share.get()) controls->sprintCounter = 100;
    GameConstants::isRevivedStamina = true;
    ReViveStamina.raise(1.0f);
  } else if (CurrentObjectName == "SimulateMatch") {
    GameConstants::isSimulate = true;
    ControllerScript::LoadGamePlayScene();
  }
  // Unsubscribing comes before the button is switched off. If the button is this object, OnDisable
  // may unsubscribe again, which listen also does with nothing subscribed.
  OnCancleReward();
  if (CurrentObject) CurrentObject->SetActive(false);
}

void SimulateAndReviveHandler::OnCancleReward() {
  rewarded::stop(this, &SimulateAndReviveHandler::WatchAd, &SimulateAndReviveHandler::OnCancleReward);
}
