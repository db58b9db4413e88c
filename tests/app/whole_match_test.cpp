// Whole quick matches through the football executable, played by the automatic player from the
// home screen and back: the soak script over several seeds, repeated runs of one seed, the coin
// ledger over a scripted session; and the console's optional click and alternative texts it uses.
#include "test_paths.h"
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <future>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "run_output.h"
#include "state/CoinLedger.h"

namespace fs = std::filesystem;

namespace {

// Returns the whole file byte for byte. A file that cannot be opened gives an empty string rather
// than an error, so callers that need content must check for it themselves.
std::string readFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

// Holds the results of one finished run. Status stays -1 unless the shell ended with an ordinary
// exit code.
struct Played {
  int status = -1;
  std::string out, err, log, events;
};

class WholeMatch : public ::testing::Test {
 protected:
  fs::path dir;
  // Counts the runs of the current test and names their folders 1, 2 and so on. The ledger test
  // uses it to find the data folder of its last run.
  int runs = 0;
  void SetUp() override {
    std::string tmpl = (fs::temp_directory_path() / "football-whole-XXXXXX").string();
    // mkdtemp writes the unique name into the buffer it is given, so tmpl holds the real folder
    // only after this call. The template must end in six X characters.
    ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }

  // One run on a fresh data folder of its own.
  Played play(const std::string& args, const std::string& scriptText = "") {
    const fs::path d = dir / std::to_string(++runs);
    // This also creates d itself, which the script file and the shell's redirections for out and
    // err need before the program starts.
    fs::create_directories(d / "data");
    std::string script = std::string(FOOTBALL_TEST_DIR) + "/../scripts/quick_match.txt";
    if (!scriptText.empty()) {
      std::ofstream(d / "script.txt") << scriptText;
      script = (d / "script.txt").string();
    }
    // The paths are quoted so that spaces in them survive the shell, while args stays unquoted so
    // that the shell splits it into separate options.
    const std::string cmd = std::string("'") + FOOTBALL_BINARY + "' --fast " + args + " --data-dir '" +
                            (d / "data").string() + "' --script '" + script + "' >'" + (d / "out").string() +
                            "' 2>'" + (d / "err").string() + "'";
    const int raw = std::system(cmd.c_str());
    Played r;
    // system returns a wait status and not an exit code, so it has to be decoded before tests can
    // compare it with 0 or 1.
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

// Alternatives are separated by a bar, and one visible alternative is enough: "Nowhere" is absent,
// "Press Play" is there at once. The report repeats the whole pattern rather than the part that
// matched. A click-if without its button is noted and the script goes on, whereas an until that
// runs out of time ends the run with status 1 and writes its message to the error stream.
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

namespace {

// Goals at full time. The value -1 means that no full-time line was found, which a real score
// cannot be mistaken for.
struct Score {
  int own = -1, other = -1;
};
// The full-time line the example script asks for: "state ..., minute 90, score 2-1, ...".
Score fullTime(const std::string& out) {
  static const std::regex line("minute 90, score ([0-9]+)-([0-9]+)");
  Score s;
  // Later matches overwrite earlier ones, so the last such line in the output counts. "minute 90,
  // score 2-1" gives own 2 and other 1.
  for (auto it = std::sregex_iterator(out.begin(), out.end(), line); it != std::sregex_iterator(); ++it)
    s = {std::stoi((*it)[1]), std::stoi((*it)[2])};
  return s;
}

// The last text an `until` found.
std::string lastFound(const std::string& out) {
  const auto at = out.rfind("until: found \"");
  // The searched prefix is 14 characters long, so the text starts at at + 14 and runs to the next
  // quote. For an until with alternatives this is the whole pattern, bars included.
  return at == std::string::npos ? "" : out.substr(at + 14, out.find('"', at + 14) - at - 14);
}

}  // namespace

// The soak script over eight seeds (in parallel), each from the home screen through the match and its
// screens back home, the first seed once more beside it.
TEST_F(WholeMatch, EightSeedsFromHomeToHomeAndOneSeedTwice) {
  const fs::path keep = dir / "soak";
  // Runs in folder "1" of the fixture, apart from the soak folder, so the two can work side by
  // side. If an assertion below leaves the test early, the destructor of this future still waits
  // for the run, so TearDown does not remove the folder under it.
  auto again = std::async(std::launch::async, [this] { return play("--seed 1 --autoplay --seconds 3600"); });
  // Asks for eight matches from seed 1, whose files are read back below from keep/1 to keep/8.
  // Error output joins the same file because 2>&1 comes after the redirection.
  const std::string cmd = std::string("FOOTBALL='") + FOOTBALL_BINARY + "' SOAK_KEEP='" + keep.string() + "' '" +
                          FOOTBALL_TEST_DIR + "/../scripts/soak.sh' 8 1 >'" + (dir / "soak.out").string() +
                          "' 2>&1";
  const int raw = std::system(cmd.c_str());
  const std::string soak = readFile(dir / "soak.out");
  EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << soak;
  // The match's character per match, then the summary as the last line.
  const std::string line = soak.substr(soak.rfind('\n', soak.size() - 2) + 1);
  std::smatch m;
  // The match results point into line, so it has to stay a named string for as long as m is read.
  ASSERT_TRUE(std::regex_search(line, m,
                                std::regex("^soak: 8 matches, ([0-9]+) wins / ([0-9]+) draws / ([0-9]+) losses, "
                                           "([0-9]+\\.[0-9]{2}) goals per match, 0 error lines, 0 hangs, 0 crashes\n$")))
      << soak;
  EXPECT_EQ(std::stoi(m[1]) + std::stoi(m[2]) + std::stoi(m[3]), 8) << line;
  std::smatch goals;
  ASSERT_TRUE(std::regex_search(soak, goals, std::regex("\n  goals +([0-9.]+) +([0-9.]+)\n"))) << soak;
  // Averages over eight matches are eighths, which two decimals can miss by 0.005. For example
  // 1.125 and 1.125 may print as 1.13 and 1.13, giving 2.26 against a total of 2.25. The largest
  // gap is 0.01, just inside the limit.
  EXPECT_NEAR(std::stod(goals[1]) + std::stod(goals[2]), std::stod(m[4]), 0.011) << "both count the full-time scores";
  for (std::string row : {"corners", "throw-ins", "goal kicks", "passes", "shots", "slide tackles", "balls won",
                          "keeper saves"}) {
    // The newlines at both ends make the pattern cover a whole line: the row's name and exactly
    // two figures with two decimals.
    const std::regex figures("\n  " + row + " +[0-9]+\\.[0-9]{2} +[0-9]+\\.[0-9]{2}\n");
    EXPECT_TRUE(std::regex_search(soak, figures)) << row << "\n" << soak;
  }
  std::smatch shootOuts;
  const std::regex shootOutLine("\nshoot-outs ([0-9]+), saves per shoot-out [^\n]*: [0-9.]+ / [0-9.]+\n");
  ASSERT_TRUE(std::regex_search(soak, shootOuts, shootOutLine)) << soak;
  EXPECT_EQ(shootOuts[1], m[2]) << "a shoot-out after each draw";

  std::map<std::string, int> seen;  // each seed's output, to tell the matches apart
  std::vector<std::string> scores;
  int ownPasses = 0;
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    const fs::path d = keep / std::to_string(seed);
    const std::string out = readFile(d / "out");
    const Score s = fullTime(out);
    // A score of -1 would mean that this seed never reported full time, and nothing after it could
    // be judged.
    ASSERT_GE(s.own, 0) << out;
    scores.push_back(std::to_string(s.own) + "-" + std::to_string(s.other));
    EXPECT_EQ(lastFound(out), "QUICK MATCH");
    // The last occurrences are compared because the home screen also opens at the start of a run.
    EXPECT_GT(out.rfind("screen opened: WelcomeMenu"), out.rfind("screen opened: MatchEndQuick"))
        << "back on the home screen after the match end";
    const bool shootOut = has(out, "scene loaded: PenaltyScene");
    const bool panel = has(out, "screen opened: CollectCoins");
    const bool prize = has(out, "coins +40 match prize -> ");
    // For a draw only the shoot-out is asserted, since the full-time score does not tell who wins
    // it and so whether coins follow.
    if (s.own == s.other) {
      EXPECT_TRUE(shootOut) << "a draw goes to the shoot-out";
    } else {
      EXPECT_FALSE(shootOut);
      EXPECT_EQ(panel, s.own > s.other) << "the coin panel after a win only";
      EXPECT_EQ(prize, s.own > s.other);
    }
    EXPECT_NE(out.find("screen opened: MatchEndQuick"), std::string::npos);
    EXPECT_TRUE(readFile(d / "err").empty()) << readFile(d / "err");
    // Equal outputs fall on the same key, so eight keys at the end mean eight different matches.
    ++seen[out];
    const std::string pass = "] pass (player's side) ";
    for (size_t at = out.find(pass); at != std::string::npos; at = out.find(pass, at + 1)) ++ownPasses;
  }
  std::smatch passes;
  ASSERT_TRUE(std::regex_search(soak, passes, std::regex("\n  passes +([0-9.]+) +([0-9.]+)\n"))) << soak;
  // Only one rounded figure is involved here, so the limit is half that of the goals: 325 passes
  // would be 40.625 per match, printed 0.005 off.
  EXPECT_NEAR(std::stod(passes[1]), ownPasses / 8.0, 0.006) << "the player's side's pass lines of the eight runs";
  // Without this, a pass line whose wording had changed would count as 0 and could agree with a
  // table of zeros.
  EXPECT_GT(ownPasses, 0);
  EXPECT_EQ(seen.size(), 8u) << "every seed plays a match of its own";
  // Two different scores are enough, because different matches may well end alike.
  EXPECT_GT(std::set<std::string>(scores.begin(), scores.end()).size(), 1u) << "results differ between seeds";

  // Waits for the parallel run to end. Its files are complete from here on.
  const Played second = again.get();
  EXPECT_EQ(second.status, 0) << second.err;
  const fs::path first = keep / "1";
  // Comparing inside EXPECT_TRUE keeps a failure from printing two complete outputs.
  EXPECT_TRUE(second.out == readFile(first / "out")) << "the same seed gives the same output";
  EXPECT_TRUE(second.log == readFile(first / "data" / "football.log"));
  EXPECT_TRUE(second.events == readFile(first / "data" / "events.log"));
  // Two missing event logs would both read as empty and pass as equal, so the log must also have
  // content.
  EXPECT_FALSE(second.events.empty());
}

// One session on one data folder, ads granted: a won quick match with the pause video, the half-time
// refill and the doubled prize; then a league match given up from pause, which is a loss, and its
// restart for coins. Every change is a ledger line; together they make the stored balance.
TEST_F(WholeMatch, TheCoinLedgerAccountsForASession) {
  // The number after each until is its time limit in seconds. The whole session is one run because
  // the balance has to carry from the quick match into the league. The click-if steps cover
  // screens that depend on the result or may not appear, so the checks below confirm the ones that
  // matter.
  const Played r = play("--seed 4 --autoplay --ads grant --seconds 3600",
                        testutil::kQuickMatchToStart +
                        "wait 5\n"
                        "click PauseButton\n"
                        "wait 1\n"
                        "click VideoButton\n"
                        "wait 5\n"
                        "click ResumeButton\n"
                        "until Attacks: 1200\n"
                        "wait 1\n"
                        "click ReFillsprintBar\n"
                        "wait 5\n"
                        "click ContinueButton\n"
                        "until Attacks: 1200\n"
                        "wait 1\n"
                        "match\n"
                        "click ContinueButton\n"
                        "until COLLECT|END MATCH 600\n"
                        "click-if RateLaterButton\n"
                        "click-if DoubleCoinsButton\n"
                        "wait 5\n"
                        "click-if CollectButton\n"
                        "until END MATCH 30\n"
                        "click ContinueButton\n"
                        "until QUICK MATCH 30\n"
                        "click PlayButton\n"
                        "wait 1\n"
                        "click LeagueButton\n"
                        "wait 2\n"
                        "click LeagueNextButton\n"
                        "wait 1\n"
                        "click KickOffButton\n"
                        "until SPEED 90 60\n"
                        "until CONTINUE|PLAY 10\n"
                        "click StartButton\n"
                        "wait 3\n"
                        "click PauseButton\n"
                        "wait 1\n"
                        "click QuitButton\n"
                        "until RESTART 10\n"
                        "click LeagueRestartButton\n"
                        "wait 1\n"
                        "click OkButton\n"
                        "until CONTINUE|PLAY 60\n"
                        "quit\n");
  ASSERT_EQ(r.status, 0) << r.err;
  const Score s = fullTime(r.out);
  ASSERT_GT(s.own, s.other) << "seed 4 wins its quick match with ads granted; pick a seed that does";
  // The refill leaves no ledger line, so this click is the evidence that it was used. The doubling
  // was only a click-if, which would have been skipped without failing the run.
  EXPECT_TRUE(has(r.out, "click SummaryMenu/ReFillsprintBar"));
  EXPECT_TRUE(has(r.out, "click CollectCoins/DoubleCoinsButton"));

  // The sign is required and stays in the first group, so stoi turns "+40" into 40 and "-20" into
  // -20.
  static const std::regex change("coins ([-+][0-9]+) ([^\n]*) -> ([0-9]+)\n");
  int balance = CoinLedger::kStartingBalance;
  std::map<std::string, int> reasons;
  for (auto it = std::sregex_iterator(r.out.begin(), r.out.end(), change); it != std::sregex_iterator(); ++it) {
    balance += std::stoi((*it)[1]);
    // The total is rebuilt from the changes alone, so a payment that moved the balance without a
    // line of its own shows up at the next line.
    EXPECT_EQ(std::stoi((*it)[3]), balance) << (*it)[0];
    ++reasons[(*it)[2]];
  }
  const std::map<std::string, int> paid{
      {"pause video", 1}, {"match prize", 1}, {"match prize doubled", 1}, {"league match restart", 1}};
  // Comparing whole maps also catches a reason that is not listed and one that was paid twice.
  EXPECT_EQ(reasons, paid) << "each payment once, and nothing for the refill or the loss";
  const std::string prefs = readFile(dir / std::to_string(runs) / "data" / "prefs.txt");
  // The newline after the number matters: without it a balance of 180 would also be found in 1800.
  EXPECT_TRUE(has(prefs, "i\tCOINS_KEY\t" + std::to_string(balance) + "\n")) << prefs;
  // The pause video gives 20, the prize 40, its doubling another 40, and the restart takes 20,
  // which leaves the session 80 coins up.
  EXPECT_EQ(balance, CoinLedger::kStartingBalance + 20 + 40 + 40 - 20);
}
