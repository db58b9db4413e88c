// A wait overlay that holds the game still while it is shown.
#pragma once

#include "host/behaviour.h"

class IOSWaitMenuListener : public host::Behaviour {
 public:
  IOSWaitMenuListener();
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void continueButtonClicked();
};
