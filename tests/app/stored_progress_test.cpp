// The executable and its data folder: stored progress that is odd or out of reach, and two runs at once.
#include <gtest/gtest.h>
#include <sys/file.h>

#include <climits>

#include "child_process.h"
#include "../host/temp_dir.h"

namespace fs = std::filesystem;
using testutil::ChildProcess;
using testutil::fileText;

namespace {

struct StoredProgress : ::testing::Test {
  testutil::TempDir dir;
  fs::path data = fs::path(dir.path) / "data";
  void SetUp() override { fs::create_directory(data); }
  void store(const std::string& entries) {
    std::ofstream(data / "prefs.txt") << "# football preferences 1\n" << entries << "end\n";
  }
  // A whole run in fast mode with these commands; its exit status.
  int run(ChildProcess& p, const std::string& commands) {
    p.send(commands);
    p.closeInput();
    return p.wait();
  }
  std::vector<std::string> fast(std::vector<std::string> extra = {}) {
    std::vector<std::string> a{"--fast", "--data-dir", data.string()};
    a.insert(a.end(), extra.begin(), extra.end());
    return a;
  }
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Waits until some process holds the folder's lock.
bool lockedByARun(const fs::path& folder) {
  for (int i = 0; i < 2000; ++i) {
    int fd = open((folder / ".lock").c_str(), O_RDWR | O_CLOEXEC);
    if (fd >= 0) {
      bool held = flock(fd, LOCK_EX | LOCK_NB) != 0;
      close(fd);  // drops the lock if this test took it
      if (held) return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// Counters at the largest integer stay there, and odd values are warned about and never shown as a balance.
TEST_F(StoredProgress, CountersAtTheMaximumAndOddValuesStillBoot) {
  const std::string max = std::to_string(INT_MAX);
  store("i\tGameSession\t" + max + "\ni\tSessionCount\t" + max + "\ni\tTotalSpin\t" + max +
        "\ni\tCOINS_KEY\t-5\ns\tmySelectedTeam\tSpain\nf\tSpeed\tnan\n");
  ChildProcess p(fast(), dir.path);
  ASSERT_EQ(run(p, "wait 15\nscreen\nexpect PLAY\n"), 0) << p.err() << p.out();
  EXPECT_TRUE(has(p.out(), "Game Session : " + max + "\n")) << p.out();
  EXPECT_TRUE(has(p.out(), "The stored coin balance -5 is negative; it counts as 0")) << p.out();
  EXPECT_TRUE(has(p.out(), "not a number for \"Speed\"")) << p.out();
  EXPECT_FALSE(has(p.out(), "\"-5\"")) << "a negative balance is shown";
  const std::string stored = fileText(data / "prefs.txt");
  EXPECT_TRUE(has(stored, "i\tGameSession\t" + max + "\n")) << stored;
  EXPECT_TRUE(has(stored, "s\tmySelectedTeam\tSpain\n")) << stored;

  store("s\tCOINS_KEY\t900\n");
  ChildProcess text(fast(), dir.path);
  ASSERT_EQ(run(text, "wait 15\n"), 0) << text.err();
  EXPECT_TRUE(has(text.out(), "The stored value of \"COINS_KEY\" is text, not an integer")) << text.out();

  // A team name no file name can hold is refused like any other name that cannot be a file's.
  store("s\tmySelectedTeam\t" + std::string(60000, 'A') + "\n");
  ChildProcess longName(fast(), dir.path);
  ASSERT_EQ(run(longName, "until QUICK MATCH 30\nclick QuickMatchButton\nuntil KICK OFF 10\n"), 0)
      << longName.err() << longName.out().substr(0, 2000);
  EXPECT_TRUE(has(longName.out(), "Squad file refused for the team name \"AAAA")) << longName.out().substr(0, 2000);
}

// A store that cannot be read is left as it is; the run goes on from the defaults and ends saying that it
// could not save.
TEST_F(StoredProgress, AnUnreadableStoreIsNeverSavedOver) {
  fs::create_directory(data / "prefs.txt");
  ChildProcess p(fast({"--scene", "DemoScene"}), dir.path);
  EXPECT_EQ(run(p, "click Play\n"), 3) << p.err();
  EXPECT_TRUE(has(p.out(), "cannot be read (Is a directory)")) << p.out();
  EXPECT_TRUE(has(p.err(), "failed, so progress may be lost")) << p.err();
  EXPECT_TRUE(fs::is_directory(data / "prefs.txt"));
  EXPECT_TRUE(has(fileText(data / "football.log"), "Not saving the preference file"));
}

// Two runs on one data folder would overwrite each other's progress: the second is refused before it starts.
TEST_F(StoredProgress, ASecondRunOnTheSameDataFolderIsRefused) {
  ChildProcess first(fast({"--scene", "DemoScene"}), dir.path);
  ASSERT_TRUE(lockedByARun(data)) << first.err();
  const auto before = fileText(data / "prefs.txt");
  fs::create_directory(fs::path(dir.path) / "second");
  ChildProcess second(fast({"--scene", "DemoScene"}), fs::path(dir.path) / "second");
  EXPECT_EQ(run(second, "click Play\n"), 2);
  EXPECT_TRUE(has(second.err(), "football: the folder " + data.string() + " is in use by another run"))
      << second.err();
  EXPECT_EQ(second.out(), "");
  EXPECT_EQ(run(first, "click Play\n"), 0) << first.err();
  EXPECT_NE(fileText(data / "prefs.txt"), before);

  // Once the first has ended the folder is free again, also after a run that was killed.
  ChildProcess killed(fast({"--scene", "DemoScene"}), dir.path);
  ASSERT_TRUE(lockedByARun(data));
  killed.signal(SIGKILL);
  EXPECT_EQ(killed.wait(), 128 + SIGKILL);
  ChildProcess after(fast({"--scene", "DemoScene"}), dir.path);
  EXPECT_EQ(run(after, "expect Plays: 1\n"), 0) << after.err() << after.out();
}

}  // namespace
