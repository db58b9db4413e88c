// The rewarded revive buttons, told apart by their object names: after a paid rewarded ad
// "ReFillsprintBar" refills the player's sprint bar and "SimulateMatch" reloads the match scene so
// that it ends at once as a win.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/event.h"

class SimulateAndReviveHandler : public host::Behaviour {
 public:
  using updateStamina = host::Event<float>;
  using SimulateMatch = host::Event<>;
  // Raised with the new stamina fill when a refill pays.
  static updateStamina ReViveStamina;
  // Nothing raises it.
  static SimulateMatch SimulateMatchNow;

  std::string CurrentObjectName;
  host::Ref<host::GameObject> CurrentObject;

  SimulateAndReviveHandler();
  void Start() override;
  void OnDisable() override;

  void GetRewarded(host::GameObject* button);
  void WatchAd();
  void OnCancleReward();

  static void ResetStatics();
};

// Marks the revive button in its template.
class StaminaRevive : public host::Behaviour {};
