// The shoot-out camera: after a kick it glides toward a spot chosen by the referee's celebration
// state and keeps the kicker in view.
#pragma once

#include <vector>

#include "host/behaviour.h"

class paneltyShootListener;

class penaltyCameraScript : public host::Behaviour {
 public:
  host::Ref<paneltyShootListener> core;
  std::vector<host::Ref<host::Transform>> camPositions;  // spots 1 and 3 are used

  void Start() override;
  void FixedUpdate() override;

 private:
  host::Ref<host::Transform> myTransform_;
};
