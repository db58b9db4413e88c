/*
 * Decodes a list stream in two passes that share the maps inside Reader. The parse pass walks the
 * bytes from header to end marker, checks each record against the expected list and item classes,
 * and stores every object under its id with references left as bare ids. The resolve pass starts
 * at the root id, follows the list to its array and the array to its items, and turns them into
 * plain rows. It must run second, because a record may refer to an id that is defined later in the
 * stream. Failures in either pass unwind as one private exception that becomes the result's error
 * text.
 */
#include <algorithm>
#include <map>
#include <string_view>

#include "host/serialization/nrbf.h"
#include "host/serialization/nrbf_records.h"
#include "host/text_escape.h"

namespace host::nrbf {
namespace {

// Thrown by refuse() from any depth of the recursive parse and caught in Reader::run(), so the
// parsing methods need no error returns.
struct Refused {
  std::string why;
};

[[noreturn]] void refuse(std::string why) { throw Refused{std::move(why)}; }

// A name from the stream, fit for a log line.
std::string shown(std::string_view s) { return quoted(s); }

enum class ClassKind { List, Item };

// A class description: the defining record's id keys it, later ClassWithId records point at it.
struct ClassMeta {
  ClassKind kind;
  int32_t libraryId = 0;
};

// One slot of a class or array. v holds the integer itself, 0 or 1 for a boolean, or an object id
// when kind is Ref; a default Value is a null.
struct Value {
  enum Kind : uint8_t { Null, Int, Bool, Ref } kind = Null;
  int32_t v = 0;
};

// A parsed record of any kind. text is filled for strings only, values for classes and arrays, and
// classKind and libraryId carry meaning only when kind is Class.
struct Object {
  enum Kind : uint8_t { String, Class, Array } kind;
  ClassKind classKind = ClassKind::List;
  int32_t libraryId = 0;
  std::string text;
  std::vector<Value> values;  // members of a class, elements of an array
};

class Reader {
 public:
  Reader(std::span<const uint8_t> bytes, const RecordClass& recordClass, const ReadLimits& limits)
      : bytes_(bytes), class_(recordClass), limits_(limits) {}

  // A refusal in resolve() can come after some rows were added, so the handler starts from a fresh
  // result and a failed read carries nothing but its error.
  ReadResult run() {
    ReadResult result;
    try {
      parse();
      resolve(result);
      result.ok = true;
    } catch (const Refused& r) {
      result = ReadResult{};
      result.error = r.why;
    }
    return result;
  }

 private:
  std::span<const uint8_t> bytes_;
  // Held by reference, like the limits, so both must outlive the Reader; readList() keeps to this
  // by using a temporary within one expression.
  const RecordClass& class_;
  const ReadLimits& limits_;
  size_t pos_ = 0;
  int32_t rootId_ = 0;
  // Running total over all arrays, since many arrays that each pass the length limit could still
  // add up to too much.
  uint32_t arrayElements_ = 0;
  std::map<int32_t, ClassMeta> metas_;
  std::map<int32_t, std::string> libraries_;
  std::map<int32_t, Object> objects_;

  // --- primitives ---
  void need(size_t n) const {
    // Every read calls this before moving pos_, so pos_ never passes the end and the subtraction
    // cannot wrap. Comparing the remainder also avoids an overflow that pos_ + n could have.
    if (bytes_.size() - pos_ < n) refuse("stream ends inside a record at byte " + std::to_string(pos_));
  }
  uint8_t u8() {
    need(1);
    return bytes_[pos_++];
  }
  int32_t i32() {
    need(4);
    uint32_t u = 0;
    // Little-endian, built in unsigned arithmetic so that shifting into the top bit is well
    // defined.
    for (int i = 0; i < 4; ++i) u |= uint32_t{bytes_[pos_ + i]} << (8 * i);
    pos_ += 4;
    return static_cast<int32_t>(u);
  }
  std::string text() {
    // The length comes in 7-bit groups, low group first, with the high bit marking that more
    // follow. Bytes AC 02 give 44 + (2 << 7) = 300.
    uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
      const uint8_t b = u8();
      // The fifth byte may supply only bits 28 to 30. The mask also covers the continuation bit,
      // so the loop ends here at the latest and the shift stays below 32.
      if (shift == 28 && (b & 0xF8)) refuse("string length out of range");
      n |= uint32_t{b & 0x7Fu} << shift;
      if (!(b & 0x80)) break;
    }
    // Both checks come before the string is built, so a large declared length allocates nothing.
    if (n > limits_.maxStringBytes) refuse("string of " + std::to_string(n) + " bytes is over the limit");
    need(n);
    std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    if (!validUtf8(s)) refuse("string is not valid UTF-8");
    return s;
  }

