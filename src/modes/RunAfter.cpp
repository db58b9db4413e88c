/*
 * Delays a callback by giving it a scene object whose named Invoke fires _runTask. A static table
 * keyed by the owner's instance id lists what is pending, which lets removeTasks cancel an owner's
 * actions together. Running, cancelling and destruction each take the entry out again.
 */
#include "modes/RunAfter.h"

#include <algorithm>
#include <map>
#include <vector>

#include "host/engine.h"

namespace {
// Owner's instance id to its pending actions.
std::map<uint64_t, std::vector<host::Ref<RunAfter>>>& table() {
  static std::map<uint64_t, std::vector<host::Ref<RunAfter>>> t;
  return t;
}
}  // namespace

RunAfter::RunAfter() { exposeMethod("_runTask", [this] { _runTask(); }); }

RunAfter* RunAfter::runAfter(host::GameObject& owner, std::function<void()> task, float delay) {
  host::GameObject* g = host::GameObject::Create("RunAfter");
  auto& r = g->AddComponent<RunAfter>();
  r._owner = &owner;
  r._task = std::move(task);
  r.ownerId_ = owner.instanceId();
  table()[r.ownerId_].emplace_back(&r);
  r.Invoke("_runTask", delay);
  return &r;
}

void RunAfter::_runTask() {
  // The task is moved out and its entry dropped before it runs, so it can schedule or remove
  // actions of the same owner without meeting this one.
  std::function<void()> task = std::exchange(_task, nullptr);
  forget();
  CancelInvoke();
  host::Destroy(&gameObject());
  if (task) task();
}

void RunAfter::forget() {
  auto it = table().find(ownerId_);
  if (it == table().end()) return;
  std::erase_if(it->second, [this](const host::Ref<RunAfter>& r) { return !r || r.get() == this; });
  if (it->second.empty()) table().erase(it);
}

void RunAfter::OnDestroy() { forget(); }

void RunAfter::removeTasks(const host::GameObject& owner) {
  auto it = table().find(owner.instanceId());
  if (it == table().end()) return;
  // Taken out of the table before the loop, so a forget() during it cannot change the list being
  // walked.
  std::vector<host::Ref<RunAfter>> pending = std::move(it->second);
  table().erase(it);
  for (auto& r : pending)
    if (r) {
      r->_task = nullptr;
      r->CancelInvoke();
      host::Destroy(&r->gameObject());
    }
}

int RunAfter::pending(const host::GameObject& owner) {
  auto it = table().find(owner.instanceId());
  return it == table().end() ? 0 : static_cast<int>(it->second.size());
}

void RunAfter::ResetStatics() { table().clear(); }
