// A hurdle that crosses a drill along -x (moved by its clip) and wraps back once past maxPos.
#pragma once

#include "host/behaviour.h"

class HurdlesScript : public host::Behaviour {
 public:
  host::Vector3 initialPos{};  // local position it wraps back to
  float maxPos = 0;            // world x at which it wraps

  void Update() override;
};
