// The progress screen after a whole quick match played by the automatic player: its figures against the
// career the match stored.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../host/temp_dir.h"
#include "child_process.h"

namespace {

// The stored preferences by key ("i\tMatchesPlayed\t1" lines).
std::map<std::string, std::string> storedPrefs(const std::string& text) {
  std::map<std::string, std::string> prefs;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // For "i\tMatchesPlayed\t1" the tabs are at 1 and 15, so the key is the 13 characters between
    // them. Lines without two tabs, such as a header or "end", are skipped, and a repeated key
    // keeps its last value.
    const size_t a = line.find('\t'), b = line.find('\t', a + 1);
    if (a != std::string::npos && b != std::string::npos) prefs[line.substr(a + 1, b - a - 1)] = line.substr(b + 1);
  }
  return prefs;
}

std::string twoDecimals(const std::string& stored) {
  char buf[32];
  // A stored 63.456 becomes "63.46 %", with a space before the sign, unlike the win rate's "100%".
  std::snprintf(buf, sizeof buf, "%.2f %%", std::stof(stored));
  return buf;
}

}  // namespace

TEST(ProgressAfterMatch, TheScreenShowsTheCareerTheMatchStored) {
  testutil::TempDir dir;
  // The example quick match, then the progress screen from the home screen it returns to.
  std::string script = testutil::fileText(std::string(FOOTBALL_TEST_DIR) + "/../scripts/quick_match.txt");
  // Everything from the last quit on is cut, so the added steps continue in the same session after
  // the match.
  const size_t quit = script.rfind("quit");
  ASSERT_NE(quit, std::string::npos);
  script.resize(quit);
  script += "click ProgressButton\nuntil WIN RATE 10\nwait 5\nscreen\nquit\n";
  std::ofstream(dir.file("script.txt")) << script;
  std::filesystem::create_directories(dir.file("data"));
  const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast --seed 2 --autoplay --data-dir '" +
                          dir.file("data") + "' --script '" + dir.file("script.txt") + "' >'" + dir.file("out") +
                          "' 2>'" + dir.file("err") + "'";
  const int raw = std::system(cmd.c_str());
  const std::string out = testutil::fileText(dir.file("out"));
  // On failure only the last 3000 characters of output are shown, followed by the errors.
  ASSERT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << out.substr(out.size() > 3000 ? out.size() - 3000 : 0)
                                                       << testutil::fileText(dir.file("err"));

  auto prefs = storedPrefs(testutil::fileText(dir.file("data/prefs.txt")));
  ASSERT_EQ(prefs["MatchesPlayed"], "1");
  // A match won shows 100 %; one lost keeps the authored "--", since only the count-up writes it.
  const bool won = prefs["MatchesWon"] == "1";
  // A key that was never stored reads as an empty string, which counts as a match not won.
  ASSERT_TRUE(won || prefs["MatchesWon"] == "0" || prefs["MatchesWon"].empty()) << prefs["MatchesWon"];

  const size_t at = out.rfind("screen PlayerAchievement\n");
  ASSERT_NE(at, std::string::npos) << out;
  const std::string shown = out.substr(at);
  // The quotes and the line end are part of the search, so "1" cannot match inside "12".
  const auto text = [](const std::string& t) { return "  text \"" + t + "\"\n"; };
  // Possession is stored as a fraction: 0.57 becomes 57 and is expected as "57%".
  const std::string possessionBar =
      "  bar Possession " + std::to_string(std::lround(std::stof(prefs["Possession"]) * 100)) + "%";
  const std::vector<std::string> expected = {
      text("MATCHES WON"), text(won ? "1" : "0"), text("MATCHES PLAYED"), text(prefs["MatchesPlayed"]),
      text("WIN RATE"), text(won ? "100%" : "--"), text("GOALS"), text(prefs["Goals"]), text("PASSES"), text(prefs["Passes"]),
      text("POSSESSION"), text(twoDecimals(prefs["Possession_Percentage"])), text("PASSING"),
      text(twoDecimals(prefs["Passing_Percentage"])), possessionBar};
  size_t pos = 0;
  for (const std::string& line : expected) {
    // Searching on from the last match ties each figure to the label before it, which matters
    // where values such as "1" repeat.
    const size_t found = shown.find(line, pos);
    ASSERT_NE(found, std::string::npos) << "missing, or out of order: " << line << "\n" << shown;
    pos = found + line.size();
  }
  // The win rate counts up to 100, so a step too far would show here.
  EXPECT_EQ(out.find("101%"), std::string::npos);
}
