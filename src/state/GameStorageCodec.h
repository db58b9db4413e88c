// The tournament tables as binary object streams: a list of tournamentTeam or leaguaeTeam records.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "state/GameStorage.h"

namespace GameStorageCodec {

// `capacity` is the length of the stored item array (at least the count). A list the decoder would refuse
// (a name over the string limit or not UTF-8, too many rows) gives nothing, with `error` set.
// `step` is the competition step the list belongs to (a matchday); it is kept in the list's modification
// counter, which readers of the format restore and otherwise ignore. Without it the counter is the count.
std::optional<std::vector<uint8_t>> encode(const tournamentTeamList& list, int32_t capacity = 0,
                                           std::string* error = nullptr, std::optional<int32_t> step = {});
std::optional<std::vector<uint8_t>> encode(const leaguaeTeamList& list, int32_t capacity = 0,
                                           std::string* error = nullptr, std::optional<int32_t> step = {});

// Files over this size are refused before they are read.
size_t maxFileBytes();

// The list held by a stream, or nothing with `error` set when the stream is not such a list. `step` gets the
// step the list was written for, or nothing for a stream written without one (older files, other writers).
std::optional<tournamentTeamList> decodeTournament(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                                   std::optional<int32_t>* step = nullptr);
std::optional<leaguaeTeamList> decodeLeaguae(std::span<const uint8_t> bytes, std::string* error = nullptr,
                                             std::optional<int32_t>* step = nullptr);

}  // namespace GameStorageCodec
