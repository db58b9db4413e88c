// Our tournament files against the reference runtime's BinaryFormatter (Mono), in both directions.
#include "test_paths.h"
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "state/SaveFileSettings.h"
#include "state/GameStorageCodec.h"

// POSIX leaves this declaration to the program. Passing it on lets the spawned tools inherit the
// test's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// The names are shared with the C# program: they form the file names on both sides and the "ok"
// lines of its log, so a new shape has to be added in both places.
const char* const kShapes[] = {"empty", "sixteen", "shared", "unicode", "capacity", "long"};
// The first literal is split before its last letter because a hex escape takes in every hex digit
// after it, and "a" is one. The list mixes characters of one to four UTF-8 bytes and ends with an
// empty string.
const std::vector<std::string> kUnicode = {
    "Espa\xC3\xB1" "a", "C\xC3\xB4te d'Ivoire", "\xE6\x97\xA5\xE6\x9C\xAC",
    "\xCE\x95\xCE\xBB\xCE\xBB\xCE\xAC\xCE\xB4\xCE\xB1", "\xF0\x9F\x98\x80\xE2\x9A\xBD", ""};

// The same cases as FootballGame.cs builds.
int32_t points(int i) { return i == 15 ? INT32_MAX : i == 14 ? INT32_MIN : i * 3 - 5; }
// Fields get different values within a row, so swapped fields show up. Row 4 has 7 points, then 4,
// true, 5, 8, 11, true; rows 14 and 15 carry the smallest and largest 32-bit numbers as points.
tournamentTeam cup(int i, std::string name, std::string player) {
  return {std::move(name), std::move(player), points(i), i, i % 2 == 0, i + 1, 2 * i, 15 - i, i % 3 == 1};
}
leaguaeTeam league(int i, std::string name) {
  return {std::move(name), points(i), i, i % 2 == 0, i + 1, 2 * i, 15 - i, i % 3 == 1};
}

// Builds the rows for one shape; "empty" matches none of the branches and yields an empty list.
// The maker gets the row index and two strings, of which the league maker uses only the first.
template <class List, class Make>
List build(const std::string& shape, Make make) {
  List list;
  const auto n = [](int i) { return "Team" + std::to_string(i); };
  const auto p = [](int i) { return "Player" + std::to_string(i); };
  if (shape == "sixteen")
    for (int i = 0; i < 16; ++i) list.push_back(make(i, n(i), p(i)));
  // The same text recurs within a row, across rows and across fields, because the format may write
  // a string once and refer back to it afterwards.
  if (shape == "shared") {
    const char* names[] = {"Brazil", "Brazil", "Pele", "Brazil"};
    const char* players[] = {"Pele", "Brazil", "Brazil", "Pele"};
    for (int i = 0; i < 4; ++i) list.push_back(make(i, names[i], players[i]));
  }
  if (shape == "unicode")
    for (int i = 0; i < static_cast<int>(kUnicode.size()); ++i)
      list.push_back(make(i, kUnicode[i], kUnicode[kUnicode.size() - 1 - i]));
  if (shape == "capacity")
    for (int i = 0; i < 3; ++i) list.push_back(make(i, n(i), p(i)));
  if (shape == "long") {  // names of 4,097 and 18,000 bytes
    // The format puts a length of seven bits per byte before a string: 4,097 needs two such bytes
    // and 18,000, being over 16,383, needs three. The second name has 9,000 characters of two
    // bytes each, so a length counted in characters would be wrong.
    std::string a(4097, 'A'), b;
    for (int i = 0; i < 9000; ++i) b += "\xC3\xA9";
    list.push_back(make(0, a, b));
    list.push_back(make(1, b, a));
  }
  return list;
}
tournamentTeamList cupCase(const std::string& shape) {
  return build<tournamentTeamList>(shape, [](int i, std::string a, std::string b) { return cup(i, a, b); });
}
leaguaeTeamList leagueCase(const std::string& shape) {
  return build<leaguaeTeamList>(shape, [](int i, std::string a, std::string) { return league(i, a); });
}

// Returns the first executable match, or an empty string when there is none or PATH is unset. An
// empty PATH entry means the current folder.
std::string onPath(const std::string& tool) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const fs::path candidate = fs::path(dir.empty() ? "." : dir) / tool;
    if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return {};
}

