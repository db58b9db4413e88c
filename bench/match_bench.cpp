// One frame of the match in open play with every match part running: 20 footballers, 2 keepers, the
// ball, physics, animators, the cameras, the HUD and clock, commentary, the replay recorder, the
// automatic player on the player's side and the console attached. Time per iteration = time per frame
// of 1/60 s; the counters give the median frame of open play and the heap allocations of a steady frame
// (one that starts and ends in open play). The physics step of the same scene is timed apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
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
using Clock = std::chrono::steady_clock;
double micros(Clock::duration d) { return std::chrono::duration<double, std::micro>(d).count(); }
double median(double* first, size_t n) {
  std::nth_element(first, first + n / 2, first + n);
  return first[n / 2];
}

// A quick match run by the console with the automatic player, a few seconds into open play; empty
// (and the state skipped with the reason) when it does not get there.
struct MatchInPlay {
  DataFolder folder;
  std::unique_ptr<app::Runner> runner;
  CoreGame* game = nullptr;

  explicit MatchInPlay(benchmark::State& state) {
    app::Options o;
    o.fast = true;
    o.autoplay = true;
    o.dataDir = folder.path;
    o.scene = "Football_Match";
    runner = std::make_unique<app::Runner>(o, g_null, g_null);
    if (runner->start() != 0) {
      fail(state, "the run did not start");
      return;
    }
    runner->runFor(1);
    for (int i = 0; i < 300 && !app::findButton("StartButton").widget; ++i) runner->stepFrame();
    game = CoreGame::inGame.get();
    if (!game || !Ball::share) {
      fail(state, "no match");
      return;
    }
    // The pre-match panel's start (it begins the first recording), then the kick-off (the first
    // match's HUD shows its buttons one after another first) and a few seconds of play.
    if (auto start = app::findButton("StartButton"); start.widget) start.widget->Press();
    for (int i = 0; i < 60 * 20 && game->state != CoreGame::PLAYING; ++i) runner->stepFrame();
    runner->runFor(2);
    if (game->state != CoreGame::PLAYING) {
      fail(state, "not in open play");
    } else if (!Commentary::commentary || !ReplayInstanceManager::Instance || !host::ReplayRecorder::IsRecording() ||
               !host::FindObjectOfType<Camera_Script>()) {
      fail(state, "a match part is missing: commentary, replay director and recorder, camera");
    }
  }
  ~MatchInPlay() {
    if (runner) runner->finish();
  }
  explicit operator bool() const { return game != nullptr; }
  bool open() const { return game->state == CoreGame::PLAYING; }
  void fail(benchmark::State& state, const char* why) {
    state.SkipWithError(why);
    game = nullptr;
  }
};

void BM_MatchFrame_OpenPlay_Console(benchmark::State& state) {
  MatchInPlay match(state);
  if (!match) return;
  static std::array<double, kFrames> open;
  size_t openFrames = 0;
  uint64_t steadyAllocations = 0, allocatingFrames = 0;
  for (auto _ : state) {
    const bool wasOpen = match.open();
    const uint64_t before = bench::allocationCount();
    const auto t0 = Clock::now();
    match.runner->stepFrame();
    const auto t1 = Clock::now();
    const uint64_t made = bench::allocationCount() - before;
    if (wasOpen && match.open()) {
      if (openFrames < open.size()) open[openFrames++] = micros(t1 - t0);
      steadyAllocations += made;
      allocatingFrames += made > 0;
    }
  }
  if (openFrames) {
    state.counters["open_play_median_us"] = median(open.data(), openFrames);
    state.counters["allocations_per_steady_frame"] =
        static_cast<double>(steadyAllocations) / static_cast<double>(openFrames);
  }
  state.counters["steady_frames_allocating"] = static_cast<double>(allocatingFrames);
  state.counters["open_play_frames"] = static_cast<double>(openFrames);
}
BENCHMARK(BM_MatchFrame_OpenPlay_Console)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(5);

// The physics step of the same match in open play: the world's hook runs between two of the
// benchmark's (time per iteration = time per frame; the counter gives the median step).
void BM_MatchPhysicsStep_OpenPlay(benchmark::State& state) {
  MatchInPlay match(state);
  if (!match) return;
  static std::array<double, 2 * kFrames> steps;
  size_t count = 0;
  bool timing = false;
  Clock::time_point began;
  host::Engine& engine = host::Engine::current();
  const int before = engine.addHook(host::Phase::FixedStep, [&began] { began = Clock::now(); }, -1);
  const int after = engine.addHook(host::Phase::FixedStep, [&] {
    if (timing && count < steps.size()) steps[count++] = micros(Clock::now() - began);
  }, 1);
  for (auto _ : state) {
    timing = match.open();
    match.runner->stepFrame();
  }
  engine.removeHook(before);
  engine.removeHook(after);
  if (count) state.counters["physics_step_median_us"] = median(steps.data(), count);
  state.counters["physics_steps"] = static_cast<double>(count);
}
BENCHMARK(BM_MatchPhysicsStep_OpenPlay)->Unit(benchmark::kMicrosecond)->Iterations(kFrames)->Repetitions(5);

}  // namespace
