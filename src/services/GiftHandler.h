// The gift bar: grows by 0.33 the first time each challenge level is seen, and once full opens the
// gift menu.
#pragma once

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/slider.h"

class GiftHandler : public host::Behaviour {
 public:
  static constexpr float kShare = 0.33f;
  static constexpr float kFull = 0.99f;
  static constexpr const char* kProgressKey = "SliderValue";
  static constexpr const char* kLevelKey = "GiftLevel_";

  host::Ref<host::Slider> giftSlider;
  host::Ref<host::Button> restartButton, HomeButton;
  host::Ref<host::GameObject> rewardedImg;
  float targetValue = 0;
  float speed = 0.5f;
  bool canFill = false;

  void Start() override;
  void Update() override;

 private:
  void setButtons(bool on);
};