// Runs a program without a shell; its output goes to `log`. Returns the exit status (-1 when it did not run).
int run(const std::vector<std::string>& argv, const fs::path& log) {
  std::vector<char*> args;
  // The spawn call wants non-const pointers. They borrow from `argv`, which outlives the call, and
  // the list has to end with a null pointer.
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // Has to follow the open: standard error copies whatever standard output is at that moment,
  // which by then is the log.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  pid_t pid = 0;
  // Does not search PATH, so the caller passes a full path. Errors come back as the return value,
  // not through errno.
  const int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid) return -1;
  // A program ended by a signal has no exit status and counts as -1, so it cannot pass for a
  // success.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
std::vector<uint8_t> bytesOf(const fs::path& p) {
  const std::string s = slurp(p);
  return {s.begin(), s.end()};
}
void put(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                           static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

TEST(GameStorageInteropTest, MonoBinaryFormatterBothWays) {
  const std::string mcs = onPath("mcs"), mono = onPath("mono");
  if (mcs.empty() || mono.empty()) {
    // On CI a missing tool is a failure, since a skip there would quietly drop the only check
    // against the real formatter.
    if (std::getenv("CI")) FAIL() << "mcs and mono are needed for the interop test (scripts/setup.sh test)";
    GTEST_SKIP() << "mcs or mono not installed: skipping the interop test (scripts/setup.sh test installs them)";
  }
  // An array and not a string literal, because mkdtemp writes the final name over the X's.
  char tmpl[] = "/tmp/football-interop-XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const fs::path dir = tmpl;
  const fs::path exe = dir / "FootballGame.exe";
  const std::string source = FOOTBALL_TEST_DIR "/tools/nrbf_interop/FootballGame.cs";
  ASSERT_EQ(run({mcs, "-nologo", "-out:" + exe.string(), source}, dir / "mcs.log"), 0) << slurp(dir / "mcs.log");

  // Theirs to ours.
  ASSERT_EQ(run({mono, exe.string(), "write", dir.string()}, dir / "write.log"), 0) << slurp(dir / "write.log");
  // The format stores the library name with the classes, so both sides have to agree on it before
  // the files are compared.
  EXPECT_NE(slurp(dir / "write.log").find("library " + saveFileSettings().gameLibraryName), std::string::npos)
      << "the C# library name differs from the setting: " << slurp(dir / "write.log");
  for (const char* shape : kShapes) {
    SCOPED_TRACE(shape);
    std::string error;
    const auto wc = GameStorageCodec::decodeTournament(bytesOf(dir / (std::string("wc-") + shape + ".mono")), &error);
    ASSERT_TRUE(wc) << error;
    EXPECT_EQ(*wc, cupCase(shape));
    const auto lg = GameStorageCodec::decodeLeaguae(bytesOf(dir / (std::string("league-") + shape + ".mono")), &error);
    ASSERT_TRUE(lg) << error;
    EXPECT_EQ(*lg, leagueCase(shape));
    // The record classes carry the library name of the setting.
    if (std::string(shape) != "empty") {
      const auto bytes = bytesOf(dir / (std::string("wc-") + shape + ".mono"));
      EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(saveFileSettings().gameLibraryName), std::string::npos);
    }
  }

  // Ours to theirs, as the game writes them: carrying the matchday.
  for (const char* shape : kShapes) {
    // Asks for room for 32 rows while the list has three, so the reader has to go by the row count
    // and not by the capacity.
    const int32_t capacity = std::string(shape) == "capacity" ? 32 : 0;
    // Matchdays 2 and 7 are not zero, which shows that Mono still accepts the list when that
    // number is filled in.
    put(dir / (std::string("wc-") + shape + ".ours"), *GameStorageCodec::encode(cupCase(shape), capacity, nullptr, 2));
    put(dir / (std::string("league-") + shape + ".ours"),
        *GameStorageCodec::encode(leagueCase(shape), capacity, nullptr, 7));
  }
  const int rc = run({mono, exe.string(), "check", dir.string()}, dir / "check.log");
  const std::string log = slurp(dir / "check.log");
  EXPECT_EQ(rc, 0) << log;
  // The exit status alone would not reveal a shape the checker passed over. The newline keeps a
  // longer name from matching.
  for (const char* shape : kShapes) {
    EXPECT_NE(log.find(std::string("ok wc-") + shape + "\n"), std::string::npos) << log;
    EXPECT_NE(log.find(std::string("ok league-") + shape + "\n"), std::string::npos) << log;
  }
  // After a failure the folder stays, with the logs and both sets of files for comparison.
  if (!HasFailure()) fs::remove_all(dir);
}
