/*
 * Drives the coroutines and delayed calls of one behaviour by stepping the engine by hand, then
 * compares the lines they logged with the expected order and times. A routine runs to its first
 * wait when it is started and afterwards moves on only while the engine steps. Worker has small
 * routines for the different waits and exposes names for Invoke and StartCoroutine; the fixture
 * builds a new worker for each test.
 */
#include <gtest/gtest.h>

#include "host/engine.h"
#include "host/log.h"

using namespace host;

namespace {

struct Worker : Behaviour {
  std::vector<std::string> log;
  int ticks = 0;
  // It is shared by all tests, so set it to 0 just before the stretch to be counted.
  static inline int frameLines = 0;  // also counts ticks; readable after the worker is gone
  bool flag = false;

  // C++ cannot look up a member by its name at run time, so the string-based calls depend on these
  // registrations. The lambdas capture this and are usable only while the worker lives.
  Worker() {
    exposeMethod("Tick", [this] { ++ticks; ++frameLines; log.push_back("Tick@" + formatFloat(Time::time())); });
    exposeMethod("Hide", [this] { gameObject().SetActive(false); });
    exposeRoutine("Named", [this] { return Waits(0.1f); });
  }
  Routine Waits(float s) {
    log.push_back("begin");
    co_await WaitForSeconds(s);
    log.push_back("scaled@" + formatFloat(Time::time()));
  }
  Routine Real(float s) {
    co_await WaitForSecondsRealtime(s);
    log.push_back("real@" + formatFloat(Time::realtimeSinceStartup()));
  }
  Routine Frames() {
    for (int i = 0; i < 3; ++i) {
      co_await NextFrame();
      ++frameLines;
      log.push_back("frame" + std::to_string(Time::frameCount()));
    }
  }
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    log.push_back("until");
  }
  Routine Child() {
    log.push_back("child-begin");
    co_await WaitForSeconds(0.05f);
    log.push_back("child-end");
  }
  Routine Parent() {
    // Awaiting a routine starts it at once, so "child-begin" is logged during StartCoroutine. The
    // parent resumes in the same frame in which the child ends.
    co_await Child();
    log.push_back("parent-after-child");
  }
  Routine HideSelf() {
    co_await NextFrame();
    // Deactivation cannot cut the running code short: the body goes on to its next co_await and is
    // not resumed from there, so "after-hide" is still logged.
    gameObject().SetActive(false);  // stops this very routine
    log.push_back("after-hide");
    co_await NextFrame();
    log.push_back("never");
  }
  Routine FixedSteps() {
    for (int i = 0; i < 3; ++i) {
      co_await WaitForFixedStep();
      log.push_back("fixed@" + formatFloat(Time::fixedTime()));
    }
  }
  Routine EndOfFrameStep() {
    co_await EndOfFrame();
    log.push_back("eof" + std::to_string(Time::frameCount()));
  }
  Routine Throws() {
    co_await NextFrame();
    throw std::runtime_error("boom");
  }
};

struct Routines : ::testing::Test {
  // Members are initialised in declaration order, and each needs the one above it: the engine,
  // then the object, then the worker on that object.
  Engine e;
  GameObject* g = GameObject::Create("W");
  Worker& w = g->AddComponent<Worker>();
};

}  // namespace

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroRealWaitsDoNot) {
  w.StartCoroutine(w.Waits(0.1f));
  w.StartCoroutine(w.Real(0.1f));
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin"})) << "runs at once up to its first wait";
  e.setTimeScale(0);
  e.run(1.0, 0.05);
  EXPECT_EQ(w.log.size(), 2u);
  EXPECT_EQ(w.log[1], "real@0.1");
  e.setTimeScale(1);
  e.run(0.1, 0.05);
  // Scaled time stood at 0 during the paused second, so the wait ends at 0.1 and not at 1.1.
  EXPECT_EQ(w.log.back(), "scaled@0.1");
}

TEST_F(Routines, PhysicsStepWaitsResumeOncePerStep) {
  w.StartCoroutine(w.FixedSteps());
  e.setTimeScale(0);
  e.run(1.0, 0.05);
  EXPECT_TRUE(w.log.empty()) << "no physics steps at time scale 0";
  e.setTimeScale(1);
  e.step(0.04);  // two steps in one frame: one resumption each
  EXPECT_EQ(w.log, (std::vector<std::string>{"fixed@0.02", "fixed@0.04"}));
  // This leaves 0.01 s over, less than the 0.02 s of a physics step; the next call completes the
  // step at 0.06.
  e.step(0.01);
  EXPECT_EQ(w.log.size(), 2u) << "no step in this frame";
  e.step(0.01);
  EXPECT_EQ(w.log.back(), "fixed@0.06");
}

