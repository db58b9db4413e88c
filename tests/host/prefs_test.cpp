/*
 * Drives the preference store through its static functions and checks the values it returns, the
 * file it writes and the lines it logs. The store, the log and the save counters are shared by the
 * whole process, so the fixture resets the first two before each test, and counters are compared
 * with a reading taken earlier, not with zero. The usual path is to bind the store to a file in a
 * temporary folder, write, save, then reset and open again, so that what is read next came from
 * disk. Two tests fork a child to use the store as another user or to be killed in the middle of a
 * save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <thread>

#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/prefs.h"
#include "temp_dir.h"

using namespace host;

namespace {

// The store starts each test unbound: a test that needs a file calls open itself. dir must stay
// declared before path, because members are initialised in that order and path is built from dir.
struct PrefsTest : ::testing::Test {
  testutil::TempDir dir;
  std::string path = dir.file("prefs.txt");
  void SetUp() override {
    Prefs::reset();
    Log::clear();
  }
  // Runs before the members are destroyed, so the store lets go of the file while its folder still
  // exists.
  void TearDown() override { Prefs::reset(); }
  // Matches ".tmp-" anywhere in the name. The iterator gives no fixed order, so callers use only
  // the number of entries.
  std::vector<std::string> temporaries() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
      if (e.path().filename().string().find(".tmp-") != std::string::npos) out.push_back(e.path().string());
    return out;
  }
  // The reset drops the values in memory without saving them, so unsaved writes are lost here and
  // later reads show what the file holds.
  void reopen() {
    Prefs::reset();
    Prefs::open(path);
  }
};

TEST_F(PrefsTest, MissingKeysAndOtherTypesReadAsTheDefault) {
  Prefs::SetInt("i", 7);
  Prefs::SetFloat("f", 2.5f);
  Prefs::SetString("s", "USA");
  // Each key is read through all three getters. The defaults -1 and "d" differ from every stored
  // value, so the row for "f" shows that 2.5 is not turned into the integer 2 or into text.
  struct Case {
    const char* key;
    int asInt;
    float asFloat;
    std::string asString;
  } cases[] = {
      {"i", 7, -1, "d"},
      {"f", -1, 2.5f, "d"},
      {"s", -1, -1, "USA"},
      {"missing", -1, -1, "d"},
  };
  for (auto& c : cases) {
    EXPECT_EQ(Prefs::GetInt(c.key, -1), c.asInt) << c.key;
    EXPECT_EQ(Prefs::GetFloat(c.key, -1), c.asFloat) << c.key;
    EXPECT_EQ(Prefs::GetString(c.key, "d"), c.asString) << c.key;
  }
  Prefs::SetString("i", "now text");  // a write replaces the type too
  EXPECT_EQ(Prefs::GetInt("i", -1), -1);
  EXPECT_EQ(Prefs::GetString("i"), "now text");
  Prefs::DeleteKey("s");
  EXPECT_FALSE(Prefs::HasKey("s"));
  EXPECT_TRUE(Prefs::HasKey("f"));
  Prefs::DeleteAll();
  EXPECT_FALSE(Prefs::HasKey("f"));
}

TEST_F(PrefsTest, ValuesSurviveSaveAndReloadExactly) {
  Prefs::open(path);
  // Tab separates fields and a newline ends an entry in the file, and the backslash starts an
  // escape, so all of these must be escaped on writing. The string serves as key and as value,
  // because both go through the same line.
  const std::string awkward = "tab\there\nnew line\\back\r\xc3\xa9 end ";
  Prefs::SetInt("max", INT_MAX);
  Prefs::SetInt("min", INT_MIN);
  // One third has no exact binary form, and the test compares for equality, so the text in the
  // file needs enough digits to give back the very same float.
  Prefs::SetFloat("third", 1.0f / 3);
  // Below the smallest normal float (about 1.18e-38), so this is a subnormal that the reader must
  // not reject as out of range.
  Prefs::SetFloat("tiny", 1e-38f);
  Prefs::SetFloat("inf", INFINITY);
  Prefs::SetString("empty", "");
  Prefs::SetString(awkward, awkward);
  Prefs::SetString("PlayDate", "01/01/2000 00:00:00");
  EXPECT_TRUE(Prefs::dirty());
  Prefs::Save();
  EXPECT_FALSE(Prefs::dirty());

  reopen();
  EXPECT_EQ(Prefs::GetInt("max"), INT_MAX);
  EXPECT_EQ(Prefs::GetInt("min"), INT_MIN);
  EXPECT_EQ(Prefs::GetFloat("third"), 1.0f / 3);
  EXPECT_EQ(Prefs::GetFloat("tiny"), 1e-38f);
  EXPECT_EQ(Prefs::GetFloat("inf"), INFINITY);
  // An empty string is a stored value, not a missing key: HasKey stays true and the default "d" is
  // not returned.
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetString("empty", "d"), "");
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_EQ(Prefs::GetString("PlayDate"), "01/01/2000 00:00:00");
  EXPECT_FALSE(Log::contains("can't be read"));
}

TEST_F(PrefsTest, WritesStayInMemoryUntilSaved) {
  Prefs::open(path);
  Prefs::SetInt("COINS_KEY", 50);
  Prefs::Save();
  // Neither this write nor the DeleteAll after it is saved, so the file still holds 50.
  Prefs::SetInt("COINS_KEY", 999);
  Prefs::DeleteAll();
  reopen();
  EXPECT_EQ(Prefs::GetInt("COINS_KEY"), 50);

  Prefs::reset();  // unbound: Save touches no file
  Prefs::SetInt("COINS_KEY", 1);
  Prefs::Save();
  // Opening replaces what was set while unbound: the 1 is gone and the 50 from the file is back.
  Prefs::open(path);
  EXPECT_EQ(Prefs::GetInt("COINS_KEY"), 50);
}

// A transaction puts its saves off to its end, where the outermost one saves once; one that asked for no
// save writes nothing.
TEST_F(PrefsTest, ATransactionLandsInOneSave) {
  Prefs::open(path);
  Prefs::SetInt("COINS_KEY", 250);
  Prefs::Save();
  const auto before = Files::ReadText(path);
  const int writes = Files::durableWrites();
  // Stays -1 if the callback never runs, which the check after the block would then show.
  int savedWhenLogged = -1;
  {
    Prefs::Transaction purchase;
    Prefs::SetInt("COINS_KEY", 50);
    Prefs::Save();
    // Registered before the inner transaction starts, yet it must wait for the outer one to end.
    // If the counter stood at 1 before the purchase, the callback records 2.
    Prefs::afterCommit([&] { savedWhenLogged = Files::durableWrites(); });
    {
      Prefs::Transaction grant;
      EXPECT_TRUE(Prefs::inTransaction());
      Prefs::SetInt("Stadiums_2", 1);
      Prefs::Save();
    }
    // By now Save has been called twice and the inner transaction has ended, and still the file
    // and the counter are unchanged.
    EXPECT_EQ(Files::ReadText(path), before) << "nothing saved before the outermost transaction ends";
    EXPECT_EQ(Files::durableWrites(), writes);
  }
  EXPECT_FALSE(Prefs::inTransaction());
  EXPECT_EQ(Files::durableWrites(), writes + 1);
  EXPECT_EQ(savedWhenLogged, writes + 1) << "what waits for the commit runs after its save";
  EXPECT_FALSE(Prefs::dirty());
  reopen();
  EXPECT_EQ(Prefs::GetInt("COINS_KEY"), 50);
  EXPECT_EQ(Prefs::GetInt("Stadiums_2"), 1);

  {
    Prefs::Transaction unsaved;
    Prefs::SetInt("GameSession", 2);
  }
  EXPECT_EQ(Files::durableWrites(), writes + 1) << "no save was asked for";
  EXPECT_TRUE(Prefs::dirty());
}

TEST_F(PrefsTest, OrderlyQuitSavesUnsavedWrites) {
  {
    Engine e;
    Prefs::open(path);
    Prefs::SetInt("GameSession", 3);
    e.quit();
  }
  // Nothing called Save, so the value can only have reached the file while the engine was shutting
  // down.
  reopen();
  EXPECT_EQ(Prefs::GetInt("GameSession"), 3);
  {
    Engine e;  // bound before this engine existed: the first write registers the flush
    Prefs::SetInt("GameSession", 4);
    e.quit();
  }
  reopen();
  EXPECT_EQ(Prefs::GetInt("GameSession"), 4);
}

// The writer and the reader draw the line at the same size: a store of exactly the limit is saved and read
// back; one byte more is neither saved nor read.
TEST_F(PrefsTest, AStoreAtTheSizeLimitIsSavedAndReadAndOneByteOverIsNeither) {
  Prefs::open(path);
  Prefs::SetString("pad", "");
  Prefs::Save();
  // With an empty value, the file size is everything except the value. An 'x' takes one byte in
  // the file, so kMaxFileBytes - overhead of them fill it to exactly the limit.
  const size_t overhead = std::filesystem::file_size(path);
  const std::string atLimit(Prefs::kMaxFileBytes - overhead, 'x');
  Prefs::SetString("pad", atLimit);
  const int failed = Files::failedSaves();
  Prefs::Save();
  ASSERT_EQ(std::filesystem::file_size(path), Prefs::kMaxFileBytes);
  EXPECT_EQ(Files::failedSaves(), failed);
  reopen();
  EXPECT_EQ(Prefs::GetString("pad").size(), atLimit.size()) << "read back whole";
  EXPECT_FALSE(Files::Exists(path + ".corrupt-1"));

  // One byte over: the save is refused and the file keeps the store at the limit.
  const std::optional<std::string> stored = Files::ReadText(path);
  ASSERT_TRUE(stored);
  Prefs::SetString("pad", atLimit + "x");
  Prefs::Save();
  EXPECT_EQ(Files::failedSaves(), failed + 1);
  // Compared inside EXPECT_TRUE so that a mismatch does not print two texts of about 1 MB each.
  EXPECT_TRUE(Files::ReadText(path) == stored);
  // And such a file, written by something else, is set aside unread.
  std::string over = *stored;
  // One more 'x' inside the value keeps the file well formed, so its size is the only reason left
  // to refuse it.
  over.insert(over.find(atLimit), "x");
  ASSERT_TRUE(Files::WriteText(path, over));
  Log::clear();
  reopen();
  EXPECT_EQ(Prefs::GetString("pad", "none"), "none");
  EXPECT_TRUE(Log::contains("over the limit of 1 MB"));
  EXPECT_TRUE(Files::ReadText(path + ".corrupt-1") == over);
}

// What a store file boots as: which entries are kept, whether the file stays, is copied aside or renamed
// aside, whether saves are withheld, and what the log says.
TEST_F(PrefsTest, StoreFilesKeepEveryGoodEntry) {
  const std::string h = "# football preferences 1\n";
  const std::string good = "i\tCOINS_KEY\t900\ns\tmySelectedTeam\tSpain\n";
  // Kept leaves the file with no copy beside it; CopiedAside leaves it and adds an identical
  // ".corrupt-1"; RenamedAside leaves only the ".corrupt-1"; LeftAlone changes nothing on disk and
  // makes later saves fail.
  enum Fate { Kept, CopiedAside, RenamedAside, LeftAlone };
  struct Case {
    const char* what;
    std::function<void(const std::string&)> make;
    bool keptEntries;  // COINS_KEY 900 and mySelectedTeam Spain
    Fate fate;
    const char* logged;  // nullptr: nothing logged
  };
  // The inner lambda holds its own copy of the text, since it runs long after this call has
  // returned. A failed ASSERT leaves only the lambda, not the test.
  auto text = [](std::string t) { return [t](const std::string& p) { ASSERT_TRUE(Files::WriteText(p, t)); }; };
  const Case cases[] = {
      {"clean", text(h + good + "end\n"), true, Kept, nullptr},
      {"CRLF line ends", text("# football preferences 1\r\ni\tCOINS_KEY\t900\r\ns\tmySelectedTeam\tSpain\r\nend\r\n"),
       true, Kept, nullptr},
      {"no newline after end", text(h + good + "end"), true, Kept, nullptr},
      {"integer out of range", text(h + "i\tLevel\t99999999999\n" + good + "end\n"), true, CopiedAside,
       "line 2: integer out of range for \"Level\"; the entry is dropped"},
      {"bad integer", text(h + good + "i\tLevel\t5x\nend\n"), true, CopiedAside, "bad integer for \"Level\""},
      {"integer with a blank and a plus", text(h + good + "i\tLevel\t +7\nend\n"), true, CopiedAside,
       "line 4: bad integer for \"Level\""},
      {"number with a plus", text(h + good + "f\tLevel\t+1.5\nend\n"), true, CopiedAside, "bad number for \"Level\""},
      {"unknown type from a newer version", text(h + "b\tflag\t1\n" + good + "end\n"), true, CopiedAside,
       "unknown type \"b\" for \"flag\""},
      {"NaN", text(h + good + "f\tSpeed\tnan\nend\n"), true, CopiedAside, "not a number for \"Speed\""},
      {"bad float", text(h + good + "f\tSpeed\tfast\nend\n"), true, CopiedAside, "bad number"},
      {"bad escape", text(h + good + "s\tname\tab\\q\nend\n"), true, CopiedAside, "bad escape in the value"},
      {"missing field", text(h + good + "i\tLevel\nend\n"), true, CopiedAside, "expected three fields"},
      {"no end line", text(h + good), true, CopiedAside, "no end line"},
      {"last line cut short", text(h + good + "i\tLevel\t5"), true, CopiedAside, "line 4 is cut short; dropped"},
      {"text after the end", text(h + good + "end\ni\tLevel\t5\n"), true, CopiedAside, "text after the end line"},
      {"no header", text("i\tCOINS_KEY\t900\nend\n"), false, RenamedAside, "not a preference file"},
      {"garbage", text("\x01\x02garbage"), false, RenamedAside, "not a preference file"},
      {"empty", text(""), false, RenamedAside, "empty file"},
      {"oversized sparse file",
       [&](const std::string& p) {
         ASSERT_TRUE(Files::WriteText(p, h + good + "end\n"));
         // Growing the file writes no data, so 3 GB costs little disk space where sparse files are
         // supported. The shift is done in uintmax_t because 3 << 30 does not fit an int. The
         // start of the file is a valid store, so only the size can condemn it.
         std::filesystem::resize_file(p, uintmax_t{3} << 30);
       },
       false, RenamedAside, "it is 3 GB, over the limit of 1 MB"},
      {"a folder in its place", [](const std::string& p) { std::filesystem::create_directory(p); }, false, LeftAlone,
       "cannot be read (Is a directory)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from an empty folder, so a ".corrupt-1" found later belongs to this case.
    std::filesystem::remove_all(dir.path);
    std::filesystem::create_directory(dir.path);
    c.make(path);
    const bool wasFolder = std::filesystem::is_directory(path);
    const auto before = wasFolder ? std::optional<std::string>() : Files::ReadText(path);
    Log::clear();
    Prefs::reset();
    // Must be gone after the open, even when the file is refused: opening replaces the values in
    // memory and never merges with them.
    Prefs::SetInt("before", 1);
    Prefs::open(path);

    EXPECT_FALSE(Prefs::HasKey("before"));
    EXPECT_EQ(Prefs::GetInt("COINS_KEY", 50), c.keptEntries ? 900 : 50);
    EXPECT_EQ(Prefs::GetString("mySelectedTeam", "USA"), c.keptEntries ? "Spain" : "USA");
    // The table has Level only in entries that must be dropped, among them a well-formed one after
    // the end line and one whose line lacks its newline.
    EXPECT_FALSE(Prefs::HasKey("Level"));
    EXPECT_EQ(Prefs::savesWithheld(), c.fate == LeftAlone);
    const std::string aside = path + ".corrupt-1";
    switch (c.fate) {
      case Kept:
      case CopiedAside:
        EXPECT_EQ(Files::ReadText(path), before);
        if (c.fate == CopiedAside) {
          EXPECT_EQ(Files::ReadText(aside), before);
        } else {
          EXPECT_FALSE(Files::Exists(aside));
        }
        break;
      case RenamedAside:
        EXPECT_FALSE(Files::Exists(path));
        EXPECT_TRUE(Log::contains("kept as " + aside));
        // Leaves the 3 GB file out of the comparison, so it is not read into memory here.
        if (std::filesystem::file_size(aside) < Prefs::kMaxFileBytes) {
          EXPECT_EQ(Files::ReadText(aside), before);
        }
        break;
      case LeftAlone:
        EXPECT_EQ(std::filesystem::is_directory(path), wasFolder);
        EXPECT_FALSE(Files::Exists(aside));
        break;
    }
    if (c.logged) {
      EXPECT_TRUE(Log::contains(c.logged)) << (Log::lines().empty() ? "" : Log::lines().front().text);
    } else {
      // The message is built only when the check fails, and then there is a line for front() to
      // return.
      EXPECT_TRUE(Log::lines().empty()) << Log::lines().front().text;
    }

    // The run goes on, and saves what it may.
    const int failedBefore = Files::failedSaves();
    Prefs::SetInt("COINS_KEY", 60);
    Prefs::Save();
    EXPECT_EQ(Files::failedSaves(), failedBefore + (c.fate == LeftAlone ? 1 : 0));
    // The folder still sits at the path, so there is no saved store to open again.
    if (c.fate == LeftAlone) continue;
    reopen();
    EXPECT_EQ(Prefs::GetInt("COINS_KEY"), 60);
    EXPECT_EQ(Prefs::GetString("mySelectedTeam", "USA"), c.keptEntries ? "Spain" : "USA");
  }
}

// A store the user cannot read (a permission error) is not corrupt: it stays as it is and is not saved over.
TEST_F(PrefsTest, AStoreWithoutReadPermissionIsLeftAlone) {
  const std::string stored = "# football preferences 1\ni\tCOINS_KEY\t900\nend\n";
  ASSERT_TRUE(Files::WriteText(path, stored));
  ASSERT_EQ(chmod(path.c_str(), 0), 0);
  // Lets other users pass through the folder, so that the child is refused by the file's own mode
  // of 0 and not by the folder.
  ASSERT_EQ(chmod(dir.path.c_str(), 0755), 0);
  // Root reads every file: the store is opened in a child that has dropped to an unprivileged user.
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The group goes first, because once the user id is dropped the process may no longer change
    // its group. Exit code 3 tells a failed drop from a failed check, which is 1.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    Prefs::reset();
    Log::clear();
    Prefs::open(path);
    Prefs::SetInt("COINS_KEY", 50);
    Prefs::Save();
    const bool ok = Prefs::savesWithheld() && Log::contains("cannot be read (Permission denied)") &&
                    Log::contains("it is left as it is") && Log::contains("Not saving");
    // The child's log lives in its own memory, so the parent could not print these lines.
    if (!ok)
      for (auto& l : Log::lines()) fprintf(stderr, "%s\n", l.text.c_str());
    // Ends the child at once: it must not go on to run other tests or destroy its copy of the
    // fixture, whose folder the parent still uses.
    _exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  // A parent that is not root needs the permission back to read the file.
  chmod(path.c_str(), 0644);
  EXPECT_EQ(Files::ReadText(path), stored);
  EXPECT_FALSE(Files::Exists(path + ".corrupt-1"));
}

TEST_F(PrefsTest, AValueOfAnotherTypeIsWarnedAboutOncePerKey) {
  Prefs::SetString("COINS_KEY", "900");
  Prefs::SetFloat("Speed", 40);
  EXPECT_EQ(Prefs::GetInt("COINS_KEY", 50), 50);
  EXPECT_EQ(Prefs::GetInt("COINS_KEY", 50), 50);
  EXPECT_EQ(Prefs::GetString("Speed", "x"), "x");
  EXPECT_EQ(Log::count("The stored value of \"COINS_KEY\" is text, not an integer"), 1);
  EXPECT_EQ(Log::count("The stored value of \"Speed\" is a number, not text"), 1);
  // Reading with the right type still works and logs nothing, so the total stays at two lines.
  EXPECT_EQ(Prefs::GetString("COINS_KEY"), "900");
  EXPECT_EQ(Log::lines().size(), 2u);
}

// A child saves in a loop and is killed at arbitrary moments: every kill must leave a file that loads whole,
// with one generation of values throughout. Each child starts with temporary files of its own process id left
// over, as from an earlier run that had the same id; its saves must pass them over, and the next open must
// remove every leftover.
TEST_F(PrefsTest, KilledDuringSavesLosesNothing) {
  // Each store holds 40 values of about 8,000 bytes, some 320 KB: below the size limit, yet enough
  // for a save to take a measurable time.
  constexpr int kKeys = 40, kRounds = 20, kLeftovers = 16;
  const std::string filler(8000, 'x');
  int killedMidSave = 0, lastGen = 0, entriesLost = 0;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      Prefs::reset();
      Prefs::open(path);
      // Made after the open, which would have removed them. They carry the child's own process id,
      // so its saves meet names that are already taken.
      for (int n = 0; n < kLeftovers; ++n)
        if (!(std::ofstream(str(path, ".tmp-", getpid(), "-", n)) << "left over")) _exit(3);
      int gen = Prefs::GetInt("gen", 0);
      const int failedBefore = Files::failedSaves();
      for (;;) {
        ++gen;
        Prefs::SetInt("gen", gen);
        // Every value begins with the generation, so a file mixing two saves would show up as a
        // mismatch.
        for (int k = 0; k < kKeys; ++k) Prefs::SetString("k" + std::to_string(k), std::to_string(gen) + filler);
        Prefs::Save();
        if (Files::failedSaves() > failedBefore) _exit(4);
        if (write(saved[1], "s", 1) != 1) _exit(1);
      }
    }
    // With the parent's copy of the write end closed, the read below returns 0 if the child dies
    // early instead of waiting for ever.
    close(saved[1]);
    // Once it has finished a save, kill it while (or just after) it writes the next one.
    char c;
    ASSERT_EQ(read(saved[0], &c, 1), 1) << "the child's saves failed";
    const size_t leftovers = temporaries().size();
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    // Waits for the count to change either way. If the first count already included the file of a
    // save under way, its disappearance ends the wait too. The deadline stops a wait for a change
    // that never comes.
    while (temporaries().size() == leftovers && std::chrono::steady_clock::now() < deadline) {
    }
    // From 0 to 1,900 microseconds over the 20 rounds, so the kills fall at different points of
    // the save.
    std::this_thread::sleep_for(std::chrono::microseconds(round * 100));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(saved[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);

    // More than the 16 planted files means that a save's own temporary file was left behind, so
    // the kill came before that save was done.
    if (temporaries().size() > static_cast<size_t>(kLeftovers)) ++killedMidSave;
    Log::clear();
    reopen();
    EXPECT_TRUE(temporaries().empty());
    ASSERT_FALSE(Log::contains("preference file")) << "torn file: " << Log::lines().front().text;
    // The byte from the pipe proves one finished save, so the generation is at least 1 even in the
    // first round, and it may not fall below that of the round before.
    ASSERT_GE(Prefs::GetInt("gen"), std::max(lastGen, 1));
    lastGen = Prefs::GetInt("gen");
    std::string gen = std::to_string(Prefs::GetInt("gen"));
    for (int k = 0; k < kKeys; ++k) entriesLost += Prefs::GetString("k" + std::to_string(k)) != gen + filler;
  }
  std::cout << "kills " << kRounds << ", inside a save " << killedMidSave << ", stores checked " << kRounds
            << ", entries lost " << entriesLost << "\n";
  EXPECT_EQ(entriesLost, 0);
  // Without one such kill the run would say nothing about interrupted saves.
  EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save";
}

}  // namespace
