// A stand-alone rewarded-coins button: 40 coins for a rewarded ad; reports its impressions and
// clicks to analytics.
#pragma once

#include "host/behaviour.h"

class freecashScript : public host::Behaviour {
 public:
  enum class Type { Impression = 0, Clicked = 1 };
  static constexpr int kReward = 40;

  freecashScript();
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void OnButtonClicked();
  void OnGaveReward();
  void SendAnaltics(Type type);
};
