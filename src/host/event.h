// Static multicast events: lists of (object, method) handlers.
//
// - add appends; the same handler added twice runs twice per raise;
// - remove takes out the last equal entry (nothing when absent);
// - raise runs the handlers in add order as the list stood when the raise began: a handler removed
//   during the raise still runs in it, one added during it runs from the next raise on (nothing is
//   copied per raise: removals wait until no raise is running);
// - a handler whose object has been destroyed is skipped, never called.
#pragma once

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/object.h"

namespace host {

template <class... Args>
class Event {
 public:
  Event() = default;
  // A copy holds the same handlers (not those removed during a running raise).
  Event(const Event& o) { copyFrom(o); }
  Event& operator=(const Event& o) {
    if (this != &o) {
      clear();
      copyFrom(o);
    }
    return *this;
  }

  template <class T>
  void add(T* obj, void (T::*method)(Args...)) {
    append(make(obj, method));
  }
  template <class T>
  void remove(T* obj, void (T::*method)(Args...)) {
    removeKey(keyOf(obj, method), ownerId(obj));
  }
  void add(void (*fn)(Args...)) { append(makeStatic(fn)); }
  void remove(void (*fn)(Args...)) { removeKey(keyOf(fn), 0); }
  // A closure handler identified by (owner, key); the owner may be null.
  void add(const ObjectBase* owner, std::string key, std::function<void(Args...)> fn) {
    Entry e;
    if (owner) e.owner = owner;
    e.ownerId = ownerIdOf(owner);
    e.key.kind = Key::Closure;
    e.name = std::move(key);
    e.fn = std::move(fn);
    append(std::move(e));
  }
  void remove(const ObjectBase* owner, std::string_view key) {
    Key k;
    k.kind = Key::Closure;
    removeKey(k, ownerIdOf(owner), key);
  }

  void raise(Args... args) const {
    // Entries live behind pointers, so a handler that adds one moves nothing that is running.
    const uint64_t began = stamp_;
    const size_t n = entries_.size();
    ++raising_;
    for (size_t i = 0; i < n; ++i) {
      Entry& e = *entries_[i];
      if (e.added > began || e.removed <= began) continue;
      if (e.ownerId != 0 && !e.owner) continue;  // its object is gone
      e.fn(args...);
    }
    if (--raising_ == 0 && pendingRemovals_) {
      std::erase_if(entries_, [](const auto& e) { return e->removed != kNever; });
      pendingRemovals_ = false;
    }
  }
  void operator()(Args... args) const { raise(args...); }

  void clear() {
    for (auto& e : entries_) retire(*e);
    compactNow();
  }
  bool empty() const { return count() == 0; }
  // Number of handlers, including those whose object is gone.
  size_t count() const {
    size_t n = 0;
    for (auto& e : entries_)
      if (e->removed == kNever) ++n;
    return n;
  }
  template <class T>
  bool contains(T* obj, void (T::*method)(Args...)) const {
    const Key k = keyOf(obj, method);
    for (auto& e : entries_)
      if (e->removed == kNever && e->key == k && e->ownerId == ownerId(obj)) return true;
    return false;
  }

 private:
  static constexpr uint64_t kNever = ~uint64_t{0};
  // What tells handlers apart: a method of a class on an object, a function, or a closure's name.
  struct Key {
    enum Kind : unsigned char { Method, Function, Closure } kind = Method;
    const std::type_info* type = nullptr;
    unsigned char code[2 * sizeof(void*)] = {};  // the method or function pointer's bytes
    const void* object = nullptr;
    bool operator==(const Key& o) const {
      return kind == o.kind && (type == o.type || (type && o.type && *type == *o.type)) &&
             std::memcmp(code, o.code, sizeof code) == 0 && object == o.object;
    }
  };
  struct Entry {
    Ref<const ObjectBase> owner;
    uint64_t ownerId = 0;  // 0: not tied to an object's life
    Key key;
    std::string name;  // of a closure
    std::function<void(Args...)> fn;
    uint64_t added = 0;       // stamp of the add
    uint64_t removed = kNever;  // stamp of the removal
  };
  template <class T>
  static Key keyOf(T* obj, void (T::*method)(Args...)) {
    static_assert(sizeof(method) <= sizeof(Key::code));
    Key k;
    k.kind = Key::Method;
    k.type = &typeid(T);
    std::memcpy(k.code, &method, sizeof(method));
    k.object = obj;
    return k;
  }
  static Key keyOf(void (*fn)(Args...)) {
    static_assert(sizeof(fn) <= sizeof(Key::code));
    Key k;
    k.kind = Key::Function;
    std::memcpy(k.code, &fn, sizeof(fn));
    return k;
  }
  template <class T>
  static uint64_t ownerId(T* obj) {
    if constexpr (std::is_base_of_v<ObjectBase, T>) return obj ? static_cast<const ObjectBase*>(obj)->instanceId() : 0;
    else return 0;
  }
  static uint64_t ownerIdOf(const ObjectBase* o) { return o ? o->instanceId() : 0; }
  template <class T>
  static Entry make(T* obj, void (T::*method)(Args...)) {
    Entry e;
    if constexpr (std::is_base_of_v<ObjectBase, T>) e.owner = static_cast<const ObjectBase*>(obj);
    e.ownerId = ownerId(obj);
    e.key = keyOf(obj, method);
    e.fn = [obj, method](Args... a) { (obj->*method)(a...); };
    return e;
  }
  static Entry makeStatic(void (*fn)(Args...)) {
    Entry e;
    e.key = keyOf(fn);
    e.fn = fn;
    return e;
  }
  void copyFrom(const Event& o) {
    for (auto& e : o.entries_)
      if (e->removed == kNever) append(Entry(*e));
  }
  void append(Entry e) {
    e.added = ++stamp_;
    entries_.push_back(std::make_unique<Entry>(std::move(e)));
  }
  void retire(Entry& e) {
    if (e.removed != kNever) return;
    e.removed = ++stamp_;
  }
  void compactNow() {
    if (raising_ > 0) {
      pendingRemovals_ = true;
      return;
    }
    std::erase_if(entries_, [](const auto& e) { return e->removed != kNever; });
  }
  void removeKey(const Key& key, uint64_t owner, std::string_view name = {}) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      Entry& e = **it;
      if (e.removed == kNever && e.key == key && e.ownerId == owner && e.name == name) {
        retire(e);
        compactNow();
        return;
      }
    }
  }
  mutable std::vector<std::unique_ptr<Entry>> entries_;
  mutable uint64_t stamp_ = 0;
  mutable int raising_ = 0;
  mutable bool pendingRemovals_ = false;
};

}  // namespace host
