/*
 * Encodes rows as a list stream in one forward pass and then proves the result by reading it back.
 * Rows are first checked against their class, so the encoder can index members and unpack variants
 * without further tests. Object ids are laid out ahead from the row count, which lets the list
 * point to its array and the array to its rows before those records are written. The final pass
 * through readList() applies the same limits to written streams as to read ones.
 */
#include <unordered_map>

#include "host/serialization/nrbf.h"
#include "host/serialization/nrbf_records.h"

namespace host::nrbf {
namespace {

class Writer {
 public:
  std::vector<uint8_t> out;

  void byte(uint8_t b) { out.push_back(b); }
  void int32(int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(u >> (8 * i)));
  }
  // Length-prefixed string: the byte length in 7-bit groups, low group first, then the UTF-8 bytes.
  void text(std::string_view s) {
    // 300 is written as AC 02. The do loop runs at least once, so an empty string still gets its
    // single zero length byte.
    auto n = static_cast<uint32_t>(s.size());
    do {
      uint8_t b = n & 0x7F;
      n >>= 7;
      if (n) b |= 0x80;
      out.push_back(b);
    } while (n);
    out.insert(out.end(), s.begin(), s.end());
  }
  // Picks the shortest record for the run: 1 takes one byte, 2 to 255 take two, longer runs take
  // five. A count of zero writes nothing, as the reader refuses empty runs.
  void nulls(int32_t count) {
    if (count <= 0) return;
    if (count == 1) {
      byte(Record::ObjectNull);
    } else if (count < 256) {
      byte(Record::ObjectNullMultiple256);
      byte(static_cast<uint8_t>(count));
    } else {
      byte(Record::ObjectNullMultiple);
      int32(count);
    }
  }
};

// Why the values do not fit the class, or nothing.
std::string mismatch(const RecordClass& recordClass, const std::vector<RecordValues>& items) {
  for (size_t i = 0; i < items.size(); ++i) {
    const RecordValues& values = items[i];
    if (values.size() != recordClass.members.size()) return "row " + std::to_string(i) + " does not match its class";
    for (size_t m = 0; m < values.size(); ++m) {
      const MemberValue& v = values[m];
      bool fits = false;
      switch (recordClass.members[m].type) {
        case MemberType::String:
          fits = std::holds_alternative<std::monostate>(v) || std::holds_alternative<std::string>(v);
          break;
        case MemberType::Int32: fits = std::holds_alternative<int32_t>(v); break;
        case MemberType::Boolean: fits = std::holds_alternative<bool>(v); break;
      }
      if (!fits) return "row " + std::to_string(i) + ": member " + recordClass.members[m].name + " holds another type";
    }
  }
  return {};
}

std::vector<uint8_t> write(const RecordClass& recordClass, const std::vector<RecordValues>& items,
                           const WriteOptions& options) {
  const auto count = static_cast<int32_t>(items.size());
  // A capacity below the count, such as the default -1, becomes the count, so there is always a
  // slot for each row.
  const int32_t capacity = options.capacity > count ? options.capacity : count;

  constexpr int32_t listId = 1;
  constexpr int32_t arrayId = 2;
  const int32_t firstItemId = 3;
  // Ids run list 1, array 2, then the rows, the library and the strings. With two rows the rows
  // are 3 and 4, the library 5, and strings start at 6.
  const int32_t libraryId = firstItemId + count;
  int32_t nextId = libraryId + 1;

  Writer w;
  w.byte(Record::SerializedStreamHeader);
  w.int32(listId);  // root
  w.int32(-1);      // header id
  w.int32(1);       // major version
  w.int32(0);       // minor version

  w.byte(Record::SystemClassWithMembersAndTypes);
  w.int32(listId);
  w.text(kListClass);
  w.int32(3);
  w.text(kListItems);
  w.text(kListSize);
  w.text(kListVersion);
  w.byte(BinaryType::ObjectArray);
  w.byte(BinaryType::Primitive);
  w.byte(BinaryType::Primitive);
  w.byte(Primitive::Int32);
  w.byte(Primitive::Int32);
  w.byte(Record::MemberReference);
  w.int32(arrayId);
  w.int32(count);
  w.int32(options.version);

  w.byte(Record::ArraySingleObject);
  w.int32(arrayId);
  w.int32(capacity);
  for (int32_t i = 0; i < count; ++i) {
    w.byte(Record::MemberReference);
    w.int32(firstItemId + i);
  }
  // Fills the unused slots so that the array holds exactly the capacity declared above. Capacity 8
  // with 5 rows gives one run of 3 nulls.
  w.nulls(capacity - count);

  // Only the item class refers to the library, so an empty list has neither. The record must
  // precede the first row, whose class description names its id.
  if (count > 0) {
    w.byte(Record::BinaryLibrary);
    w.int32(libraryId);
    w.text(options.libraryName);
  }

  // Keyed by content across all rows and members, so a repeated string becomes a reference to its
  // first occurrence.
  std::unordered_map<std::string, int32_t> stringIds;
  for (int32_t i = 0; i < count; ++i) {
    const RecordValues& values = items[static_cast<size_t>(i)];
    const int32_t id = firstItemId + i;
    // The first row carries the full class description; later rows point to it through the first
    // row's id.
    if (i == 0) {
      w.byte(Record::ClassWithMembersAndTypes);
      w.int32(id);
      w.text(recordClass.name);
      w.int32(static_cast<int32_t>(recordClass.members.size()));
      for (const Member& m : recordClass.members) w.text(m.name);
      for (const Member& m : recordClass.members)
        w.byte(m.type == MemberType::String ? BinaryType::String : BinaryType::Primitive);
      for (const Member& m : recordClass.members) {
        if (m.type == MemberType::Int32) w.byte(Primitive::Int32);
        if (m.type == MemberType::Boolean) w.byte(Primitive::Boolean);
      }
      w.int32(libraryId);
    } else {
      w.byte(Record::ClassWithId);
      w.int32(id);
      w.int32(firstItemId);
    }
    for (size_t m = 0; m < recordClass.members.size(); ++m) {
      const MemberValue& v = values[m];
      switch (recordClass.members[m].type) {
        case MemberType::String:
          if (const auto* s = std::get_if<std::string>(&v)) {
            // nextId is stored with a new string and advances only in the branch that writes it,
            // so repeats use up no id.
            auto [it, fresh] = stringIds.try_emplace(*s, nextId);
            if (fresh) {
              w.byte(Record::BinaryObjectString);
              w.int32(nextId++);
              w.text(*s);
            } else {
              w.byte(Record::MemberReference);
              w.int32(it->second);
            }
          } else {
            // A null is kept apart from an empty string, which is written as a string object of
            // its own.
            w.byte(Record::ObjectNull);
          }
          break;
        case MemberType::Int32:
          w.int32(std::get<int32_t>(v));
          break;
        case MemberType::Boolean:
          w.byte(std::get<bool>(v) ? 1 : 0);
          break;
      }
    }
  }
  w.byte(Record::MessageEnd);
  return std::move(w.out);
}

}  // namespace

WriteResult writeList(const RecordClass& recordClass, const std::vector<RecordValues>& items,
                      const WriteOptions& options, const ReadLimits& limits) {
  WriteResult result;
  // Comes first, so an oversized list is turned away before any row is checked or encoded.
  if (items.size() > limits.maxArrayLength) {
    result.error = "list of " + std::to_string(items.size()) + " rows is over the limit";
    return result;
  }
  result.error = mismatch(recordClass, items);
  // write() relies on this check: std::get would throw on a value of the wrong type, and a short
  // row would be indexed past its end.
  if (!result.ok()) return result;
  result.bytes = write(recordClass, items, options);
  // What is written must read back: the reader's limits hold for the writer too.
  ReadResult check = readList(result.bytes, recordClass, limits);
  if (!check.ok) {
    // Bytes and error exclude each other: a refused list leaves no partial stream behind.
    result.bytes.clear();
    result.error = std::move(check.error);
  }
  return result;
}

}  // namespace host::nrbf
