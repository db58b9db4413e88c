// Base of the widgets a person can operate: an interactable switch and the usable test.
#pragma once

#include "host/game_object.h"
#include "host/ui/canvas.h"

namespace host {

class Selectable : public Component {
 public:
  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  // Alive, active in the hierarchy, enabled, interactable and not under an open modal screen.
  bool usable() const {
    return alive() && gameObject().activeInHierarchy() && enabled() && interactable_ && !coveringModal(gameObject());
  }

 protected:
  Selectable() = default;

 private:
  bool interactable_ = true;
};

}  // namespace host
