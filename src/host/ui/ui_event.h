// Events of the UI widgets (click, pointer down and up, value changed, end of editing).
//
// An event holds two ordered lists, run in this order on Invoke:
// - bindings authored with the scene: (target object, method name, argument), resolved by name
//   through SendMessage on the target (a missing receiver logs a warning); a binding without an argument receives the event's own
//   argument when it has one that a method argument can carry; a destroyed target is skipped;
// - listeners added by code (AddListener), optionally tied to an owner object: a listener whose
//   owner has been destroyed is skipped, never called. RemoveAllListeners removes these only.
// Invoke runs over a snapshot: changes made by a handler take effect from the next Invoke on.
#pragma once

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
    listeners_.push_back({nextId_, owner ? Ref<const ObjectBase>(owner) : Ref<const ObjectBase>(), owner != nullptr,
                          std::move(fn)});
    return nextId_++;
  }
  void RemoveListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
  }
  void RemoveAllListeners() { listeners_.clear(); }
  int listenerCount() const { return static_cast<int>(listeners_.size()); }

  // Scene-authored bindings.
  void AddBinding(GameObject* target, std::string method, MethodArg arg = {}) {
    bindings_.push_back({Ref<GameObject>(target), std::move(method), std::move(arg)});
  }
  const std::vector<UiBinding>& bindings() const { return bindings_; }
  int bindingCount() const { return static_cast<int>(bindings_.size()); }

  void Invoke(Args... args) const {
    auto bindings = bindings_;
    auto listeners = listeners_;
    for (auto& b : bindings) {
      GameObject* target = b.target.get();
      if (!target) continue;
      MethodArg arg = b.arg;
      if constexpr (sizeof...(Args) == 1)
        if (std::holds_alternative<std::monostate>(arg)) arg = detail::toMethodArg(args...);
      if (SendMessage(*target, b.method, arg) == 0)
        Log::Warning(str("No receiver for ", target->name(), ".", b.method));
    }
    for (auto& l : listeners) {
      if (l.owned && !l.owner) continue;
      l.fn(args...);
    }
  }

 private:
  struct Entry {
    int id;
    Ref<const ObjectBase> owner;
    bool owned;
    Listener fn;
  };
  std::vector<UiBinding> bindings_;
  std::vector<Entry> listeners_;
  int nextId_ = 1;
};

}  // namespace host
