// A text entry field. Ending an edit raises onEndEdit with the field's own object.
#pragma once

#include <string>

#include "host/ui/selectable.h"
#include "host/ui/ui_event.h"

namespace host {

class InputField final : public Selectable {
 public:
  UiEvent<GameObject*> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string t) { text_ = std::move(t); }

  // A person types text and leaves the field: nothing on a field that is not usable.
  bool Enter(std::string t);

 private:
  std::string text_;
};

}  // namespace host
