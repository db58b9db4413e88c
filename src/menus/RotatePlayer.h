// A turntable for a 3D preview model: a single finger touching down turns it one step.
#pragma once

#include "host/behaviour.h"

class RotatePlayer : public host::Behaviour {
 public:
  float h = 0;  // the last step, degrees
  float v = 0;
  float horozontalSpeed = 1;

  void Update() override;
};
