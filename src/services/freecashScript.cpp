/*
 * Pays out coins when a rewarded ad reports its reward. A press logs the click, subscribes to the
 * ad controller's static reward event and asks for the ad; the handler unsubscribes and credits
 * the coins. Disabling the component ends the subscription too, so a reward raised after that no
 * longer reaches it.
 */
#include "services/freecashScript.h"

#include <exception>

#include "host/engine.h"
#include "host/log.h"
#include "host/scene.h"
#include "host/services/analytics.h"
#include "host/ui/event_system.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CoinLedger.h"

freecashScript::freecashScript() { exposeMethod("OnButtonClicked", [this] { OnButtonClicked(); }); }

void freecashScript::OnEnable() { host::Time::setTimeScale(1); }

void freecashScript::Start() { SendAnaltics(Type::Impression); }

void freecashScript::OnDisable() { AdController::gaveRewardMethod.remove(this, &freecashScript::OnGaveReward); }

void freecashScript::OnButtonClicked() {
  SendAnaltics(Type::Clicked);
  // Subscribed once, before the ad is asked for.
  AdController::gaveRewardMethod.remove(this, &freecashScript::OnGaveReward);
  AdController::gaveRewardMethod.add(this, &freecashScript::OnGaveReward);
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::REWARDED);
  host::Time::setTimeScale(1);
}

void freecashScript::OnGaveReward() {
  // Unsubscribing comes first, so one press is paid at most once even if the event is raised
  // again.
  AdController::gaveRewardMethod.remove(this, &freecashScript::OnGaveReward);
  host::GameObject* selected = host::EventSystem::currentSelectedGameObject();
  // The coins fly from the selected UI object, or from this button when nothing is selected.
  host::Transform* start = selected ? &selected->transform() : &transform();
  // Outside the main menu scene the factory is asked to use the coins drawer.
  const bool menuScene = host::SceneManager::GetActiveScene().name() == "MainMenuScene";
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->ShowAndDragCoins(kReward, start, nullptr, nullptr, false, !menuScene, "rewarded coins");
  else
    CoinLedger::change(kReward, "rewarded coins");
}

void freecashScript::SendAnaltics(Type type) {
  // A failing analytics call ends in the log, so the press still goes on to the ad request.
  try {
    host::Analytics::current().LogEvent("reward_button", {{type == Type::Clicked ? "clicked" : "impression", ""}});
  } catch (const std::exception& e) {
    host::Log::Error(e.what());
  }
}
