/*
 * Checks a writer and a reader for .NET binary serialization streams that hold an ArrayList of
 * rows: round trips, exact layout, hand-built streams, refusals, limits and random mutations.
 * Streams from writeList come through written(), which fails the test on a writer error, and Bytes
 * builds layouts the writer does not produce. Both directions report failure through an error text
 * in their result; a refused write leaves no bytes, and a refused read leaves no items. The cases
 * share kRow, the one row class the reader is told to accept.
 */
#include "host/serialization/nrbf.h"

#include <gtest/gtest.h>

#include <random>

using namespace host::nrbf;

namespace {

// The order matters: row() supplies values by position, and Bytes::rowClass() writes the same four
// names and types in this order.
const RecordClass kRow{"row",
                     {{"name", MemberType::String},
                      {"other", MemberType::String},
                      {"n", MemberType::Int32},
                      {"flag", MemberType::Boolean}}};

// A list the writer must accept.
std::vector<uint8_t> written(const RecordClass& c, const std::vector<RecordValues>& items, const WriteOptions& o) {
  auto r = writeList(c, items, o);
  // A failed expectation does not leave the function, so after an error the caller goes on with
  // whatever bytes came back.
  EXPECT_TRUE(r.ok()) << r.error;
  return r.bytes;
}

RecordValues row(MemberValue name, MemberValue other, int32_t n, bool flag) { return {name, other, n, flag}; }

// Builds streams byte by byte, the way another writer might lay them out.
struct Bytes {
  // Each method appends to this buffer and returns the object, so a stream can be written as one
  // chain in record order.
  std::vector<uint8_t> b;
  Bytes& u8(uint8_t v) {
    b.push_back(v);
    return *this;
  }
  Bytes& i32(int32_t v) {
    // The lowest byte goes first: 258 becomes 02 01 00 00. The cast to unsigned makes the shifts
    // work on the bit pattern, so -1 gives four FF bytes.
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> (8 * i)));
    return *this;
  }
  Bytes& str(std::string_view s) {
    // The length prefix counts bytes, not characters, and is cut into groups of 7 bits, lowest
    // first, with the top bit set while more follow. 200 gives C8 01: the low group 48 with the
    // top bit added, then 1. The do-while makes an empty string write a single 0.
    auto n = static_cast<uint32_t>(s.size());
    do {
      uint8_t c = n & 0x7F;
      n >>= 7;
      if (n) c |= 0x80;
      b.push_back(c);
    } while (n);
    b.insert(b.end(), s.begin(), s.end());
    return *this;
  }
  // After record type 0 come the id of the root object, a header id, and the major and minor
  // format versions, 1 and 0.
  Bytes& header(int32_t root = 1) { return u8(0).i32(root).i32(-1).i32(1).i32(0); }
  // The list class description and values, its items given by reference.
  Bytes& list(int32_t id, int32_t itemsRef, int32_t size, int32_t version = 0) {
    // All member names come first, then all their types, then the values; the reader matches them
    // by position.
    u8(4).i32(id).str("System.Collections.ArrayList").i32(3).str("_items").str("_size").str("_version");
    // The types are an object array and two primitives, and each 8 says Int32. The values follow:
    // a 9 with the id of the items array, then size and version. An id may be used before its
    // object appears in the stream.
    return u8(5).u8(0).u8(0).u8(8).u8(8).u8(9).i32(itemsRef).i32(size).i32(version);
  }
  // A row class description without its values.
  Bytes& rowClass(int32_t id, int32_t library, std::string_view name = "row") {
    u8(5).i32(id).str(name).i32(4).str("name").str("other").str("n").str("flag");
    // Two strings and two primitives. Only the primitives need a further byte, 8 for Int32 and 1
    // for Boolean, and the library id closes the description. A caller that wants a complete row
    // appends four values.
    return u8(1).u8(1).u8(0).u8(0).u8(8).u8(1).i32(library);
  }
  Bytes& append(const std::vector<uint8_t>& more) {
    b.insert(b.end(), more.begin(), more.end());
    return *this;
  }
};

