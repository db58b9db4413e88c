// Every animator file of content/animation/: nothing can hang in one of its states, every name the
// game code gives an animator is in the controller it drives, and every clip event reaches a method.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>

#include "content/content_dir.h"
#include "host/animation/controller_text.h"

namespace fs = std::filesystem;

namespace {

std::string slurp(const std::string& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every controller file, by its name without the extension.
const std::map<std::string, std::shared_ptr<host::AnimatorController>>& controllers() {
  // Parsed once, at the first call, and kept for the whole run. A file that fails to parse is
  // reported inside the test that made that call and is left out of the map, so later tests do not
  // see it.
  static const auto all = [] {
    std::map<std::string, std::shared_ptr<host::AnimatorController>> out;
    for (const auto& e : fs::directory_iterator(content::contentDir() + "/animation")) {
      if (e.path().extension() != ".controller") continue;
      std::string error;
      auto c = host::parseAnimatorController(slurp(e.path().string()), error);
      EXPECT_TRUE(c) << e.path() << ": " << error;
      if (c) out.emplace(e.path().stem().string(), c);
    }
    return out;
  }();
  return all;
}

// One clip that does not loop, the state's own or one of its blend, is enough for false. A state
// without clips is false too, so it needs a way out like a clip that plays once. A clip name the
// controller does not list does not count against looping.
bool loops(const host::AnimatorController& c, const host::AnimatorState& s) {
  std::set<std::string> clips;
  if (!s.clip.empty()) clips.insert(s.clip);
  for (auto& child : s.blend) clips.insert(child.clip);
  if (clips.empty()) return false;
  for (auto& clip : c.clips)
    if (clips.count(clip.name) && !clip.loop) return false;
  return true;
}

// States left by what the code does rather than by their clips.
const std::map<std::pair<std::string, std::string>, const char*> kLeftByCode = {
    {{"Footballer", "Action"}, "its behaviour clears \"action\" near the end of the clip"},
    {{"Footballer", "Celebration"}, "its behaviour clears \"celebration\" at 0.9 of the clip"},
    {{"entrance_figure", "Rest"}, "the figures rest in their row until the entrance ends"},
    {{"coins_drawer", "Out"}, "the drawer stays out until it is opened again"},
};

// The game code that drives each controller's animators, by source path under src/ without the
// extension. Code not listed is checked against every controller.
const std::map<std::string, std::vector<std::string>> kDrivers = {
    {"match/Player", {"Footballer"}},
    {"match/PlayerBallActions", {"Footballer"}},
    {"match/FootballerSMBs", {"Footballer"}},
    {"match/Ball", {"Footballer"}},
    {"match/CoreGameRules", {"Footballer", "GoalKeeper"}},
    {"match/GoalKeeper", {"GoalKeeper"}},
    {"match/GoalKeeperBehaviours", {"GoalKeeper"}},
    {"match/GoalKeeperScript", {"practice_keeper"}},
    {"match/Goal", {"GoalNet"}},
    {"match/RefereeManagement", {"Referee"}},
    {"presentation/GoalHud", {"GoalBanner"}},
    {"presentation/HudButtonListener", {"Footballer", "GoalBanner"}},
    {"presentation/EntrancePlayerManager", {"entrance_figure"}},
    {"shell/CoinsDrawerListener", {"coins_drawer"}},
    {"menus/UniversalPlayerCustomizationListener", {"customization_model"}},
    {"modes/GoalKeeperInFlickSoccer", {"flick_keeper"}},
    {"modes/Shoot", {"freekick_kicker"}},
    {"modes/GoalKeeperAI", {"keeper_ai"}},
    {"modes/GoalKeeperBehaviour", {"keeper_behaviour"}},
    {"modes/TrainingLevelMenu", {"level_card"}},
    {"modes/GoalKeeperJumperPanelty", {"penalty_keeper"}},
    {"modes/PaneltyPlayerScript", {"penalty_kicker", "penalty_keeper"}},
    {"modes/PaneltyShootSMB", {"penalty_kicker"}},
    {"modes/paneltyShootListener", {"penalty_kicker"}},
    {"modes/TrainingPlayer", {"training_player"}},
    {"modes/TrainingBall", {"training_player"}},
    {"modes/TrainingManager", {"training_player"}},
    {"modes/TrainingUiManager", {"training_player"}},
    {"modes/TrainingAIPlayer", {"training_ai", "training_player"}},
};

// Calls whose receiver is not an animator with a controller file.
const std::map<std::pair<std::string, std::string>, const char*> kNotAnimators = {
    {{"presentation/CrowdDressing", "target"}, "the crowd material's shading properties"},
    {{"match/PlayerBallActions", "BallAnimator"}, "the ball node's animator, built without a controller"},
};

// Parameter accepts any parameter type and serves calls that do not show one. The order matters:
// kKinds in the name test is indexed by these values to word its failures.
enum class Kind { Bool, Float, Int, Trigger, Parameter, State, Tag };

// What an operation takes by name; the footballer's and keepers' play/stop wrappers set bools.
const std::map<std::string, Kind> kOperations = {
    {"SetBool", Kind::Bool},          {"GetBool", Kind::Bool},         {"SetFloat", Kind::Float},
    {"GetFloat", Kind::Float},        {"SetInteger", Kind::Int},       {"GetInteger", Kind::Int},
    {"SetTrigger", Kind::Trigger},    {"ResetTrigger", Kind::Trigger}, {"GetTrigger", Kind::Trigger},
    {"StringToHash", Kind::Parameter}, {"Play", Kind::State},          {"IsName", Kind::State},
    {"IsTag", Kind::Tag},             {"playAnimation", Kind::Bool},   {"stopAnimation", Kind::Bool},
    {"startNewAnimation", Kind::Bool}, {"setOnPlayer", Kind::Bool},
};

// One place where the source hands a name to an animator. For animator->SetBool("run", true) the
// receiver is animator, the operation SetBool and the name run; a bare call has an empty receiver.
struct Use {
  std::string file;  // under src/, without the extension
  int line;
  std::string receiver, operation, name;
  Kind kind;
};

bool identChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

// The file with its line comments blanked out.
std::string code(const std::string& path) {
  // Blanking writes spaces and keeps each newline, so offsets and line numbers found in the result
  // are valid for the file. Quoted strings are followed so that a // inside one is kept.
  std::string text = slurp(path);
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (inString) {
      if (c == '\\') ++i;
      else if (c == '"') inString = false;
    } else if (c == '"') {
      inString = true;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      while (i < text.size() && text[i] != '\n') text[i++] = ' ';
    }
  }
  return text;
}

// The game's source files outside the host, by path under src/ without the extension.
std::vector<std::pair<std::string, std::string>> gameSources() {
  std::vector<std::pair<std::string, std::string>> out;
  const fs::path src = fs::path(content::contentDir()).parent_path() / "src";
  for (const auto& e : fs::recursive_directory_iterator(src)) {
    const fs::path rel = fs::relative(e.path(), src);
    if (*rel.begin() == "host" || (e.path().extension() != ".cpp" && e.path().extension() != ".h")) continue;
    // A header and its source file differ in path but share this key, so one entry in kDrivers
    // covers both, and the list can hold a key twice.
    out.emplace_back((rel.parent_path() / rel.stem()).generic_string(), e.path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

// Every operation above called with a quoted name, and the trigger of a keeper's jump record.
std::vector<Use> uses() {
  std::vector<Use> out;
  for (const auto& [file, path] : gameSources()) {
    const std::string text = code(path);
    auto lineAt = [&](size_t at) { return 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n')); };
    for (size_t i = 0; i < text.size(); ++i) {
      // Only the first character of a word passes, so words are looked up whole: a longer name
      // that merely ends in SetBool is no match.
      if (!identChar(text[i]) || (i > 0 && identChar(text[i - 1]))) continue;
      size_t end = i;
      while (end < text.size() && identChar(text[end])) ++end;
      const std::string word = text.substr(i, end - i);
      size_t at = end;
      while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
      // The wanted name is the second quoted string. The inner find reaches the closing quote of
      // the first string and the outer one the next opening quote, so {"run", "jump", 1} gives
      // jump.
      if (word == "AnimationProperities" && at < text.size() && text[at] == '{') {
        // {"bool shown in the log", "trigger", value}
        size_t first = text.find('"', at), second = text.find('"', text.find('"', first + 1) + 1);
        size_t close = text.find('"', second + 1);
        if (first != std::string::npos && close != std::string::npos)
          out.push_back({file, lineAt(i), "", word, text.substr(second + 1, close - second - 1), Kind::Trigger});
      }
      auto op = kOperations.find(word);
      if (op == kOperations.end() || at >= text.size() || text[at] != '(') {
        i = end - 1;
        continue;
      }
      ++at;
      while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
      // A name passed as a variable or a hash cannot be checked from the text and is passed over;
      // a hash is covered where StringToHash is given the quoted name.
      if (at >= text.size() || text[at] != '"') continue;
      const size_t close = text.find('"', at + 1);
      // The receiver: the name before "->" or ".", if any.
      size_t r = i;
      while (r > 0 && std::isspace(static_cast<unsigned char>(text[r - 1]))) --r;
      std::string receiver;
      // The dot takes one character and the arrow two, so stop is set to the end of the name in
      // front. If something other than a name stands there, such as a closing bracket, the
      // receiver stays empty.
      if (r >= 2 && (text.compare(r - 2, 2, "->") == 0 || text[r - 1] == '.')) {
        size_t stop = text[r - 1] == '.' ? r - 1 : r - 2;
        size_t start = stop;
        while (start > 0 && identChar(text[start - 1])) --start;
        receiver = text.substr(start, stop - start);
      }
      out.push_back({file, lineAt(i), receiver, word, text.substr(at + 1, close - at - 1), op->second});
      i = end - 1;
    }
  }
  return out;
}

bool resolves(const host::AnimatorController& c, const std::string& name, Kind kind) {
  using T = host::AnimatorParameterType;
  // An empty type means any type will do, as StringToHash does not tell how the parameter is used.
  // Otherwise the type has to fit too: SetFloat with the name of a bool does not resolve.
  auto param = [&](std::optional<T> type) {
    const int i = c.parameterIndex(name);
    return i >= 0 && (!type || c.parameters[static_cast<size_t>(i)].type == *type);
  };
  switch (kind) {
    case Kind::Bool: return param(T::Bool);
    case Kind::Float: return param(T::Float);
    case Kind::Int: return param(T::Int);
    case Kind::Trigger: return param(T::Trigger);
    case Kind::Parameter: return param(std::nullopt);
    case Kind::State: return c.stateIndex(name) >= 0;
    case Kind::Tag:
      return std::any_of(c.states.begin(), c.states.end(), [&](const auto& s) { return s.tag == name; });
  }
  return false;
}

// The controllers a source file drives: its listed ones, or all.
std::vector<std::string> drivenBy(const std::string& file) {
  // An unlisted file is held to all controllers, so a name passes if any one of them has it.
  // Listing the file in kDrivers makes its check stricter.
  if (auto it = kDrivers.find(file); it != kDrivers.end()) return it->second;
  std::vector<std::string> all;
  for (const auto& [name, c] : controllers()) all.push_back(name);
  return all;
}

}  // namespace

TEST(AnimatorFiles, EveryStateEndsOrLeadsBackToItsDefault) {
  ASSERT_FALSE(controllers().empty());
  for (const auto& [name, c] : controllers()) {
    SCOPED_TRACE(name);
    std::string home = c->defaultState.empty() ? c->states.front().name : c->defaultState;
    for (const auto& s : c->states) {
      SCOPED_TRACE(s.name);
      // These states skip both checks, the exit and the way back, because code moves them on.
      if (kLeftByCode.count({name, s.name})) continue;
      // A clip that plays once must end in a transition taken when it ends.
      if (!loops(*c, s)) {
        bool leaves = false;
        // Only a transition with an exit time and no conditions is sure to be taken at the end of
        // the clip; one with a condition may wait for ever. The default state may stay at its end,
        // as it is the place to rest.
        for (auto& t : s.transitions) leaves = leaves || (t.exitTime && t.conditions.empty());
        EXPECT_TRUE(leaves || s.name == home) << "a clip that ends with no way out";
      }
      // Every state finds its way back to the default state.
      std::set<std::string> seen{s.name};
      // Walks the transitions from this state, whatever their conditions. A state enters open only
      // when first seen, so cycles end. The start is already in seen, which lets the default state
      // pass without a transition.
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

TEST(AnimatorFiles, EveryNameTheCodeGivesAnAnimatorIsInTheControllerItDrives) {
  static const char* kKinds[] = {"bool", "float", "int", "trigger", "parameter", "state", "state tag"};
  const std::vector<Use> all = uses();
  // A scan that found almost nothing, say from a wrong path, would otherwise pass with nothing
  // checked.
  ASSERT_GT(all.size(), 100u) << "the scan found the animator calls";
  // Checked on its own because the lookup below skips a controller that is not there, which would
  // hide a misspelt entry whenever another controller of the same file has the name.
  for (const auto& [file, names] : kDrivers)
    for (const std::string& name : names) EXPECT_TRUE(controllers().count(name)) << file << " drives " << name;
  for (const Use& u : all) {
    if (kNotAnimators.count({u.file, u.receiver})) continue;
    // One match among the driven controllers is enough: a name used by modes/TrainingAIPlayer may
    // be in training_ai or in training_player.
    bool found = false;
    for (const std::string& name : drivenBy(u.file))
      if (auto it = controllers().find(name); it != controllers().end())
        found = found || resolves(*it->second, u.name, u.kind);
    EXPECT_TRUE(found) << u.file << ":" << u.line << " " << u.operation << "(\"" << u.name << "\"): no "
                       << kKinds[static_cast<int>(u.kind)] << " of that name in "
                       << testing::PrintToString(drivenBy(u.file));
  }
}

TEST(AnimatorFiles, EveryClipEventReachesAMethodOfTheCodeThatDrivesIt) {
  // Methods reachable by name, by source file.
  std::map<std::string, std::set<std::string>> exposed;
  for (const auto& [file, path] : gameSources()) {
    const std::string text = code(path);
    for (const char* call : {"exposeMethod(\"", "exposeRoutine(\""})
      for (size_t at = text.find(call); at != std::string::npos; at = text.find(call, at + 1)) {
        const size_t from = at + std::string(call).size();
        exposed[file].insert(text.substr(from, text.find('"', from) - from));
      }
  }
  for (const auto& [name, c] : controllers()) {
    std::set<std::string> methods;
    // Stays false for a controller that no entry in kDrivers names; its events may then reach a
    // method of any file.
    bool listed = false;
    for (const auto& [file, names] : kDrivers)
      if (std::find(names.begin(), names.end(), name) != names.end()) {
        listed = true;
        // The methods of all drivers are joined, as any of them may take the event; a file that
        // exposes nothing adds an empty set.
        methods.insert(exposed[file].begin(), exposed[file].end());
      }
    if (!listed)
      for (const auto& [file, found] : exposed) methods.insert(found.begin(), found.end());
    for (const auto& clip : c->clips)
      for (const auto& ev : clip.events)
        EXPECT_TRUE(methods.count(ev.method)) << name << ", clip " << clip.name << ": no method " << ev.method;
  }
}
