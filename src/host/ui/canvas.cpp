#include "host/ui/canvas.h"

#include "host/engine.h"

namespace host {

void Canvas::setEnabled(bool on) {
  if (on == enabled()) return;
  Component::setEnabled(on);
  if (Engine::exists()) Engine::current().structureChanged();
}

std::vector<Canvas*> rootCanvases() {
  std::vector<Canvas*> out;
  for (Canvas* c : FindObjectsOfType<Canvas>()) {
    if (!c->enabled()) continue;
    Transform* p = c->transform().parent();
    bool nested = false;
    for (; p && !nested; p = p->parent())
      if (auto* above = p->gameObject().GetComponent<Canvas>(); above && above->enabled()) nested = true;
    if (!nested) out.push_back(c);
  }
  return out;
}

}  // namespace host
