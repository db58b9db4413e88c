// The seeded random walk over the screens (screen_walk.h, which runs FOOTBALL_BINARY), twelve seeds in the
// suite, four at a time. More by hand, in parallel:
//   SCREEN_WALK_SEEDS=1-200 SCREEN_WALK_JOBS=6 build/release/tests/football_run_tests --gtest_filter='ScreenWalk.*'
// (SCREEN_WALK_STEPS sets the taps per seed, SCREEN_WALK_ADS the videos' answer: grant, skip or none, and
// SCREEN_WALK_KEEP=DIR keeps each walk's script and output). A walk is replayed from its script:
// football --fast --autoplay --seed S --ads grant --data-dir D --script walk.txt, on a data folder holding the
// walk's starting progress (the kept prefs.txt).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "../host/temp_dir.h"
#include "screen_walk.h"

namespace {

// Odd seeds start from a fresh folder, even ones from progress that opens the gated modes and the shops.
std::string startingProgress(uint64_t seed) {
  if (seed % 2) return {};
  return "# football preferences 1\n"
         "i\tCOINS_KEY\t3000\n"
         "i\tChallengeUnlockedLevel\t12\n"
         "i\tChallengeRequestedLevel\t12\n"
         "i\tChallenge\t1\n"
         "end\n";
}

std::vector<uint64_t> seeds() {
  const char* env = std::getenv("SCREEN_WALK_SEEDS");
  if (!env) return {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  const std::string s = env;
  const size_t dash = s.find('-');
  const uint64_t first = std::stoull(s.substr(0, dash));
  const uint64_t last = dash == std::string::npos ? first : std::stoull(s.substr(dash + 1));
  std::vector<uint64_t> out;
  for (uint64_t k = first; k <= last; ++k) out.push_back(k);
  return out;
}

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v ? std::atoi(v) : fallback;
}

}  // namespace

TEST(ScreenWalk, RandomTapsMeetNoScreenTwiceNoDialogUnderADialogNoErrorAndAlwaysAWayOn) {
  const std::vector<uint64_t> all = seeds();
  const int steps = envInt("SCREEN_WALK_STEPS", 150);
  const int jobs = std::max(1, envInt("SCREEN_WALK_JOBS", 4));
  const char* keep = std::getenv("SCREEN_WALK_KEEP");
  if (keep) std::filesystem::create_directories(keep);
  testutil::TempDir dir;
  std::mutex m;
  std::vector<std::string> failures;
  size_t next = 0;
  int matches = 0;
  auto worker = [&] {
    for (;;) {
      uint64_t seed = 0;
      {
        std::lock_guard<std::mutex> lock(m);
        if (next == all.size()) return;
        seed = all[next++];
      }
      testutil::WalkOptions o;
      o.seed = seed;
      o.steps = steps;
      if (const char* ads = std::getenv("SCREEN_WALK_ADS")) o.ads = ads;
      o.prefs = startingProgress(seed);
      o.dataDir = dir.file("walk-" + std::to_string(seed));
      testutil::WalkResult r = testutil::ScreenWalk(o).run();
      if (keep) {
        const std::string base = std::string(keep) + "/walk-" + std::to_string(seed);
        std::ofstream(base + ".txt") << r.script;
        std::ofstream(base + ".out") << r.output;
        if (!o.prefs.empty()) std::ofstream(base + ".prefs.txt") << o.prefs;
      }
      std::lock_guard<std::mutex> lock(m);
      matches += r.matches;
      for (const std::string& f : r.findings) failures.push_back("seed " + std::to_string(seed) + ", " + f);
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < jobs; ++j) threads.emplace_back(worker);
  for (auto& t : threads) t.join();
  std::string list;
  for (const std::string& f : failures) list += f + "\n";
  EXPECT_TRUE(failures.empty()) << list;
  std::printf("screen walk: %zu seeds, %d taps each, %d matches, %zu findings\n", all.size(), steps, matches,
              failures.size());
}
