// Record, member-type and primitive-type codes of the stream format, and the list class's names.
#pragma once

#include <cstdint>

namespace host::nrbf {

namespace Record {
inline constexpr uint8_t SerializedStreamHeader = 0;
// Reuses the description of an earlier class record, named by that record's id, and so carries
// only its own id and values.
inline constexpr uint8_t ClassWithId = 1;
// The two forms without member types are refused by the reader, which checks every type.
inline constexpr uint8_t SystemClassWithMembers = 2;
inline constexpr uint8_t ClassWithMembers = 3;
inline constexpr uint8_t SystemClassWithMembersAndTypes = 4;
inline constexpr uint8_t ClassWithMembersAndTypes = 5;
inline constexpr uint8_t BinaryObjectString = 6;
inline constexpr uint8_t BinaryArray = 7;
inline constexpr uint8_t MemberPrimitiveTyped = 8;
inline constexpr uint8_t MemberReference = 9;
inline constexpr uint8_t ObjectNull = 10;
inline constexpr uint8_t MessageEnd = 11;
inline constexpr uint8_t BinaryLibrary = 12;
// Count in one byte; the writer uses it for runs of 2 to 255 nulls.
inline constexpr uint8_t ObjectNullMultiple256 = 13;
// Count in four bytes, for runs of 256 and more.
inline constexpr uint8_t ObjectNullMultiple = 14;
inline constexpr uint8_t ArraySinglePrimitive = 15;
inline constexpr uint8_t ArraySingleObject = 16;
inline constexpr uint8_t ArraySingleString = 17;
}  // namespace Record

namespace BinaryType {
inline constexpr uint8_t Primitive = 0;
inline constexpr uint8_t String = 1;
inline constexpr uint8_t Object = 2;
inline constexpr uint8_t SystemClass = 3;
inline constexpr uint8_t Class = 4;
// The declared type of the list's item member, whereas Object above is the element type the reader
// demands in a BinaryArray.
inline constexpr uint8_t ObjectArray = 5;
inline constexpr uint8_t StringArray = 6;
inline constexpr uint8_t PrimitiveArray = 7;
}  // namespace BinaryType

namespace Primitive {
inline constexpr uint8_t Boolean = 1;
inline constexpr uint8_t Int32 = 8;
}  // namespace Primitive

// BinaryArray shapes and element kinds this reader takes.
inline constexpr uint8_t kArraySingle = 0;

inline constexpr const char* kListClass = "System.Collections.ArrayList";
// The reader requires these three names in exactly this order, and the writer emits them so.
inline constexpr const char* kListItems = "_items";
inline constexpr const char* kListSize = "_size";
inline constexpr const char* kListVersion = "_version";

}  // namespace host::nrbf
