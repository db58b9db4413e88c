/*
 * Pins down the order and timing of Event handlers. Listeners append their name to the shared
 * heard list, which the tests compare after a raise. An entry is matched by its object together
 * with its method or key, and a raise works through the list as it stood when it began. The events
 * are globals that outlive each test's engine, so the fixture empties them before every test.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/event.h"

using namespace host;

namespace {

Event<> changed;
Event<int> valued;
std::vector<std::string> heard;

struct Listener : Behaviour {
  std::string tag_;
  void A() { heard.push_back(name() + ".A"); }
  void B() { heard.push_back(name() + ".B"); }
  void RemovesItself() {
    heard.push_back(name() + ".RemovesItself");
    // In the test that uses this handler it runs on L1, while B was added for L2. The second
    // remove therefore finds no match, and L2.B is still heard in the next raise.
    changed.remove(this, &Listener::RemovesItself);
    changed.remove(this, &Listener::B);
  }
  void AddsAnother() {
    heard.push_back(name() + ".AddsAnother");
    changed.add(this, &Listener::A);
  }
  void Value(int v) { heard.push_back(name() + ".Value" + std::to_string(v)); }
};
void StaticHandler() { heard.push_back("static"); }

struct Events : ::testing::Test {
  void SetUp() override {
    changed.clear();
    valued.clear();
    heard.clear();
  }
  Engine e;
  Listener& l1 = GameObject::Create("L1")->AddComponent<Listener>();
  Listener& l2 = GameObject::Create("L2")->AddComponent<Listener>();
  std::vector<std::string> raise() {
    heard.clear();
    changed.raise();
    return heard;
  }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(Events, Semantics) {
  struct Case {
    const char* what;
    std::function<void()> change;
    V want;
  };
  // Each case works on the list the one before left. The third appends L2.B to L1.A, L2.A, L1.A
  // and then drops the second L1.A, leaving L1.A, L2.A, L2.B.
  std::vector<Case> cases = {
      {"add order", [&] { changed.add(&l1, &Listener::A); changed.add(&l2, &Listener::A); }, {"L1.A", "L2.A"}},
      {"a duplicate runs twice", [&] { changed.add(&l1, &Listener::A); }, {"L1.A", "L2.A", "L1.A"}},
      {"remove takes the last equal entry", [&] { changed.add(&l2, &Listener::B); changed.remove(&l1, &Listener::A); },
       {"L1.A", "L2.A", "L2.B"}},
      {"removing an absent handler changes nothing", [&] { changed.remove(&l2, &Listener::RemovesItself); },
       {"L1.A", "L2.A", "L2.B"}},
      {"static handlers", [&] { changed.add(&StaticHandler); }, {"L1.A", "L2.A", "L2.B", "static"}},
      {"static removal", [&] { changed.remove(&StaticHandler); }, {"L1.A", "L2.A", "L2.B"}},
  };
  for (auto& c : cases) {
    c.change();
    EXPECT_EQ(raise(), c.want) << c.what;
  }
}

TEST_F(Events, ChangesDuringARaiseApplyFromTheNextRaise) {
  changed.add(&l1, &Listener::RemovesItself);
  changed.add(&l2, &Listener::B);
  changed.add(&l1, &Listener::AddsAnother);
  EXPECT_EQ(raise(), (V{"L1.RemovesItself", "L2.B", "L1.AddsAnother"}))
      << "a handler removed during the raise still runs; one added does not";
  EXPECT_EQ(raise(), (V{"L2.B", "L1.AddsAnother", "L1.A"}));
}

TEST_F(Events, DestroyedObjectsAreSkipped) {
  changed.add(&l1, &Listener::A);
  changed.add(&l2, &Listener::A);
  // Nothing in this test removes the entry, so the raise has to pass over a dead object, even
  // after the step has freed it.
  Destroy(&l1.gameObject());
  EXPECT_EQ(raise(), (V{"L2.A"})) << "skipped from the moment of destruction";
  e.step(0.01);  // memory freed
  EXPECT_EQ(raise(), (V{"L2.A"}));
  valued.add(&l2, &Listener::Value);
  valued.raise(7);
  EXPECT_EQ(heard.back(), "L2.Value7");
}

TEST_F(Events, ClosureHandlersByKey) {
  int n = 0;
  changed.add(&l1, "count", [&] { ++n; });
  // Same key, different owner: a null owner is allowed, and removing L1's entry leaves this one,
  // so n goes from 11 to 21.
  changed.add(nullptr, "count", [&] { n += 10; });
  changed.raise();
  EXPECT_EQ(n, 11);
  changed.remove(&l1, "count");
  changed.raise();
  EXPECT_EQ(n, 21);
}

TEST_F(Events, ARaiseWithinARaiseSeesTheListAsItStandsThen) {
  int depth = 0;
  std::vector<std::string> log;
  changed.add(nullptr, "outer", [&] {
    std::string me = "outer" + std::to_string(depth);  // read after the list has grown
    // Only the first call nests, or the raise would recurse without end. The log becomes outer1,
    // 100 lates, outer0 and tail, which is 103 entries.
    if (depth++ == 0) {
      for (int i = 0; i < 100; ++i) changed.add(nullptr, "late", [&] { log.push_back("late"); });
      changed.remove(nullptr, "tail");
      changed.raise();
    }
    // Uses the closure's captures after 100 adds, so a running handler must survive growth of the
    // list it came from.
    log.push_back(me);
  });
  changed.add(nullptr, "tail", [&] { log.push_back("tail"); });
  changed.raise();
  // The inner raise ran the late handlers and not the removed tail; the outer one still ran the tail.
  ASSERT_EQ(log.size(), 1u + 100u + 1u + 1u);
  EXPECT_EQ(log.front(), "outer1");
  EXPECT_EQ(log[100], "late");
  EXPECT_EQ(log[101], "outer0");
  EXPECT_EQ(log.back(), "tail");
  EXPECT_EQ(changed.count(), 101u) << "the removal took effect once the raises were over";
}
