#include "state/GameStorageCodec.h"

#include <algorithm>
#include <climits>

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
  const auto* s = std::get_if<std::string>(&v);
  return s ? *s : std::string();
}
int32_t number(const MemberValue& v) { return std::get<int32_t>(v); }
bool flag(const MemberValue& v) { return std::get<bool>(v); }

RecordValues values(const tournamentTeam& t) {
  return {t.name, t.PlayerName, t.pointss, t.matchNumber, t.win, t.lose, t.draw, t.playing, t.alreadyPlayedWithHost};
}
RecordValues values(const leaguaeTeam& t) {
  return {t.name, t.pointss, t.matchNumber, t.win, t.lose, t.draw, t.playing, t.alreadyPlayedWithHost};
}

// A step is kept as kStepMark + step in the modification counter: far above the small counts that lists
// written without one carry.
constexpr int32_t kStepMark = 0x53540000;
constexpr int32_t kMaxStep = 0xFFFF;

std::optional<int32_t> stepOf(int32_t version) {
  if (version < kStepMark || version - kStepMark > kMaxStep) return std::nullopt;
  return version - kStepMark;
}

template <class List>
std::optional<std::vector<uint8_t>> encodeList(const RecordClass& recordClass, const List& list, int32_t capacity,
                                               std::string* error, std::optional<int32_t> step) {
  if (step && (*step < 0 || *step > kMaxStep)) {
    if (error) *error = "step " + std::to_string(*step) + " out of range";
    return std::nullopt;
  }
  std::vector<RecordValues> items;
  items.reserve(list.size());
  for (const auto& t : list) items.push_back(values(t));
  const auto version = step ? kStepMark + *step : static_cast<int32_t>(std::min<size_t>(list.size(), INT32_MAX));
  auto r = host::nrbf::writeList(recordClass, items, {saveFileSettings().gameLibraryName, capacity, version});
  if (!r.ok()) {
    if (error) *error = std::move(r.error);
    return std::nullopt;
  }
  return std::move(r.bytes);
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
  auto r = host::nrbf::readList(bytes, tournamentClass());
  if (!r.ok) {
    if (error) *error = std::move(r.error);
    return std::nullopt;
  }
  if (step) *step = stepOf(r.version);
  tournamentTeamList list;
  list.reserve(r.items.size());
  for (const RecordValues& v : r.items)
    list.emplace_back(text(v[0]), text(v[1]), number(v[2]), number(v[3]), flag(v[7]), number(v[4]), number(v[5]),
                      number(v[6]), flag(v[8]));
  return list;
}

std::optional<leaguaeTeamList> decodeLeaguae(std::span<const uint8_t> bytes, std::string* error,
                                             std::optional<int32_t>* step) {
  auto r = host::nrbf::readList(bytes, leaguaeClass());
  if (!r.ok) {
    if (error) *error = std::move(r.error);
    return std::nullopt;
  }
  if (step) *step = stepOf(r.version);
  leaguaeTeamList list;
  list.reserve(r.items.size());
  for (const RecordValues& v : r.items)
    list.emplace_back(text(v[0]), number(v[1]), number(v[2]), flag(v[6]), number(v[3]), number(v[4]), number(v[5]),
                      flag(v[7]));
  return list;
}

}  // namespace GameStorageCodec