// A list of two rows laid out as another writer may: library first, forward and backward references, a
// general array record with an inline row, a null run, a null string and a string defined after its use.
std::vector<uint8_t> foreignStream() {
  Bytes s;
  s.header(1).u8(12).i32(5).str("Other, Version=1.0.0.0");
  // The size is 2 while the array below has 4 slots, so the reader must take the count from here
  // and the capacity from the array.
  s.list(1, 2, 2, 7);
  s.u8(7).i32(2).u8(0).i32(1).i32(4).u8(2);                                  // object[4]
  // This row carries the class description with id 10. Its second string, id 20, is defined only
  // near the end of the stream.
  s.rowClass(10, 5).u8(6).i32(11).str("Spain").u8(9).i32(20).i32(3).u8(1);  // inline row, forward string
  s.u8(9).i32(12);                                                          // forward row
  // The inline row, the reference and these two nulls fill the array's 4 slots.
  s.u8(13).u8(2);                                                           // two nulls
  // The row announced as 12 borrows the description of object 10, so it lists only values: string
  // 11 again, a null, -4 and false.
  s.u8(1).i32(12).i32(10).u8(9).i32(11).u8(10).i32(-4).u8(0);               // backward string, null
  s.u8(6).i32(20).str("Jos\xC3\xA9");
  s.u8(11);
  return s.b;
}

}  // namespace

TEST(NrbfTest, WrittenListsReadBack) {
  // Characters of more than one byte show that string lengths are handled in bytes.
  const std::string greek = "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1";  // Ελλάδα
  std::vector<RecordValues> sixteen;
  for (int i = 0; i < 16; ++i)
    sixteen.push_back(row("team" + std::to_string(i), "player" + std::to_string(i), i * 1000 - 7, i % 3 == 0));
  struct Case {
    const char* what;
    std::vector<RecordValues> items;
    int32_t capacity;
  } cases[] = {
      {"empty", {}, 0},
      {"empty with capacity", {}, 4},
      {"sixteen rows", sixteen, 16},
      {"shared strings", {row("Spain", "Spain", 1, true), row("Spain", "x", 2, false), row("x", "Spain", 3, true)}, 3},
      {"unicode and empty", {row(greek, "\xF0\x9F\x98\x80", 0, false), row("", "", INT32_MIN, true)}, 2},
      {"null strings", {row(std::monostate{}, "a", INT32_MAX, true)}, 1},
      {"capacity over count", {row("a", "b", 1, true)}, 8},
      {"long null run", {row("a", "b", 1, true)}, 300},
      {"long names up to the limit", {row(std::string(18000, 'n'), std::string(64 << 10, 'm'), 1, true)}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The version 9 has no meaning for the list; it only has to come back unchanged.
    const auto bytes = written(kRow, c.items, {"Lib, Version=0.0.0.0", c.capacity, 9});
    const ReadResult r = readList(bytes, kRow);
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.items, c.items);
    // Slots beyond the rows must survive the trip although they hold nothing: one row with
    // capacity 300 reads back as one item and 300.
    EXPECT_EQ(r.capacity, c.capacity);
    EXPECT_EQ(r.version, 9);
    // The library name belongs to the row class, and an empty list has no row to describe.
    EXPECT_EQ(r.libraryName, c.items.empty() ? "" : "Lib, Version=0.0.0.0");
  }
}

