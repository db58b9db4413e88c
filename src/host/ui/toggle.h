// An on/off switch with a changed event.
#pragma once

#include "host/ui/selectable.h"
#include "host/ui/ui_event.h"

namespace host {

class Toggle final : public Selectable {
 public:
  UiEvent<bool> onValueChanged;

  bool isOn() const { return on_; }
  // Raises onValueChanged when the state changes.
  void setIsOn(bool on) {
    if (on == on_) return;
    on_ = on;
    onValueChanged.Invoke(on_);
  }
  void SetIsOnWithoutNotify(bool on) { on_ = on; }
  // A person's tap: flips a usable toggle.
  bool Press() {
    if (!usable()) return false;
    setIsOn(!on_);
    return true;
  }

 private:
  bool on_ = true;
};

}  // namespace host
