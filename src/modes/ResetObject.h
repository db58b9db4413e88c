// An obstacle of a drill that returns to where it stood when the drill resets.
#pragma once

#include "host/behaviour.h"

class ResetObject : public host::Behaviour {
 public:
  host::Vector3 initialTransform{};
  host::Quaternion initialRotation{};

  void Awake() override;
  host::Vector3 GetInitialPosition() const { return initialTransform; }
  host::Quaternion GetInitialRotation() const { return initialRotation; }
};
