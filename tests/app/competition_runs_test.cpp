// The example competition scripts played through the executable by the automatic player: a world cup's
// group stage into the knock-outs and a league fixture into the league table, through the real match and
// the screens after it. The results follow the seed; what is checked holds for any result.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "child_process.h"
#include "screen_output.h"

namespace fs = std::filesystem;

namespace {

using testutil::named;
using testutil::screensIn;
using testutil::Shown;

struct Row {
  int w = 0, l = 0, d = 0, p = 0;
  bool operator==(const Row&) const = default;
};

Row after(Row r, const std::string& result, bool mine) {
  const bool won = result == "WINNER", lost = result == "LOSS";
  if (won == mine && (won || lost)) ++r.w, r.p += 2;
  else if (won || lost) ++r.l;
  else ++r.d, r.p += 1;
  return r;
}

size_t countOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Group A's table on the world-cup screen: the four rows after "W L D P" (name, W, L, D, P).
std::map<std::string, Row> groupTable(const Shown& s) {
  std::map<std::string, Row> t;
  auto at = std::find(s.texts.begin(), s.texts.end(), "W L D P");
  for (int i = 0; i < 4 && at != s.texts.end() && std::distance(at, s.texts.end()) > 5; ++i, at += 5)
    t[*(at + 1)] = {std::stoi(*(at + 2)), std::stoi(*(at + 3)), std::stoi(*(at + 4)), std::stoi(*(at + 5))};
  return t;
}

class CompetitionRuns : public ::testing::Test {
 protected:
  fs::path dir;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "football-cups-XXXXXX").string();
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
    fs::create_directories(dir / "data");
  }
  void TearDown() override { fs::remove_all(dir); }

  std::string play(const std::string& script, std::vector<std::string> extra) {
    std::vector<std::string> args{"--fast", "--autoplay", "--data-dir", (dir / "data").string(), "--script",
                                  std::string(FOOTBALL_TEST_DIR) + "/../scripts/" + script};
    args.insert(args.end(), extra.begin(), extra.end());
    testutil::ChildProcess run(args, dir);
    const int status = run.wait(280);
    EXPECT_EQ(status, 0) << run.out().substr(std::max<size_t>(run.out().size(), 3000) - 3000) << run.err();
    return run.out();
  }
  // A script given as its text.
  std::string playText(const std::string& text, std::vector<std::string> extra) {
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << text;
    std::vector<std::string> args{"--fast", "--autoplay", "--data-dir", (dir / "data").string(), "--script",
                                  script.string()};
    args.insert(args.end(), extra.begin(), extra.end());
    testutil::ChildProcess run(args, dir);
    const int status = run.wait(280);
    EXPECT_EQ(status, 0) << run.out().substr(std::max<size_t>(run.out().size(), 3000) - 3000) << run.err();
    return run.out();
  }
};

}  // namespace

