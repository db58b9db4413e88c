// The UI's current selected object: the last widget pressed (or one set by code). Per engine.
#pragma once

#include "host/game_object.h"

namespace host {

class EventSystem {
 public:
  // Empty once the selected object has been destroyed.
  static GameObject* currentSelectedGameObject();
  static void SetSelectedGameObject(GameObject* obj);
};

}  // namespace host
