/*
 * Fixes the order in which the engine calls its behaviours and the moments at which objects wake,
 * end and are freed. Behaviours append to one global list, and tests act on objects, step the
 * engine and compare what take returns. Destruction has two stages: Destroy makes its target dead
 * at once, while OnDisable, OnDestroy and the freeing wait for the end of the next step. Further
 * tests cover finds, handles, time scaling and hooks.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/log.h"

using namespace host;

namespace {

std::vector<std::string> calls;

struct Recorder : Behaviour {
  void Awake() override { calls.push_back(name() + ".Awake"); }
  void OnEnable() override { calls.push_back(name() + ".OnEnable"); }
  void Start() override { calls.push_back(name() + ".Start"); }
  void Update() override { calls.push_back(name() + ".Update"); }
  void LateUpdate() override { calls.push_back(name() + ".LateUpdate"); }
  void FixedUpdate() override { calls.push_back(name() + ".FixedUpdate"); }
  void OnDisable() override { calls.push_back(name() + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(name() + ".OnDestroy"); }
  void OnApplicationPause(bool paused) override { calls.push_back(name() + (paused ? ".Pause" : ".Resume")); }
  void OnApplicationFocus(bool focused) override { calls.push_back(name() + (focused ? ".Focus" : ".Blur")); }
  void OnApplicationQuit() override { calls.push_back(name() + ".Quit"); }
};

// Creates an object while it wakes.
struct Spawner : Behaviour {
  void Awake() override {
    calls.push_back(name() + ".Awake");
    // Spawned wakes inside this Awake call, so its entries land right after this one's and before
    // those of objects still waiting to wake.
    GameObject::Create("Spawned")->AddComponent<Recorder>();
  }
};

// Ends another object and a component of a third while it ends.
struct Ender : Behaviour {
  // Both handles read empty once their target is dead, so the checks in OnDestroy skip a target
  // that something else has already ended.
  Ref<GameObject> other;
  Ref<Recorder> part;
  void OnDestroy() override {
    calls.push_back(name() + ".OnDestroy");
    if (other) Destroy(other.get());
    if (part) Destroy(part.get());
  }
};

struct LifeCycle : ::testing::Test {
  void SetUp() override { calls.clear(); }
  Engine e;
  std::vector<std::string> take() { return std::exchange(calls, {}); }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(LifeCycle, FrameOrderAndDestroy) {
  auto prefab = makePrefab("A", [](GameObject& root) {
    root.AddComponent<Recorder>();
    GameObject::Create("B", &root.transform())->AddComponent<Recorder>();
  });
  GameObject* a = Instantiate(prefab);
  // Everything in the template wakes and enables before anything starts.
  EXPECT_EQ(take(), (V{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
  e.step(0.02);  // exactly one physics step
  EXPECT_EQ(take(), (V{"A.Start", "B.Start", "A.FixedUpdate", "B.FixedUpdate", "A.Update", "B.Update",
                       "A.LateUpdate", "B.LateUpdate"}));
  Destroy(a);
  EXPECT_FALSE(a->alive());                 // dead at once...
  EXPECT_EQ(Find("A"), nullptr);            // ...finds skip it
  EXPECT_TRUE(take().empty());              // ...callbacks at the end of the frame
  e.step(0.001);
  EXPECT_EQ(take(), (V{"A.OnDisable", "A.OnDestroy", "B.OnDisable", "B.OnDestroy"}));
  EXPECT_TRUE(e.objects().empty());
}

TEST_F(LifeCycle, HierarchiesEndingInOneFrameEachEndOnceParentFirstAndAreFreed) {
  std::vector<GameObject*> roots;
  for (int i = 0; i < 10; ++i) {
    GameObject* r = GameObject::Create("R" + std::to_string(i));
    r->AddComponent<Recorder>();
    GameObject::Create("C" + std::to_string(i), &r->transform())->AddComponent<Recorder>();
    roots.push_back(r);
  }
  GameObject* late = GameObject::Create("Late");
  late->AddComponent<Recorder>();
  GameObject* ender = GameObject::Create("E");
  auto& en = ender->AddComponent<Ender>();
  GameObject* spare = GameObject::Create("S");
  spare->AddComponent<Recorder>();
  GameObject* kept = GameObject::Create("K");
  en.other = spare;
  en.part = &kept->AddComponent<Recorder>();
  // A first frame gets the Start calls out of the way, and take throws them away.
  e.step(0.01);
  take();

  // The child dies first here, yet R3's OnDestroy still has to come before C3's, as for the other
  // nine.
  Destroy(&roots[3]->transform().GetChild(0)->gameObject());  // a child before its root
  for (GameObject* r : roots) Destroy(r);
  // Late gets its own Destroy call after it was hung under R5, which is already dead. It must end
  // once, not once for each route.
  late->transform().SetParent(&roots[5]->transform());  // joins a hierarchy that has died
  Destroy(late);
  Destroy(ender);  // its end ends S and K's component
  e.step(0.01);
  V got;
  // S and K are alive during this frame's updates, so their frame calls are in the list too and
  // are filtered out.
  for (const std::string& call : take())
    if (call.ends_with(".OnDisable") || call.ends_with(".OnDestroy")) got.push_back(call);
  // Checks that the call occurs exactly once and returns its position, which lets the loop below
  // compare orders.
  auto at = [&](const std::string& call) {
    EXPECT_EQ(std::count(got.begin(), got.end(), call), 1) << call;
    return std::find(got.begin(), got.end(), call) - got.begin();
  };
  for (int i = 0; i < 10; ++i) {
    const std::string r = "R" + std::to_string(i), c = "C" + std::to_string(i);
    at(r + ".OnDisable");
    EXPECT_LT(at(r + ".OnDestroy"), at(c + ".OnDestroy")) << "parent first";
    at(c + ".OnDisable");
  }
  for (const char* call : {"Late.OnDisable", "Late.OnDestroy", "E.OnDestroy", "S.OnDisable", "S.OnDestroy",
                           "K.OnDisable", "K.OnDestroy"})
    at(call);
  // The twenty R and C objects give two calls each, making 40; Late, S and K add 2 each, and E
  // adds 1 because Ender records only OnDestroy: 47.
  EXPECT_EQ(got.size(), 47u);
  ASSERT_EQ(e.objects().size(), 1u);
  EXPECT_EQ(e.objects().front().get(), kept);
  EXPECT_EQ(kept->GetComponent<Recorder>(), nullptr);
}

// Each per-frame call reaches every behaviour whose class, or a class it derives from, overrides it.
TEST_F(LifeCycle, FrameCallsReachTheBehavioursThatOverrideThem) {
  struct Late : Behaviour {
    void LateUpdate() override { calls.push_back(name() + ".LateUpdate"); }
  };
  struct Walker : Behaviour {
    void Update() override { calls.push_back(name() + ".Update"); }
  };
  struct Runner : Walker {
    void FixedUpdate() override { calls.push_back(name() + ".FixedUpdate"); }
  };
  // Overrides nothing itself, but inherits Update from Walker and FixedUpdate from Runner and must
  // get both.
  struct Idle : Runner {};
  struct Quiet : Behaviour {};
  GameObject::Create("L")->AddComponent<Late>();
  GameObject::Create("Q")->AddComponent<Quiet>();
  GameObject::Create("W")->AddComponent<Walker>();
  GameObject* r = GameObject::Create("R");
  r->AddComponent<Runner>();
  GameObject::Create("I")->AddComponent<Idle>();
  e.step(0.02);
  EXPECT_EQ(take(), (V{"R.FixedUpdate", "I.FixedUpdate", "W.Update", "R.Update", "I.Update", "L.LateUpdate"}));
  // Behaviours added later join each call in the order they were added.
  GameObject::Create("L2")->AddComponent<Late>();
  // R is older than L2, but this behaviour is newer, so R.LateUpdate comes after L2.LateUpdate:
  // the order goes by behaviour, not by object.
  r->AddComponent<Late>();
  e.step(0.02);
  EXPECT_EQ(take(), (V{"R.FixedUpdate", "I.FixedUpdate", "W.Update", "R.Update", "I.Update", "L.LateUpdate",
                       "L2.LateUpdate", "R.LateUpdate"}));
}

TEST_F(LifeCycle, SceneWakesEverythingBeforeAnyStart) {
  // The whole builder runs before anything wakes. S1 then wakes and creates Spawned, which wakes
  // at once, and S2 comes last although it was created before Spawned.
  SceneManager::Register("LifeCycleScene", -1, [] {
    GameObject::Create("S1")->AddComponent<Spawner>();
    GameObject::Create("S2")->AddComponent<Recorder>();
  });
  SceneManager::LoadScene("LifeCycleScene");
  e.step(0.001);  // the load happens at the end of this frame
  EXPECT_EQ(take(), (V{"S1.Awake", "Spawned.Awake", "Spawned.OnEnable", "S2.Awake", "S2.OnEnable"}));
  e.step(0.001);
  // Spawned was created after S2, so it runs after S2 in every phase.
  EXPECT_EQ(take(), (V{"S2.Start", "Spawned.Start", "S2.Update", "Spawned.Update", "S2.LateUpdate",
                       "Spawned.LateUpdate"}));
}

TEST_F(LifeCycle, ActivationTable) {
  GameObject* g = GameObject::Create("G");
  g->SetActive(false);
  auto& r = g->AddComponent<Recorder>();
  EXPECT_TRUE(take().empty()) << "an inactive object does not wake";
  struct Case {
    const char* what;
    std::function<void()> act;
    V want;
  };
  // Each case continues from the state the last one left. Enabling under the inactive object makes
  // no call, but the flag is kept, which is why reactivating then gives OnEnable.
  std::vector<Case> cases = {
      {"activate wakes and enables", [&] { g->SetActive(true); }, {"G.Awake", "G.OnEnable"}},
      {"start before the first update", [&] { e.step(0.001); }, {"G.Start", "G.Update", "G.LateUpdate"}},
      {"disable the behaviour", [&] { r.setEnabled(false); }, {"G.OnDisable"}},
      {"a disabled behaviour gets no frame calls", [&] { e.step(0.001); }, {}},
      {"deactivating a disabled behaviour's object calls nothing", [&] { g->SetActive(false); }, {}},
      {"enabling under an inactive object calls nothing", [&] { r.setEnabled(true); }, {}},
      {"reactivating enables once, no second wake or start", [&] { g->SetActive(true); }, {"G.OnEnable"}},
      {"same state again is a no-op", [&] { g->SetActive(true); }, {}},
      {"destroying twice is a no-op", [&] { Destroy(g); Destroy(g); e.step(0.001); }, {"G.OnDisable", "G.OnDestroy"}},
  };
  for (auto& c : cases) {
    c.act();
    EXPECT_EQ(take(), c.want) << c.what;
  }
}

TEST_F(LifeCycle, ApplicationEvents) {
  GameObject::Create("A")->AddComponent<Recorder>();
  // Woken first and disabled afterwards, so it misses pause and focus but still gets the quit
  // call; Hidden is the same with its whole object switched off.
  GameObject::Create("Off")->AddComponent<Recorder>().setEnabled(false);
  GameObject* hidden = GameObject::Create("Hidden");
  hidden->AddComponent<Recorder>();
  hidden->SetActive(false);
  GameObject* gone = GameObject::Create("Gone");
  gone->AddComponent<Recorder>();
  GameObject::Create("B")->AddComponent<Recorder>();
  GameObject* never = GameObject::Create("Never");
  never->SetActive(false);
  never->AddComponent<Recorder>();  // never woken
  e.step(0.001);
  // No step follows, so Gone is dead but has not had its ending calls, and neither pause nor quit
  // may reach it.
  Destroy(gone);
  take();
  struct Case {
    const char* what;
    std::function<void()> act;
    V want;
  };
  std::vector<Case> cases = {
      {"pause reaches enabled behaviours of active objects, in creation order", [&] { e.pause(true); },
       {"A.Pause", "B.Pause"}},
      {"resume", [&] { e.pause(false); }, {"A.Resume", "B.Resume"}},
      {"focus and blur", [&] { e.focus(false); e.focus(true); }, {"A.Blur", "B.Blur", "A.Focus", "B.Focus"}},
      {"quit reaches every woken behaviour, enabled or not", [&] { e.quit(); },
       {"A.Quit", "Off.Quit", "Hidden.Quit", "B.Quit"}},
      {"a second quit does nothing", [&] { e.quit(); }, {}},
  };
  for (auto& c : cases) {
    c.act();
    EXPECT_EQ(take(), c.want) << c.what;
  }
  EXPECT_TRUE(e.quitting());
}

TEST_F(LifeCycle, ParentActivationReachesChildren) {
  GameObject* p = GameObject::Create("P");
  GameObject* c = GameObject::Create("C", &p->transform());
  c->AddComponent<Recorder>();
  take();
  p->SetActive(false);
  // The child's own flag is unchanged; only its effective state follows the parent, so turning the
  // parent back on is enough to enable it again.
  EXPECT_TRUE(c->activeSelf());
  EXPECT_FALSE(c->activeInHierarchy());
  EXPECT_EQ(take(), (V{"C.OnDisable"}));
  EXPECT_EQ(FindWithTag("Untagged"), nullptr);
  p->SetActive(true);
  EXPECT_EQ(take(), (V{"C.OnEnable"}));
}

TEST_F(LifeCycle, TimedDestroyAndComponentDestroy) {
  GameObject* g = GameObject::Create("G");
  auto& r = g->AddComponent<Recorder>();
  Destroy(g, 0.5f);
  // 0.45 seconds fall short of the 0.5 delay; the next run brings the total to 0.55 and past it.
  e.run(0.45, 0.05);
  EXPECT_TRUE(g->alive());
  e.run(0.1, 0.05);
  EXPECT_EQ(Find("G"), nullptr);
  take();

  GameObject* h = GameObject::Create("H");
  auto* hr = &h->AddComponent<Recorder>();
  Ref<Recorder> ref(hr);
  take();
  // Destroying a component leaves its object alive. The handle is empty immediately, while the
  // callbacks wait for the step.
  Destroy(hr);
  EXPECT_FALSE(ref);
  e.step(0.01);
  EXPECT_EQ(take(), (V{"H.OnDisable", "H.OnDestroy"}));
  EXPECT_TRUE(h->alive());
  EXPECT_EQ(h->GetComponent<Recorder>(), nullptr);
  (void)r;
}

TEST_F(LifeCycle, HandlesReadEmptyOnceDestroyed) {
  GameObject* p = GameObject::Create("P");
  GameObject* c = GameObject::Create("C", &p->transform());
  Ref<GameObject> rp(p), rc(c);
  Ref<Recorder> rr(&c->AddComponent<Recorder>());
  ASSERT_TRUE(rp && rc && rr);
  // Only P is named, but the child and its component are dead after the same call, before any
  // step.
  Destroy(p);
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc) << "children die with their parent";
  EXPECT_FALSE(rr) << "components die with their object";
  EXPECT_TRUE(rr.expired());
  e.step(0.01);
  // New objects reuse the freed slots; the old handles must not see them.
  for (int i = 0; i < 8; ++i) GameObject::Create("N");
  EXPECT_FALSE(rp);
  EXPECT_FALSE(rc);
  EXPECT_EQ(rp.get(), nullptr);
}

TEST_F(LifeCycle, FindingByTagNameAndType) {
  auto mk = [](const char* n, const char* tag) {
    GameObject* g = GameObject::Create(n);
    g->setTag(tag);
    return g;
  };
  GameObject* a = mk("a", "Ball");
  GameObject* b = mk("b", "Ball");
  GameObject* c = mk("c", "Ball");
  b->SetActive(false);
  Destroy(c);
  // b is inactive and c is dead though no step has freed it, so only a is found.
  EXPECT_EQ(FindGameObjectsWithTag("Ball"), (std::vector<GameObject*>{a}));
  EXPECT_EQ(FindWithTag("Ball"), a);
  EXPECT_EQ(Find("b"), nullptr);
  a->AddComponent<Recorder>();
  b->AddComponent<Recorder>();
  EXPECT_EQ(FindObjectsOfType<Recorder>().size(), 1u);
  EXPECT_EQ(FindObjectsOfType<Recorder>(true).size(), 2u);
}

TEST_F(LifeCycle, PhysicsStepsFollowScaledTime) {
  GameObject::Create("F")->AddComponent<Recorder>();
  e.step(0.001);
  take();
  auto fixedCalls = [&] {
    int n = 0;
    for (auto& s : take()) n += s == "F.FixedUpdate";
    return n;
  };
  struct Case {
    float scale;
    double dt;
    int steps;
  } cases[] = {{1, 0.05, 2}, {1, 0.01, 1} /* 0.01 carried over from before */, {0, 0.5, 0}, {0.5, 0.08, 2},
               {1, 5.0, 10} /* catch-up is capped */};
  // With a 0.02 physics step, 0.05 gives two steps and leaves about 0.01, which the next 0.01
  // completes to one more. At scale 0 nothing accrues, 0.08 at half speed is 0.04 and two steps,
  // and 5.0 would be 250 but stops at 10.
  for (auto& c : cases) {
    e.setTimeScale(c.scale);
    e.step(c.dt);
    EXPECT_EQ(fixedCalls(), c.steps) << "scale " << c.scale << " dt " << c.dt;
  }
}

