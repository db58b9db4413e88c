// The world-cup and league tables kept across processes: one binary object file per list in the data folder.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "host/behaviour.h"

// What both kinds of table row keep after their names, members in file order.
struct teamStanding {
  int32_t pointss = 0;
  int32_t matchNumber = 0;
  int32_t win = 0;
  int32_t lose = 0;
  int32_t draw = 0;
  bool playing = false;
  bool alreadyPlayedWithHost = false;

  bool operator==(const teamStanding&) const = default;
};

// One row of a world-cup table: the names, then the standing.
class tournamentTeam : public teamStanding {
 public:
  std::string name;
  std::string PlayerName;

  tournamentTeam() = default;
  tournamentTeam(std::string name, std::string playerName, int32_t points, int32_t matchNumber, bool playing,
                 int32_t win, int32_t lose, int32_t draw, bool alreadyPlayedWithHost)
      : teamStanding{points, matchNumber, win, lose, draw, playing, alreadyPlayedWithHost}, name(std::move(name)),
        PlayerName(std::move(playerName)) {}

  bool operator==(const tournamentTeam&) const = default;
};

// One row of the league table: the name, then the standing.
class leaguaeTeam : public teamStanding {
 public:
  std::string name;

  leaguaeTeam() = default;
  leaguaeTeam(std::string name, int32_t points, int32_t matchNumber, bool playing, int32_t win, int32_t lose,
              int32_t draw, bool alreadyPlayedWithHost)
      : teamStanding{points, matchNumber, win, lose, draw, playing, alreadyPlayedWithHost}, name(std::move(name)) {}

  bool operator==(const leaguaeTeam&) const = default;
};

using tournamentTeamList = std::vector<tournamentTeam>;
using leaguaeTeamList = std::vector<leaguaeTeam>;

// All operations are static; the component itself holds nothing.
class GameStorage : public host::Behaviour {
 public:
  enum class LoadResult {
    Loaded,      // the list was replaced by the file's content
    Absent,      // no file: the list is unchanged
    Unreadable,  // the file exists but is not a list of the expected records: the list is unchanged (logged)
  };

  static constexpr const char* wcFile = "/wcTeamInfo.dat";
  static constexpr const char* wcSFFile = "/wcSFTeamInfo.dat";
  static constexpr const char* wcFinalFile = "/wcfinalTeamInfo.dat";
  static constexpr const char* wcS8File = "/wcSuper8TeamInfo.dat";
  static constexpr const char* leaguaeFile = "/saveleaguage.dat";

  // Saves write the whole list atomically (temporary file and rename); false (logged) when the write fails.
  // The group table and the league table carry the step they belong to (GameStorageCodec::encode).
  static bool wcSave(const tournamentTeamList& list, std::optional<int32_t> step = {});
  static bool wcS4Save(const tournamentTeamList& list);
  static bool wcFinalSave(const tournamentTeamList& list);
  static bool wcS8Save(const tournamentTeamList& list);
  static bool SaveLeaguae(const leaguaeTeamList& list, std::optional<int32_t> step = {});

  // Loads replace `into` with the file's list when the file exists and reads as a list of the expected records;
  // `step` gets the step the file carries (nothing when it carries none or was not loaded).
  static LoadResult wcLoad(tournamentTeamList& into, std::optional<int32_t>* step = nullptr);
  static LoadResult wcSFLoad(tournamentTeamList& into);
  static LoadResult wcFinalLoad(tournamentTeamList& into);
  static LoadResult wcS8Load(tournamentTeamList& into);
  static LoadResult LoadLeaguae(leaguaeTeamList& into, std::optional<int32_t>* step = nullptr);

  // The same for any file name in the data folder (leading slash included).
  static bool saveTournamentFile(const std::string& fileName, const tournamentTeamList& list,
                                 std::optional<int32_t> step = {});
  static bool saveLeaguaeFile(const std::string& fileName, const leaguaeTeamList& list,
                              std::optional<int32_t> step = {});
  static LoadResult loadTournamentFile(const std::string& fileName, tournamentTeamList& into,
                                       std::optional<int32_t>* step = nullptr);
  static LoadResult loadLeaguaeFile(const std::string& fileName, leaguaeTeamList& into,
                                    std::optional<int32_t>* step = nullptr);
};
