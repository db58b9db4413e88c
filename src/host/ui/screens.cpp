/*
 * Compares the root canvases with a list of known screens at each frame end and raises changed for
 * every difference. The list stays sorted by instance id and is brought up to date before the
 * first event, so a handler that calls open() sees the new state. A frame in which the structure
 * version has not moved costs only that comparison.
 */
#include "host/ui/screens.h"

#include <algorithm>

namespace host {

Screens::Screens() {
  hook_ = Engine::current().addHook(Phase::FrameEnd, [this] { refresh(); });
}

Screens::~Screens() {
  if (Engine::exists()) Engine::current().removeHook(hook_);
}

Screens& Screens::current() { return Engine::current().service<Screens>(); }

void Screens::refresh() {
  Engine& e = Engine::current();
  if (e.structureVersion() == seenVersion_) return;
  // Stored before the events are raised, so a newer version caused by a handler is still noticed
  // by the next refresh.
  seenVersion_ = e.structureVersion();
  rootCanvases(now_);
  const std::vector<Canvas*>& now = now_;
  auto shown = [&](uint64_t id) {
    return std::any_of(now.begin(), now.end(), [id](Canvas* c) { return c->gameObject().instanceId() == id; });
  };
  std::vector<ScreenChange> changes = std::move(changes_);  // kept storage (a refresh from a handler gets none)
  changes.clear();
  // Lost screens are handled first, so Destroyed and Hidden changes are raised before Shown ones.
  for (auto it = known_.begin(); it != known_.end();) {
    if (!it->canvas) {
      // The canvas can no longer be asked, so id, name and open state come from the record.
      changes.push_back({ScreenChange::Kind::Destroyed, it->id, std::move(it->name), it->open, nullptr});
      it = known_.erase(it);
      continue;
    }
    if (it->open && !shown(it->id)) {
      it->open = false;
      changes.push_back({ScreenChange::Kind::Hidden, it->id, it->name, true, it->canvas.get()});
    }
    ++it;
  }
  for (Canvas* c : now) {
    uint64_t id = c->gameObject().instanceId();
    // The search relies on the order by id; inserting at the place it finds keeps that order.
    auto it = std::lower_bound(known_.begin(), known_.end(), id, [](const Known& k, uint64_t v) { return k.id < v; });
    if (it != known_.end() && it->id == id && it->canvas.get() == c) {
      if (it->open) continue;
      it->open = true;
      it->name = c->gameObject().name();
    } else if (it != known_.end() && it->id == id) {
      // Another canvas became this object's screen.
      it->canvas = c;
      it->open = true;
      it->name = c->gameObject().name();
    } else {
      known_.insert(it, Known{c, id, c->gameObject().name(), true});
    }
    changes.push_back({ScreenChange::Kind::Shown, id, c->gameObject().name(), false, c});
  }
  for (auto& ch : changes) changed.raise(ch);
  changes.clear();
  changes_ = std::move(changes);
}

// Tells the state of the last refresh in order of instance id, leaving out canvases destroyed
// since.
std::vector<Canvas*> Screens::open() const {
  std::vector<Canvas*> out;
  for (auto& k : known_)
    if (k.open)
      if (Canvas* c = k.canvas.get()) out.push_back(c);
  return out;
}

}  // namespace host
