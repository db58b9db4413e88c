// The road to kick-off through the football executable, from the splash on.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class KickOffRoad : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "football-road-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  static std::string read(const fs::path& p) {
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }
  // Runs a script in fast mode on the test's data folder; the output, with the exit status in status.
  std::string play(const std::string& script, int& status) {
    std::ofstream(dir / "script.txt") << script;
    const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast --data-dir '" + (dir / "data").string() +
                            "' --script '" + (dir / "script.txt").string() + "' >'" + (dir / "out.txt").string() +
                            "' 2>&1";
    const int raw = std::system(cmd.c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return read(dir / "out.txt");
  }
  // Position of the fragment in text after from (npos when absent).
  static size_t after(const std::string& text, const std::string& fragment, size_t from) {
    return from == std::string::npos ? std::string::npos : text.find(fragment, from);
  }
};

}  // namespace

TEST_F(KickOffRoad, QuickMatchReachesTheMatchThroughTheEntranceLeadIn) {
  int status = 0;
  const std::string out = play(
      "until QUICK MATCH 30\n"
      "click QuickMatchButton\n"
      "wait 2\n"
      "expect KICK OFF\n"
      "click KickOffButton\n"
      "wait 40\n",
      status);
  EXPECT_EQ(status, 0) << out;
  size_t at = after(out, "click VersusMenu/KickOffButton", 0);
  at = after(out, "Kick-off: the entrance lead-in", at);
  at = after(out, "scene loaded: CutScene (merged into Environment)", at);
  at = after(out, "scene loaded: Football_Match (merged into Environment)", at);
  EXPECT_NE(at, std::string::npos) << out;
}

TEST_F(KickOffRoad, TheChosenTeamHasItsSquadAndStaysChosenInTheNextRun) {
  int status = 0;
  std::string out = play(
      "until TEAM 30\n"
      "click TeamButton\n"
      "click Japan\n"
      "wait 0.5\n"
      "screen\n",
      status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("input PlayerName0 \"Haruto Sato\""), std::string::npos) << out;
  EXPECT_NE(read(dir / "data" / "Japan.xml").find("<a>Haruto Sato</a>"), std::string::npos);

  out = play(
      "until QUICK MATCH 30\n"
      "expect Japan\n"
      "click TeamButton\n"
      "wait 0.5\n"
      "screen\n",
      status);
  EXPECT_EQ(status, 0) << out;
  EXPECT_NE(out.find("input PlayerName10 \"Yuma Ogawa\""), std::string::npos) << out;
}
