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
  rootCanvases(out);
  return out;
}

void rootCanvases(std::vector<Canvas*>& out) {
  out.clear();
  Engine::current().forEachOfType(
      std::type_index(typeid(Canvas)), &detail::isA<Canvas>, false,
      [](void* ctx, Component& k) {
        Canvas* c = detail::as<Canvas>(k);
        if (!c->enabled()) return true;
        bool nested = false;
        for (Transform* p = c->transform().parent(); p && !nested; p = p->parent())
          if (auto* above = p->gameObject().GetComponent<Canvas>(); above && above->enabled()) nested = true;
        if (!nested) static_cast<std::vector<Canvas*>*>(ctx)->push_back(c);
        return true;
      },
      &out);
}

}  // namespace host
