// Static multicast events: lists of (object, method) handlers.
//
// - add appends; the same handler added twice runs twice per raise;
// - remove takes out the last equal entry (nothing when absent);
// - raise runs over a snapshot in add order: a handler removed during the raise still runs in
//   it, one added during it runs from the next raise on;
// - a handler whose object has been destroyed is skipped, never called.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "host/object.h"

namespace host {

template <class... Args>
class Event {
 public:
  template <class T>
  void add(T* obj, void (T::*method)(Args...)) {
    entries_.push_back(make(obj, method));
  }
  template <class T>
  void remove(T* obj, void (T::*method)(Args...)) {
    removeKey(make(obj, method).key, ownerId(obj));
  }
  void add(void (*fn)(Args...)) { entries_.push_back(makeStatic(fn)); }
  void remove(void (*fn)(Args...)) { removeKey(makeStatic(fn).key, 0); }
  // A closure handler identified by (owner, key); the owner may be null.
  void add(const ObjectBase* owner, std::string key, std::function<void(Args...)> fn) {
    entries_.push_back(Entry{owner ? Ref<const ObjectBase>(owner) : Ref<const ObjectBase>(), ownerIdOf(owner),
                             "k:" + key, std::move(fn)});
  }
  void remove(const ObjectBase* owner, std::string_view key) { removeKey("k:" + std::string(key), ownerIdOf(owner)); }

  void raise(Args... args) const {
    auto snapshot = entries_;
    for (auto& e : snapshot) {
      if (e.ownerId != 0 && !e.owner) continue;  // its object is gone
      e.fn(args...);
    }
  }
  void operator()(Args... args) const { raise(args...); }

  void clear() { entries_.clear(); }
  bool empty() const { return entries_.empty(); }
  // Number of handlers, including those whose object is gone.
  size_t count() const { return entries_.size(); }
  template <class T>
  bool contains(T* obj, void (T::*method)(Args...)) const {
    auto k = make(obj, method).key;
    for (auto& e : entries_)
      if (e.key == k && e.ownerId == ownerId(obj)) return true;
    return false;
  }

 private:
  struct Entry {
    Ref<const ObjectBase> owner;
    uint64_t ownerId = 0;  // 0: not tied to an object's life
    std::string key;
    std::function<void(Args...)> fn;
  };
  template <class T>
  static uint64_t ownerId(T* obj) {
    if constexpr (std::is_base_of_v<ObjectBase, T>) return obj ? static_cast<const ObjectBase*>(obj)->instanceId() : 0;
    else return 0;
  }
  static uint64_t ownerIdOf(const ObjectBase* o) { return o ? o->instanceId() : 0; }
  template <class T>
  static Entry make(T* obj, void (T::*method)(Args...)) {
    std::string key = "m:";
    key += typeid(T).name();
    key += ':';
    char bytes[sizeof(method)];
    std::memcpy(bytes, &method, sizeof(method));
    key.append(bytes, sizeof(method));
    key += ':' + std::to_string(reinterpret_cast<uintptr_t>(obj));
    Entry e;
    if constexpr (std::is_base_of_v<ObjectBase, T>) e.owner = static_cast<const ObjectBase*>(obj);
    e.ownerId = ownerId(obj);
    e.key = std::move(key);
    e.fn = [obj, method](Args... a) { (obj->*method)(a...); };
    return e;
  }
  static Entry makeStatic(void (*fn)(Args...)) {
    std::string key = "f:";
    char bytes[sizeof(fn)];
    std::memcpy(bytes, &fn, sizeof(fn));
    key.append(bytes, sizeof(fn));
    return Entry{{}, 0, std::move(key), fn};
  }
  void removeKey(const std::string& key, uint64_t owner) {
    for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
      if (it->key == key && it->ownerId == owner) {
        entries_.erase(std::next(it).base());
        return;
      }
    }
  }
  std::vector<Entry> entries_;
};

}  // namespace host
