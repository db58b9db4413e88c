// The animator files of the practice scenes and of the match's keeper, banner and net: nothing can
// hang in one of their states.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "content/content_dir.h"
#include "host/animation/controller_text.h"

namespace {

std::string slurp(const std::string& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool loops(const host::AnimatorController& c, const host::AnimatorState& s) {
  std::set<std::string> clips;
  if (!s.clip.empty()) clips.insert(s.clip);
  for (auto& child : s.blend) clips.insert(child.clip);
  if (clips.empty()) return false;
  for (auto& clip : c.clips)
    if (clips.count(clip.name) && !clip.loop) return false;
  return true;
}

}  // namespace

TEST(PracticeAnimatorFiles, EveryStateEndsOrLeadsBackToItsDefault) {
  for (const char* name : {"penalty_kicker", "penalty_keeper", "level_card", "training_player", "training_ai",
                           "drill_hurdle", "keeper_ai", "keeper_behaviour", "flick_keeper", "freekick_kicker",
                           "practice_keeper", "Referee"}) {
    SCOPED_TRACE(name);
    std::string error;
    auto c = host::parseAnimatorController(slurp(content::contentDir() + "/animation/" + name + ".controller"), error);
    ASSERT_TRUE(c) << error;
    std::string home = c->defaultState.empty() ? c->states.front().name : c->defaultState;
    for (const auto& s : c->states) {
      SCOPED_TRACE(s.name);
      // A clip that plays once must end in a transition taken when it ends.
      if (!loops(*c, s)) {
        bool leaves = false;
        for (auto& t : s.transitions) leaves = leaves || (t.exitTime && t.conditions.empty());
        EXPECT_TRUE(leaves || s.name == home) << "a clip that ends with no way out";
      }
      // Every state finds its way back to the default state.
      std::set<std::string> seen{s.name};
      std::vector<std::string> open{s.name};
      while (!open.empty()) {
        std::string at = open.back();
        open.pop_back();
        for (auto& state : c->states)
          if (state.name == at)
            for (auto& t : state.transitions)
              if (seen.insert(t.destination).second) open.push_back(t.destination);
      }
      EXPECT_TRUE(seen.count(home)) << "never returns to " << home;
    }
  }
}
