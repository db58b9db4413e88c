/*
 * Drives the animator through real engine frames and checks its state, its parameters and the
 * order of its callbacks. A test builds a controller, make() finalizes it and puts it on an object
 * with a Receiver, and stepping the engine then runs transitions, clip events and state
 * behaviours. These append to one shared journal, so a single comparison shows both what ran and
 * in which order. Controllers must be complete before make(), because an animator refuses one that
 * is not finalized. Bones and the older name-based animation component are tested at the end.
 */
#include <gtest/gtest.h>

#include <memory>

#include "content/animation/humanoid_rig.h"
#include "host/animation/animator.h"
#include "host/animation/bones.h"
#include "host/animation/legacy_animation.h"
#include "host/engine.h"
#include "host/log.h"

using namespace host;

namespace {

using P = AnimatorParameterType;
using M = ConditionMode;
constexpr double kDt = 1.0 / 60;

// Shared by the callbacks of a test and cleared in SetUp; tests that loop over cases or check in
// stages clear it themselves.
std::vector<std::string> journal;

// Records clip events and the frame phases around the animation step.
struct Receiver : Behaviour {
  // Clip events and the IK pass reach the object by method name, so the names exposed here must
  // match those in the clips.
  Receiver() {
    for (const char* m : {"Hit", "Mid", "Start", "End", "Other"})
      exposeMethod(m, [m] { journal.push_back(m); });
    exposeMethod("OnAnimatorIK", [this](const MethodArg& a) {
      journal.push_back("IK" + std::to_string(std::get<int>(a)));
      auto* an = GetComponent<Animator>();
      an->SetIKPosition(AvatarIKGoal::LeftHand, {1, 2, 3});
      // Deliberately above 1, so that the IK test can see the weight clamped.
      an->SetIKPositionWeight(AvatarIKGoal::LeftHand, 1.5f);
      an->SetLookAtPosition({0, 1, 5});
      an->SetLookAtWeight(0.5f);
    });
  }
  void Update() override { if (logPhases) journal.push_back("Update"); }
  void LateUpdate() override { if (logPhases) journal.push_back("LateUpdate"); }
  bool logPhases = false;
};

struct Logger : StateMachineBehaviour {
  void OnStateEnter(Animator&, const AnimatorStateInfo& i, int) override { journal.push_back("enter " + std::string(i.name)); }
  void OnStateUpdate(Animator&, const AnimatorStateInfo& i, int) override {
    // The time is written through formatFloat, so expected entries must be formatted the same way,
    // as PlayByName does for kDt.
    journal.push_back("update " + std::string(i.name) + " " + formatFloat(i.normalizedTime));
  }
  void OnStateExit(Animator&, const AnimatorStateInfo& i, int) override { journal.push_back("exit " + std::string(i.name)); }
};

// Writes one fixed word per animator update, which places the animation step between Update and
// LateUpdate in the journal.
struct PhaseLogger : StateMachineBehaviour {
  void OnStateUpdate(Animator&, const AnimatorStateInfo&, int) override { journal.push_back("Animator"); }
};

struct AnimatorTest : ::testing::Test {
  Engine e;
  GameObject* go = nullptr;
  Receiver* receiver = nullptr;
  void SetUp() override {
    journal.clear();
    Log::clear();
  }
  // Finalizes the controller first, since the component would refuse it otherwise. go and receiver
  // are overwritten on each call, so a test that loops has to destroy the old object before making
  // the next one.
  Animator& make(std::shared_ptr<AnimatorController> c) {
    EXPECT_TRUE(c->finalize());
    go = GameObject::Create("Footballer");
    receiver = &go->AddComponent<Receiver>();
    return go->AddComponent<Animator>(c);
  }
  // Steps whole frames of kDt.
  void frames(int n) { e.runFrames(n, kDt); }
};

// Gives a looping "idle" and a one-shot "act", each 1 s long, with no transitions. "idle" is added
// first and is the state the animator starts in. The result is left unfinalized so that a test can
// still add to it.
std::shared_ptr<AnimatorController> twoStates(P type, float def = 0) {
  auto c = std::make_shared<AnimatorController>();
  c->name = "test";
  c->addParameter("p", type, def);
  c->addClip({"idle", 1.f, true});
  c->addClip({"act", 1.f, false});
  c->addState("idle", "idle");
  c->addState("act", "act");
  return c;
}

TEST_F(AnimatorTest, TransitionsOnEachConditionKind) {
  struct Case {
    const char* what;
    P type;
    M mode;
    float threshold;
    float start;  // the parameter's default, which never passes
    float value;
    bool moves;
  };
  const Case cases[] = {
      {"bool set", P::Bool, M::If, 0, 0, 1, true},
      {"bool clear", P::Bool, M::If, 0, 0, 0, false},
      {"bool not", P::Bool, M::IfNot, 0, 1, 0, true},
      {"bool not set", P::Bool, M::IfNot, 0, 1, 1, false},
      {"float above", P::Float, M::Greater, 0.5f, 0, 0.6f, true},
      {"float equal is not above", P::Float, M::Greater, 0.5f, 0, 0.5f, false},
      {"float below", P::Float, M::Less, 0.5f, 1, 0.4f, true},
      {"int equal", P::Int, M::Equals, 3, 0, 3, true},
      {"int other", P::Int, M::Equals, 3, 0, 2, false},
      {"int not equal", P::Int, M::NotEqual, 3, 3, 2, true},
      {"int greater", P::Int, M::Greater, 3, 0, 4, true},
      {"int equal is not less", P::Int, M::Less, 3, 5, 3, false},
      {"trigger", P::Trigger, M::If, 0, 0, 1, true},
      {"no trigger", P::Trigger, M::If, 0, 0, 0, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    auto c = twoStates(k.type, k.start);
    c->findState("idle")->addTransition("act", {{k.mode, "p", k.threshold}});
    Animator& a = make(c);
    // The first frame runs on the default value, which must not pass the condition; the later move
    // is then due to the new value alone.
    frames(1);
    ASSERT_EQ(a.currentStateName(), "idle");
    switch (k.type) {
      case P::Bool: a.SetBool("p", k.value != 0); break;
      case P::Float: a.SetFloat("p", k.value); break;
      case P::Int: a.SetInteger("p", static_cast<int>(k.value)); break;
      case P::Trigger: if (k.value != 0) a.SetTrigger("p"); break;
    }
    frames(1);
    EXPECT_EQ(a.currentStateName(), k.moves ? "act" : "idle");
    if (k.type == P::Trigger) {
      // Holds in both trigger cases: it was used up by the move, or it was not set at all.
      EXPECT_FALSE(a.GetTrigger("p"));  // consumed by the transition
    }
    Destroy(go);
  }
}

TEST_F(AnimatorTest, TriggerWaitsUntilATransitionUsesIt) {
  auto c = twoStates(P::Trigger);
  c->addState("third");
  // Has no condition, just an exit time of half the clip, so it fires at 0.5 s whether or not the
  // trigger is set.
  c->findState("idle")->addTransition("third", {}, 0.5f);
  c->findState("third")->addTransition("act", {{M::If, "p"}});
  Animator& a = make(c);
  a.SetTrigger("p");  // idle has no transition on it
  e.step(0.25);
  EXPECT_EQ(a.currentStateName(), "idle");
  EXPECT_TRUE(a.GetTrigger("p"));
  // The clock reaches 0.55 s, past the exit time. The trigger set at the start is still waiting
  // and takes the next state on to "act".
  e.step(0.3);
  EXPECT_EQ(a.currentStateName(), "third");
  e.step(0.1);
  EXPECT_EQ(a.currentStateName(), "act");
  EXPECT_FALSE(a.GetTrigger("p"));
  a.SetTrigger("p");
  a.ResetTrigger("p");
  EXPECT_FALSE(a.GetTrigger("p"));
}

TEST_F(AnimatorTest, ExitTimeOnOneShotAndLoopingStates) {
  auto c = twoStates(P::Bool);
  c->clips[1].length = 2;  // act: 2 s, not looping
  c->addState("done");
  c->findState("act")->addTransition("done", {}, 0.75f);             // at 1.5 s
  // At 0.6 s the flag comes too late for this loop's 0.5 mark, so the move waits for 1.5 s. A
  // condition that holds in between must not cause an early exit.
  c->findState("idle")->addTransition("act", {{M::If, "p"}}, 0.5f);  // looping: at x.5 only
  Animator& a = make(c);
  e.run(0.6, kDt);
  a.SetBool("p", true);  // 0.5 of this loop is already behind
  e.run(0.8, kDt);       // t = 1.4
  EXPECT_EQ(a.currentStateName(), "idle");
  frames(7);  // passes 1.5
  EXPECT_EQ(a.currentStateName(), "act");
  // "act" began at about 1.5 s and leaves 0.75 x 2 = 1.5 s later. This run stops just short of
  // that, and the next 0.1 s crosses it.
  e.run(1.45, kDt);
  EXPECT_EQ(a.currentStateName(), "act");
  e.run(0.1, kDt);
  EXPECT_EQ(a.currentStateName(), "done");
}

TEST_F(AnimatorTest, ClipEventsFireOncePerPass) {
  struct Case {
    const char* what;
    bool loop;
    std::vector<double> steps;
    std::vector<std::string> expected;
  };
  using S = std::vector<std::string>;
  const Case cases[] = {
      {"one shot, small steps", false, std::vector<double>(150, kDt), S{"Start", "Mid", "End"}},
      {"one shot, one huge step", false, {10.0}, S{"Start", "Mid", "End"}},
      {"loop, small steps", true, std::vector<double>(140, kDt), S{"Start", "Mid", "End", "Start", "Mid", "End", "Start"}},
      {"loop, one step over two passes", true, {2.25},
       S{"Start", "Mid", "End", "Start", "Mid", "End", "Start"}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    journal.clear();
    auto c = std::make_shared<AnimatorController>();
    // The events are listed out of time order on purpose; they must fire sorted by time. The one
    // without a receiver method must not disturb the others.
    c->addClip({"kick", 1.f, k.loop, {{1.f, "End"}, {0.f, "Start"}, {0.5f, "Mid"}, {0.7f, "NobodyListens"}}});
    c->addState("kick", "kick");
    make(c);
    for (double s : k.steps) e.step(s);
    EXPECT_EQ(journal, k.expected);
    Destroy(go);
    // A step of zero seconds runs a frame without moving time, so the next case starts with its
    // own object.
    e.step(0);
  }
}

TEST_F(AnimatorTest, ClipEventsFireAtTheirNormalisedTimes) {
  struct Case {
    const char* what;
    float length, stateSpeed;
    bool loop;
    std::vector<double> expected;  // seconds at which "Plant" (0.25) and "Strike" (0.75) are due
  };
  // An event is due at its fraction x length / speed: 0.75 x 2 / 2 = 0.75 s at double speed. The
  // looping clip adds 2 s a pass, which gives 2.5 and 3.5 s within the 3.9 s run.
  const Case cases[] = {
      {"2 s clip", 2, 1, false, {0.5, 1.5}},
      {"2 s clip at double speed", 2, 2, false, {0.25, 0.75}},
      {"looping 2 s clip", 2, 1, true, {0.5, 1.5, 2.5, 3.5}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    std::vector<double> fired;
    auto c = std::make_shared<AnimatorController>();
    c->addClip({"kick", k.length, k.loop, {{0.75f, "Strike"}, {0.25f, "Plant"}}});
    c->addState("kick", "kick").speed = k.stateSpeed;
    make(c);
    for (const char* m : {"Plant", "Strike"}) receiver->exposeMethod(m, [&fired] { fired.push_back(Time::timeAsDouble()); });
    // Taken before any step, so the fired times are measured from the animator's start and not
    // from the engine's earlier cases.
    const double start = Time::timeAsDouble();
    e.run(3.9, kDt);
    ASSERT_EQ(fired.size(), k.expected.size());
    for (size_t i = 0; i < fired.size(); ++i) {
      // In the first frame that reaches the time.
      EXPECT_GE(fired[i] - start, k.expected[i] - 1e-6) << i;
      // One frame of delay is allowed, because an event fires in the frame that reaches it; the
      // small margin absorbs rounding.
      EXPECT_LT(fired[i] - start, k.expected[i] + kDt + 1e-6) << i;
    }
    Destroy(go);
    // The exposed methods hold a reference to this turn's fired, so the object has to go before
    // that vector does.
    e.step(0);
  }
}

TEST_F(AnimatorTest, OnlyTheSelectedBlendClipFiresAndSetsTheLength) {
  auto c = std::make_shared<AnimatorController>();
  c->addParameter("BlendVal", P::Float);
  c->addClip({"pass", 1.f, false, {{0.5f, "Hit"}}});
  c->addClip({"shot", 2.f, false, {{0.5f, "Other"}}});
  c->addClip({"slide", 4.f, false, {{0.1f, "Mid"}}});
  // The clip whose threshold is nearest to the parameter is selected, not a mix.
  c->addBlendState("action", "BlendVal", {{"pass", 0}, {"shot", 1}, {"slide", 3}});
  Animator& a = make(c);
  struct Case {
    float value;
    float length;
  };
  // The tie at 0.5 goes to the lower clip. 2.1 is 0.9 from "slide" and 1.1 from "shot", so it
  // selects "slide". Values beyond the thresholds take the end clips.
  for (Case k : {Case{0, 1}, Case{0.49f, 1}, Case{0.5f, 1}, Case{0.6f, 2}, Case{2.1f, 4}, Case{9, 4}, Case{-5, 1}}) {
    a.SetFloat("BlendVal", k.value);
    EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().length, k.length) << k.value;
  }
  a.SetFloat("BlendVal", 1);
  e.run(1.5, kDt);  // shot reaches 0.5 at 1 s
  // "slide" has an event at 0.1 and "pass" one at 0.5, and neither may fire while "shot" is
  // selected.
  EXPECT_EQ(journal, std::vector<std::string>{"Other"});
}

TEST_F(AnimatorTest, BehavioursEnterUpdateExitInOrder) {
  auto c = twoStates(P::Trigger);
  c->findState("idle")->addBehaviour<Logger>().addTransition("act", {{M::If, "p"}});
  c->findState("act")->addBehaviour<Logger>();
  Animator& a = make(c);
  e.step(0.25);
  e.step(0.25);
  a.SetTrigger("p");
  e.step(0.25);
  e.step(0.25);
  // The transition is taken after the state has advanced: "idle" still gets its update at 0.75,
  // then exit and enter follow in the same step. "act" has its first update one step later.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter idle", "update idle 0.25", "update idle 0.5", "update idle 0.75",
                                               "exit idle", "enter act", "update act 0.25"}));
  EXPECT_NE(a.GetBehaviour<Logger>(), nullptr);
}

