/*
 * Exercises the text format for animator controllers and clip sets from three sides. A sample
 * controller is parsed, compared field by field and then run in an engine; a table of malformed
 * inputs is matched against the expected messages; and files written to a temporary directory are
 * fetched through the content library. The run reports through one shared list that a state
 * behaviour and a component both append to, so the list has to be emptied before the engine
 * starts.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "content/animation/animation_library.h"
#include "content/content_dir.h"
#include "host/animation/animator.h"
#include "host/animation/controller_text.h"
#include "host/engine.h"
#include "host/files.h"
#include "host/log.h"

using namespace host;

namespace {

// Entries land in call order, so comparing the whole list checks both what happened and in which
// sequence.
std::vector<std::string> seen;

struct EnterLogger : StateMachineBehaviour {
  void OnStateEnter(Animator&, const AnimatorStateInfo& i, int) override { seen.push_back("enter " + std::string(i.name)); }
};

struct Shooter : Behaviour {
  // The exposed name has to match the word after the time on the sample's event line, since the
  // clip finds its receiver by that text.
  Shooter() { exposeMethod("_eventShoot", [] { seen.push_back("shoot"); }); }
};

// The assertions pick clips, states and parameters by position, so inserting a statement before an
// existing one shifts their indices. Quotes let a name contain spaces, and the idle state refers
// to kick before kick is declared, so forward references must parse.
constexpr const char* kKeeper = R"(# a keeper
controller Keeper
ik
default idle
param bool shoot
param float Blend 1
param int level 2
param trigger "save now"
param float SpeedM 1

clip idle length 2 loop
clip "kick 1" length 1
  event 0.5 _eventShoot   # the ball leaves the foot
clip "kick 2" length 1.5
  root 0 0 2
clip save length 0.8

state idle clip idle tag Rest
  to kick if shoot & Blend > 0.5 & level != 0
state kick blend Blend speedparam SpeedM speed 2
  behaviour TestEnterLogger
  child "kick 1" 1
  child "kick 2" 2
  to idle if !shoot exit 0.9
state "save center" clip save
any "save center" if "save now" self
)";

TEST(ControllerText, ParsesEveryStatement) {
  // The sample's kick state names its behaviour by this string, so the type is registered before
  // the text is parsed.
  StateBehaviourRegistry::Register<EnterLogger>("TestEnterLogger");
  std::string error;
  auto c = parseAnimatorController(kKeeper, error);
  ASSERT_NE(c, nullptr) << error;
  EXPECT_EQ(c->name, "Keeper");
  EXPECT_TRUE(c->ikPass);
  ASSERT_EQ(c->parameters.size(), 5u);
  EXPECT_EQ(c->parameters[1].defaultFloat, 1);
  EXPECT_EQ(c->parameters[3].name, "save now");
  EXPECT_EQ(c->parameters[3].type, AnimatorParameterType::Trigger);
  ASSERT_EQ(c->clips.size(), 4u);
  EXPECT_TRUE(c->clips[0].loop);
  EXPECT_EQ(c->clips[1].events.size(), 1u);
  EXPECT_EQ(c->clips[2].rootMotion, Vector3(0, 0, 2));
  const AnimatorState& kick = c->states[1];
  EXPECT_EQ(kick.speed, 2);
  EXPECT_EQ(kick.speedParameter, "SpeedM");
  ASSERT_EQ(kick.blend.size(), 2u);
  EXPECT_EQ(kick.blend[1].threshold, 2);
  ASSERT_EQ(kick.transitions.size(), 1u);
  EXPECT_EQ(kick.transitions[0].conditions[0].mode, ConditionMode::IfNot);
  EXPECT_EQ(*kick.transitions[0].exitTime, 0.9f);
  // Conditions keep the order in which they are written: shoot, then Blend > 0.5, then level != 0.
  const auto& conds = c->states[0].transitions[0].conditions;
  ASSERT_EQ(conds.size(), 3u);
  EXPECT_EQ(conds[1].mode, ConditionMode::Greater);
  EXPECT_EQ(conds[2].mode, ConditionMode::NotEqual);
  ASSERT_EQ(c->anyState.size(), 1u);
  EXPECT_TRUE(c->anyState[0].canTransitionToSelf);

  // And it runs: the kick enters its registered behaviour and fires the selected clip's event.
  seen.clear();
  Engine e;
  auto* g = GameObject::Create("Keeper");
  g->AddComponent<Shooter>();
  auto& a = g->AddComponent<Animator>(c);
  // Setting shoot is enough to leave idle, because the defaults already meet the other two
  // conditions: Blend 1 > 0.5 and level 2 != 0. Blend 1 also sits exactly on the threshold of
  // "kick 1", the child whose clip has the event.
  a.SetBool("shoot", true);
  e.run(0.5, 1.0 / 60);  // kick 1 at speed 2: the event at 0.25 s
  EXPECT_EQ(seen, (std::vector<std::string>{"enter kick", "shoot"}));
  a.SetTrigger("save now");
  // One step suffices, since the transition from any state has no exit time to wait for.
  e.step(1.0 / 60);
  EXPECT_TRUE(a.GetCurrentAnimatorStateInfo().IsName("save center"));
}

TEST(ControllerText, ReportsTheLineOfAProblem) {
  struct Case {
    const char* text;
    const char* error;
  };
  // The last two rows expect no line number: a target may be declared further down, so an unknown
  // name is certain only once the whole text has been read.
  const Case cases[] = {
      {"clip a length 1\nstate s clip a\nparam colour x", "line 3: unknown parameter kind 'colour'"},
      {"clip a", "line 1: clip a needs a length"},
      {"clip a length -1", "line 1: clip a needs a positive length"},
      {"clip a length x", "line 1: 'x' is not a number"},
      {"clip a length 1 forever", "line 1: unexpected 'forever'"},
      {"event 0.5 Hit", "line 1: 'event' outside a clip"},
      {"clip a length 1\nstate s clip a\n  to s if", "line 3: 'to' needs more words"},
      {"clip a length 1\nstate s clip a\n  to s if p > ", "line 3: 'to' needs more words"},
      {"clip a length 1\nstate s clip a\n  child a 1", "line 3: 'child' in a state that does not blend"},
      {"state \"open", "line 1: unclosed quote"},
      {"dance", "line 1: unknown statement 'dance'"},
      {"clip a length 1\nstate s clip a\n  to t if p", "to unknown state t"},
      {"clip a length 1\nstate s clip b", "plays unknown clip b"},
  };
  for (const Case& k : cases) {
    std::string error;
    EXPECT_EQ(parseAnimatorController(k.text, error), nullptr) << k.text;
    // A substring match lets a message carry more text around the expected part.
    EXPECT_NE(error.find(k.error), std::string::npos) << k.text << " gave " << error;
  }
}

TEST(ControllerText, ClipSetsAndTheContentLibrary) {
  std::string error;
  auto clips = parseAnimationClips("clip spin length 1 loop\n event 0.5 Mid\nclip pop length 0.5\n", error);
  EXPECT_TRUE(error.empty());
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].events[0].method, "Mid");
  // A failed parse also gives an empty vector, so the error string is what tells it from a set
  // without clips.
  EXPECT_TRUE(parseAnimationClips("state s", error).empty());
  EXPECT_EQ(error, "line 1: 'state' in a clip set");

  namespace fs = std::filesystem;
  // The process id keeps test processes running at the same time out of each other's directory.
  fs::path dir = fs::temp_directory_path() / ("anim-content-" + std::to_string(::getpid()));
  fs::create_directories(dir / "animation");
  ASSERT_TRUE(Files::WriteText((dir / "animation" / "Coin.clips").string(), "clip pop length 0.5\n"));
  ASSERT_TRUE(Files::WriteText((dir / "animation" / "Net.controller").string(),
                               "param trigger goal\nclip still length 1 loop\nclip shake length 0.5\n"
                               "state still clip still\n  to shake if goal\nstate shake clip shake\n"));
  ASSERT_TRUE(Files::WriteText((dir / "animation" / "Broken.controller").string(), "state s clip nothing\n"));
  content::setContentDir(dir.string());
  // Clearing the library and the log makes the lookups below read this directory and the counts
  // start from zero.
  content::clearAnimationLibrary();
  Log::clear();
  auto net = content::animatorController("Net");
  ASSERT_NE(net, nullptr);
  EXPECT_EQ(content::animatorController("Net"), net);  // shared
  EXPECT_EQ(content::animationClips("Coin").size(), 1u);
  EXPECT_EQ(content::animatorController("Broken"), nullptr);
  // The second request must fail without another report, which is why the count below is 1 and not
  // 2.
  EXPECT_EQ(content::animatorController("Broken"), nullptr);
  EXPECT_EQ(content::animatorController("Missing"), nullptr);
  EXPECT_TRUE(content::animationClips("Missing").empty());
  EXPECT_EQ(Log::count("Broken.controller: "), 1);  // reported once
  // One message comes from the missing controller and one from the missing clip set.
  EXPECT_EQ(Log::count("could not be read"), 2);
  content::setContentDir({});
  content::clearAnimationLibrary();
  fs::remove_all(dir);
}

}  // namespace
