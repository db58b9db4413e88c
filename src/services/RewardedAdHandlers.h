// The three answers of a rewarded ad (reward given, cancelled, no ad) for one screen's handlers:
// subscribed once, before the ad is asked for, and removed together.
#pragma once

#include "services/AdController.h"

namespace rewarded {

template <class T>
void stop(T* screen, void (T::*onReward)(), void (T::*onCancel)()) {
  AdController::gaveRewardMethod.remove(screen, onReward);
  AdController::cancelRewardedAdMethod.remove(screen, onCancel);
  AdController::noRewardedVideoMethod.remove(screen, onCancel);
}

// Any earlier subscription of the same handlers is removed first, so one answer runs them once.
template <class T>
void listen(T* screen, void (T::*onReward)(), void (T::*onCancel)()) {
  stop(screen, onReward, onCancel);
  AdController::gaveRewardMethod.add(screen, onReward);
  AdController::cancelRewardedAdMethod.add(screen, onCancel);
  AdController::noRewardedVideoMethod.add(screen, onCancel);
}

}  // namespace rewarded
