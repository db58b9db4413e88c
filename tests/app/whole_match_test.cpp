// Whole quick matches through the football executable, played by the automatic player from the
// home screen and back: the example script, repeated runs of one seed, the coin ledger over a
// scripted session; and the console's optional click and alternative texts it uses.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct Played {
  int status = -1;
  std::string out, err, log, events;
};

class WholeMatch : public ::testing::Test {
 protected:
  fs::path dir;
  int runs = 0;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "football-whole-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  // One run on a fresh data folder of its own.
  Played play(const std::string& args, const std::string& scriptText = "") {
    const fs::path d = dir / std::to_string(++runs);
    fs::create_directories(d / "data");
    std::string script = std::string(FOOTBALL_TEST_DIR) + "/../scripts/quick_match.txt";
    if (!scriptText.empty()) {
      std::ofstream(d / "script.txt") << scriptText;
      script = (d / "script.txt").string();
    }
    const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast " + args + " --data-dir '" +
                            (d / "data").string() + "' --script '" + script + "' >'" + (d / "out").string() +
                            "' 2>'" + (d / "err").string() + "'";
    const int raw = std::system(cmd.c_str());
    Played r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    r.out = readFile(d / "out");
    r.err = readFile(d / "err");
    r.log = readFile(d / "data" / "football.log");
    r.events = readFile(d / "data" / "events.log");
    return r;
  }
};

bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

}  // namespace

TEST_F(WholeMatch, AnOptionalClickAndAlternativeTexts) {
  Played r = play("--scene DemoScene",
               "until Nowhere|Press Play 2\n"
               "click-if Nothing\n"
               "click-if Play\n"
               "expect Kick-off in 2 s\n");
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(has(r.out, "until: found \"Nowhere|Press Play\" after 0 s")) << r.out;
  EXPECT_TRUE(has(r.out, "click-if Nothing: no such button, skipped")) << r.out;
  EXPECT_TRUE(has(r.out, "click DemoMenu/Play (\"Play\")")) << r.out;
  Played bad = play("--scene DemoScene", "until Nowhere|Elsewhere 1\n");
  EXPECT_EQ(bad.status, 1);
  EXPECT_TRUE(has(bad.err, "no visible text contained \"Nowhere|Elsewhere\" within 1 s")) << bad.err;
}