TEST_F(AnimatorTest, RunsAfterUpdateAndBeforeLateUpdateOnScaledTime) {
  auto c = std::make_shared<AnimatorController>();
  c->addClip({"run", 2.f, true});
  c->addState("run", "run").addBehaviour<PhaseLogger>();
  Animator& a = make(c);
  receiver->logPhases = true;
  e.step(kDt);
  EXPECT_EQ(journal, (std::vector<std::string>{"Update", "Animator", "LateUpdate"}));
  receiver->logPhases = false;
  e.setTimeScale(0.5f);
  a.setSpeed(2);
  e.step(1);  // 0.5 scaled s x 2 = 1 s of a 2 s clip
  // The first frame added kDt / 2 of the 2 s clip at normal speed; the second step added 1 s,
  // which is half of it.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, kDt / 2 + 0.5, 1e-5);
  a.setEnabled(false);
  e.step(1);
  go->SetActive(true);
  // The disabled animator took no time from the last step, and activating an object that is
  // already active does not restart it.
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, kDt / 2 + 0.5, 1e-5);
}

TEST_F(AnimatorTest, SpeedParameterAndCumulativeTime) {
  auto c = std::make_shared<AnimatorController>();
  c->addParameter("SpeedM", P::Float, 1);
  c->addClip({"dive", 2.f, true});
  AnimatorState& s = c->addState("dive", "dive");
  s.speed = 0.5f;
  s.speedParameter = "SpeedM";
  Animator& a = make(c);
  a.SetFloat("SpeedM", 4);  // 0.5 x 4 = 2: a 2 s clip passes in 1 s
  e.run(2.5, kDt);
  AnimatorStateInfo i = a.GetCurrentAnimatorStateInfo();
  EXPECT_NEAR(i.normalizedTime, 2.5, 1e-3);  // keeps counting over loops
  // The reported length is the real playing time, 2 / (0.5 x 4) = 1 s.
  EXPECT_FLOAT_EQ(i.length, 1);
  // Reports the parameter's factor alone, without the state's own speed of 0.5.
  EXPECT_FLOAT_EQ(i.speedMultiplier, 4);
  EXPECT_TRUE(i.loop);
  EXPECT_TRUE(i.IsName("dive"));
  EXPECT_TRUE(i.IsName("Base Layer.dive"));
  // The whole name has to match; a mere prefix of it is not enough.
  EXPECT_FALSE(i.IsName("Base Layer.div"));
}

