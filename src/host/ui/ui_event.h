// Events of the UI widgets (click, pointer down and up, value changed, end of editing).
//
// An event holds two ordered lists, run in this order on Invoke:
// - bindings authored with the scene: (target object, method name, argument), resolved by name
//   through SendMessage on the target (a missing receiver logs a warning); a binding without an argument receives the event's own
//   argument when it has one that a method argument can carry; a destroyed target is skipped;
// - listeners added by code (AddListener), optionally tied to an owner object: a listener whose
//   owner has been destroyed is skipped, never called. RemoveAllListeners removes these only.
// Invoke runs the lists as they stood when it began: changes made by a handler take effect from the
// next Invoke on (nothing is copied per Invoke: removals wait until no Invoke is running).
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "host/behaviour.h"
#include "host/log.h"

namespace host {

struct UiBinding {
  Ref<GameObject> target;
  std::string method;
  MethodArg arg;  // empty: pass the event's argument, if any
};

namespace detail {
template <class T>
MethodArg toMethodArg(const T& v) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) return MethodArg(v ? 1 : 0);
  else if constexpr (std::is_integral_v<D>) return MethodArg(static_cast<int>(v));
  else if constexpr (std::is_floating_point_v<D>) return MethodArg(static_cast<float>(v));
  else if constexpr (std::is_convertible_v<D, std::string>) return MethodArg(std::string(v));
  else if constexpr (std::is_convertible_v<D, GameObject*>) return MethodArg(Ref<GameObject>(v));
  else return MethodArg();
}
}  // namespace detail

template <class... Args>
class UiEvent {
 public:
  using Listener = std::function<void(Args...)>;

  // Code-added listeners; the returned id removes one again.
  int AddListener(Listener fn) { return AddListener(nullptr, std::move(fn)); }
  int AddListener(const ObjectBase* owner, Listener fn) {
    Entry e;
    e.id = nextId_;
    if (owner) e.owner = owner;
    e.owned = owner != nullptr;
    e.fn = std::move(fn);
    e.added = ++stamp_;
    listeners_.push_back(std::move(e));
    return nextId_++;
  }
  void RemoveListener(int id) {
    for (auto& e : listeners_)
      if (e.id == id) retire(e);
    compact();
  }
  void RemoveAllListeners() {
    for (auto& e : listeners_) retire(e);
    compact();
  }
  int listenerCount() const {
    int n = 0;
    for (auto& e : listeners_)
      if (e.removed == kNever) ++n;
    return n;
  }

  // Scene-authored bindings.
  void AddBinding(GameObject* target, std::string method, MethodArg arg = {}) {
    bindings_.push_back({Ref<GameObject>(target), std::move(method), std::move(arg)});
  }
  const std::deque<UiBinding>& bindings() const { return bindings_; }
  int bindingCount() const { return static_cast<int>(bindings_.size()); }

  void Invoke(Args... args) const {
    // Deques keep their elements in place as they grow, so a handler may add to either list.
    const size_t nb = bindings_.size(), nl = listeners_.size();
    const uint64_t began = stamp_;
    ++invoking_;
    for (size_t i = 0; i < nb; ++i) {
      const UiBinding& b = bindings_[i];
      GameObject* target = b.target.get();
      if (!target) continue;
      const MethodArg* arg = &b.arg;
      MethodArg own;
      if constexpr (sizeof...(Args) == 1)
        if (std::holds_alternative<std::monostate>(b.arg)) {
          own = detail::toMethodArg(args...);
          arg = &own;
        }
      if (SendMessage(*target, b.method, *arg) == 0) Log::Warning(str("No receiver for ", target->name(), ".", b.method));
    }
    for (size_t i = 0; i < nl; ++i) {
      const Entry& l = listeners_[i];
      if (l.added > began || l.removed <= began) continue;
      if (l.owned && !l.owner) continue;
      l.fn(args...);
    }
    if (--invoking_ == 0 && pendingRemovals_) {
      pendingRemovals_ = false;
      std::erase_if(listeners_, [](const Entry& e) { return e.removed != kNever; });
    }
  }

 private:
  static constexpr uint64_t kNever = ~uint64_t{0};
  struct Entry {
    int id = 0;
    Ref<const ObjectBase> owner;
    bool owned = false;
    Listener fn;
    uint64_t added = 0;
    uint64_t removed = kNever;
  };
  void retire(Entry& e) {
    if (e.removed == kNever) e.removed = ++stamp_;
  }
  void compact() {
    if (invoking_ > 0) {
      pendingRemovals_ = true;
      return;
    }
    std::erase_if(listeners_, [](const Entry& e) { return e.removed != kNever; });
  }
  std::deque<UiBinding> bindings_;
  mutable std::deque<Entry> listeners_;
  int nextId_ = 1;
  mutable uint64_t stamp_ = 0;
  mutable int invoking_ = 0;
  mutable bool pendingRemovals_ = false;
};

}  // namespace host
