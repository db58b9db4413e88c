// Runs killed at every save. The executable kills itself (SIGKILL) at its K-th durable write when
// FOOTBALL_KILL_AT_WRITE=K is set; a scripted run is killed once for every K it reaches, and what the next start
// finds is checked: a state the run passes through, with each matchday counted and each prize paid once.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "../host/temp_dir.h"
#include "child_process.h"
#include "state/GameStorageCodec.h"

namespace fs = std::filesystem;

namespace {

// The store file as "type\tkey\tvalue" lines: key to value text (nothing when there is no file).
std::map<std::string, std::string> storeAt(const fs::path& data) {
  std::map<std::string, std::string> values;
  std::istringstream in(testutil::fileText(data / "prefs.txt"));
  for (std::string line; std::getline(in, line);) {
    const size_t a = line.find('\t'), b = a == std::string::npos ? a : line.find('\t', a + 1);
    if (b != std::string::npos) values[line.substr(a + 1, b - a - 1)] = line.substr(b + 1);
  }
  return values;
}
int intOf(const std::map<std::string, std::string>& store, const std::string& key, int otherwise) {
  auto it = store.find(key);
  return it == store.end() ? otherwise : std::stoi(it->second);
}

size_t countOf(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++n;
  return n;
}

// Runs body(k) for k in ks on a few threads at once; each k has its own folder.
void inParallel(const std::vector<int>& ks, unsigned threads, const std::function<void(int)>& body) {
  std::atomic<size_t> next{0};
  std::vector<std::thread> pool;
  for (unsigned t = 0; t < threads; ++t)
    pool.emplace_back([&] {
      for (size_t i; (i = next++) < ks.size();) body(ks[i]);
    });
  for (auto& t : pool) t.join();
}

struct KilledRun {
  fs::path dir;
  std::string out;
  int status = 0;
  // Killed by its own SIGKILL (the shell reports it as status 137, or it did not exit).
  bool killed() const { return status == -1 || status == 128 + 9; }
};

// The script run in dir (data in dir/data), killed at its k-th durable write (k = 0: traced, never killed).
KilledRun runKilledAt(const fs::path& dir, const std::string& options, const std::string& script, int k) {
  KilledRun r{dir, {}, 0};
  r.out = testutil::runScript(dir, options, script, r.status, "killed.txt",
                              "FOOTBALL_KILL_AT_WRITE=" + std::to_string(k));
  return r;
}

std::string seeded(const fs::path& dir, const std::string& entries) {
  fs::create_directories(dir / "data");
  if (!entries.empty()) std::ofstream(dir / "data" / "prefs.txt") << "# football preferences 1\n" << entries << "end\n";
  return dir.string();
}

// ---------------- a purchase run ----------------

const char* const kAds = "--fast --ads grant";

std::string purchaseScript() {
  std::string s = "until QUICK MATCH 30\n";
  for (int i = 0; i < 10; ++i) s += "click FreeCoinsVideoButton\nwait 4\n";
  return s +
         "click StadiumButton\nuntil STADIUM 5\nclick StadiumCard1\nclick UnlockStadiumButton\nwait 3\n"
         "click BackButton\nwait 1\nclick CustomizeButton\nwait 1\nclick SkillsButton\nwait 1\nclick addSpeed\nwait 2\nquit\n";
}

struct Owned {
  int coins, stadium;
  std::string speed;
  bool operator==(const Owned&) const = default;
};
Owned ownedAt(const fs::path& data) {
  const auto s = storeAt(data);
  auto speed = s.find("0_Speed");
  return {intOf(s, "COINS_KEY", 50), intOf(s, "Stadiums_1", 0), speed == s.end() ? "30" : speed->second};
}
std::string show(const Owned& o) {
  return std::to_string(o.coins) + " coins, stadium " + std::to_string(o.stadium) + ", speed " + o.speed;
}

}  // namespace

