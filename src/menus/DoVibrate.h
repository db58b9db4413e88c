// An idle shake: the object's scale shakes, then rests 1 to 9 whole seconds, again and again.
#pragma once

#include "host/behaviour.h"

class DoVibrate : public host::Behaviour {
 public:
  float Duration = 1;
  float Strenght = 0.1f;
  int Vibrate = 5;
  float Randomness = 60;

  DoVibrate();
  void Start() override;
  // One more loop beside the first.
  void Again();

 private:
  host::Routine shakeLoop();
};
