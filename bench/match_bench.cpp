// One frame of the match in open play with every match part running: 20 footballers, 2 keepers, the
// ball, physics, animators, the cameras, the HUD and clock, commentary, the replay recorder, the
// automatic player on the player's side and the console attached. Time per iteration = time per frame
// of 1/60 s; the counters give the median frame of open play and the heap allocations of a steady frame
// (one that starts and ends in open play).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>

#include "allocation_counter.h"
#include "app/runner.h"
#include "app/screen_view.h"
#include "host/replay/replay_recorder.h"
#include "host/ui/ui.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "presentation/Camera_Script.h"
#include "presentation/Commentary.h"
#include "presentation/ReplayInstanceManager.h"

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

// 40 s of game time from the kick-off: open play, set pieces and goals, before half time.
constexpr int kFrames = 2400;

void BM_MatchFrame_OpenPlay_Console(benchmark::State& state) {
  DataFolder d;
  app::Options o;
  o.fast = true;
  o.autoplay = true;
  o.dataDir = d.path;
  o.scene = "Football_Match";
  app::Runner runner(o, g_null, g_null);
  if (runner.start() != 0) {
    state.SkipWithError("the run did not start");
    return;
  }
  runner.runFor(1);
  for (int i = 0; i < 300 && !app::findButton("StartButton").widget; ++i) runner.stepFrame();
  CoreGame* game = CoreGame::inGame.get();
  if (!game || !Ball::share) {
    state.SkipWithError("no match");
    return;
  }
  // The pre-match panel's start (it begins the first recording), then the kick-off (the first
  // match's HUD shows its buttons one after another first) and a few seconds of play before measuring.
  if (auto start = app::findButton("StartButton"); start.widget) start.widget->Press();
  for (int i = 0; i < 60 * 20 && game->state != CoreGame::PLAYING; ++i) runner.stepFrame();
  runner.runFor(2);
  if (game->state != CoreGame::PLAYING) {
    state.SkipWithError("not in open play");
    return;
  }
  if (!Commentary::commentary || !ReplayInstanceManager::Instance || !host::ReplayRecorder::IsRecording() ||
      !host::FindObjectOfType<Camera_Script>()) {
    state.SkipWithError("a match part is missing: commentary, replay director and recorder, camera");
    return;
  }
  static std::array<double, kFrames> open;
  size_t openFrames = 0;
  uint64_t steadyAllocations = 0, allocatingFrames = 0;
  using Clock = std::chrono::steady_clock;
  for (auto _ : state) {
    const bool wasOpen = game->state == CoreGame::PLAYING;
    const uint64_t before = bench::allocationCount();
    const auto t0 = Clock::now();
    runner.stepFrame();
    const auto t1 = Clock::now();
    const uint64_t made = bench::allocationCount() - before;
    if (wasOpen && game->state == CoreGame::PLAYING) {
      if (openFrames < open.size()) open[openFrames++] = std::chrono::duration<double, std::micro>(t1 - t0).count();
      steadyAllocations += made;
      allocatingFrames += made > 0;
    }
  }
  if (openFrames) {
    std::nth_element(open.begin(), open.begin() + openFrames / 2, open.begin() + openFrames);
    state.counters["open_play_median_us"] = open[openFrames / 2];
    state.counters["allocations_per_steady_frame"] =
        static_cast<double>(steadyAllocations) / static_cast<double>(openFrames);
  }
  state.counters["steady_frames_allocating"] = static_cast<double>(allocatingFrames);
  state.counters["open_play_frames"] = static_cast<double>(openFrames);
  runner.finish();
}
BENCHMARK(BM_MatchFrame_OpenPlay_Console)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(5);

}  // namespace
