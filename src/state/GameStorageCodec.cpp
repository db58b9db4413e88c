/*
 * Turns lists of tournament or league rows into binary record streams and back. The public
 * overloads pick the record class for their list type and hand over to one template per direction.
 * encodeList flattens rows with values() and decodeList rebuilds them with row(), both relying on
 * the member order in SaveFileRecords. An optional step number travels in the stream's version
 * field. Failures come back as an empty optional, with the reason in error when the caller passed
 * one.
 */
#include "state/GameStorageCodec.h"

#include <algorithm>
#include <climits>
#include <type_traits>

#include "host/serialization/nrbf.h"
#include "state/SaveFileRecords.h"
#include "state/SaveFileSettings.h"

namespace GameStorageCodec {
namespace {

using host::nrbf::RecordClass;
using host::nrbf::MemberValue;
using host::nrbf::RecordValues;

using SaveFileRecords::leaguaeClass;
using SaveFileRecords::tournamentClass;

// A null name reads as an empty one.
std::string text(const MemberValue& v) {
  // get_if gives a null pointer when v holds another type, which ends as an empty string instead
  // of an exception.
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}
// std::get throws std::bad_variant_access when v holds another type; unlike text(), there is no
// fallback.
int32_t number(const MemberValue& v) { return std::get<int32_t>(v); }
bool flag(const MemberValue& v) { return std::get<bool>(v); }

// A row's values: its name, the world cup's player name, then the standing.
template <class Row>
RecordValues values(const Row& t) {
  RecordValues v{t.name};
  // Decided at compile time, so a row type without PlayerName still compiles.
  if constexpr (std::is_same_v<Row, tournamentTeam>) v.emplace_back(t.PlayerName);
  for (const auto& [name, member] : SaveFileRecords::kStandingCounters) v.emplace_back(t.*member);
  for (const auto& [name, member] : SaveFileRecords::kStandingFlags) v.emplace_back(t.*member);
  return v;
}

template <class Row>
Row row(const RecordValues& v) {
  Row t;
  // Moves on by one per value, so the reads must keep the order values() writes: 9 values for a
  // tournament row, 8 for a league row.
  size_t at = 0;
  t.name = text(v[at++]);
  if constexpr (std::is_same_v<Row, tournamentTeam>) t.PlayerName = text(v[at++]);
  for (const auto& [name, member] : SaveFileRecords::kStandingCounters) t.*member = number(v[at++]);
  for (const auto& [name, member] : SaveFileRecords::kStandingFlags) t.*member = flag(v[at++]);
  return t;
}

// A step is kept as kStepMark + step in the modification counter: far above the small counts that lists
// written without one carry.
constexpr int32_t kStepMark = 0x53540000;
constexpr int32_t kMaxStep = 0xFFFF;

std::optional<int32_t> stepOf(int32_t version) {
  // 0x53540007 gives step 7, while 12, a plain count, gives nothing. Testing the lower bound first
  // keeps the subtraction from overflowing on negative versions.
  if (version < kStepMark || version - kStepMark > kMaxStep) return std::nullopt;
  return version - kStepMark;
}

template <class List>
std::optional<std::vector<uint8_t>> encodeList(const RecordClass& recordClass, const List& list, int32_t capacity,
                                               std::string* error, std::optional<int32_t> step) {
  // Step 65536 would be written as 0x53550000, which stepOf() reads as no step, so it is refused
  // up front.
  if (step && (*step < 0 || *step > kMaxStep)) {
    if (error) *error = "step " + std::to_string(*step) + " out of range";
    return std::nullopt;
  }
  std::vector<RecordValues> items;
  items.reserve(list.size());
  for (const auto& t : list) items.push_back(values(t));
  // Step 3 is stored as 0x53540003; 20 rows without a step store 20.
  const auto version = step ? kStepMark + *step : static_cast<int32_t>(std::min<size_t>(list.size(), INT32_MAX));
  auto r = host::nrbf::writeList(recordClass, items, {saveFileSettings().gameLibraryName, capacity, version});
  if (!r.ok()) {
    if (error) *error = std::move(r.error);
    return std::nullopt;
  }
  // r.bytes is a member, so without std::move the return would copy the buffer.
  return std::move(r.bytes);
}

template <class List>
std::optional<List> decodeList(std::span<const uint8_t> bytes, const RecordClass& recordClass, std::string* error,
                               std::optional<int32_t>* step) {
  auto r = host::nrbf::readList(bytes, recordClass);
  if (!r.ok) {
    if (error) *error = std::move(r.error);
    return std::nullopt;
  }
  // Set only after a successful read; on failure the caller's step keeps its old value.
  if (step) *step = stepOf(r.version);
  List list;
  list.reserve(r.items.size());
  for (const RecordValues& v : r.items) list.push_back(row<typename List::value_type>(v));
  return list;
}

}  // namespace

std::optional<std::vector<uint8_t>> encode(const tournamentTeamList& list, int32_t capacity, std::string* error,
                                           std::optional<int32_t> step) {
  return encodeList(tournamentClass(), list, capacity, error, step);
}

std::optional<std::vector<uint8_t>> encode(const leaguaeTeamList& list, int32_t capacity, std::string* error,
                                           std::optional<int32_t> step) {
  return encodeList(leaguaeClass(), list, capacity, error, step);
}

size_t maxFileBytes() { return host::nrbf::ReadLimits{}.maxStreamBytes; }

std::optional<tournamentTeamList> decodeTournament(std::span<const uint8_t> bytes, std::string* error,
                                                   std::optional<int32_t>* step) {
  // The list type appears only in the result, so it cannot be deduced and has to be named.
  return decodeList<tournamentTeamList>(bytes, tournamentClass(), error, step);
}

std::optional<leaguaeTeamList> decodeLeaguae(std::span<const uint8_t> bytes, std::string* error,
                                             std::optional<int32_t>* step) {
  return decodeList<leaguaeTeamList>(bytes, leaguaeClass(), error, step);
}

}  // namespace GameStorageCodec
