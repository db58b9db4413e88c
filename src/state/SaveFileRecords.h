// The member layout of the two tournament record classes as they stand in the save files.
#pragma once

#include "host/serialization/nrbf.h"

namespace SaveFileRecords {

inline const host::nrbf::RecordClass& tournamentClass() {
  using host::nrbf::MemberType;
  static const host::nrbf::RecordClass recordClass{"tournamentTeam",
                                                   {{"name", MemberType::String},
                                                    {"PlayerName", MemberType::String},
                                                    {"pointss", MemberType::Int32},
                                                    {"matchNumber", MemberType::Int32},
                                                    {"win", MemberType::Int32},
                                                    {"lose", MemberType::Int32},
                                                    {"draw", MemberType::Int32},
                                                    {"playing", MemberType::Boolean},
                                                    {"alreadyPlayedWithHost", MemberType::Boolean}}};
  return recordClass;
}

inline const host::nrbf::RecordClass& leaguaeClass() {
  using host::nrbf::MemberType;
  static const host::nrbf::RecordClass recordClass{"leaguaeTeam",
                                                   {{"name", MemberType::String},
                                                    {"pointss", MemberType::Int32},
                                                    {"matchNumber", MemberType::Int32},
                                                    {"win", MemberType::Int32},
                                                    {"lose", MemberType::Int32},
                                                    {"draw", MemberType::Int32},
                                                    {"playing", MemberType::Boolean},
                                                    {"alreadyPlayedWithHost", MemberType::Boolean}}};
  return recordClass;
}

}  // namespace SaveFileRecords