// Whatever the writer puts out reads back: a list the reader would refuse is refused up front, not written.
TEST(NrbfTest, WriterRefusesWhatTheReaderWould) {
  // This is 131073 rows, one more than 1 << 17.
  const std::vector<RecordValues> tooMany((1 << 17) + 1, row("a", "b", 1, true));
  struct Case {
    const char* what;
    std::vector<RecordValues> items;
    int32_t capacity;
    const char* error;
  } cases[] = {
      {"string over the limit", {row("a", "b", 1, true), row(std::string((64 << 10) + 1, 'x'), "b", 2, false)}, 0,
       "over the limit"},
      {"invalid UTF-8", {row("ok", "\xC3\x28", 1, true)}, 0, "UTF-8"},
      {"too many rows", tooMany, 0, "over the limit"},
      {"capacity over the array limit", {row("a", "b", 1, true)}, (1 << 17) + 1, "array length"},
      {"wrong member type", {row("a", "b", 1, true), RecordValues{std::string("a"), std::string("b"), true, true}}, 0,
       "member n holds another type"},
      {"wrong member count", {RecordValues{std::string("a")}}, 0, "does not match"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A capacity of 0 is no error in itself, even with rows present, so the cases that pass 0 fail
    // for their own reason.
    const WriteResult r = writeList(kRow, c.items, {"L", c.capacity, 0});
    EXPECT_FALSE(r.ok());
    // A refusal must not leave a half-written stream that a caller could store.
    EXPECT_TRUE(r.bytes.empty());
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
  }
}

TEST(NrbfTest, WriterLaysOutTheExpectedRecords) {
  const auto bytes = written(kRow, {row("a", "a", 258, true)}, {"L", 2, 1});
  // Ids expected from the writer: list 1, array 2, row 3, library 4, string 5.
  Bytes want;
  want.header(1).list(1, 2, 1, 1);
  // The array has 2 slots for one row: a reference to row 3, then a single null for the spare
  // slot.
  want.u8(16).i32(2).i32(2).u8(9).i32(3).u8(10);
  // The library record has to precede the class description that names its id.
  want.u8(12).i32(4).str("L");
  // The second "a" equals the first, so it is written as a reference to string 5 and not as a new
  // string.
  want.rowClass(3, 4).u8(6).i32(5).str("a").u8(9).i32(5).i32(258).u8(1);
  want.u8(11);
  EXPECT_EQ(bytes, want.b);
}

TEST(NrbfTest, ReadsOtherLayoutsAndResolvesReferencesBothWays) {
  const ReadResult r = readList(foreignStream(), kRow);
  ASSERT_TRUE(r.ok) << r.error;
  // The items follow the order of the array slots, not the order in which the stream defines the
  // objects; the trailing nulls add no rows.
  const std::vector<RecordValues> want{row("Spain", "Jos\xC3\xA9", 3, true), row("Spain", std::monostate{}, -4, false)};
  EXPECT_EQ(r.items, want);
  EXPECT_EQ(r.capacity, 4);
  EXPECT_EQ(r.version, 7);
  EXPECT_EQ(r.libraryName, "Other, Version=1.0.0.0");
}

TEST(NrbfTest, RefusesUnexpectedStreams) {
  const auto good = written(kRow, {row("a", "b", 1, true)}, {"L", 1, 0});
  // The good stream's offsets: the row class record starts after the library record.
  auto edit = [&](auto change) {
    auto b = good;
    change(b);
    return b;
  };
  // Adds only the header. A case appends its own records and mostly leaves out the end record,
  // since its fault must be noticed before the end is reached.
  auto withList = [](auto tail) {
    Bytes s;
    s.header(1);
    tail(s);
    return s.b;
  };
  // One byte over the 65536 that the round-trip test still accepts.
  const std::string longName((64 << 10) + 1, 'x');
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* error;
  } cases[] = {
      {"empty file", {}, "stream ends"},
      {"not a stream", {'h', 'e', 'l', 'l', 'o'}, "no stream header"},
      {"version 2", Bytes{}.u8(0).i32(1).i32(-1).i32(2).i32(0).u8(11).b, "version"},
      {"no root", Bytes{}.header(1).u8(11).b, "undefined object 1"},
      {"trailing data", edit([](auto& b) { b.push_back(0); }), "after the end"},
      {"method call record",
       withList([](Bytes& s) { s.u8(21).i32(0); }), "unexpected record type 21"},
      {"boxed primitive item",
       withList([](Bytes& s) { s.list(1, 2, 1).u8(16).i32(2).i32(1).u8(8).u8(8).i32(5).u8(11); }),
       "unexpected record type 8"},
      {"other class",
       withList([](Bytes& s) { s.u8(12).i32(3).str("L").rowClass(4, 3, "System.Diagnostics.Process"); }),
       "unexpected class \"System.Diagnostics.Process\""},
      {"list class as user class",
       withList([](Bytes& s) { s.u8(12).i32(3).str("L").rowClass(4, 3, "System.Collections.ArrayList"); }),
       "unexpected class"},
      {"row class as system class",
       withList([](Bytes& s) { s.u8(4).i32(4).str("row").i32(0); }), "unexpected class"},
      {"class without typed members",
       withList([](Bytes& s) { s.u8(2).i32(1).str("System.Collections.ArrayList"); }), "unexpected record type 2"},
      {"list with a fourth member",
       withList([](Bytes& s) { s.u8(4).i32(1).str("System.Collections.ArrayList").i32(4); }), "unexpected members"},
      {"renamed member", edit([](auto& b) {
         // "_size" -> "_sizf"
         for (size_t i = 0; i + 5 <= b.size(); ++i)
           if (std::string(b.begin() + i, b.begin() + i + 5) == "_size") b[i + 4] = 'f';
       }),
       "unexpected member \"_sizf\""},
      {"int member typed as string",
       withList([](Bytes& s) {
         s.u8(12).i32(3).str("L").u8(5).i32(4).str("row").i32(4).str("name").str("other").str("n").str("flag");
         // The third type byte makes n a string where kRow has Int32. The refusal comes from the
         // description alone, as no values follow.
         s.u8(1).u8(1).u8(1).u8(0);
       }),
       "unexpected type"},
      {"unknown library", withList([](Bytes& s) { s.rowClass(4, 99); }), "unknown library"},
      {"class id unknown", withList([](Bytes& s) { s.u8(1).i32(4).i32(77); }), "unknown class description"},
      {"duplicate object id",
       withList([](Bytes& s) { s.u8(6).i32(3).str("a").u8(6).i32(3).str("b"); }), "defined twice"},
      {"string over the limit", withList([&](Bytes& s) { s.u8(6).i32(3).str(longName); }), "over the limit"},
      {"string length overflow",
       withList([](Bytes& s) { s.u8(6).i32(3).u8(0xFF).u8(0xFF).u8(0xFF).u8(0xFF).u8(0x7F); }), "out of range"},
      {"invalid UTF-8", withList([](Bytes& s) { s.u8(6).i32(3).str("\xC3\x28"); }), "UTF-8"},
      {"overlong UTF-8", withList([](Bytes& s) { s.u8(6).i32(3).str("\xC0\xAF"); }), "UTF-8"},
      {"negative array length", withList([](Bytes& s) { s.u8(16).i32(2).i32(-1); }), "array length"},
      {"huge array length", withList([](Bytes& s) { s.u8(16).i32(2).i32(1 << 30); }), "array length"},
      {"null run past the end", withList([](Bytes& s) { s.u8(16).i32(2).i32(3).u8(13).u8(4); }), "past the end"},
      {"null run in a member",
       withList([](Bytes& s) { s.u8(4).i32(1).str("System.Collections.ArrayList").i32(3).str("_items").str("_size");
                                // A run of two nulls stands where the single value of _items
                                // belongs; such runs may only fill array slots.
                                s.str("_version").u8(5).u8(0).u8(0).u8(8).u8(8).u8(13).u8(2); }),
       "null run outside"},
      {"multi-dimension array",
       withList([](Bytes& s) { s.u8(7).i32(2).u8(0).i32(2).i32(1).i32(1).u8(2); }), "rank-1"},
      {"string array", withList([](Bytes& s) { s.u8(7).i32(2).u8(0).i32(1).i32(1).u8(1); }), "object arrays"},
      {"dangling item", withList([](Bytes& s) { s.list(1, 2, 1).u8(16).i32(2).i32(1).u8(9).i32(40).u8(11); }),
       "undefined object 40"},
      {"null item", withList([](Bytes& s) { s.list(1, 2, 1).u8(16).i32(2).i32(1).u8(10).u8(11); }),
       "list item is missing"},
      {"string item", withList([](Bytes& s) { s.list(1, 2, 1).u8(16).i32(2).i32(1).u8(6).i32(3).str("x").u8(11); }),
       "another kind"},
      {"count over capacity", withList([](Bytes& s) { s.list(1, 2, 2).u8(16).i32(2).i32(1).u8(10).u8(11); }),
       "count out of range"},
      {"negative count", withList([](Bytes& s) { s.list(1, 2, -1).u8(16).i32(2).i32(0).u8(11); }),
       "count out of range"},
      {"items not an array", withList([](Bytes& s) { s.list(1, 2, 0).u8(6).i32(2).str("x").u8(11); }),
       "another kind"},
      {"root is an item", withList([](Bytes& s) {
         // The row takes id 1, which the header names as the root, so a well-formed object of the
         // wrong kind is in the root's place.
         s.u8(12).i32(3).str("L").rowClass(1, 3).u8(10).u8(10).i32(0).u8(0).u8(11);
       }),
       "root is not a list"},
      {"item refers to the list",
       withList([](Bytes& s) { s.list(1, 2, 1).u8(16).i32(2).i32(1).u8(9).i32(1).u8(11); }), "not a row"},
      {"string member refers to a row",
       withList([](Bytes& s) {
         s.list(1, 2, 1).u8(16).i32(2).i32(1).u8(9).i32(3);
         // Row 3 gives itself as its own name. The id resolves, so the reader must also check what
         // kind of object it found.
         s.u8(12).i32(9).str("L").rowClass(3, 9).u8(9).i32(3).u8(10).i32(0).u8(0).u8(11);
       }),
       "another kind"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const ReadResult r = readList(c.bytes, kRow);
    EXPECT_FALSE(r.ok);
    // Comparing the text ties each refusal to its intended cause; a stream refused for some other
    // reason fails the case.
    EXPECT_NE(r.error.find(c.error), std::string::npos) << r.error;
    // Rows read before the fault was met must not be handed out either.
    EXPECT_TRUE(r.items.empty());
  }
}

TEST(NrbfTest, RefusesEveryTruncationAndDeepNesting) {
  // The two streams cover the writer's own layout and the foreign one, so cuts fall inside
  // different record types.
  for (const auto& good : {written(kRow, {row("a", "b", 1, true), row("a", "c", 2, false)}, {"L", 5, 0}),
                           foreignStream()}) {
    ASSERT_TRUE(readList(good, kRow).ok);
    // The lengths run from 0 to one byte short of the whole. The longest prefix lacks only the end
    // record, and even that must be refused.
    for (size_t n = 0; n < good.size(); ++n) {
      const ReadResult r = readList(std::span(good.data(), n), kRow);
      EXPECT_FALSE(r.ok) << "prefix of " << n << " bytes";
    }
  }
  // Arrays inside arrays, deeper than any list needs.
  Bytes s;
  s.header(1).list(1, 2, 0);
  // Each array has one slot, and the next array record fills it, which makes 40 levels with ids 2
  // to 41. A reader that recurses per level needs a bound on depth to protect its stack.
  for (int i = 0; i < 40; ++i) s.u8(16).i32(2 + i).i32(1);
  s.u8(10);
  const ReadResult r = readList(s.b, kRow);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("nested too deeply"), std::string::npos) << r.error;
}