  // --- records ---
  void parse() {
    if (bytes_.size() > limits_.maxStreamBytes) refuse("stream is over the size limit");
    if (u8() != Record::SerializedStreamHeader) refuse("no stream header");
    rootId_ = i32();
    i32();  // header id
    const int32_t major = i32();
    const int32_t minor = i32();
    if (major != 1 || minor != 0) refuse("unsupported stream version");
    for (;;) {
      const uint8_t type = u8();
      if (type == Record::MessageEnd) break;
      if (type == Record::BinaryLibrary) {
        library();
        continue;
      }
      switch (type) {
        case Record::ClassWithId:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
        case Record::BinaryObjectString:
        case Record::ArraySingleObject:
        case Record::BinaryArray:
          // The returned id is dropped: define() has already stored the object, and resolve()
          // finds it by id.
          object(type, 0);
          break;
        default:
          refuse("unexpected record type " + std::to_string(type));
      }
    }
    // The end marker must be the last byte, so trailing data is refused instead of ignored.
    if (pos_ != bytes_.size()) refuse("data after the end of the stream");
  }

  void library() {
    const int32_t id = i32();
    std::string name = text();
    if (!libraries_.emplace(id, std::move(name)).second) refuse("library id defined twice");
  }

  // Called once a record's contents are complete, so inline children enter the map before their
  // container. References to a container not yet stored still work, as ids are looked up only in
  // resolve().
  int32_t define(int32_t id, Object obj) {
    if (objects_.size() >= limits_.maxObjects) refuse("too many objects");
    if (!objects_.emplace(id, std::move(obj)).second) refuse("object id " + std::to_string(id) + " defined twice");
    return id;
  }

  // An object record (its type byte already read); returns its id.
  int32_t object(uint8_t type, uint32_t depth) {
    // Top-level records have depth 0 and value() adds one for each inline record, which bounds the
    // recursion. With a limit of 8, depths 0 to 8 pass.
    if (depth > limits_.maxDepth) refuse("records nested too deeply");
    switch (type) {
      case Record::BinaryObjectString: {
        const int32_t id = i32();
        return define(id, Object{Object::String, ClassKind::List, 0, text(), {}});
      }
      case Record::SystemClassWithMembersAndTypes:
      case Record::ClassWithMembersAndTypes:
        return classWithMembers(type == Record::SystemClassWithMembersAndTypes, depth);
      case Record::ClassWithId: {
        const int32_t id = i32();
        const int32_t metaId = i32();
        auto it = metas_.find(metaId);
        if (it == metas_.end()) refuse("class record refers to an unknown class description");
        // Reading the values may add new class descriptions, but std::map keeps references to its
        // elements valid across insertions.
        return classValues(id, it->second, depth);
      }
      case Record::ArraySingleObject: {
        // The id needs its own statement: the evaluation order of function arguments is
        // unspecified, and id and length must be read in stream order.
        const int32_t id = i32();
        return arrayElements(id, i32(), depth);
      }
      case Record::BinaryArray: {
        const int32_t id = i32();
        if (u8() != kArraySingle) refuse("only single-dimension arrays are expected");
        if (i32() != 1) refuse("only rank-1 arrays are expected");
        const int32_t length = i32();
        if (u8() != BinaryType::Object) refuse("only object arrays are expected");
        return arrayElements(id, length, depth);
      }
      default:
        refuse("unexpected record type " + std::to_string(type));
    }
  }