// Ten rewarded videos of 20 coins, stadium 1 for 200 and a squad player's speed step for 40: a kill at any save
// leaves one of the states the run passes through, in the order it passes them, and the next start keeps it. The
// log's coin lines are at most one change behind the store.
TEST(KilledRuns, APurchaseRunKilledAtEverySaveKeepsAStateItPassedThrough) {
  std::vector<Owned> states;
  for (int ads = 0; ads <= 10; ++ads) states.push_back({50 + 20 * ads, 0, "30"});
  states.push_back({50, 1, "30"});
  states.push_back({10, 1, "40"});

  testutil::TempDir tmp;
  const fs::path whole = seeded(fs::path(tmp.path) / "whole", "");
  const KilledRun ref = runKilledAt(whole, kAds, purchaseScript(), 0);
  ASSERT_EQ(ref.status, 0) << ref.out;
  ASSERT_EQ(ownedAt(whole / "data"), states.back()) << show(ownedAt(whole / "data"));
  const int writes = static_cast<int>(countOf(ref.out, "durable write "));
  ASSERT_GT(writes, 12);

  std::vector<int> ks;
  for (int k = 1; k <= writes; ++k) ks.push_back(k);
  std::vector<int> reached(static_cast<size_t>(writes) + 1, -1);
  std::mutex failures;
  std::vector<std::string> why;
  inParallel(ks, 4, [&](int k) {
    const fs::path dir = seeded(fs::path(tmp.path) / std::to_string(k), "");
    const KilledRun r = runKilledAt(dir, kAds, purchaseScript(), k);
    const Owned left = ownedAt(dir / "data");
    const int logged = static_cast<int>(countOf(testutil::fileText(dir / "data" / "football.log"), "debug: coins "));
    int status = 0;
    const std::string boot = testutil::runScript(dir, "--fast", "until QUICK MATCH 30\nquit\n", status, "boot.txt");
    const Owned after = ownedAt(dir / "data");
    const auto at = std::find(states.begin(), states.end(), left);
    std::lock_guard<std::mutex> lock(failures);
    if (!r.killed()) why.push_back("kill " + std::to_string(k) + ": not killed: " + r.out);
    else if (at == states.end()) why.push_back("kill " + std::to_string(k) + " left " + show(left));
    else if (status != 0 || !(after == left)) why.push_back("kill " + std::to_string(k) + ": the start changed it: " + boot);
    // Each state is one coin change more; the log may lack the last one, never hold one the store lacks.
    else if (const int i = static_cast<int>(at - states.begin()); logged != i && logged != i - 1)
      why.push_back("kill " + std::to_string(k) + ": " + std::to_string(logged) + " coin lines logged at " + show(left));
    else reached[static_cast<size_t>(k)] = i;
  });
  for (const auto& w : why) ADD_FAILURE() << w;
  for (int k = 2; k <= writes; ++k)
    EXPECT_LE(reached[static_cast<size_t>(k - 1)], reached[static_cast<size_t>(k)]) << "kill " << k;
  // Each state is stored by some save, so some kill finds it.
  for (int i = 0; i < static_cast<int>(states.size()); ++i)
    EXPECT_NE(std::find(reached.begin(), reached.end(), i), reached.end()) << "no kill found " << show(states[i]);
}

// ---------------- a world-cup group stage ----------------

