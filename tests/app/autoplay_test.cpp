// The console's automatic player through the football executable: a seeded quick match played
// unattended from the home screen.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace fs = std::filesystem;

namespace {

class AutoPlay : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "football-autoplay-XXXXXX").string();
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
  // A fresh data folder each time, so two runs start alike.
  std::string play(const std::string& script, int& status, const std::string& run) {
    fs::remove_all(dir / "data");
    std::ofstream(dir / "script.txt") << script;
    const fs::path out = dir / (run + ".txt");
    const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast --seed 3 --autoplay --data-dir '" +
                            (dir / "data").string() + "' --script '" + (dir / "script.txt").string() + "' >'" +
                            out.string() + "' 2>&1";
    const int raw = std::system(cmd.c_str());
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    return read(out);
  }
};

const char* kMatch =
    "until QUICK MATCH 30\n"
    "click QuickMatchButton\n"
    "wait 2\n"
    "click KickOffButton\n"
    "until CONTINUE 60\n"
    "click StartButton\n"
    "wait 60\n"
    "match\n"
    "wait 60\n"
    "match\n";

}  // namespace

TEST_F(AutoPlay, BothSidesPassAndShootInTwoMinutesAndTheSameSeedGivesTheSameMatch) {
  int status = 0;
  const std::string first = play(kMatch, status, "first");
  ASSERT_EQ(status, 0) << first;
  EXPECT_EQ(first.find("[error]"), std::string::npos) << first;
  EXPECT_NE(first.find("click PreMatchPanel/StartButton"), std::string::npos) << first;
  std::smatch m;
  const std::regex stats("passes (\\d+)-(\\d+), shots (\\d+)-(\\d+)\n");
  std::string last;
  for (auto it = std::sregex_iterator(first.begin(), first.end(), stats); it != std::sregex_iterator(); ++it) last = (*it)[0];
  ASSERT_TRUE(std::regex_search(last, m, stats)) << first;
  EXPECT_GE(std::stoi(m[1]), 1) << "the player's side passes\n" << first;
  EXPECT_GE(std::stoi(m[2]), 1) << "the computer passes\n" << first;
  EXPECT_GE(std::stoi(m[3]), 1) << "the player's side shoots\n" << first;
  EXPECT_GE(std::stoi(m[4]), 1) << "the computer shoots\n" << first;
  EXPECT_NE(first.find("] shot "), std::string::npos) << first;

  const std::string second = play(kMatch, status, "second");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(first, second);
}
