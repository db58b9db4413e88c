// Marks the root of a screen: the outermost object with a Canvas is what a person sees as one screen.
#pragma once

#include "host/game_object.h"

namespace host {

class Canvas final : public Component {
 public:
  int sortingOrder = 0;
  // A modal screen covers the whole screen with a blocker while it is open: the screens sorted under it
  // (a lower sorting order, or the same one and created earlier) get no taps.
  bool modal = false;
  void setEnabled(bool on) override;
};

// The open modal screen over the object's screen, if any: a tap there reaches the blocker, not the object.
// An object outside every screen (in the world) is never covered.
Canvas* coveringModal(const GameObject& g);

// Live, active canvases with no canvas above them, in creation order.
std::vector<Canvas*> rootCanvases();
// The same into out (cleared first), keeping its storage.
void rootCanvases(std::vector<Canvas*>& out);

}  // namespace host
