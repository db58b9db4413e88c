// The member layout of the two tournament record classes as they stand in the save files: the row's
// names, then the standing's counters and flags.
#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "host/serialization/nrbf.h"
#include "state/GameStorage.h"

namespace SaveFileRecords {

// The order here is the order in the file. rowClass() declares members from these tables, and the
// codec's values() and row() walk them too, so an added or moved entry changes all three together.
// The strings are the stored member names.
inline constexpr std::array<std::pair<const char*, int32_t teamStanding::*>, 5> kStandingCounters{{
    {"pointss", &teamStanding::pointss},
    {"matchNumber", &teamStanding::matchNumber},
    {"win", &teamStanding::win},
    {"lose", &teamStanding::lose},
    {"draw", &teamStanding::draw},
}};
inline constexpr std::array<std::pair<const char*, bool teamStanding::*>, 2> kStandingFlags{{
    {"playing", &teamStanding::playing},
    {"alreadyPlayedWithHost", &teamStanding::alreadyPlayedWithHost},
}};

// Lays out strings first, then counters, then flags: 2 + 5 + 2 members for tournamentTeam, 1 + 5 +
// 2 for leaguaeTeam.
inline host::nrbf::RecordClass rowClass(const char* className, std::initializer_list<const char*> names) {
  using host::nrbf::MemberType;
  host::nrbf::RecordClass c{className, {}};
  for (const char* n : names) c.members.push_back({n, MemberType::String});
  for (const auto& [n, member] : kStandingCounters) c.members.push_back({n, MemberType::Int32});
  for (const auto& [n, member] : kStandingFlags) c.members.push_back({n, MemberType::Boolean});
  return c;
}

inline const host::nrbf::RecordClass& tournamentClass() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // for callers.
  static const host::nrbf::RecordClass recordClass = rowClass("tournamentTeam", {"name", "PlayerName"});
  return recordClass;
}

inline const host::nrbf::RecordClass& leaguaeClass() {
  // No PlayerName here, matching the branch the codec leaves out for league rows.
  static const host::nrbf::RecordClass recordClass = rowClass("leaguaeTeam", {"name"});
  return recordClass;
}

}  // namespace SaveFileRecords