TEST(NrbfTest, LimitsBoundStreamsAndArrays) {
  const auto bytes = written(kRow, {row("abc", "b", 1, true), row("d", "e", 2, false)}, {"L", 0, 0});
  ReadLimits tight;
  // One byte below the actual size, the closest value that must refuse this stream.
  tight.maxStreamBytes = bytes.size() - 1;
  EXPECT_FALSE(readList(bytes, kRow, tight).ok);
  tight = {};
  // The row value "abc" alone has 3 bytes.
  tight.maxStringBytes = 2;
  EXPECT_FALSE(readList(bytes, kRow, tight).ok);
  tight = {};
  // The list, its array and the two rows already make four objects, so the strings go over the
  // limit.
  tight.maxObjects = 4;
  EXPECT_FALSE(readList(bytes, kRow, tight).ok);
  // Many short arrays of long null runs cost few bytes but many elements.
  Bytes s;
  s.header(1).list(1, 2, 0).u8(16).i32(2).i32(0);
  // Each array takes 14 bytes and claims 100000 slots, filled by one null run. That is below 1 <<
  // 17, so no single array is too long; the sum of 500000 has to be what is refused.
  for (int i = 0; i < 5; ++i) s.u8(16).i32(10 + i).i32(100000).u8(14).i32(100000);
  s.u8(11);
  const ReadResult r = readList(s.b, kRow);
  EXPECT_FALSE(r.ok);
  EXPECT_NE(r.error.find("too many array elements"), std::string::npos) << r.error;
}

