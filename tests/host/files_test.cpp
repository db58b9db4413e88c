/*
 * Exercises file access inside a temporary folder: where the data folder lies, whole-file writes
 * and reads, failure results and the order of disk steps. Failures come back as false or an empty
 * optional, so the checks read return values. The data path and the write hook are static, so the
 * fixture resets both after each test. Environment changes are undone by EnvVar when its scope
 * ends.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "host/files.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/xml.h"
#include "temp_dir.h"

using namespace host;

namespace {

struct FilesTest : ::testing::Test {
  testutil::TempDir dir;
  void TearDown() override {
    Files::setWriteStepHook({});
    Files::setDataPath("");
  }
  // Sorted because a directory iterator gives names in no set order.
  std::vector<std::string> listing() const {
    std::vector<std::string> names;
    for (auto& e : std::filesystem::directory_iterator(dir.path)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

struct EnvVar {
  std::string name;
  // Holds a copy, because getenv's pointer may not stay valid once the variable is changed. No
  // value means the variable was unset, and the destructor then unsets it again.
  std::optional<std::string> old;
  EnvVar(std::string n, const char* value) : name(std::move(n)) {
    if (const char* v = std::getenv(name.c_str())) old = v;
    if (value) setenv(name.c_str(), value, 1);
    else unsetenv(name.c_str());
  }
  ~EnvVar() {
    if (old) setenv(name.c_str(), old->c_str(), 1);
    else unsetenv(name.c_str());
  }
};

TEST_F(FilesTest, DefaultDataFolderFollowsXdgThenHomeAndIsCreated) {
  std::string home = dir.path + "/home/.local/share/football";
  struct Case {
    std::optional<std::string> xdg;
    std::string expected;
  } cases[] = {
      {dir.path + "/xdg", dir.path + "/xdg/football"},
      {std::nullopt, home},
      {"", home},
      {"relative/dir", home},  // only an absolute XDG path counts
  };
  for (auto& c : cases) {
    EnvVar x("XDG_DATA_HOME", c.xdg ? c.xdg->c_str() : nullptr);
    EnvVar h("HOME", (dir.path + "/home").c_str());
    Files::setDataPath("");
    EXPECT_EQ(Files::dataPath(), c.expected) << c.xdg.value_or("(unset)");
    EXPECT_TRUE(std::filesystem::is_directory(c.expected));
  }
}

TEST_F(FilesTest, SetDataPathCreatesNestedFolderOnDemandAndJoinsNames) {
  Files::setDataPath(dir.path + "/a/b/c/");
  // Setting the path creates nothing; the folders are there once pathFor has been called. Joining
  // yields a single slash even where the path ends and the name starts with one.
  EXPECT_FALSE(Files::Exists(dir.path + "/a"));
  EXPECT_EQ(Files::pathFor("/wcTeamInfo.dat"), dir.path + "/a/b/c/wcTeamInfo.dat");
  EXPECT_EQ(Files::pathFor("prefs.txt"), dir.path + "/a/b/c/prefs.txt");
  EXPECT_TRUE(std::filesystem::is_directory(dir.path + "/a/b/c"));
}

TEST_F(FilesTest, WholeFileWritesReplaceAtomicallyAndLeaveNoTemporaries) {
  std::string p = dir.file("data.bin");
  std::vector<uint8_t> bytes{0, 1, 2, 255, 0, 10, 13};
  ASSERT_TRUE(Files::WriteBytes(p, bytes));
  EXPECT_EQ(Files::ReadBytes(p), bytes);
  // The length 10 keeps the zero byte inside the text, where a plain C string would end.
  ASSERT_TRUE(Files::WriteText(p, std::string("short\0text", 10)));
  EXPECT_EQ(Files::ReadText(p), std::string("short\0text", 10));
  ASSERT_TRUE(Files::WriteText(p, ""));
  // An empty file reads as an empty text, distinct from a missing file, which gives no value.
  EXPECT_EQ(Files::ReadText(p), "");
  EXPECT_EQ(listing(), std::vector<std::string>{"data.bin"});

  EXPECT_TRUE(Files::Rename(p, dir.file("moved.bin")));
  EXPECT_FALSE(Files::Exists(p));
  EXPECT_TRUE(Files::Delete(dir.file("moved.bin")));
  EXPECT_FALSE(Files::Delete(dir.file("moved.bin")));
}

TEST_F(FilesTest, FailuresAreReportedNotThrown) {
  Log::clear();
  EXPECT_FALSE(Files::WriteText(dir.file("missing/x.txt"), "x"));
  EXPECT_TRUE(Log::contains("Can't write"));
  EXPECT_FALSE(Files::ReadText(dir.file("none.txt")));
  EXPECT_FALSE(Files::ReadBytes(dir.path));  // a folder is not a file
  EXPECT_FALSE(Files::Rename(dir.file("none"), dir.file("other")));
  ASSERT_TRUE(Files::WriteText(dir.file("plain"), "x"));
  EXPECT_FALSE(Files::CreateDirectory(dir.file("plain")));
  EXPECT_FALSE(Files::CreateDirectory(dir.file("plain/sub")));
}

// Each writer's file reaches the disk before its name does: written, synced, renamed, then the folder synced.
TEST_F(FilesTest, EveryWholeFileWriteSyncsTheFileBeforeTheRename) {
  using Step = Files::WriteStep;
  std::vector<std::pair<Step, std::string>> steps;
  // The hook refers to the local steps, so it must not fire after the test body; TearDown removes
  // it.
  Files::setWriteStepHook([&](Step s, const std::string& file) { steps.emplace_back(s, file); });
  struct Case {
    const char* writer;
    std::string target;
    std::function<bool()> write;
  };
  const Case cases[] = {
      {"WriteText", dir.file("a.txt"), [&] { return Files::WriteText(dir.file("a.txt"), "text"); }},
      {"WriteBytes", dir.file("b.dat"), [&] { return Files::WriteBytes(dir.file("b.dat"), {1, 2, 3}); }},
      {"the preference store", dir.file("prefs.txt"),
       [&] {
         Prefs::open(dir.file("prefs.txt"));
         Prefs::SetInt("COINS_KEY", 5);
         Prefs::Save();
         return Files::Exists(dir.file("prefs.txt"));
       }},
      {"an XML document", dir.file("squad.xml"),
       [&] {
         XmlDocument doc;
         return doc.loadXml("<Team><Player>Rossi</Player></Team>") && doc.save(dir.file("squad.xml"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer);
    steps.clear();
    ASSERT_TRUE(c.write());
    // For the preference store, exactly four steps also means that opening it and SetInt write no
    // file of their own; only Save does.
    ASSERT_EQ(steps.size(), 4u);
    // Only the beginning of this name is known ahead, so it is taken from the first step and
    // expected again in the next two. Renamed reports this old name, not the target.
    const std::string tmp = steps[0].second;
    EXPECT_EQ(tmp.rfind(c.target + ".tmp-", 0), 0u) << tmp;
    EXPECT_EQ(steps, (std::vector<std::pair<Step, std::string>>{
                         {Step::Written, tmp}, {Step::Synced, tmp}, {Step::Renamed, tmp}, {Step::FolderSynced, dir.path}}));
  }
  // The store is static and was opened in this test's folder, so it is reset before other tests
  // use it.
  Prefs::reset();
}

}  // namespace
