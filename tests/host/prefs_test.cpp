#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <cmath>
#include <filesystem>
#include <thread>

#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"
#include "host/prefs.h"
#include "temp_dir.h"

using namespace host;

namespace {

struct PrefsTest : ::testing::Test {
  testutil::TempDir dir;
  std::string path = dir.file("prefs.txt");
  void SetUp() override {
    Prefs::Reset();
    Log::clear();
  }
  void TearDown() override { Prefs::Reset(); }
  std::vector<std::string> temporaries() const {
    std::vector<std::string> out;
    for (auto& e : std::filesystem::directory_iterator(dir.path))
      if (e.path().filename().string().find(".tmp-") != std::string::npos) out.push_back(e.path().string());
    return out;
  }
  void reopen() {
    Prefs::Reset();
    Prefs::Open(path);
  }
};

TEST_F(PrefsTest, MissingKeysAndOtherTypesReadAsTheDefault) {
  Prefs::SetInt("i", 7);
  Prefs::SetFloat("f", 2.5f);
  Prefs::SetString("s", "USA");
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
  Prefs::Open(path);
  const std::string awkward = "tab\there\nnew line\\back\r\xc3\xa9 end ";
  Prefs::SetInt("max", INT_MAX);
  Prefs::SetInt("min", INT_MIN);
  Prefs::SetFloat("third", 1.0f / 3);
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
  EXPECT_TRUE(Prefs::HasKey("empty"));
  EXPECT_EQ(Prefs::GetString("empty", "d"), "");
  EXPECT_EQ(Prefs::GetString(awkward), awkward);
  EXPECT_EQ(Prefs::GetString("PlayDate"), "01/01/2000 00:00:00");
  EXPECT_FALSE(Log::contains("can't be read"));
}

TEST_F(PrefsTest, WritesStayInMemoryUntilSaved) {
  Prefs::Open(path);
  Prefs::SetInt("COINS_KEY", 50);
  Prefs::Save();
  Prefs::SetInt("COINS_KEY", 999);
  Prefs::DeleteAll();
  reopen();
  EXPECT_EQ(Prefs::GetInt("COINS_KEY"), 50);

  Prefs::Reset();  // unbound: Save touches no file
  Prefs::SetInt("COINS_KEY", 1);
  Prefs::Save();
  Prefs::Open(path);
  EXPECT_EQ(Prefs::GetInt("COINS_KEY"), 50);
}

TEST_F(PrefsTest, OrderlyQuitSavesUnsavedWrites) {
  {
    Engine e;
    Prefs::Open(path);
    Prefs::SetInt("GameSession", 3);
    e.quit();
  }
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

TEST_F(PrefsTest, CorruptOrUnreadableFileIsSetAsideAndTheStoreStartsEmpty) {
  const std::string header = "# football preferences 1\n";
  struct Case {
    const char* what;
    std::string text;
  } cases[] = {
      {"garbage", "\x01\x02garbage"},
      {"empty", ""},
      {"no header", "i\tCOINS_KEY\t5\nend\n"},
      {"cut short", header + "i\tCOINS_KEY\t5\n"},
      {"cut mid-line", header + "i\tCOINS_KEY\t5"},
      {"bad integer", header + "i\tCOINS_KEY\t5x\nend\n"},
      {"integer overflow", header + "i\tCOINS_KEY\t99999999999\nend\n"},
      {"bad float", header + "f\tSpeed\tfast\nend\n"},
      {"bad escape", header + "s\tname\tab\\q\nend\n"},
      {"unknown type", header + "b\tflag\t1\nend\n"},
      {"missing field", header + "i\tCOINS_KEY\nend\n"},
      {"after end", header + "end\ni\tCOINS_KEY\t5\n"},
  };
  int n = 0;
  for (auto& c : cases) {
    SCOPED_TRACE(c.what);
    ++n;
    Log::clear();
    ASSERT_TRUE(Files::WriteText(path, c.text));
    Prefs::Reset();
    Prefs::SetInt("before", 1);
    Prefs::Open(path);
    EXPECT_FALSE(Prefs::HasKey("COINS_KEY"));
    EXPECT_FALSE(Prefs::HasKey("before"));
    EXPECT_EQ(Prefs::GetInt("COINS_KEY", 50), 50);
    std::string aside = path + ".corrupt-" + std::to_string(n);
    EXPECT_FALSE(Files::Exists(path));
    EXPECT_EQ(Files::ReadText(aside), c.text);
    EXPECT_TRUE(Log::contains("kept as " + aside));
  }
  // The store keeps working on the same path.
  Prefs::SetInt("COINS_KEY", 60);
  Prefs::Save();
  reopen();
  EXPECT_EQ(Prefs::GetInt("COINS_KEY"), 60);

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);  // unreadable: a folder in its place
  reopen();
  EXPECT_TRUE(Log::contains("unreadable"));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".corrupt-" + std::to_string(n + 1)));
}

// A child saves in a loop and is killed at arbitrary moments: every kill must leave a file that
// loads whole, with one generation of values throughout.
TEST_F(PrefsTest, KilledDuringSavesLeavesTheOldOrTheNewValues) {
  constexpr int kKeys = 40;
  const std::string filler(8000, 'x');
  int killedMidSave = 0, lastGen = 0;
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    int saved[2];
    ASSERT_EQ(pipe(saved), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(saved[0]);
      Prefs::Reset();
      Prefs::Open(path);
      int gen = Prefs::GetInt("gen", 0);
      for (;;) {
        ++gen;
        Prefs::SetInt("gen", gen);
        for (int k = 0; k < kKeys; ++k) Prefs::SetString("k" + std::to_string(k), std::to_string(gen) + filler);
        Prefs::Save();
        if (write(saved[1], "s", 1) != 1) _exit(1);
      }
    }
    close(saved[1]);
    // Once it has finished a save, kill it while (or just after) it writes the next one.
    char c;
    ASSERT_EQ(read(saved[0], &c, 1), 1);
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (temporaries().empty() && std::chrono::steady_clock::now() < deadline) {
    }
    std::this_thread::sleep_for(std::chrono::microseconds(round * 100));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(saved[0]);
    ASSERT_TRUE(WIFSIGNALED(status));

    for (auto& t : temporaries()) {
      ++killedMidSave;
      std::filesystem::remove(t);
    }
    Log::clear();
    reopen();
    ASSERT_FALSE(Log::contains("can't be read")) << "torn file";
    ASSERT_GE(Prefs::GetInt("gen"), std::max(lastGen, 1));
    lastGen = Prefs::GetInt("gen");
    std::string gen = std::to_string(Prefs::GetInt("gen"));
    for (int k = 0; k < kKeys; ++k) ASSERT_EQ(Prefs::GetString("k" + std::to_string(k)), gen + filler);
  }
  EXPECT_GT(killedMidSave, 0) << "no kill landed inside a save";
}

}  // namespace
