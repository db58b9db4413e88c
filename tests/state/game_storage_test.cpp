/*
 * Tests saving and loading of the cup and league lists through real files in a temporary folder. A
 * load reports one of three results: loaded replaces the caller's list, while absent and
 * unreadable leave it as it was. A save is checked to replace the old file completely or, when
 * refused, to keep it byte for byte. The list builders give the same rows for the same size, so
 * they serve both as input and as the expected result. The last test goes through the game's
 * static state and the preference store as well, with a simulated restart in between.
 */
#include "state/GameStorage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "host/files.h"
#include "host/log.h"
#include "host/prefs.h"
#include "state/GameConstants.h"
#include "state/GameState.h"
#include "state/GameStorageCodec.h"
#include "state/SaveFileRecords.h"
#include "state/SaveFileSettings.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own data folder and an empty log. The data path is global to the host layer,
// so it is cleared again before the folder is removed.
class GameStorageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/football-storage-XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir_ = tmpl;
    host::Files::setDataPath(dir_.string());
    host::Log::clear();
  }
  void TearDown() override {
    host::Files::setDataPath("");
    fs::remove_all(dir_);
  }
  // Plants raw bytes without going through the storage code. File names begin with a slash, so
  // they are appended as text: joining them with the path operator would take them as absolute and
  // drop the folder.
  void put(const std::string& fileName, const std::vector<uint8_t>& bytes) {
    std::ofstream(dir_.string() + fileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  std::vector<std::string> filesOnDisk() const {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir_)) names.push_back("/" + e.path().filename().string());
    // Directory order is unspecified. Sorting goes by byte, which puts capitals first, so
    // "/wcTeamInfo.dat" comes before "/wcfinalTeamInfo.dat".
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path dir_;
};

tournamentTeamList group(int n) {
  tournamentTeamList list;
  for (int i = 0; i < n; ++i)
    list.emplace_back("Team" + std::to_string(i), "Player" + std::to_string(i), i * 3, i % 4, i % 2 == 0, i, 16 - i,
                      i % 3, i % 3 == 1);
  return list;
}
leaguaeTeamList table(int n) {
  leaguaeTeamList list;
  for (int i = 0; i < n; ++i)
    list.emplace_back("League" + std::to_string(i), 20 - i, i == 0 ? 10 : i - 1, i == 0, i, 9 - i, 1, i % 2 == 1);
  return list;
}

using SaveCup = bool (*)(const tournamentTeamList&);
using LoadCup = GameStorage::LoadResult (*)(tournamentTeamList&);
// Pairs a file name with its save and load functions, so the same checks run over all four cup
// files.
struct CupFile {
  const char* fileName;
  SaveCup save;
  LoadCup load;
};
// The group functions take a further optional argument, and a function pointer cannot carry its
// default, so they are wrapped in lambdas. The other three fit as they are.
const CupFile kCupFiles[] = {
    {"/wcTeamInfo.dat", [](const tournamentTeamList& l) { return GameStorage::wcSave(l); },
     [](tournamentTeamList& l) { return GameStorage::wcLoad(l); }},
    {"/wcSFTeamInfo.dat", GameStorage::wcS4Save, GameStorage::wcSFLoad},
    {"/wcfinalTeamInfo.dat", GameStorage::wcFinalSave, GameStorage::wcFinalLoad},
    {"/wcSuper8TeamInfo.dat", GameStorage::wcS8Save, GameStorage::wcS8Load},
};

}  // namespace

TEST_F(GameStorageTest, EachFileRoundTripsItsListAndReplacesTheOneInMemory) {
  for (const CupFile& f : kCupFiles) {
    SCOPED_TRACE(f.fileName);
    // The sizes shrink, so a later save has to replace a longer file, and an empty list must load
    // as empty and not count as absent.
    for (int n : {16, 1, 0}) {
      ASSERT_TRUE(f.save(group(n)));
      tournamentTeamList into = group(3);
      // The target starts with three rows and a false name, so rows merged or left over from
      // before would break the comparison.
      into[0].name = "stale";
      EXPECT_EQ(f.load(into), GameStorage::LoadResult::Loaded);
      EXPECT_EQ(into, group(n));
    }
  }
  for (int n : {10, 0}) {
    ASSERT_TRUE(GameStorage::SaveLeaguae(table(n)));
    leaguaeTeamList into = table(2);
    EXPECT_EQ(GameStorage::LoadLeaguae(into), GameStorage::LoadResult::Loaded);
    EXPECT_EQ(into, table(n));
  }
  // Each list went to its own file, and no temporary file stayed behind.
  EXPECT_EQ(filesOnDisk(), (std::vector<std::string>{"/saveleaguage.dat", "/wcSFTeamInfo.dat", "/wcSuper8TeamInfo.dat",
                                                     "/wcTeamInfo.dat", "/wcfinalTeamInfo.dat"}));
  EXPECT_FALSE(host::Log::contains("kept as it was"));
}

