// Cost of one animator update of a side of 22 footballers (time per iteration = one update of all 22).
#include <benchmark/benchmark.h>

#include <memory>

#include "host/animation/animation_system.h"
#include "host/animation/animator.h"
#include "host/engine.h"

namespace {

using host::AnimatorParameterType;
using host::ConditionMode;

// Starts an action from the run clip's event, as a footballer's decision would.
struct Footballer : host::Behaviour {
  int passes = 0;
  Footballer() {
    // The animator is looked up when the event runs, because the benchmark adds it after this
    // component and the constructor would be too early to find it.
    exposeMethod("decide", [this] { GetComponent<host::Animator>()->SetBool("action", true); });
    exposeMethod("_eventPass", [this] { ++passes; });
  }
};

// Clears the action on its way out and reads the state's time each update.
struct ActionBehaviour : host::StateMachineBehaviour {
  float last = 0;
  void OnStateUpdate(host::Animator&, const host::AnimatorStateInfo& i, int) override { last = i.normalizedTime; }
  void OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) override { a.SetBool("action", false); }
};

// Builds a controller with three states, idle, move and action, the last two blending eight clips
// each.
std::shared_ptr<host::AnimatorController> footballerController() {
  auto c = std::make_shared<host::AnimatorController>();
  c->name = "bench footballer";
  c->addParameter("moving", AnimatorParameterType::Bool, 1);
  c->addParameter("action", AnimatorParameterType::Bool);
  c->addParameter("BlendVal", AnimatorParameterType::Float, 1);
  c->addParameter("BlendAction", AnimatorParameterType::Float);
  c->addParameter("fiction", AnimatorParameterType::Trigger);
  c->addParameter("SpeedM", AnimatorParameterType::Float, 1);
  std::vector<host::BlendChild> moves, actions;
  for (int i = 0; i < 8; ++i) {
    std::string n = "move" + std::to_string(i);
    c->addClip({n, 0.8f, true, {{0.5f, "decide"}}, {0, 0, 1.5f}});
    // Each clip's blend position is its index, so BlendVal 3 falls exactly on move3.
    moves.push_back({n, static_cast<float>(i)});
    std::string a = "action" + std::to_string(i);
    c->addClip({a, 1.2f, false, {{0.4f, "_eventPass"}, {0.8f, "trailOff"}}});
    actions.push_back({a, static_cast<float>(i)});
  }
  c->addClip({"idle", 2.f, true});
  c->addState("idle", "idle").addTransition("move", {{ConditionMode::If, "moving"}});
  auto& move = c->addBlendState("move", "BlendVal", moves);
  move.speedParameter = "SpeedM";
  move.addTransition("action", {{ConditionMode::If, "action"}})
      .addTransition("idle", {{ConditionMode::IfNot, "moving"}});
  c->addBlendState("action", "BlendAction", actions)
      .addBehaviour<ActionBehaviour>()
      .addTransition("move", {{ConditionMode::IfNot, "action"}}, 0.9f);
  // Nothing in this benchmark sets the trigger, so the transition adds a condition but is not
  // taken.
  c->addAnyStateTransition("idle", {{ConditionMode::If, "fiction"}});
  c->defaultState = "idle";
  // Comes after the states, transitions and default state are in place, and before an animator
  // receives the controller.
  c->finalize();
  return c;
}

// Builds one controller, shares it among 22 animators and times the animation system alone.
void BM_AnimatorUpdate22(benchmark::State& state) {
  host::Engine e;
  auto controller = footballerController();
  std::vector<host::Animator*> animators;
  for (int i = 0; i < 22; ++i) {
    auto* g = host::GameObject::Create("Footballer" + std::to_string(i));
    g->AddComponent<Footballer>();
    auto& a = g->AddComponent<host::Animator>(controller);
    // Even indices get root motion, so 11 of the 22 have it.
    a.setApplyRootMotion(i % 2 == 0);
    // The remainders spread the side over the blend positions: footballer 13 gets BlendVal 5 and
    // BlendAction 3.
    a.SetFloat("BlendVal", static_cast<float>(i % 8));
    a.SetFloat("BlendAction", static_cast<float>(i % 5));
    animators.push_back(&a);
  }
  // One whole frame runs before the timing, so that first-frame work on the new objects stays out
  // of the result.
  e.step(1.0 / 60);
  auto& system = host::AnimationSystem::current();
  // Calls the system directly rather than stepping the engine, which keeps the rest of a frame out
  // of the measurement.
  for (auto _ : state) system.update(1.0f / 60);
  // Uses a result of the updates, so that the compiler must treat it as needed.
  benchmark::DoNotOptimize(animators.front()->GetCurrentAnimatorStateInfo().normalizedTime);
}
BENCHMARK(BM_AnimatorUpdate22);

}  // namespace