TEST_F(AnimatorTest, RootMotionMovesAlongTheFacingOnlyWhenApplied) {
  auto c = std::make_shared<AnimatorController>();
  // The last value is the motion of one full pass in the object's own axes: 2 to the right and 1
  // forward.
  c->addClip({"dive", 1.f, false, {}, {2, 0, 1}});
  c->addState("dive", "dive");
  Animator& a = make(c);
  go->transform().setRotation(Quaternion::Euler(0, 90, 0));  // forward is +x, right is -z
  e.run(0.5, kDt);
  EXPECT_EQ(go->transform().position(), Vector3::zero());
  // The motion is worked out even when it is not applied, so a script may use it: one frame covers
  // 1/60 of the forward 1, which points along +x.
  EXPECT_NEAR(a.deltaPosition().x, 1.f / 60, 1e-4);
  a.setApplyRootMotion(true);
  // Restarts the clip, because the first half second was played without moving the object.
  a.Play("dive", 0, 0);
  e.run(3, kDt);  // the clip ends after 1 s: no motion beyond it
  Vector3 p = go->transform().position();
  EXPECT_NEAR(p.x, 1, 1e-3);
  // Turned by 90 degrees, 2 to the right becomes -2 on z. Running 3 s on a 1 s clip must not add
  // more.
  EXPECT_NEAR(p.z, -2, 1e-3);
}