// The group and league tables carry the matchday they belong to, where readers of the format keep the list's
// modification counter; a file written without one (by an older version) carries none.
TEST_F(GameStorageTest, TablesCarryTheirMatchday) {
  std::optional<int32_t> step;
  // Matchday 0 is included because it must come back as 0 and not as "none".
  for (int matchday : {0, 3}) {
    ASSERT_TRUE(GameStorage::wcSave(group(16), matchday));
    tournamentTeamList cup;
    EXPECT_EQ(GameStorage::wcLoad(cup, &step), GameStorage::LoadResult::Loaded);
    EXPECT_EQ(cup, group(16));
    EXPECT_EQ(step, matchday);
    ASSERT_TRUE(GameStorage::SaveLeaguae(table(10), matchday + 5));
    leaguaeTeamList league;
    EXPECT_EQ(GameStorage::LoadLeaguae(league, &step), GameStorage::LoadResult::Loaded);
    EXPECT_EQ(league, table(10));
    EXPECT_EQ(step, matchday + 5);
  }
  for (int32_t version : {0, 16, 40, INT32_MAX}) {
    SCOPED_TRACE(version);
    // Writes an empty list with the lower-level writer and sets the counter directly, which
    // imitates a file whose counter is an ordinary modification count. Even 0 and the largest
    // 32-bit number must not be taken for a matchday.
    const auto r = host::nrbf::writeList(SaveFileRecords::tournamentClass(), {}, {saveFileSettings().gameLibraryName,
                                                                                  0, version});
    ASSERT_TRUE(r.ok()) << r.error;
    put("/wcTeamInfo.dat", r.bytes);
    tournamentTeamList cup = group(2);
    EXPECT_EQ(GameStorage::wcLoad(cup, &step), GameStorage::LoadResult::Loaded);
    EXPECT_TRUE(cup.empty());
    // `step` still holds 8 (3 + 5) from the loop above, so the load has to clear it and not just
    // leave it alone.
    EXPECT_FALSE(step);
  }
}

// A missing file is the normal state before the first save, so it gets its own result and leaves
// nothing in the log.
TEST_F(GameStorageTest, AbsentFilesLeaveTheListsAlone) {
  for (const CupFile& f : kCupFiles) {
    tournamentTeamList into = group(5);
    EXPECT_EQ(f.load(into), GameStorage::LoadResult::Absent) << f.fileName;
    EXPECT_EQ(into, group(5));
  }
  leaguaeTeamList league = table(10);
  EXPECT_EQ(GameStorage::LoadLeaguae(league), GameStorage::LoadResult::Absent);
  EXPECT_EQ(league, table(10));
  EXPECT_TRUE(host::Log::lines().empty());
}