// Mutations of valid streams: truncations, byte flips, inserted and repeated records. The reader must refuse or
// accept each without a fault, and what it accepts must match the class.
TEST(NrbfTest, FuzzedStreamsNeverFault) {
  // An empty list, rows with shared and null strings, and the foreign layout give the mutations
  // different record types to work on.
  std::vector<std::vector<uint8_t>> seeds{
      written(kRow, {}, {"L", 3, 0}),
      written(kRow, {row("a", "b", 1, true), row("a", "a", 2, false), row(std::monostate{}, "z", 3, true)},
                {"L", 6, 2}),
      foreignStream(),
  };
  // Most are complete records: references, nulls and null runs up to the largest int, a string, a
  // row reusing a class, an array of 65535 slots, a library and the end mark. Inserted at random
  // offsets, they often land inside another record.
  const std::vector<std::vector<uint8_t>> snippets{
      {9, 1, 0, 0, 0},  {9, 3, 0, 0, 0}, {10}, {13, 200}, {14, 255, 255, 255, 127}, {6, 7, 0, 0, 0, 1, 'q'},
      {1, 3, 0, 0, 0, 3, 0, 0, 0}, {16, 2, 0, 0, 0, 255, 255, 0, 0}, {12, 4, 0, 0, 0, 0}, {11}, {0},
  };
  // A fixed seed repeats the same mutations on every run with the same standard library, so a
  // failure can be reproduced.
  std::mt19937 rng(20240601);
  // Gives an index from 0 to n - 1. For n = 0 the subtraction would wrap round to the largest
  // size_t, so 0 is returned without drawing.
  auto pick = [&](size_t n) { return n ? std::uniform_int_distribution<size_t>(0, n - 1)(rng) : 0; };
  size_t accepted = 0;
  for (int iter = 0; iter < 30000; ++iter) {
    auto bytes = seeds[pick(seeds.size())];
    // One to four edits are applied on top of each other, so a later edit may work on an emptied
    // buffer; the cases below check for that.
    const int edits = 1 + static_cast<int>(pick(4));
    for (int e = 0; e < edits; ++e) {
      switch (pick(5)) {
        case 0:
          // The new length is between 0 and the current size, so this never adds bytes.
          bytes.resize(pick(bytes.size() + 1));
          break;
        case 1:
          if (!bytes.empty()) bytes[pick(bytes.size())] ^= static_cast<uint8_t>(1u << pick(8));
          break;
        case 2:
          if (!bytes.empty()) bytes[pick(bytes.size())] = static_cast<uint8_t>(pick(256));
          break;
        case 3: {
          const auto& s = snippets[pick(snippets.size())];
          // The + 1 lets the snippet also go after the last byte, or into an empty buffer.
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)), s.begin(), s.end());
          break;
        }
        case 4: {
          if (bytes.size() < 2) break;
          // The length is capped by what remains after from: with 20 bytes and from = 15 it is 1
          // to 5, so the range stays inside the buffer.
          const size_t from = pick(bytes.size()), len = 1 + pick(std::min<size_t>(16, bytes.size() - from));
          // Copied out first, because a vector must not be given a range of its own elements to
          // insert.
          std::vector<uint8_t> part(bytes.begin() + from, bytes.begin() + from + len);
          bytes.insert(bytes.begin() + static_cast<std::ptrdiff_t>(pick(bytes.size() + 1)), part.begin(), part.end());
          break;
        }
      }
    }
    const ReadResult r = readList(bytes, kRow);
    if (!r.ok) {
      EXPECT_FALSE(r.error.empty());
      continue;
    }
    ++accepted;
    // Holds for accepted streams because the list's count may not exceed the length of its array.
    ASSERT_LE(r.items.size(), static_cast<size_t>(r.capacity));
    for (const RecordValues& rec : r.items) {
      ASSERT_EQ(rec.size(), 4u);
      // A string member may also be null, so the check excludes the other two types and does not
      // demand a string.
      ASSERT_FALSE(std::holds_alternative<int32_t>(rec[0]) || std::holds_alternative<bool>(rec[0]));
      ASSERT_TRUE(std::holds_alternative<int32_t>(rec[2]));
      ASSERT_TRUE(std::holds_alternative<bool>(rec[3]));
    }
  }
  // Without one accepted stream the checks on items above would never have run, and the test would
  // pass without testing them.
  EXPECT_GT(accepted, 0u);  // some mutations (e.g. of integer values) still read
}
