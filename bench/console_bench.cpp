// Frames with and without the console attached: the home screen after the boot, and a scene of 24 rigs of 21
// objects with a HUD canvas (time per iteration = time per frame of 1/60 s); and ten minutes of the home screen
// waited and searched for a text (time per iteration = ten minutes of game time).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <streambuf>
#include <string>
#include <vector>

#include "app/platform_setup.h"
#include "app/runner.h"
#include "content/scenes.h"
#include "host/engine.h"
#include "host/ui/ui.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kBootSeconds = 20;  // splash, plug-in scene and cut-scene to the home screen

struct NullBuffer : std::streambuf {
  int overflow(int c) override { return c; }
};
NullBuffer g_nullBuffer;
std::ostream g_null(&g_nullBuffer);

// A fresh data folder per benchmark, removed afterwards.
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

app::Options options(const DataFolder& d, std::string scene = {}) {
  app::Options o;
  o.fast = true;
  o.dataDir = d.path;
  o.scene = std::move(scene);
  return o;
}

// A footballer's rig: a root that runs about and 20 bones below it, four of them swinging.
struct RigMotion : host::Behaviour {
  float phase = 0;
  host::Ref<host::Transform> limbs[4];
  void Update() override {
    phase += host::Time::deltaTime();
    transform().setLocalPosition({std::sin(phase) * 10, 0, std::cos(phase * 0.5f) * 20});
    for (auto& l : limbs)
      if (l) l->setLocalRotation(host::Quaternion::Euler({std::sin(phase * 4) * 30, 0, 0}));
  }
};

// The HUD's clock, rewritten once a second; every half second the marker moves to another rig.
struct HudClock : host::Behaviour {
  host::Ref<host::Text> clock;
  host::Ref<host::Transform> marker;
  std::vector<host::Ref<host::Transform>> rigs;
  int frames = 0;
  void Update() override {
    ++frames;
    if (clock && frames % 60 == 0) clock->setText(std::to_string(frames / 60) + ":00");
    if (marker && !rigs.empty() && frames % 30 == 0) marker->SetParent(rigs[(frames / 30) % rigs.size()].get(), false);
  }
};

void buildRigScene() {
  std::vector<host::Ref<host::Transform>> roots;
  for (int r = 0; r < 24; ++r) {
    host::GameObject* root = host::GameObject::Create("Rig");
    auto& motion = root->AddComponent<RigMotion>();
    motion.phase = static_cast<float>(r);
    host::Transform* spine = &root->transform();
    int limb = 0;
    for (int b = 0; b < 20; ++b) {
      host::GameObject* bone = host::GameObject::Create("Bone", b % 5 == 0 ? &root->transform() : spine);
      spine = &bone->transform();
      if (b % 5 == 0 && limb < 4) motion.limbs[limb++] = spine;
    }
    roots.push_back(&root->transform());
  }
  host::GameObject* hud = host::GameObject::Create("Hud");
  hud->AddComponent<host::RectTransform>();
  hud->AddComponent<host::Canvas>();
  auto& clock = hud->AddComponent<HudClock>();
  for (const char* name : {"Score", "Clock", "Home", "Away", "Holder"}) {
    host::GameObject* t = host::GameObject::Create(name, &hud->transform());
    t->AddComponent<host::RectTransform>();
    auto& text = t->AddComponent<host::Text>();
    text.setText(name);
    if (std::string(name) == "Clock") clock.clock = &text;
  }
  for (const char* name : {"Pass", "Shoot", "Sprint", "Pause"}) {
    host::GameObject* b = host::GameObject::Create(name, &hud->transform());
    b->AddComponent<host::RectTransform>();
    b->AddComponent<host::Image>();
    b->AddComponent<host::Button>();
  }
  host::GameObject* stick = host::GameObject::Create("Joystick", &hud->transform());
  stick->AddComponent<host::RectTransform>();
  stick->AddComponent<host::OnScreenStick>();
  host::GameObject* marker = host::GameObject::Create("Marker", roots.front().get());
  clock.marker = &marker->transform();
  clock.rigs = roots;
}

void registerRigScene() { host::SceneManager::Register("BenchRigs", -1, buildRigScene); }

void BM_HomeScreenFrame_Console(benchmark::State& state) {
  DataFolder d;
  app::Runner runner(options(d), g_null, g_null);
  if (runner.start() != 0) {
    state.SkipWithError("the run did not start");
    return;
  }
  runner.runFor(kBootSeconds);
  for (auto _ : state) runner.stepFrame();
  runner.finish();
}
BENCHMARK(BM_HomeScreenFrame_Console)->Unit(benchmark::kMicrosecond);

// Ten minutes of game time at the home screen (36000 frames an iteration): waited, and looked through for a
// text that never shows.
void homeScreenFor(benchmark::State& state, const char* command) {
  DataFolder d;
  app::Runner runner(options(d), g_null, g_null);
  if (runner.start() != 0) {
    state.SkipWithError("the run did not start");
    return;
  }
  runner.runFor(kBootSeconds);
  for (auto _ : state) runner.command(command);
  runner.finish();
}
void BM_HomeScreen_Wait600_Console(benchmark::State& state) { homeScreenFor(state, "wait 600"); }
void BM_HomeScreen_Until600_Console(benchmark::State& state) { homeScreenFor(state, "until NEVER SHOWN 600"); }
double fewest(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double most(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }
BENCHMARK(BM_HomeScreen_Wait600_Console)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fewest)
    ->ComputeStatistics("max", most);
BENCHMARK(BM_HomeScreen_Until600_Console)
    ->Unit(benchmark::kMillisecond)
    ->ComputeStatistics("min", fewest)
    ->ComputeStatistics("max", most);

void BM_HomeScreenFrame_EngineOnly(benchmark::State& state) {
  DataFolder d;
  std::string error;
  app::useDataFolder(d.path, error);
  app::seedRandom(0);
  app::openStore();
  content::registerScenes();
  {
    host::Engine e;
    host::SceneManager::LoadScene(content::startScene());
    e.run(kBootSeconds, kFrame);
    for (auto _ : state) e.step(kFrame);
  }
}
BENCHMARK(BM_HomeScreenFrame_EngineOnly)->Unit(benchmark::kMicrosecond);

void BM_RigsAndHudFrame_Console(benchmark::State& state) {
  DataFolder d;
  registerRigScene();
  app::Runner runner(options(d, "BenchRigs"), g_null, g_null);
  if (runner.start() != 0) {
    state.SkipWithError("the run did not start");
    return;
  }
  runner.runFor(1);
  for (auto _ : state) runner.stepFrame();
  runner.finish();
}
BENCHMARK(BM_RigsAndHudFrame_Console)->Unit(benchmark::kMicrosecond);

void BM_RigsAndHudFrame_EngineOnly(benchmark::State& state) {
  registerRigScene();
  host::Engine e;
  host::SceneManager::LoadScene("BenchRigs");
  e.run(1, kFrame);
  for (auto _ : state) e.step(kFrame);
}
BENCHMARK(BM_RigsAndHudFrame_EngineOnly)->Unit(benchmark::kMicrosecond);

}  // namespace
