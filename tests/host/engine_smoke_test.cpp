/*
 * Runs a parent and child from one prefab through their whole life in two frames and compares the
 * recorded callbacks, in order, with a fixed list.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/event.h"
#include "host/log.h"

using namespace host;

namespace {
struct Recorder : Behaviour {
  // Not owned; the callbacks append to it, so the vector must still exist when they run.
  std::vector<std::string>* out;
  explicit Recorder(std::vector<std::string>* o) : out(o) {}
  void Awake() override { out->push_back(name() + ".Awake"); }
  void OnEnable() override { out->push_back(name() + ".OnEnable"); }
  void Start() override { out->push_back(name() + ".Start"); }
  void Update() override { out->push_back(name() + ".Update"); }
  void OnDisable() override { out->push_back(name() + ".OnDisable"); }
  void OnDestroy() override { out->push_back(name() + ".OnDestroy"); }
};
}  // namespace

TEST(EngineSmoke, LifeCycleOrder) {
  Engine e;
  std::vector<std::string> log;
  auto prefab = makePrefab("A", [&](GameObject& root) {
    root.AddComponent<Recorder>(&log);
    GameObject::Create("B", &root.transform())->AddComponent<Recorder>(&log);
  });
  GameObject* a = Instantiate(prefab);
  e.step(0.016);
  // Dead from here on, so the second step adds the ending calls but no Update, the parent
  // finishing before the child.
  Destroy(a);
  e.step(0.016);
  std::vector<std::string> want{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "A.Start", "B.Start",
                                "A.Update", "B.Update", "A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"};
  EXPECT_EQ(log, want);
}