TEST_F(AnimatorTest, PlayByName) {
  auto c = twoStates(P::Bool);
  c->clips[1].events = {{0.f, "Start"}};
  c->findState("idle")->addBehaviour<Logger>();
  c->findState("act")->addBehaviour<Logger>();
  Animator& a = make(c);
  a.Play("act");  // before the first update: entered instead of the default
  EXPECT_EQ(a.currentStateName(), "act");
  frames(1);
  // "idle" has a logger too but does not appear, so the default state is skipped entirely. An
  // event at time 0 fires after the enter call and before the first update.
  EXPECT_EQ(journal, (std::vector<std::string>{"enter act", "Start", "update act " + formatFloat(kDt)}));
  journal.clear();
  a.Play("act");  // already playing: goes on
  frames(1);
  EXPECT_NEAR(a.GetCurrentAnimatorStateInfo().normalizedTime, 2 * kDt, 1e-6);
  a.Play("idle", 0, 0.5f);
  EXPECT_EQ(a.currentStateName(), "act");  // takes effect at the next update
  e.step(0.25);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("idle"));
  // The jump is made at the start of the update and time is added afterwards: 0.5 + 0.25 = 0.75.
  EXPECT_FLOAT_EQ(a.GetCurrentAnimatorStateInfo().normalizedTime, 0.75f);
  a.Play("act", 0, 0);  // again from the start: its event fires again
  frames(1);
  EXPECT_EQ(journal.back(), "update act " + formatFloat(kDt));
  // The journal was cleared before the repeated Play of the running state, so this one "Start"
  // belongs to the restart.
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "Start"), 1);
  a.Play("nowhere");
  frames(1);
  EXPECT_EQ(a.currentStateName(), "act");
  EXPECT_TRUE(Log::contains("state could not be found: nowhere"));
}

