// One physics step of a match-sized scene: the ball, 22 footballer capsules moved by their
// transforms, 14 triggers (lines, goal mouths, areas, nets, capture) and 10 static boxes (posts,
// bars, boards), over the ground plane.
#include <benchmark/benchmark.h>

#include <cmath>

#include "content/physics_constants.h"
#include "host/engine.h"
#include "host/physics/physics.h"

using namespace host;

namespace {

// The timed loop covers moving the men and, now and then, the ball as well as the step itself, so
// the figure is the cost of a whole physics frame.
void PhysicsStep(benchmark::State& state) {
  Engine e;
  GameObject::Create("Ground")->AddComponent<PlaneCollider>();
  GameObject* ball = GameObject::Create("Ball");
  ball->transform().setPosition({0, content::kBallRadius, 0});
  ball->AddComponent<SphereCollider>().setRadius(content::kBallRadius);
  auto& rb = ball->AddComponent<Rigidbody>();
  rb.setMass(content::kBallMass);
  rb.setVelocity({6, 4, 3});

  std::vector<Transform*> men;
  for (int i = 0; i < 22; ++i) {
    GameObject* g = GameObject::Create("Man");
    // The row runs from x = -30 to 33 while z cycles through -8, -4, 0, 4 and 8.
    g->transform().setPosition({-30.f + 3.f * static_cast<float>(i), 0, static_cast<float>(i % 5) * 4.f - 8.f});
    auto& c = g->AddComponent<CapsuleCollider>();
    c.setRadius(0.3f);
    c.setHeight(1.8f);
    c.setCenter({0, 0.91f, 0});
    men.push_back(&g->transform());
  }
  for (int i = 0; i < 14; ++i) {
    GameObject* g = GameObject::Create("Trigger");
    g->transform().setPosition({-50.f + 7.7f * static_cast<float>(i), 1, i % 2 ? 30.f : -30.f});
    auto& b = g->AddComponent<BoxCollider>();
    b.setSize({6, 2, 1});
    b.setIsTrigger(true);
  }
  for (int i = 0; i < 10; ++i) {
    GameObject* g = GameObject::Create("Post");
    g->transform().setPosition({i < 5 ? -52.f : 52.f, 1.2f, -4.f + 2.f * static_cast<float>(i % 5)});
    g->AddComponent<BoxCollider>().setSize({0.12f, 2.4f, 0.12f});
  }
  PhysicsWorld& world = PhysicsWorld::current();
  // One step before the loop keeps the work of taking in the new colliders out of the timing.
  world.step(0.02f);

  int frame = 0;
  for (auto _ : state) {
    float t = static_cast<float>(++frame) * 0.02f;
    for (size_t i = 0; i < men.size(); ++i) {
      Vector3 p = men[i]->position();
      // The offsets add up but cancel over about 314 frames (2π / 0.02), so the men sway several
      // units around their starts instead of wandering off.
      men[i]->setPosition({p.x + 0.1f * std::cos(t + static_cast<float>(i)), 0, p.z + 0.1f * std::sin(t)});
    }
    // Every 200 steps, 4 s of simulated time, the ball is launched again so that the loop does not
    // end up timing a ball at rest.
    if (frame % 200 == 0) {
      rb.setPosition({0, content::kBallRadius, 0});
      rb.setVelocity({6, 4, 3});
    }
    world.step(0.02f);
  }
}
BENCHMARK(PhysicsStep);

}  // namespace
