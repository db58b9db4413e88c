// Marks the root of a screen: the outermost object with a Canvas is what a person sees as one screen.
#pragma once

#include "host/game_object.h"

namespace host {

class Canvas final : public Component {
 public:
  int sortingOrder = 0;
  void setEnabled(bool on) override;
};

// Live, active canvases with no canvas above them, in creation order.
std::vector<Canvas*> rootCanvases();
// The same into out (cleared first), keeping its storage.
void rootCanvases(std::vector<Canvas*>& out);

}  // namespace host