TEST_F(CompetitionRuns, AWorldCupsGroupMatchesEnterTheTableAndLeadToTheKnockOutsOrTheLossMenu) {
  const std::string out = play("world_cup.txt", {"--seed", "6", "--ads", "grant"});
  const auto all = screensIn(out);
  const auto tables = named(all, "WorldcupMenu");
  const auto ends = named(all, "WCMatchEndMenu");
  ASSERT_EQ(tables.size(), 4u) << out;
  ASSERT_EQ(ends.size(), 3u) << out;

  int wins = 0;
  std::vector<std::string> opponents;
  for (size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE("group match " + std::to_string(k + 1));
    const auto& t = tables[k].texts;
    EXPECT_NE(std::find(t.begin(), t.end(), "MATCH # " + std::to_string(k + 1)), t.end());
    // The match end: title, result, the player's team, the goals and the opponent.
    const auto& e = ends[k].texts;
    ASSERT_GE(e.size(), 6u);
    const std::string result = e[1], opponent = e[5];
    ASSERT_TRUE(result == "WINNER" || result == "LOSS" || result == "DRAW") << result;
    EXPECT_EQ(e[2], "USA");
    wins += result == "WINNER";
    opponents.push_back(opponent);
    // A win's coins are collected on the coin panel before: the match end offers nothing left to collect.
    EXPECT_EQ(std::find(e.begin(), e.end(), "COLLECT") != e.end(), result == "LOSS") << result;

    // The next table holds exactly this matchday more, for both sides of the match.
    auto before = groupTable(tables[k]), now = groupTable(tables[k + 1]);
    ASSERT_EQ(now.size(), 4u);
    ASSERT_TRUE(now.count("USA") && now.count(opponent)) << opponent;
    EXPECT_EQ(now["USA"], after(before["USA"], result, true));
    EXPECT_EQ(now[opponent], after(before[opponent], result, false));
    int w = 0, l = 0;
    for (const auto& [name, r] : now) {
      EXPECT_EQ(r.w + r.l + r.d, static_cast<int>(k) + 1) << name;
      EXPECT_EQ(r.p, 2 * r.w + r.d) << name;
      w += r.w, l += r.l;
    }
    EXPECT_EQ(w, l);
  }
  // The three other teams of the group, one a matchday.
  std::sort(opponents.begin(), opponents.end());
  EXPECT_EQ(std::unique(opponents.begin(), opponents.end()), opponents.end());
  EXPECT_EQ(countOf(out, "coins +10 world cup match"), static_cast<size_t>(wins));
  EXPECT_NE(std::find(tables[3].texts.begin(), tables[3].texts.end(), "MATCH # 4"), tables[3].texts.end());

  // The player's team wins ties: it goes through unless two teams have more points.
  auto last = groupTable(tables[3]);
  const int ahead = static_cast<int>(
      std::count_if(last.begin(), last.end(), [&](const auto& e) { return e.second.p > last["USA"].p; }));
  const auto bracket = named(all, "WcKnockOuts");
  if (ahead < 2) {
    ASSERT_EQ(bracket.size(), 1u) << out;
    const auto& b = bracket[0].texts;
    EXPECT_EQ(std::count(b.begin(), b.end(), "USA"), 1);
  } else {
    EXPECT_TRUE(bracket.empty());
    EXPECT_NE(out.find("badluck, you couldn't make it to the next round"), std::string::npos) << out;
  }
  const std::string prefs = testutil::fileText(dir / "data" / "prefs.txt");
  EXPECT_NE(prefs.find("i\twcMatchNumber\t3\n"), std::string::npos) << prefs;
}

TEST_F(CompetitionRuns, ALeagueFixturePaysItsResultAndEntersTheTableOnce) {
  const std::string out = play("league_fixture.txt", {"--seed", "2"});
  const auto all = screensIn(out);
  const auto ends = named(all, "UILeagueSummary");
  const auto tables = named(all, "UILeaguaeLevelsMenu");
  ASSERT_EQ(ends.size(), 1u) << out;
  ASSERT_EQ(tables.size(), 2u) << out;

  // "LEAGUE MATCH", the player's team, "a-b", the opponent, "Coins:", the amount.
  const auto& e = ends[0].texts;
  ASSERT_GE(e.size(), 6u);
  std::smatch m;
  ASSERT_TRUE(std::regex_match(e[2], m, std::regex(R"((\d+)-(\d+))"))) << e[2];
  const int own = std::stoi(m[1]), other = std::stoi(m[2]);
  const std::string result = own > other ? "WINNER" : own < other ? "LOSS" : "DRAW";
  const std::string opponent = e[3];
  const int pay = own > other ? 15 : own == other ? 5 : 0;
  EXPECT_EQ(e[5], std::to_string(pay));
  EXPECT_EQ(countOf(out, "league match ->"), pay ? 1u : 0u);
  if (pay) {
    EXPECT_NE(out.find("coins +" + std::to_string(pay) + " league match ->"), std::string::npos);
  }

  // The table: "Matches played:" and its count, then rows of W, L, D, P and the team, fewest points first.
  const auto& t = tables[1].texts;
  auto played = std::find(t.begin(), t.end(), "Matches played:");
  ASSERT_NE(played, t.end());
  EXPECT_EQ(*(played + 1), "1");
  auto at = std::find(t.begin(), t.end(), "W L D P TEAM");
  std::map<std::string, Row> rows;
  int lastPoints = -1;
  for (int i = 0; i < 10 && std::distance(at, t.end()) > 5; ++i, at += 5) {
    const Row r{std::stoi(*(at + 1)), std::stoi(*(at + 2)), std::stoi(*(at + 3)), std::stoi(*(at + 4))};
    rows[*(at + 5)] = r;
    EXPECT_EQ(r.w + r.l + r.d, 1) << *(at + 5);
    EXPECT_GE(r.p, lastPoints) << *(at + 5);
    lastPoints = r.p;
  }
  ASSERT_EQ(rows.size(), 10u);
  ASSERT_TRUE(rows.count("RMD") && rows.count(opponent)) << opponent;
  EXPECT_EQ(rows["RMD"], after({}, result, true));
  EXPECT_EQ(rows[opponent], after({}, result, false));
}