  int32_t classWithMembers(bool system, uint32_t depth) {
    const int32_t id = i32();
    const std::string name = text();
    ClassMeta meta;
    // The record type must agree with the name: the list is accepted only as a system class, the
    // item class only as a library class.
    if (system && name == kListClass) {
      meta.kind = ClassKind::List;
    } else if (!system && name == class_.name) {
      meta.kind = ClassKind::Item;
    } else {
      refuse("unexpected class " + shown(name));
    }
    const bool list = meta.kind == ClassKind::List;
    const size_t expected = list ? 3 : class_.members.size();
    // A negative count turns into a huge unsigned number and fails this comparison too.
    if (static_cast<uint32_t>(i32()) != expected) refuse("class " + shown(name) + " has unexpected members");
    for (size_t m = 0; m < expected; ++m) {
      const std::string member = text();
      const std::string& want = list ? std::string(m == 0 ? kListItems : m == 1 ? kListSize : kListVersion)
                                     : class_.members[m].name;
      if (member != want) refuse("class " + shown(name) + " has unexpected member " + shown(member));
    }
    // Member types, then their extra type information.
    for (size_t m = 0; m < expected; ++m) {
      const uint8_t bt = u8();
      const uint8_t want = list ? (m == 0 ? BinaryType::ObjectArray : BinaryType::Primitive)
                                : (class_.members[m].type == MemberType::String ? BinaryType::String
                                                                               : BinaryType::Primitive);
      if (bt != want) refuse("class " + shown(name) + " has a member of an unexpected type");
    }
    // Only primitive members carry an extra type byte; strings and the object array add none. For
    // members string, int, boolean there are two bytes here, 8 then 1.
    for (size_t m = 0; m < expected; ++m) {
      uint8_t want = 0;
      if (list) {
        if (m == 0) continue;
        want = Primitive::Int32;
      } else if (class_.members[m].type == MemberType::String) {
        continue;
      } else {
        want = class_.members[m].type == MemberType::Int32 ? Primitive::Int32 : Primitive::Boolean;
      }
      if (u8() != want) refuse("class " + shown(name) + " has a member of an unexpected type");
    }
    if (!system) {
      meta.libraryId = i32();
      if (!libraries_.count(meta.libraryId)) refuse("class refers to an unknown library");
    }
    // Registered before the values are read, so a record nested in them can already refer to this
    // description.
    if (!metas_.emplace(id, meta).second) refuse("class description id defined twice");
    return classValues(id, meta, depth);
  }

  // Reads values in member order with no per-member tags for integers and booleans; only string
  // members and the list's array slot start with a record type. The kinds of objects referred to
  // are checked later, in resolve().
  int32_t classValues(int32_t id, const ClassMeta& meta, uint32_t depth) {
    Object obj{Object::Class, meta.kind, meta.libraryId, {}, {}};
    if (meta.kind == ClassKind::List) {
      obj.values.push_back(value(depth, nullptr));
      obj.values.push_back({Value::Int, i32()});
      obj.values.push_back({Value::Int, i32()});
    } else {
      for (const Member& m : class_.members) {
        switch (m.type) {
          case MemberType::String:
            obj.values.push_back(value(depth, nullptr));
            break;
          case MemberType::Int32:
            obj.values.push_back({Value::Int, i32()});
            break;
          case MemberType::Boolean:
            // Any nonzero byte counts as true.
            obj.values.push_back({Value::Bool, u8() != 0});
            break;
        }
      }
    }
    return define(id, std::move(obj));
  }

  int32_t arrayElements(int32_t id, int32_t length, uint32_t depth) {
    // Checked before the reserve below, so the allocation stays within the limit.
    if (length < 0 || static_cast<uint32_t>(length) > limits_.maxArrayLength) refuse("array length out of range");
    arrayElements_ += static_cast<uint32_t>(length);
    if (arrayElements_ > limits_.maxTotalArrayElements) refuse("too many array elements");
    Object obj{Object::Array, ClassKind::List, 0, {}, {}};
    obj.values.reserve(static_cast<size_t>(length));
    while (obj.values.size() < static_cast<size_t>(length)) {
      uint32_t nulls = 0;
      Value v = value(depth, &nulls);
      // Zero means value() gave one element, which may itself be a single null. A null run reports
      // its length instead and fills several slots: in an array of 5 with 2 filled, a run of 3
      // completes it and a run of 4 is refused.
      if (nulls == 0) {
        obj.values.push_back(v);
        continue;
      }
      if (nulls > static_cast<size_t>(length) - obj.values.size()) refuse("null run past the end of an array");
      obj.values.insert(obj.values.end(), nulls, Value{});
    }
    return define(id, std::move(obj));
  }