// In the first frame the trigger and the flag both hold, and idle's own move to "act" would also
// pass, yet "hit" wins. Later the flag alone leads from "hit" to "act".
TEST_F(AnimatorTest, AnyStateTransitionsComeFirstAndSkipTheirOwnState) {
  auto c = twoStates(P::Trigger);
  c->addParameter("b", P::Bool);
  c->addState("hit");
  c->findState("idle")->addTransition("act", {{M::If, "b"}});
  c->addAnyStateTransition("hit", {{M::If, "p"}});
  c->addAnyStateTransition("act", {{M::If, "b"}});
  c->findState("act")->addBehaviour<Logger>();
  Animator& a = make(c);
  a.SetTrigger("p");
  a.SetBool("b", true);
  frames(1);
  EXPECT_EQ(a.currentStateName(), "hit");
  frames(5);
  EXPECT_EQ(a.currentStateName(), "act");
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "enter act"), 1);  // not re-entered while b stays set
}

TEST_F(AnimatorTest, MissingParametersWarnOnceAndReadAsDefaults) {
  auto c = twoStates(P::Bool);
  Animator& a = make(c);
  for (int i = 0; i < 3; ++i) a.SetFloat("BlendAction", 2);
  EXPECT_EQ(a.GetFloat("BlendAction"), 0);
  a.SetFloat("p", 1);  // p is a bool
  // The float write to a bool parameter is dropped instead of being converted.
  EXPECT_FALSE(a.GetBool("p"));
  // Three writes and one read of the same missing name leave a single warning.
  EXPECT_EQ(Log::count("'BlendAction' does not exist"), 1);
  EXPECT_EQ(Log::count("'p' has another type"), 1);
}

