// The binary object serializer: MS-NRBF streams whose root is a System.Collections.ArrayList of flat class
// records (string, 32-bit integer and boolean members).
//
// The reader is closed: it accepts only the record shapes such a stream needs, only the list class and the one
// record class it is asked for, with exactly the expected members and types, and bounded lengths and counts.
// It builds plain values; nothing a stream names is ever looked up or created.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

namespace host::nrbf {

enum class MemberType : uint8_t { String, Int32, Boolean };

struct Member {
  std::string name;
  MemberType type;
};

// A record class of the game's code library: its name and its members in stream order.
struct RecordClass {
  std::string name;
  std::vector<Member> members;
};

// A member value; a null string reads as std::monostate.
using MemberValue = std::variant<std::monostate, std::string, int32_t, bool>;
// One record's values in the order of its RecordClass.
using RecordValues = std::vector<MemberValue>;

struct WriteOptions {
  std::string libraryName;  // the library record's name
  int32_t capacity = -1;    // length of the item array; below the count means the count
  int32_t version = 0;      // the list's modification counter
};

struct ReadLimits {
  size_t maxStreamBytes = size_t{16} << 20;
  uint32_t maxStringBytes = uint32_t{64} << 10;
  uint32_t maxArrayLength = uint32_t{1} << 17;
  uint32_t maxTotalArrayElements = uint32_t{1} << 18;  // over all arrays of the stream
  uint32_t maxObjects = uint32_t{1} << 18;
  uint32_t maxDepth = 8;  // nesting of inline records
};

struct ReadResult {
  bool ok = false;
  std::string error;  // why the stream was refused (when !ok)
  std::vector<RecordValues> items;
  std::string libraryName;  // of the record class (empty when the list is empty)
  int32_t version = 0;
  int32_t capacity = 0;
};

// Reads one list stream of `recordClass` records. Never throws on malformed input.
ReadResult readList(std::span<const uint8_t> bytes, const RecordClass& recordClass, const ReadLimits& limits = {});

struct WriteResult {
  std::vector<uint8_t> bytes;  // empty when refused
  std::string error;           // why the list was refused
  bool ok() const { return error.empty(); }
};

// Serialises `items` (each matching `recordClass`) as one list stream. Equal strings are written once and
// referenced. A list that readList would refuse under `limits` (a string too long or not UTF-8, too many
// rows, a stream too large), or whose values do not match the class, is refused.
WriteResult writeList(const RecordClass& recordClass, const std::vector<RecordValues>& items,
                      const WriteOptions& options, const ReadLimits& limits = {});

}  // namespace host::nrbf
