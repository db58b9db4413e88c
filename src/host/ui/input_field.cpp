/*
 * Stores the entered text before raising onEndEdit, so listeners already read the new value.
 */
#include "host/ui/input_field.h"

#include "host/ui/event_system.h"

namespace host {

bool InputField::Enter(std::string t) {
  if (!usable()) return false;
  EventSystem::SetSelectedGameObject(&gameObject());
  text_ = std::move(t);
  onEndEdit.Invoke(&gameObject());
  return true;
}

}  // namespace host