TEST_F(AnimatorTest, ParametersByIdAcrossControllers) {
  const int p = Animator::StringToHash("p"), q = Animator::StringToHash("q"), missing = Animator::StringToHash("zz");
  EXPECT_EQ(Animator::StringToHash("p"), p) << "one id per name";
  EXPECT_EQ(Animator::HashToString(q), "q");
  // "q" is added before "p", the reverse of the order in which the ids were requested, so an id
  // cannot double as a position in the controller's list.
  auto first = std::make_shared<AnimatorController>();
  first->name = "first";
  first->addParameter("q", P::Int);
  first->addParameter("p", P::Float);
  first->addClip({"idle", 1.f, true});
  first->addState("idle", "idle");
  Animator& a = make(first);
  a.SetFloat(p, 2.5f);
  a.SetInteger(q, 3);
  EXPECT_EQ(a.GetFloat("p"), 2.5f) << "ids and names reach the same parameter";
  EXPECT_EQ(a.GetInteger(q), 3);
  // The new controller holds "p" at another position and as a trigger, so any lookup kept from the
  // first one would hit the wrong parameter.
  a.setController([] {
    auto c = twoStates(P::Trigger);  // "p" at another place and of another type
    c->finalize();
    return c;
  }());
  a.SetTrigger(p);
  EXPECT_TRUE(a.GetTrigger("p"));
  a.ResetTrigger(p);
  EXPECT_FALSE(a.GetTrigger(p));
  a.SetFloat(p, 1);
  a.SetBool(missing, true);
  // An id that StringToHash did not return has no name, so the warning shows an empty one.
  a.SetInteger(-7, 1);
  EXPECT_EQ(Log::count("'p' has another type"), 1);
  EXPECT_EQ(Log::count("'zz' does not exist"), 1);
  EXPECT_EQ(Log::count("'' does not exist"), 1) << "an id never given out";
}

