// Base of the widgets a person can operate: an interactable switch and the usable test.
#pragma once

#include "host/game_object.h"

namespace host {

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Alive, active in the hierarchy, enabled and interactable.
  bool usable() const { return alive() && gameObject().activeInHierarchy() && enabled() && interactable_; }

 protected:
  Selectable() = default;

 private:
  bool interactable_ = true;
};

}  // namespace host
