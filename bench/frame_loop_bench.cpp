// Cost of one frame of the main loop (time per iteration = time per frame of 1/60 s).
#include <benchmark/benchmark.h>

#include <vector>

#include "host/engine.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

// A component with a little work in each of the per-frame calls.
struct Mover : host::Behaviour {
  float speed = 1;
  void Update() override { transform().setLocalPosition(transform().localPosition() + host::Vector3(speed, 0, 0) * 0.01f); }
  void LateUpdate() override { speed = -speed; }
  void FixedUpdate() override { speed += 0.001f; }
};
struct Counter : host::Behaviour {
  int frames = 0;
  void Update() override { ++frames; }
};
struct Watcher : host::Behaviour {
  host::Ref<Counter> counter;
  int seen = 0;
  void Start() override { counter = GetComponent<Counter>(); }
  void LateUpdate() override {
    if (counter) seen = counter->frames;
  }
};

// Routines waiting in scaled and real seconds, frames and conditions, and repeating delayed calls.
struct Busy : host::Behaviour {
  int ticks = 0;
  Busy() { exposeMethod("Tick", [this] { ++ticks; }); }
  void Start() override {
    StartCoroutine(waitSeconds());
    StartCoroutine(waitFrames());
    StartCoroutine(waitCondition());
    InvokeRepeating("Tick", 0, 0.05f);
  }
  host::Routine waitSeconds() {
    for (;;) {
      co_await host::WaitForSeconds(0.1f);
      co_await host::WaitForSecondsRealtime(0.05f);
    }
  }
  host::Routine waitFrames() {
    for (;;) {
      co_await host::NextFrame();
      co_await host::EndOfFrame();
    }
  }
  host::Routine waitCondition() {
    for (;;) {
      co_await host::WaitUntil([this] { return ticks % 2 == 0; });
      co_await host::NextFrame();
    }
  }
  void Update() override {
    // A short-lived delayed call every few frames, as screens and timers do.
    if (host::Time::frameCount() % 4 == 0) Invoke("Tick", 0.1f);
  }
};

void BM_FrameLoop_1000ObjectsWith3Components(benchmark::State& state) {
  host::Engine e;
  for (int i = 0; i < 1000; ++i) {
    host::GameObject* g = host::GameObject::Create("Object");
    g->AddComponent<Mover>();
    g->AddComponent<Counter>();
    g->AddComponent<Watcher>();
  }
  e.runFrames(2, kFrame);
  for (auto _ : state) e.step(kFrame);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameLoop_1000ObjectsWith3Components)->Unit(benchmark::kMicrosecond);

void BM_FrameLoop_RoutinesAndDelayedCalls(benchmark::State& state) {
  host::Engine e;
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) host::GameObject::Create("Busy")->AddComponent<Busy>();
  e.runFrames(2, kFrame);
  for (auto _ : state) e.step(kFrame);
  state.counters["routines"] = 3.0 * n;
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameLoop_RoutinesAndDelayedCalls)->Arg(100)->Arg(1000)->Arg(3000)->Unit(benchmark::kMicrosecond);

// One frame in which n hierarchies (a root, two children, three behaviours) end at once, as when a
// scene unloads.
void BM_FrameLoop_DestroyHierarchies(benchmark::State& state) {
  host::Engine e;
  const int n = static_cast<int>(state.range(0));
  std::vector<host::GameObject*> roots;
  for (auto _ : state) {
    state.PauseTiming();
    roots.clear();
    for (int i = 0; i < n; ++i) {
      host::GameObject* root = host::GameObject::Create("Root");
      root->AddComponent<Counter>();
      for (int k = 0; k < 2; ++k) host::GameObject::Create("Child", &root->transform())->AddComponent<Mover>();
      roots.push_back(root);
    }
    e.step(kFrame);
    state.ResumeTiming();
    for (host::GameObject* root : roots) host::Destroy(root);
    e.step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_FrameLoop_DestroyHierarchies)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMicrosecond);

}  // namespace
