/*
 * Keeps the selection in a per-engine service. Reading only looks the service up, so the answer is
 * null until something has been selected.
 */
#include "host/ui/event_system.h"

#include "host/engine.h"

namespace host {

namespace {
struct SelectionState : EngineService {
  Ref<GameObject> selected;
};
}  // namespace

GameObject* EventSystem::currentSelectedGameObject() {
  auto* s = Engine::current().findService<SelectionState>();
  return s ? s->selected.get() : nullptr;
}

void EventSystem::SetSelectedGameObject(GameObject* obj) { Engine::current().service<SelectionState>().selected = obj; }

}  // namespace host