TEST_F(GameStorageTest, UnreadableFilesLeaveTheListsAloneAndSayWhy) {
  // A valid encoding that the cases cut short; whole, it also serves below as a file with the
  // wrong kind of rows.
  const auto good = *GameStorageCodec::encode(group(4));
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  } cases[] = {
      {"empty file", {}},
      {"truncated", std::vector<uint8_t>(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2))},
      {"last byte missing", std::vector<uint8_t>(good.begin(), good.end() - 1)},
      {"garbage", std::vector<uint8_t>(300, 0xA5)},
      {"text", {'{', '"', 'a', '"', ':', '1', '}'}},
      {"league rows in a cup file", *GameStorageCodec::encode(table(4))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Clearing here ties the count of one message to the current case.
    host::Log::clear();
    put("/wcTeamInfo.dat", c.bytes);
    tournamentTeamList into = group(2);
    EXPECT_EQ(GameStorage::wcLoad(into), GameStorage::LoadResult::Unreadable);
    EXPECT_EQ(into, group(2));
    EXPECT_EQ(host::Log::count("/wcTeamInfo.dat is not a saved list"), 1);
  }
  // Cup rows in the league file.
  put("/saveleaguage.dat", good);
  leaguaeTeamList league = table(3);
  // The bytes form a valid list, so only the check of the class name can turn them away.
  EXPECT_EQ(GameStorage::LoadLeaguae(league), GameStorage::LoadResult::Unreadable);
  EXPECT_EQ(league, table(3));
  EXPECT_TRUE(host::Log::contains("unexpected class \"tournamentTeam\""));
  // A folder where the file should be.
  fs::create_directory(dir_ / "wcfinalTeamInfo.dat");
  // A read error is told apart from bad content: the log gives the system's reason and does not
  // say "not a saved list".
  tournamentTeamList finals = group(2);
  EXPECT_EQ(GameStorage::wcFinalLoad(finals), GameStorage::LoadResult::Unreadable);
  EXPECT_EQ(finals, group(2));
  EXPECT_TRUE(host::Log::contains("Could not read /wcfinalTeamInfo.dat (Is a directory)"));
  // A file far over the reader's limit is refused by its size, before anything is read.
  put("/wcSFTeamInfo.dat", good);
  // The file still begins with a valid list, so only its size can be the reason for refusal. The
  // wide type is needed because 3 shifted by 30 does not fit in a 32-bit int.
  fs::resize_file(dir_ / "wcSFTeamInfo.dat", uintmax_t{3} << 30);
  tournamentTeamList semis = group(2);
  EXPECT_EQ(GameStorage::wcSFLoad(semis), GameStorage::LoadResult::Unreadable);
  EXPECT_EQ(semis, group(2));
  EXPECT_TRUE(host::Log::contains("Could not read /wcSFTeamInfo.dat (it is 3 GB, over the limit of 16 MB)"));
}

