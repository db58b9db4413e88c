/*
 * Works out which canvases count as screens and which modal screen lies over an object. Both
 * answers come from walking up the parents and counting only enabled canvases, so disabling an
 * outer canvas turns an enabled one inside it into a screen of its own.
 */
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

namespace {
// The outermost enabled canvas at or above the object.
Canvas* screenOf(const GameObject& g) {
  // There is no early exit: each enabled canvas higher up replaces the one found before, so the
  // topmost wins.
  Canvas* found = nullptr;
  for (const Transform* t = &g.transform(); t; t = t->parent())
    if (auto* c = t->gameObject().GetComponent<Canvas>(); c && c->enabled()) found = c;
  return found;
}
}  // namespace

Canvas* coveringModal(const GameObject& g) {
  Canvas* own = screenOf(g);
  if (!own) return nullptr;
  struct Ctx {
    Canvas* own;
    Canvas* over = nullptr;
  } ctx{own};
  Engine::current().forEachOfType(
      std::type_index(typeid(Canvas)), &detail::isA<Canvas>, false,
      [](void* p, Component& k) {
        auto& c = *static_cast<Ctx*>(p);
        Canvas* m = detail::as<Canvas>(k);
        // A modal canvas nested under another enabled canvas is not a screen and covers nothing; a
        // screen never covers itself.
        if (!m->modal || m == c.own || !m->enabled() || screenOf(m->gameObject()) != m) return true;
        // Equal orders fall back to the instance id: at order 5 on both, id 12 covers id 9 and not
        // the reverse.
        const bool above = m->sortingOrder != c.own->sortingOrder
                               ? m->sortingOrder > c.own->sortingOrder
                               : m->gameObject().instanceId() > c.own->gameObject().instanceId();
        if (above) c.over = m;
        // False ends the walk at the first cover, which need not be the topmost one.
        return !above;
      },
      &ctx);
  return ctx.over;
}

}  // namespace host
