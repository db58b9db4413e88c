/*
 * Gives each object a table slot and a fresh serial on construction and frees the slot on
 * destruction, so a handle can tell its own target from a later object in the same slot.
 */
#include "host/object.h"

#include <vector>

namespace host {

namespace detail {
ObjectTable g_objects;
}

namespace {
struct Table {
  std::vector<detail::ObjectSlot> slots{detail::ObjectSlot{}};  // slot 0 is never used
  std::vector<uint32_t> free;
  // Starts at 1 because serial 0 marks an empty handle.
  uint64_t nextSerial = 1;
  Table() { publish(); }
  ~Table() { detail::g_objects = {}; }
  // The handles read the slots through g_objects.
  void publish() {
    detail::g_objects.slots = slots.data();
    detail::g_objects.count = static_cast<uint32_t>(slots.size());
  }
};
Table& table() {
  static Table t;
  return t;
}
}  // namespace

ObjectBase::ObjectBase() {
  Table& t = table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(t.slots.size());
    t.slots.emplace_back();
    // Growing the vector can move its storage, which would leave g_objects pointing at freed
    // memory.
    t.publish();
  }
  serial_ = t.nextSerial++;
  t.slots[slot_] = {this, serial_};
}

ObjectBase::~ObjectBase() {
  Table& t = table();
  t.slots[slot_] = {};
  t.free.push_back(slot_);
}

}  // namespace host
