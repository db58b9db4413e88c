// How one item button of the customisation shop is unlocked: with coins, or after a number of
// rewarded ads counted while the screen lives.
#pragma once

#include "host/behaviour.h"

class UnlockItem : public host::Behaviour {
 public:
  enum class UnlockWith { Coin = 0, Watchad = 1 };

  int currentAd = 0;
  int totalAds = 0;
  UnlockWith SetPurchase = UnlockWith::Coin;
};
