// The coins drawer: a coin counter that slides in while coins are credited where there is no header.
#pragma once

#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/event.h"
#include "host/ui/text.h"

class CoinsDrawerListener : public host::Behaviour {
 public:
  static constexpr float kCloseDelay = 1.0f;  // scaled seconds from close to the drawer's end

  // Raised by the coin animation at its end and after each coin step.
  static host::Event<> onDrawerClosedMethod;
  static host::Event<> onDrawerUpdateCoinsMethod;

  host::Ref<host::Text> text_CoisAmnt;
  host::Ref<host::Transform> coinsImage;
  host::Ref<host::Animator> animator_CoinsDrawer;
  host::Ref<host::GameObject> coinSpawner;

  CoinsDrawerListener();
  void OnEnable() override;
  void OnDisable() override;

  // Shows the balance.
  void RefreshCoins();
  // Slides the drawer out and removes it a second later.
  void CloseDrawer();

  static void ResetStatics();
};
