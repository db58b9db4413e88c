// Open screens and their changes. A screen is a root canvas (see rootCanvases) that is shown.
//
// At the end of every frame in which the object structure changed, and whenever refresh() is
// called, the open screens are compared with the last ones and one change is raised per screen:
// first those hidden or destroyed, then those shown, each in creation order. A screen hidden and
// shown again between two comparisons raises nothing. Destroyed is raised for a screen that has
// been shown since it was created, whether it is open or hidden when it goes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/event.h"
#include "host/ui/canvas.h"

namespace host {

struct ScreenChange {
  enum class Kind { Shown, Hidden, Destroyed };
  Kind kind;
  uint64_t id;         // the root object's instance id
  std::string name;    // the root object's name when the screen was shown
  bool wasOpen;        // Destroyed: whether the screen was open until then
  Canvas* canvas;      // null for Destroyed
};

class Screens final : public EngineService {
 public:
  Screens();
  ~Screens() override;

  // The screens of the current engine (created on first use, then watched every frame).
  static Screens& current();

  Event<const ScreenChange&> changed;

  // Compares now (does nothing when nothing changed since the last comparison).
  void refresh();
  // The open screens as of the last comparison, in creation order.
  std::vector<Canvas*> open() const;

 private:
  struct Known {
    Ref<Canvas> canvas;
    uint64_t id;
    std::string name;
    bool open;
  };
  int hook_ = 0;
  uint64_t seenVersion_ = 0;
  std::vector<Canvas*> now_;  // the root canvases at the last refresh (storage kept)
  std::vector<ScreenChange> changes_;  // the storage of a refresh's changes
  std::vector<Known> known_;  // screens shown since their creation, by id (creation order)
};

}  // namespace host
