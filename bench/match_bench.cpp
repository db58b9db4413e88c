// One frame of the match in open play: 20 footballers, 2 keepers, the ball, physics, animators and
// the cameras, with the console attached (time per iteration = time per frame of 1/60 s), and the
// heap allocations a frame makes.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "allocation_counter.h"
#include "app/runner.h"
#include "match/Ball.h"
#include "match/CoreGame.h"

namespace {

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};
NullBuffer g_nullBuffer;
std::ostream g_null(&g_nullBuffer);

struct DataFolder {
  std::string path;
  DataFolder() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "football-bench-XXXXXX").string();
    if (mkdtemp(tmpl.data())) path = tmpl;
  }
  ~DataFolder() {
    std::error_code ec;
    if (!path.empty()) std::filesystem::remove_all(path, ec);
  }
};

void BM_MatchFrame_OpenPlay_Console(benchmark::State& state) {
  DataFolder d;
  app::Options o;
  o.fast = true;
  o.dataDir = d.path;
  o.scene = "Football_Match";
  app::Runner runner(o, g_null, g_null);
  if (runner.start() != 0) {
    state.SkipWithError("the run did not start");
    return;
  }
  runner.runFor(1);
  Ball* ball = Ball::share.get();
  CoreGame* game = CoreGame::inGame.get();
  if (!ball || !game) {
    state.SkipWithError("no match");
    return;
  }
  // The kick-off, then a few seconds of play before measuring.
  ball->pressiPhonePassButton = true;
  runner.runFor(0.1);
  ball->pressiPhonePassButton = false;
  runner.runFor(3);
  if (game->state != CoreGame::PLAYING) {
    state.SkipWithError("not in open play");
    return;
  }
  uint64_t before = bench::allocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    runner.stepFrame();
    ++frames;
  }
  uint64_t allocations = bench::allocationCount() - before;
  state.counters["allocations_per_frame"] = frames ? static_cast<double>(allocations) / static_cast<double>(frames) : 0;
  runner.finish();
}
BENCHMARK(BM_MatchFrame_OpenPlay_Console)->Unit(benchmark::kMicrosecond);

}  // namespace