TEST_F(AnimatorTest, ControllerChecksItsNames) {
  struct Case {
    const char* what;
    std::function<void(AnimatorController&)> edit;
    const char* message;
  };
  const Case cases[] = {
      {"unknown destination", [](AnimatorController& c) { c.findState("idle")->addTransition("x", {{M::If, "p"}}); },
       "to unknown state x"},
      {"unknown parameter", [](AnimatorController& c) { c.findState("idle")->addTransition("act", {{M::If, "q"}}); },
       "unknown parameter q"},
      {"bool tested as number", [](AnimatorController& c) {
         c.findState("idle")->addTransition("act", {{M::Greater, "p", 1}}); }, "does not fit its type"},
      {"unknown clip", [](AnimatorController& c) { c.addState("s", "nothing"); }, "unknown clip nothing"},
      {"zero clip length", [](AnimatorController& c) { c.clips[0].length = 0; }, "needs a positive length"},
      {"duplicate state", [](AnimatorController& c) { c.addState("idle"); }, "duplicate state idle"},
  };
  // Every edit spoils an otherwise valid controller in one way, so the refusal and its message can
  // be tied to that mistake.
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    Log::clear();
    auto c = twoStates(P::Bool);
    k.edit(*c);
    EXPECT_FALSE(c->finalize());
    EXPECT_TRUE(Log::contains(k.message));
  }
  auto c = twoStates(P::Bool);
  auto* g = GameObject::Create("x");
  Animator& a = g->AddComponent<Animator>(c);  // not finalized: refused
  EXPECT_EQ(a.controller(), nullptr);
  // An animator left without a controller still has to get through a frame.
  e.step(kDt);
}

TEST_F(AnimatorTest, ControllerChangeRestartsFromTheDefaults) {
  auto c = twoStates(P::Bool, 1);
  c->findState("idle")->addTransition("act", {{M::IfNot, "p"}});
  Animator& a = make(c);
  a.SetBool("p", false);
  frames(2);
  EXPECT_EQ(a.currentStateName(), "act");
  // Setting the same controller again is a restart too: the parameters return to their defaults
  // and the state to "idle".
  a.setController(c);
  EXPECT_TRUE(a.GetBool("p"));
  frames(2);
  // With the old value of "p" still false, the two frames would have moved it on to "act" again.
  EXPECT_EQ(a.currentStateName(), "idle");
}

TEST_F(AnimatorTest, IkPassIsSentAndTargetsRecorded) {
  auto c = twoStates(P::Bool);
  c->ikPass = true;
  Animator& a = make(c);
  frames(1);
  // The digit is the layer index handed to the method; one layer gives one call per frame.
  EXPECT_EQ(journal, std::vector<std::string>{"IK0"});
  EXPECT_EQ(a.GetIKPosition(AvatarIKGoal::LeftHand), Vector3(1, 2, 3));
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::LeftHand), 1);  // clamped
  EXPECT_EQ(a.GetIKPositionWeight(AvatarIKGoal::RightHand), 0);
  EXPECT_EQ(a.lookAtPosition(), Vector3(0, 1, 5));
  EXPECT_EQ(a.lookAtWeight(), 0.5f);
}

struct Selfish : StateMachineBehaviour {
  // Static, because the behaviour is added by type and leaves the test no place to pass in the
  // controller.
  static inline AnimatorControllerRef next;
  void OnStateEnter(Animator& a, const AnimatorStateInfo&, int) override {
    a.setController(next);  // frees this behaviour's state list while it runs
  }
};

TEST_F(AnimatorTest, CallbacksMayReplaceTheControllerOrDestroyTheObject) {
  auto c = twoStates(P::Bool);
  // The Logger comes after Selfish in the same list. Once the controller is replaced it must not
  // be called, so no "enter idle" appears.
  c->findState("idle")->addBehaviour<Selfish>().addBehaviour<Logger>();
  auto other = twoStates(P::Bool);
  ASSERT_TRUE(other->finalize());
  Selfish::next = other;
  Animator& a = make(c);
  frames(2);
  EXPECT_EQ(a.controller(), other);
  EXPECT_EQ(journal, std::vector<std::string>{});
  // The static would otherwise keep the controller alive after the test.
  Selfish::next = nullptr;

  auto d = std::make_shared<AnimatorController>();
  // Both events, at 0.2 s and 0.3 s, fall in the single 0.5 s step. The first one destroys the
  // object, so "Mid" must not be sent.
  d->addClip({"boom", 1.f, true, {{0.2f, "Vanish"}, {0.3f, "Mid"}}});
  d->addState("boom", "boom");
  make(d);
  receiver->exposeMethod("Vanish", [this] { Destroy(go); });
  e.step(0.5);  // both events lie in this update; the second has no object left
  EXPECT_EQ(journal, std::vector<std::string>{});
}