TEST_F(LifeCycle, TimeValues) {
  e.setTimeScale(0.5f);
  // At half scale a 0.1 second frame counts as 0.05 of game time, while the unscaled values keep
  // 0.1.
  e.step(0.1);
  EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
  EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
  EXPECT_FLOAT_EQ(Time::time(), 0.05f);
  EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.1f);
  EXPECT_EQ(Time::frameCount(), 1);
  // A negative scale is raised to 0, so game time can stop but not run backwards.
  e.setTimeScale(-3);
  EXPECT_EQ(Time::timeScale(), 0.f);
}

TEST_F(LifeCycle, HooksChangedWhileHooksRun) {
  V ran;
  int second = 0, added = 0;
  e.addHook(Phase::EndOfFrame, [&] {
    ran.push_back("first");
    // second is captured by reference because its id is known only after the next addHook. In the
    // second frame this passes an id that is already gone.
    e.removeHook(second);
    // Order -1 sorts it ahead of first, but this pass is already under way, so it first runs in
    // the next frame. The stored id doubles as the guard against adding it again.
    if (!added) added = e.addHook(Phase::EndOfFrame, [&] { ran.push_back("added"); }, -1);
  });
  second = e.addHook(Phase::EndOfFrame, [&] { ran.push_back("second"); }, 1);
  e.addHook(Phase::FrameEnd, [&] { ran.push_back("frame end"); });
  e.step(0.01);
  EXPECT_EQ(ran, (V{"first", "frame end"})) << "a removed hook is not called; an added one waits for the next pass";
  ran.clear();
  e.step(0.01);
  EXPECT_EQ(ran, (V{"added", "first", "frame end"})) << "then runs in its order";
}
