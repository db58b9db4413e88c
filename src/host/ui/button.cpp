/*
 * Plays a tap as two halves joined by pressed_, holding a Ref to the button because listeners may
 * destroy it.
 */
#include "host/ui/button.h"

#include "host/ui/event_system.h"

namespace host {

bool Button::Press() {
  if (!PointerDown()) return false;
  return PointerUp();
}

bool Button::PointerDown() {
  if (!usable()) return false;
  pressed_ = true;
  Ref<Button> self(this);
  EventSystem::SetSelectedGameObject(&gameObject());
  onPointerDown.Invoke();
  return static_cast<bool>(self);
}

bool Button::PointerUp() {
  if (!pressed_) return false;
  pressed_ = false;
  Ref<Button> self(this);
  onPointerUp.Invoke();
  // A pointer up listener may have destroyed or disabled the button, so both are tested again
  // before the click.
  if (!self || !usable()) return false;
  onClick.Invoke();
  return true;
}

}  // namespace host