// Quitting a cup or league match from the pause menu opens the competition's summary and ends the match
// there: nothing plays on, scores or brings the HUD back under the summary, and the cup's table takes the
// quit as one loss.
TEST_F(CompetitionRuns, AMatchQuitFromThePauseMenuEndsUnderItsSummary) {
  struct Case {
    const char* what;
    std::vector<std::string> options;
    const char* route;  // from the home screen to the kick-off
    const char* summary;
    const char* next;  // the summary's way on, to the competition's table
    const char* table;
  };
  const Case cases[] = {
      {"world cup", {"--seed", "6", "--ads", "grant"},
       "click FreeCoinsVideoButton\nwait 4\nclick FreeCoinsVideoButton\nwait 4\nclick FreeCoinsVideoButton\nwait 4\n"
       "click FreeCoinsVideoButton\nwait 4\nclick PlayButton\nclick WorldCupLockButton\nclick UnlockWorldCupButton\n"
       "click WorldCupButton\nuntil MATCH # 1 5\nclick GroupNextButton\n",
       "WCMatchEndMenu", "click SummaryNextButton\nuntil MATCH # 2 30\n", "WorldcupMenu"},
      {"league", {"--seed", "3"}, "click PlayButton\nclick LeagueButton\nuntil NEXT MATCH 5\nclick LeagueNextButton\n",
       "UILeagueSummary", "click LeagueTableButton\nuntil NEXT MATCH 30\n", "UILeaguaeLevelsMenu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove_all(dir / "data");
    fs::create_directories(dir / "data");
    const std::string out = playText(std::string("until QUICK MATCH 30\n") + c.route +
                                         "until KICK OFF 10\nclick KickOffButton\nuntil SPEED 90 60\n"
                                         "until CONTINUE|PLAY 10\nclick StartButton\nwait 20\n"
                                         "click PauseButton\nclick QuitButton\nmatch\nwait 60\nscreen\nmatch\n" +
                                         c.next + "screen\n",
                                     c.options);
    const size_t quit = out.find("click PauseMenu/QuitButton");
    ASSERT_NE(quit, std::string::npos) << out;
    const std::string rest = out.substr(quit);
    EXPECT_EQ(rest.find("screen opened: HUD"), std::string::npos) << rest;
    const auto shown = screensIn(rest);
    ASSERT_EQ(named(shown, c.summary).size(), 1u) << rest;
    EXPECT_TRUE(named(shown, "HUD").empty()) << rest;
    // The match stands where it was quit, a minute later of game time as at once.
    std::vector<std::string> states;
    const std::regex state(R"(state (\w+), minute (\d+), score (\d+-\d+))");
    for (std::sregex_iterator m(rest.begin(), rest.end(), state), end; m != end; ++m) states.push_back((*m)[0]);
    ASSERT_EQ(states.size(), 2u) << rest;
    EXPECT_EQ(states[0], states[1]);
    EXPECT_NE(states[0].find("state BREAK_TIME"), std::string::npos) << states[0];
    const auto tables = named(shown, c.table);
    ASSERT_EQ(tables.size(), 1u) << rest;
    if (std::string(c.what) == "world cup") {
      auto table = groupTable(tables[0]);
      ASSERT_EQ(table.size(), 4u);
      EXPECT_EQ(table["USA"], (Row{0, 1, 0, 0}));
    }
  }
}
