// A button: pointer down, pointer up and click events, each with bindings and listeners (see UiEvent).
#pragma once

#include "host/ui/selectable.h"
#include "host/ui/ui_event.h"

namespace host {

class Button final : public Selectable {
 public:
  UiEvent<> onClick;
  UiEvent<> onPointerDown;
  UiEvent<> onPointerUp;

  // A person's tap: pointer down, pointer up, then the click. Only a usable button reacts;
  // it becomes the current selected object first. Returns whether the click ran.
  bool Press();
  // The two halves of a tap, for held buttons. Down does nothing on a button that is not usable;
  // up follows a down and clicks when the button is still usable.
  bool PointerDown();
  bool PointerUp();
  bool pressed() const { return pressed_; }

 private:
  bool pressed_ = false;
};

}  // namespace host
