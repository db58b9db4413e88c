#include "host/object.h"

#include <vector>

namespace host {

namespace {
struct Slot {
  ObjectBase* ptr = nullptr;
  uint64_t serial = 0;
};
struct Table {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used
  std::vector<uint32_t> free;
  uint64_t nextSerial = 1;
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
  }
  serial_ = t.nextSerial++;
  t.slots[slot_] = {this, serial_};
}

ObjectBase::~ObjectBase() {
  Table& t = table();
  t.slots[slot_] = {};
  t.free.push_back(slot_);
}

namespace detail {
ObjectBase* lookupObject(uint32_t slot, uint64_t serial) {
  Table& t = table();
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  if (s.serial != serial || !s.ptr || s.ptr->alive() == false) return nullptr;
  return s.ptr;
}
}  // namespace detail

}  // namespace host