// The writer refuses a list its reader would refuse: the save fails and the last good file stays.
TEST_F(GameStorageTest, ASaveOfAListTheReaderWouldRefuseKeepsTheOldFile) {
  ASSERT_TRUE(GameStorage::wcSave(group(4)));
  ASSERT_TRUE(GameStorage::SaveLeaguae(table(4)));
  // The exact bytes are kept, since loading the list again would not notice a file rewritten with
  // equal content.
  const auto cupBefore = host::Files::ReadBytes(host::Files::pathFor("/wcTeamInfo.dat"));
  const auto leagueBefore = host::Files::ReadBytes(host::Files::pathFor("/saveleaguage.dat"));
  // Changes the third row only, so the writer has to check rows beyond the first.
  auto withName = [](std::string name) {
    auto list = group(4);
    list[2].PlayerName = std::move(name);
    return list;
  };
  // The limits are just exceeded: 65,536 + 1 bytes in a name and 131,072 + 1 rows. The byte E9
  // opens a three-byte UTF-8 sequence, but the text ends there.
  struct Case {
    const char* what;
    tournamentTeamList list;
    const char* error;
  } cases[] = {
      {"a name over the string limit", withName(std::string((64 << 10) + 1, 'n')), "over the limit"},
      {"invalid UTF-8", withName("Jos\xE9"), "not valid UTF-8"},
      {"more rows than the reader takes", group((1 << 17) + 1), "rows is over the limit"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host::Log::clear();
    // The counter runs on across saves, so only the difference is checked.
    const int failed = host::Files::failedSaves();
    EXPECT_FALSE(GameStorage::wcSave(c.list));
    EXPECT_EQ(host::Files::failedSaves(), failed + 1);
    EXPECT_TRUE(host::Log::contains("Could not save /wcTeamInfo.dat")) << host::Log::lines().front().text;
    EXPECT_TRUE(host::Log::contains(c.error));
    EXPECT_EQ(host::Files::ReadBytes(host::Files::pathFor("/wcTeamInfo.dat")), cupBefore);
  }
  leaguaeTeamList league = table(4);
  league[1].name = std::string(70000, 'x');
  EXPECT_FALSE(GameStorage::SaveLeaguae(league));
  EXPECT_EQ(host::Files::ReadBytes(host::Files::pathFor("/saveleaguage.dat")), leagueBefore);
  // The longest names the reader takes are saved and read back.
  const auto longest = withName(std::string(64 << 10, 'n'));
  // Exactly 65,536 bytes must pass, so the limit itself is still allowed; one byte more was
  // refused above.
  ASSERT_TRUE(GameStorage::wcSave(longest));
  tournamentTeamList into;
  ASSERT_EQ(GameStorage::wcLoad(into), GameStorage::LoadResult::Loaded);
  EXPECT_EQ(into, longest);
}

TEST_F(GameStorageTest, SavingOverAFileReplacesItWholeAndAFailedSaveSaysSo) {
  ASSERT_TRUE(GameStorage::wcSave(group(16)));
  // Two rows over sixteen: bytes left from the longer file would show in the load that follows.
  ASSERT_TRUE(GameStorage::wcSave(group(2)));
  tournamentTeamList into;
  ASSERT_EQ(GameStorage::wcLoad(into), GameStorage::LoadResult::Loaded);
  EXPECT_EQ(into, group(2));

  // The data folder cannot be created under a plain file.
  put("/plain", {1});
  host::Files::setDataPath((dir_ / "plain" / "data").string());
  EXPECT_FALSE(GameStorage::SaveLeaguae(table(10)));
  EXPECT_TRUE(host::Log::contains("Could not save /saveleaguage.dat"));
}

// The world-cup and league saves of the game state, through the real files and a restarted store.
TEST_F(GameStorageTest, CompetitionsSurviveARestartAndACorruptGroupFileCrashesNothing) {
  const std::string prefs = (dir_ / "prefs.txt").string();
  // Clears the static state, then closes the store and opens it again from its file. The list
  // files in the folder are untouched, so whatever comes back has been read from disk.
  auto restart = [&] {
    GameState::ResetStatics();
    host::Prefs::reset();
    host::Prefs::open(prefs);
  };
  // The first call only binds the store to a file in the test folder; without it the match numbers
  // saved below would not be in the file that the later restarts open.
  restart();
  GameConstants::wcPlayingTeams = group(16);
  GameConstants::wcSFTeams = group(4);
  GameConstants::wcFinalTeams = group(2);
  GameConstants::wcMatchNumber = 5;
  GameConstants::leaguaePlayingTeams = table(10);
  GameConstants::leaguaeMatchNumber = 3;
  GameConstants::wcSavetournamentStaticVariablesValue();
  GameConstants::SaveleaguaeStaticVariablesValue();

  restart();
  // Brings back the lists from their own files together with the match number, which has to
  // survive the restart as well.
  GameConstants::wcLoadtournamentStaticVariablesValue();
  GameConstants::LoadleaguaeStaticVariablesValue();
  EXPECT_EQ(GameConstants::wcPlayingTeams, group(16));
  EXPECT_EQ(GameConstants::wcSFTeams, group(4));
  EXPECT_EQ(GameConstants::wcFinalTeams, group(2));
  EXPECT_EQ(GameConstants::wcMatchNumber, 5);
  EXPECT_EQ(GameConstants::leaguaePlayingTeams, table(10));
  EXPECT_EQ(GameConstants::leaguaeMatchNumber, 3);

  // Damages the group file alone, so the checks below can show that the semi-final and final lists
  // still load after it fails.
  put("/wcTeamInfo.dat", {0, 1, 0, 0, 0, 0xFF});
  restart();
  GameConstants::wcLoadtournamentStaticVariablesValue();
  EXPECT_TRUE(GameConstants::wcPlayingTeams.empty());  // emptied by the load before the file is read
  EXPECT_EQ(GameConstants::wcSFTeams, group(4));
  EXPECT_EQ(GameConstants::wcFinalTeams, group(2));
  EXPECT_TRUE(host::Log::contains("/wcTeamInfo.dat is not a saved list"));
  // Leaves no teams behind for later tests and lets go of the preference file before its folder is
  // deleted.
  GameState::ResetStatics();
  host::Prefs::reset();
}