  // A member or element value held in a record. Null runs only where `nullRun` is given (array elements).
  Value value(uint32_t depth, uint32_t* nullRun) {
    for (;;) {
      const uint8_t type = u8();
      switch (type) {
        case Record::BinaryLibrary:
          // A library record may stand in front of the value that needs it; it is stored and the
          // loop goes on to the value itself.
          library();
          continue;
        case Record::MemberReference:
          return {Value::Ref, i32()};
        case Record::ObjectNull:
          return {};
        case Record::ObjectNullMultiple256:
        case Record::ObjectNullMultiple: {
          if (!nullRun) refuse("null run outside an array");
          const int64_t n = type == Record::ObjectNullMultiple256 ? u8() : i32();
          // A zero run must not get through: arrayElements() would read nulls == 0 as one ordinary
          // null and store an element the stream never held.
          if (n <= 0) refuse("empty null run");
          *nullRun = static_cast<uint32_t>(std::min<int64_t>(n, UINT32_MAX));
          return {};
        }
        case Record::BinaryObjectString:
        case Record::ClassWithId:
        case Record::SystemClassWithMembersAndTypes:
        case Record::ClassWithMembersAndTypes:
        case Record::ArraySingleObject:
        case Record::BinaryArray:
          return {Value::Ref, object(type, depth + 1)};
        default:
          refuse("unexpected record type " + std::to_string(type));
      }
    }
  }

  // --- object graph ---
  const Object& target(const Value& v, Object::Kind kind, const char* what) const {
    // Nulls land here as well, so a missing array or a null row within the list count is an error.
    if (v.kind != Value::Ref) refuse(std::string(what) + " is missing");
    auto it = objects_.find(v.v);
    if (it == objects_.end()) refuse("reference to undefined object " + std::to_string(v.v));
    if (it->second.kind != kind) refuse(std::string(what) + " refers to an object of another kind");
    return it->second;
  }

  void resolve(ReadResult& result) {
    const Object& root = target({Value::Ref, rootId_}, Object::Class, "root");
    if (root.classKind != ClassKind::List) refuse("root is not a list");
    const Object& items = target(root.values[0], Object::Array, "list items");
    const int32_t size = root.values[1].v;
    // The array may be longer than the list. With 16 slots and a count of 3, three rows are read,
    // capacity becomes 16 and the other 13 slots are not looked at.
    if (size < 0 || static_cast<size_t>(size) > items.values.size()) refuse("list count out of range");
    result.version = root.values[2].v;
    result.capacity = static_cast<int32_t>(items.values.size());
    result.items.reserve(static_cast<size_t>(size));
    for (int32_t i = 0; i < size; ++i) {
      const Object& item = target(items.values[static_cast<size_t>(i)], Object::Class, "list item");
      if (item.classKind != ClassKind::Item) refuse("list item is not a " + class_.name);
      // The lookup cannot fail, because classWithMembers() refused any item class whose library
      // was not yet known. The name comes from the first row that has a nonempty one.
      if (result.libraryName.empty()) result.libraryName = libraries_.at(item.libraryId);
      RecordValues rec;
      rec.reserve(class_.members.size());
      for (size_t m = 0; m < class_.members.size(); ++m) {
        const Value& v = item.values[m];
        switch (class_.members[m].type) {
          case MemberType::String:
            // Null is allowed for string members alone; a reference must lead to a string object.
            if (v.kind == Value::Null) rec.emplace_back(std::monostate{});
            else rec.emplace_back(target(v, Object::String, class_.members[m].name.c_str()).text);
            break;
          case MemberType::Int32:
            rec.emplace_back(v.v);
            break;
          case MemberType::Boolean:
            rec.emplace_back(v.v != 0);
            break;
        }
      }
      result.items.push_back(std::move(rec));
    }
  }
};

}  // namespace

ReadResult readList(std::span<const uint8_t> bytes, const RecordClass& recordClass, const ReadLimits& limits) {
  return Reader(bytes, recordClass, limits).run();
}

}  // namespace host::nrbf