namespace {

const char* const kCup = "--fast --seed 6 --autoplay --ads grant";
// A hundred coins, the world cup bought and the shortest matches.
const char* const kCupStore = "i\tCOINS_KEY\t100\ni\tWorldCup\t1\ni\tGamePlayTimeCounter\t1\n";

std::string toTheCup() { return "until QUICK MATCH 30\nclick PlayButton\nclick WorldCupButton\n"; }
// The group matches from first (1 to 3) to the third, then the table after the stage. Matches 1 and 3 are
// simulated for a rewarded video (a win and its coin panel), match 2 is quit from the pause menu (a loss).
std::string groupMatches(int first) {
  std::string s;
  for (int n = first; n <= 3; ++n) {
    s += "until MATCH # " + std::to_string(n) +
         " 5\nclick GroupNextButton\nuntil KICK OFF 10\nclick KickOffButton\nuntil SPEED 90 60\n"
         "until CONTINUE|PLAY 10\nclick StartButton\nwait 1\n";
    s += n == 2 ? "click PauseButton\nwait 1\nclick QuitButton\n"
                : "click SimulateMatch\nuntil Attacks: 600\nwait 1\nclick ContinueButton\nuntil COLLECT 600\n"
                  "click-if RateLaterButton\nclick CupCollectButton\n";
    s += "until MATCH END 30\nclick SummaryNextButton\n";
  }
  return s + "until MATCH # 4 5\nquit\n";
}

struct Cup {
  int stored = 0;   // the store's match number
  int played = 0;   // the player's results in the table
  int wins = 0;
  int coins = 0;
  std::string problem;  // a table that does not add up
};
Cup cupAt(const fs::path& data) {
  Cup c;
  const auto s = storeAt(data);
  c.stored = intOf(s, "wcSave", 0) == 1 ? intOf(s, "wcMatchNumber", 0) : 0;
  c.coins = intOf(s, "COINS_KEY", 50);
  for (const char* key : {"wcPendingStep", "wcPendingCoins"})
    if (s.count(key)) c.problem += std::string(key) + " left in the store; ";
  // Without "wcSave" the game never reads the file: a table of no cup.
  if (intOf(s, "wcSave", 0) != 1 || !fs::exists(data / "wcTeamInfo.dat")) return c;
  const std::string bytes = testutil::fileText(data / "wcTeamInfo.dat");
  auto table = GameStorageCodec::decodeTournament(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  if (!table || table->size() != 16) {
    c.problem += "no table of 16 teams";
    return c;
  }
  const int day = c.stored;
  for (int g = 0; g < 4; ++g) {
    int w = 0, l = 0;
    for (int i = 4 * g; i < 4 * g + 4; ++i) {
      const tournamentTeam& t = (*table)[static_cast<size_t>(i)];
      w += t.win, l += t.lose;
      if (t.win + t.lose + t.draw != day) c.problem += t.name + " played " + std::to_string(t.win + t.lose + t.draw) + "; ";
      if (t.pointss != 2 * t.win + t.draw) c.problem += t.name + " has odd points; ";
      if (t.name == "USA") c.played = t.win + t.lose + t.draw, c.wins = t.win;
    }
    if (w != l) c.problem += "group " + std::to_string(g) + " has " + std::to_string(w) + " wins and " +
                             std::to_string(l) + " losses; ";
  }
  return c;
}

// "MATCH # n" on the world-cup screen of a run's output.
int matchTitle(const std::string& out) {
  const size_t at = out.rfind("text \"MATCH # ");
  return at == std::string::npos ? 0 : std::stoi(out.substr(at + 14));
}

}  // namespace

// The three group matches (a win, a loss, a win), killed at each save in turn (the kills split into four shards):
// the next start finds as many results in the table as the store counts and a prize in the balance for each win
// there; played on to the stage's end, every matchday is counted once and every win paid once.
class WorldCupKilled : public ::testing::TestWithParam<int> {};

TEST_P(WorldCupKilled, EachMatchdayIsCountedAndEachPrizePaidOnce) {
  constexpr int kShards = 4;
  testutil::TempDir tmp;
  const fs::path whole = seeded(fs::path(tmp.path) / "whole", kCupStore);
  const KilledRun ref = runKilledAt(whole, kCup, toTheCup() + groupMatches(1), 0);
  ASSERT_EQ(ref.status, 0) << ref.out;
  const Cup end = cupAt(whole / "data");
  ASSERT_EQ(end.stored, 3);
  ASSERT_EQ(end.played, 3);
  ASSERT_EQ(end.wins, 2) << end.problem;
  ASSERT_EQ(end.coins, 120);
  const int writes = static_cast<int>(countOf(ref.out, "durable write "));
  ASSERT_GT(writes, 20);

  std::vector<int> ks;
  for (int k = 1 + GetParam(); k <= writes; k += kShards) ks.push_back(k);
  std::mutex failures;
  std::vector<std::string> why;
  inParallel(ks, 3, [&](int k) {
    const std::string name = "kill " + std::to_string(k) + ": ";
    const fs::path dir = seeded(fs::path(tmp.path) / std::to_string(k), kCupStore);
    const KilledRun r = runKilledAt(dir, kCup, toTheCup() + groupMatches(1), k);
    int status = 0;
    const std::string probe =
        testutil::runScript(dir, kCup, toTheCup() + "until MATCH # 10\nscreen\nquit\n", status, "probe.txt");
    const Cup found = cupAt(dir / "data");
    const int next = matchTitle(probe);
    std::string problem;
    if (!r.killed()) problem = "not killed";
    else if (status != 0 || next < 1 || next > 4) problem = "the next start did not show the cup: " + probe;
    else if (!found.problem.empty()) problem = "after the start: " + found.problem;
    else if (found.stored != next - 1 || found.played != found.stored)
      problem = "the store counts " + std::to_string(found.stored) + ", the table " + std::to_string(found.played) +
                ", the screen offers match " + std::to_string(next);
    else if (found.coins != 100 + 10 * found.wins)
      problem = std::to_string(found.coins) + " coins for " + std::to_string(found.wins) + " wins";
    if (problem.empty()) {
      const std::string rest = testutil::runScript(dir, kCup, toTheCup() + groupMatches(next), status, "rest.txt");
      const Cup last = cupAt(dir / "data");
      if (status != 0) problem = "the rest of the stage did not run: " + rest;
      else if (!last.problem.empty() || last.stored != 3 || last.played != 3)
        problem = "at the end: " + last.problem + " stored " + std::to_string(last.stored);
      else if (last.coins != 100 + 10 * last.wins)
        problem = "at the end " + std::to_string(last.coins) + " coins for " + std::to_string(last.wins) + " wins";
    }
    std::lock_guard<std::mutex> lock(failures);
    if (!problem.empty()) why.push_back(name + problem);
  });
  for (const auto& w : why) ADD_FAILURE() << w;
}

INSTANTIATE_TEST_SUITE_P(Shards, WorldCupKilled, ::testing::Range(0, 4));

// ---------------- league fixtures ----------------

namespace {

std::string toTheLeague() { return "until QUICK MATCH 30\nclick PlayButton\nclick LeagueButton\n"; }
// Fixtures simulated for a rewarded video (wins), then the table.
std::string leagueFixtures(int count) {
  std::string s;
  for (int n = 0; n < count; ++n)
    s += "until NEXT MATCH 5\nclick LeagueNextButton\nuntil KICK OFF 10\nclick KickOffButton\nuntil SPEED 90 60\n"
         "until CONTINUE|PLAY 10\nclick StartButton\nwait 1\nclick SimulateMatch\nuntil Attacks: 600\nwait 1\n"
         "click ContinueButton\nuntil LEAGUE MATCH 600\nclick-if RateLaterButton\nclick LeagueTableButton\n";
  return s + "until NEXT MATCH 30\nscreen\nquit\n";
}

Cup leagueAt(const fs::path& data) {
  Cup c;
  const auto s = storeAt(data);
  c.stored = intOf(s, "leaguaeSave", 0) == 1 ? intOf(s, "leaguaeMatchNumber", 0) : 0;
  c.coins = intOf(s, "COINS_KEY", 50);
  if (s.count("leaguaePendingStep")) c.problem += "a pending prize left in the store; ";
  if (intOf(s, "leaguaeSave", 0) != 1 || !fs::exists(data / "saveleaguage.dat")) return c;
  const std::string bytes = testutil::fileText(data / "saveleaguage.dat");
  auto table = GameStorageCodec::decodeLeaguae(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  if (!table || table->size() != 10) {
    c.problem += "no table of 10 teams";
    return c;
  }
  int w = 0, l = 0;
  for (const leaguaeTeam& t : *table) {
    w += t.win, l += t.lose;
    if (t.win + t.lose + t.draw != c.stored) c.problem += t.name + " played " + std::to_string(t.win + t.lose + t.draw) + "; ";
    if (t.pointss != 2 * t.win + t.draw) c.problem += t.name + " has odd points; ";
    if (t.name == "USA") c.played = t.win + t.lose + t.draw, c.wins = t.win;
  }
  if (w != l) c.problem += std::to_string(w) + " wins and " + std::to_string(l) + " losses; ";
  return c;
}

// The count after "Matches played:" on the league screen of a run's output.
int matchesPlayed(const std::string& out) {
  const std::string label = "text \"Matches played:\"\n  text \"";
  const size_t at = out.rfind(label);
  return at == std::string::npos ? -1 : std::stoi(out.substr(at + label.size()));
}

}  // namespace

// Two league fixtures won, killed at each save in turn: the next start shows as many fixtures played as the
// table holds, with 15 coins for each; played on, each fixture is counted and paid once.
TEST(KilledRuns, ALeagueRunKilledAtEverySavePaysEachFixtureOnce) {
  const std::string options = "--fast --seed 2 --autoplay --ads grant";
  const std::string store = "i\tGamePlayTimeCounter\t1\n";
  testutil::TempDir tmp;
  const fs::path whole = seeded(fs::path(tmp.path) / "whole", store);
  const KilledRun ref = runKilledAt(whole, options, toTheLeague() + leagueFixtures(2), 0);
  ASSERT_EQ(ref.status, 0) << ref.out;
  const Cup end = leagueAt(whole / "data");
  ASSERT_EQ(end.stored, 2) << end.problem;
  ASSERT_EQ(end.coins, 80);
  const int writes = static_cast<int>(countOf(ref.out, "durable write "));

  std::vector<int> ks;
  for (int k = 1; k <= writes; ++k) ks.push_back(k);
  std::mutex failures;
  std::vector<std::string> why;
  inParallel(ks, 3, [&](int k) {
    const fs::path dir = seeded(fs::path(tmp.path) / std::to_string(k), store);
    const KilledRun r = runKilledAt(dir, options, toTheLeague() + leagueFixtures(2), k);
    int status = 0;
    const std::string probe =
        testutil::runScript(dir, options, toTheLeague() + "until NEXT MATCH 5\nscreen\nquit\n", status, "probe.txt");
    const Cup found = leagueAt(dir / "data");
    const int played = matchesPlayed(probe);
    std::string problem;
    if (!r.killed()) problem = "not killed";
    else if (status != 0 || played < 0 || played > 2) problem = "the next start did not show the league: " + probe;
    else if (!found.problem.empty()) problem = "after the start: " + found.problem;
    else if (found.stored != played || found.played != played)
      problem = "the screen shows " + std::to_string(played) + " played, the store " + std::to_string(found.stored) +
                ", the table " + std::to_string(found.played);
    else if (found.coins != 50 + 15 * found.wins)
      problem = std::to_string(found.coins) + " coins for " + std::to_string(found.wins) + " wins";
    if (problem.empty()) {
      const std::string rest =
          testutil::runScript(dir, options, toTheLeague() + leagueFixtures(2 - played), status, "rest.txt");
      const Cup last = leagueAt(dir / "data");
      if (status != 0) problem = "the rest did not run: " + rest;
      else if (!last.problem.empty() || last.stored != 2 || last.coins != 80)
        problem = "at the end: " + last.problem + std::to_string(last.stored) + " fixtures, " +
                  std::to_string(last.coins) + " coins";
    }
    std::lock_guard<std::mutex> lock(failures);
    if (!problem.empty()) why.push_back("kill " + std::to_string(k) + ": " + problem);
  });
  for (const auto& w : why) ADD_FAILURE() << w;
}