TEST_F(AnimatorTest, LegacyAnimationPlaysByName) {
  auto* g = GameObject::Create("Coin");
  g->AddComponent<Receiver>();
  auto& an = g->AddComponent<Animation>();
  an.playAutomatically = false;
  an.addClip({"spin", 1.f, true, {{0.5f, "Mid"}}});
  an.addClip({"pop", 0.5f, false, {{1.f, "End"}}});
  EXPECT_FALSE(an.isPlaying());
  EXPECT_FALSE(an.Play("nothing"));
  EXPECT_TRUE(an.Play("pop"));
  EXPECT_TRUE(an.IsPlaying("pop"));
  EXPECT_FALSE(an.IsPlaying("spin"));
  e.run(0.6, kDt);
  EXPECT_FALSE(an.isPlaying());
  // The clip lasts 0.5 s, so the run passes its end: the event at 1.0 fires once and playing
  // stops.
  EXPECT_EQ(journal, std::vector<std::string>{"End"});
  an.Play();  // the first clip added
  e.step(2.6);
  EXPECT_TRUE(an.IsPlaying("spin"));
  // The single 2.6 s step passes the middle of the 1 s loop at 0.5, 1.5 and 2.5 s, which gives
  // three events.
  EXPECT_EQ(journal, (std::vector<std::string>{"End", "Mid", "Mid", "Mid"}));
  an.setEnabled(false);
  e.step(1);
  // The time stays at 2.6 s because a disabled component does not advance.
  EXPECT_FLOAT_EQ(an.time(), 2.6f);
  an.Stop();
  EXPECT_FALSE(an.isPlaying());

  auto* h = GameObject::Create("Banner");
  auto& auto_ = h->AddComponent<Animation>();  // plays its clip whenever it is enabled
  auto_.addClip({"show", 1.f, false});
  h->SetActive(false);
  h->SetActive(true);
  // Play is not called here: activating the object again enables the component, and that starts
  // its clip.
  EXPECT_TRUE(auto_.IsPlaying("show"));
}

TEST_F(AnimatorTest, BonesAreFoundDepthFirst) {
  auto* g = GameObject::Create("Keeper");
  attachBones(*g, {{"mixamorig:Hips", "", {0, 1, 0}},
                   {"mixamorig:Spine", "mixamorig:Hips", {0, 0.25f, 0}},
                   {"mixamorig:RightHand", "mixamorig:Spine", {0.5f, 0.25f, 0}},
                   {"mixamorig:Head", "mixamorig:Spine", {0, 0.5f, 0}},
                   {"Stray", "nowhere", {}}});
  g->transform().setPosition({10, 0, 0});
  Transform* hand = findBone(g->transform(), "mixamorig:RightHand");
  ASSERT_NE(hand, nullptr);
  // The offsets add up along the parents: x is 10 + 0.5 and y is 1 + 0.25 + 0.25 = 1.5.
  EXPECT_EQ(hand->position(), Vector3(10.5f, 1.5f, 0));
  // The search includes the transform it starts from.
  EXPECT_EQ(findBone(g->transform(), "Keeper"), &g->transform());
  EXPECT_EQ(findBone(g->transform(), "mixamorig:Neck"), nullptr);
  // A bone with an unknown parent is attached to the object itself and logged, not dropped.
  EXPECT_EQ(findBone(g->transform(), "Stray")->parent(), &g->transform());
  EXPECT_TRUE(Log::contains("no parent bone nowhere"));

  auto* rig = GameObject::Create("Footballer");
  attachBones(*rig, content::humanoidBones());
  for (const char* bone : {"mixamorig:RightHand", "mixamorig:Head"}) {
    Transform* t = findBone(rig->transform(), bone);
    ASSERT_NE(t, nullptr) << bone;
    // Checks the authored skeleton roughly, so it may be adjusted as long as hand and head stay
    // well above the ground.
    EXPECT_GT(t->position().y, 0.8f) << bone;
  }
}

}  // namespace
