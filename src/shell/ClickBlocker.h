// An overlay over buttons: while its object is active the buttons under it cannot be pressed.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/ui/selectable.h"

class ClickBlocker : public host::Behaviour {
 public:
  std::vector<host::Ref<host::Selectable>> blocked;

  void OnEnable() override { setBlocked(true); }
  void OnDisable() override { setBlocked(false); }

 private:
  void setBlocked(bool on) {
    for (auto& s : blocked)
      if (s) s->setInteractable(!on);
  }
};
