// Identity of engine objects and weak, generation-checked handles to them.
#pragma once

#include <cstdint>
#include <cstddef>
#include <type_traits>

namespace host {

class Engine;

// Base of every object the engine owns (game objects and components).
// Each live object has a slot in a process-wide table; the slot's serial changes
// when the object dies, so a stale handle is detected instead of followed.
class ObjectBase {
 public:
  ObjectBase();
  virtual ~ObjectBase();
  ObjectBase(const ObjectBase&) = delete;
  ObjectBase& operator=(const ObjectBase&) = delete;

  // Unique for the whole process, never reused.
  uint64_t instanceId() const { return serial_; }
  // False once destroyed (from the moment Destroy is called).
  bool alive() const { return !dead_; }

 protected:
  void markDead() { dead_ = true; }

 private:
  template <class T>
  friend class Ref;
  friend class Engine;
  friend class GameObject;
  uint32_t slot_;
  uint64_t serial_;
  bool dead_ = false;
};

namespace detail {
// The process-wide table of live objects: slot i holds its object and that object's serial.
struct ObjectSlot {
  ObjectBase* ptr = nullptr;
  uint64_t serial = 0;
};
struct ObjectTable {
  ObjectSlot* slots = nullptr;  // slot 0 is never used, so an empty handle finds nothing
  uint32_t count = 0;
};
extern ObjectTable g_objects;

// Returns the live object in slot, or nullptr when it has died or been replaced.
inline ObjectBase* lookupObject(uint32_t slot, uint64_t serial) {
  if (slot >= g_objects.count) return nullptr;
  const ObjectSlot& s = g_objects.slots[slot];
  return s.serial == serial && s.ptr && s.ptr->alive() ? s.ptr : nullptr;
}
}  // namespace detail

// A weak handle: reads as empty once its target is destroyed.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) { reset(p); }
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& o) { reset(o.get()); }

  void reset(T* p = nullptr) {
    if (p) {
      const ObjectBase* b = p;
      slot_ = b->slot_;
      serial_ = b->serial_;
    } else {
      slot_ = 0;
      serial_ = 0;
    }
  }
  T* get() const { return static_cast<T*>(detail::lookupObject(slot_, serial_)); }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  Ref& operator=(T* p) { reset(p); return *this; }
  // Same target (by identity, whether alive or not).
  bool operator==(const Ref& o) const { return serial_ == o.serial_; }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }
  // True when the handle was set once and its target has died since.
  bool expired() const { return serial_ != 0 && get() == nullptr; }
  uint64_t id() const { return serial_; }

 private:
  uint32_t slot_ = 0;
  uint64_t serial_ = 0;
};

}  // namespace host
