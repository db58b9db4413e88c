// The pressed overlay of one HUD button; a goal clears every pressed overlay.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

class swapSprites : public host::Behaviour {
 public:
  host::Ref<host::GameObject> overLay;  // carries an image
  host::Color press_Col{0.6f, 0.6f, 0.6f, 1};
  bool hasTrigger = false;
  bool hasInput = false;   // follow a virtual button
  std::string input_Name;  // the virtual button

  swapSprites();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void press();
  void release();
  void DisableButton();
};