TEST_F(Routines, FramesConditionsNestingAndEndOfFrame) {
  w.StartCoroutine(w.Frames());
  w.StartCoroutine(w.Until());
  w.StartCoroutine(w.Parent());
  w.StartCoroutine(w.EndOfFrameStep());
  EXPECT_EQ(w.log, (std::vector<std::string>{"child-begin"}));
  e.step(0.03);
  e.step(0.03);
  w.flag = true;
  e.step(0.03);
  e.step(0.03);
  // The child's 0.05 s wait is not over at 0.03 but is at 0.06, in frame 2. The flag is set before
  // frame 3, and frame 4 adds nothing because every routine has ended.
  std::vector<std::string> want{"child-begin", "frame1",     "eof1",       "frame2", "child-end", "parent-after-child",
                                "frame3",     "until"};
  EXPECT_EQ(w.log, want);
}

TEST_F(Routines, StartAndStopByNameAndId) {
  w.StartCoroutine("Named");
  RoutineId id = w.StartCoroutine(w.Waits(0.1f));
  w.StopCoroutine("Named");
  e.run(0.2, 0.05);
  // Both routines would log the same line, so a count of 1 shows that stopping "Named" left the
  // one started from a Routine running.
  EXPECT_EQ(std::count(w.log.begin(), w.log.end(), "scaled@0.1"), 1);
  w.log.clear();
  id = w.StartCoroutine(w.Waits(0.1f));
  w.StopCoroutine(id);
  w.StartCoroutine(w.Waits(0.1f));
  w.StopAllCoroutines();
  e.run(0.2, 0.05);
  EXPECT_EQ(w.log, (std::vector<std::string>{"begin", "begin"}));
  w.StartCoroutine("Missing");
  EXPECT_TRUE(Log::contains("Missing"));
}

TEST_F(Routines, StoppedByDeactivationAndDestroyNotByDisable) {
  w.StartCoroutine(w.HideSelf());
  e.runFrames(3);
  EXPECT_EQ(w.log, (std::vector<std::string>{"after-hide"}));
  g->SetActive(true);
  w.log.clear();

  w.setEnabled(false);
  w.StartCoroutine(w.Frames());  // a disabled behaviour on an active object still runs routines
  e.runFrames(1);
  EXPECT_EQ(w.log.size(), 1u);
  Destroy(g);
  // Frames() still has two of its three turns to go, so a routine that outlived its owner would
  // raise the counter.
  Worker::frameLines = 0;
  e.runFrames(3);
  EXPECT_EQ(Worker::frameLines, 0) << "destroyed with its owner";
}

TEST_F(Routines, CannotStartOnInactiveObjectAndErrorsAreLogged) {
  w.StartCoroutine(w.Throws());
  e.runFrames(2);
  EXPECT_TRUE(Log::contains("boom"));
  g->SetActive(false);
  // The returned id converts to false when no routine was started.
  EXPECT_FALSE(w.StartCoroutine(w.Frames()));
}

TEST_F(Routines, DelayedCalls) {
  struct Case {
    const char* what;
    float scale;
    std::function<void()> setup;
    double seconds;
    int ticks;
  };
  std::vector<Case> cases = {
      {"once after its delay", 1, [&] { w.Invoke("Tick", 0.1f); }, 0.2, 1},
      {"not at time scale 0", 0, [&] { w.Invoke("Tick", 0.1f); }, 1.0, 0},
      {"repeating", 1, [&] { w.InvokeRepeating("Tick", 0.05f, 0.1f); }, 0.3, 3},
      {"cancelled by name", 1, [&] { w.Invoke("Tick", 0.1f); w.CancelInvoke("Tick"); }, 0.2, 0},
      {"cancel all", 1, [&] { w.InvokeRepeating("Tick", 0, 0.05f); w.CancelInvoke(); }, 0.2, 0},
      {"a missing method is harmless", 1, [&] { w.Invoke("Nope", 0); }, 0.1, 0},
  };
  for (auto& c : cases) {
    // Earlier cases leave calls pending, such as the repeating one and the one held at time scale
    // 0; they would tick in the next case.
    w.CancelInvoke();
    w.ticks = 0;
    e.setTimeScale(c.scale);
    c.setup();
    // For the repeating case the calls fall at 0.05, 0.15 and 0.25, which makes 3 within 0.3 s;
    // the next would be at 0.35.
    e.run(c.seconds, 0.01);
    EXPECT_EQ(w.ticks, c.ticks) << c.what;
  }
  e.setTimeScale(1);
  w.Invoke("Tick", 0.5f);
  EXPECT_TRUE(w.IsInvoking("Tick"));
  EXPECT_FALSE(w.IsInvoking("Other"));
  Destroy(g);
  Worker::frameLines = 0;
  e.run(1.0, 0.05);
  EXPECT_EQ(Worker::frameLines, 0) << "pending calls die with their object";
}

TEST_F(Routines, DelayedCallsRunOnInactiveObjects) {
  w.Invoke("Hide", 0.05f);
  // Hide runs first, at 0.05. Unlike a routine, the call still pending at 0.1 survives the
  // deactivation.
  w.Invoke("Tick", 0.1f);
  e.run(0.2, 0.01);
  EXPECT_FALSE(g->activeSelf());
  EXPECT_EQ(w.ticks, 1);
}
