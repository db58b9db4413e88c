// A text that counts from 0 up to endingValue, one step per frame.
#pragma once

#include "host/behaviour.h"

class CountingLabelScript : public host::Behaviour {
 public:
  static constexpr int kStopped = 99999999;
  int endingValue = 0;
  int index = 0;

  void Start() override;
  void Update() override;

 private:
  void show(int value);
};
