/*
 * Saves and loads team tables by passing them through GameStorageCodec and host::Files. The named
 * functions pick a file and call the general save or load for their row type, and these end in the
 * two templates, where errors are handled and logged. A load replaces the caller's list only after
 * the whole file has decoded, and a save reaches the file only after the whole list has encoded.
 */
#include "state/GameStorage.h"

#include "host/files.h"
#include "host/log.h"
#include "state/GameStorageCodec.h"

namespace {

// No separator is added, so fileName has to begin with a slash, as "/wcTeamInfo.dat" does.
std::string pathOf(const std::string& fileName) { return host::Files::dataPath() + fileName; }

// A list the reader would refuse is not written: the file keeps the last list that reads back.
template <class List>
bool save(const std::string& fileName, const List& list, std::optional<int32_t> step) {
  std::string error;
  auto bytes = GameStorageCodec::encode(list, 0, &error, step);
  if (!bytes) {
    host::Log::Error(host::str("Could not save ", fileName, ": ", error, "; the file keeps its last list"));
    host::Files::countFailedSave();
    return false;
  }
  if (host::Files::WriteBytes(pathOf(fileName), *bytes)) return true;
  host::Log::Error(host::str("Could not save ", fileName));
  return false;
}

// A file that cannot be read leaves the list as it is: the screens go on with what they hold.
template <class List, class Decode>
GameStorage::LoadResult load(const std::string& fileName, List& into, std::optional<int32_t>* step, Decode decode) {
  // Cleared before anything can fail, so a caller that reuses the variable does not see the step
  // of an earlier load.
  if (step) step->reset();
  std::vector<uint8_t> bytes;
  const auto read = host::Files::ReadBytes(pathOf(fileName), GameStorageCodec::maxFileBytes(), bytes);
  // A missing file is an ordinary case, as before the first save, so it returns without a warning.
  if (read.kind == host::Files::ReadStatus::Missing) return GameStorage::LoadResult::Absent;
  if (!read) {
    host::Log::Warning(host::str("Could not read ", fileName, " (", read.error, "); the list is kept as it was"));
    return GameStorage::LoadResult::Unreadable;
  }
  std::string error;
  // The result goes into a separate optional, so a file that fails halfway cannot leave into
  // partly overwritten.
  auto list = decode(bytes, &error, step);
  if (!list) {
    host::Log::Warning(host::str(fileName, " is not a saved list (", error, "); the list is kept as it was"));
    return GameStorage::LoadResult::Unreadable;
  }
  into = std::move(*list);
  return GameStorage::LoadResult::Loaded;
}

}  // namespace

bool GameStorage::saveTournamentFile(const std::string& fileName, const tournamentTeamList& list,
                                     std::optional<int32_t> step) {
  return save(fileName, list, step);
}
bool GameStorage::saveLeaguaeFile(const std::string& fileName, const leaguaeTeamList& list,
                                  std::optional<int32_t> step) {
  return save(fileName, list, step);
}
GameStorage::LoadResult GameStorage::loadTournamentFile(const std::string& fileName, tournamentTeamList& into,
                                                        std::optional<int32_t>* step) {
  // The lambda names the decoder for this row type, as the template cannot tell from the bytes
  // which one to call; what it returns has to fit the type of into.
  return load(fileName, into, step, [](const std::vector<uint8_t>& b, std::string* e, std::optional<int32_t>* s) {
    return GameStorageCodec::decodeTournament(b, e, s);
  });
}
GameStorage::LoadResult GameStorage::loadLeaguaeFile(const std::string& fileName, leaguaeTeamList& into,
                                                     std::optional<int32_t>* step) {
  return load(fileName, into, step, [](const std::vector<uint8_t>& b, std::string* e, std::optional<int32_t>* s) {
    return GameStorageCodec::decodeLeaguae(b, e, s);
  });
}

bool GameStorage::wcSave(const tournamentTeamList& list, std::optional<int32_t> step) {
  return saveTournamentFile(wcFile, list, step);
}
// No step is passed, so the default empty one goes to the encoder. The file is the one wcSFLoad
// reads back, despite the S4 in this name.
bool GameStorage::wcS4Save(const tournamentTeamList& list) { return saveTournamentFile(wcSFFile, list); }
bool GameStorage::wcFinalSave(const tournamentTeamList& list) { return saveTournamentFile(wcFinalFile, list); }
bool GameStorage::wcS8Save(const tournamentTeamList& list) { return saveTournamentFile(wcS8File, list); }
bool GameStorage::SaveLeaguae(const leaguaeTeamList& list, std::optional<int32_t> step) {
  return saveLeaguaeFile(leaguaeFile, list, step);
}

GameStorage::LoadResult GameStorage::wcLoad(tournamentTeamList& into, std::optional<int32_t>* step) {
  return loadTournamentFile(wcFile, into, step);
}
GameStorage::LoadResult GameStorage::wcSFLoad(tournamentTeamList& into) { return loadTournamentFile(wcSFFile, into); }
GameStorage::LoadResult GameStorage::wcFinalLoad(tournamentTeamList& into) {
  return loadTournamentFile(wcFinalFile, into);
}
GameStorage::LoadResult GameStorage::wcS8Load(tournamentTeamList& into) { return loadTournamentFile(wcS8File, into); }
// A caller that leaves step out passes null, which load checks before clearing it.
GameStorage::LoadResult GameStorage::LoadLeaguae(leaguaeTeamList& into, std::optional<int32_t>* step) {
  return loadLeaguaeFile(leaguaeFile, into, step);
}
