/*
 * Builds a controller from names and turns those names into indices. The controller's add methods
 * append to vectors and withdraw the finalized mark. finalize first indexes parameters, clips and
 * states, then resolves the default state, clips, blend children, speed parameters and transitions
 * against those tables. It carries on after a problem, so one run can report several, and sets the
 * mark only when none made it fail; Animator::setController refuses a controller without the mark.
 * A process-wide registry holds behaviour factories by type name, consulted when an animator binds
 * a controller.
 */
#include "host/animation/animator_controller.h"

#include <algorithm>
#include <map>

#include "host/animation/animator.h"
#include "host/log.h"

namespace host {

namespace {
// Keeps clip lengths away from zero, since Animator::advance divides by them.
constexpr float kMinClipLength = 1e-3f;

// Created on first use, so registration also works from static initialisers in other source files.
// std::less<> allows lookup by string_view.
std::map<std::string, StateBehaviourFactory, std::less<>>& registry() {
  static std::map<std::string, StateBehaviourFactory, std::less<>> r;
  return r;
}

bool numericOnly(ConditionMode m) { return m != ConditionMode::If && m != ConditionMode::IfNot; }
}  // namespace

// Stores the destination and conditions by name only, so it may refer to states and parameters
// added later; finalize resolves them. Returning the state allows calls to be chained.
AnimatorState& AnimatorState::addTransition(std::string to, std::vector<AnimatorCondition> conditions,
                                            std::optional<float> exit) {
  AnimatorTransition t;
  t.destination = std::move(to);
  t.conditions = std::move(conditions);
  t.exitTime = exit;
  transitions.push_back(std::move(t));
  return *this;
}

// With no factory here, the type name is looked up in the registry each time an animator binds the
// controller, so it need not be registered yet.
AnimatorState& AnimatorState::addBehaviour(std::string registeredType) {
  behaviours.push_back({std::move(registeredType), nullptr});
  return *this;
}

// The reference points into a vector, so adding another parameter may invalidate it; the same
// holds for the clips, states and any-state transitions returned below.
AnimatorParameter& AnimatorController::addParameter(std::string n, AnimatorParameterType type, float def) {
  finalized_ = false;
  parameters.push_back({std::move(n), type, def});
  return parameters.back();
}

AnimationClip& AnimatorController::addClip(AnimationClip clip) {
  finalized_ = false;
  clips.push_back(std::move(clip));
  return clips.back();
}

AnimatorState& AnimatorController::addState(std::string n, std::string clip) {
  finalized_ = false;
  AnimatorState s;
  s.name = std::move(n);
  s.clip = std::move(clip);
  states.push_back(std::move(s));
  return states.back();
}

// Once it has children, the state plays the one chosen by the parameter and ignores its own clip.
AnimatorState& AnimatorController::addBlendState(std::string n, std::string parameter,
                                                 std::vector<BlendChild> children) {
  AnimatorState& s = addState(std::move(n));
  s.blendParameter = std::move(parameter);
  s.blend = std::move(children);
  return s;
}

AnimatorTransition& AnimatorController::addAnyStateTransition(std::string to,
                                                              std::vector<AnimatorCondition> conditions) {
  finalized_ = false;
  AnimatorTransition t;
  t.destination = std::move(to);
  t.conditions = std::move(conditions);
  anyState.push_back(std::move(t));
  return anyState.back();
}

AnimatorState* AnimatorController::findState(std::string_view n) {
  for (auto& s : states)
    if (s.name == n) return &s;
  return nullptr;
}

int AnimatorController::parameterIndex(std::string_view n) const {
  auto it = paramIndex_.find(n);
  return it == paramIndex_.end() ? -1 : it->second;
}
// Caches the name lookup in a table indexed by the process-wide id: -2 means not looked up yet, -1
// that this controller has no such parameter. The second mark stops an unknown id from repeating
// the search by name.
int AnimatorController::parameterIndex(int id) const {
  if (id < 0) return -1;
  size_t i = static_cast<size_t>(id);
  if (i >= idIndex_.size()) idIndex_.resize(i + 1, -2);
  if (idIndex_[i] == -2) idIndex_[i] = parameterIndex(Animator::HashToString(id));
  return idIndex_[i];
}
int AnimatorController::stateIndex(std::string_view n) const {
  auto it = stateIndex_.find(n);
  return it == stateIndex_.end() ? -1 : it->second;
}
int AnimatorController::clipIndex(std::string_view n) const {
  auto it = clipIndex_.find(n);
  return it == clipIndex_.end() ? -1 : it->second;
}

// Fills in the destination and parameter indices and checks that each condition suits its
// parameter. It goes on after a failure, so one call can report several problems in the same
// transition.
bool AnimatorController::resolveTransition(AnimatorTransition& t, const std::string& owner) {
  auto problem = [this](std::string m) { report(std::move(m)); };
  bool ok = true;
  t.destinationIndex = stateIndex(t.destination);
  if (t.destinationIndex < 0) {
    problem(str("Animator controller ", name, ": transition from ", owner, " to unknown state ", t.destination));
    ok = false;
  }
  if (t.conditions.empty() && !t.exitTime)
    Log::Warning(str("Animator controller ", name, ": transition from ", owner, " to ", t.destination,
                     " has neither conditions nor an exit time and never happens"));
  for (auto& c : t.conditions) {
    c.parameterIndex = parameterIndex(c.parameter);
    if (c.parameterIndex < 0) {
      problem(str("Animator controller ", name, ": transition from ", owner, " tests unknown parameter ",
                     c.parameter));
      ok = false;
      continue;
    }
    AnimatorParameterType type = parameters[c.parameterIndex].type;
    bool boolish = type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger;
    // Bool and Trigger take If and IfNot only; Int takes all four comparisons; Float takes Greater
    // and Less but not Equals or NotEqual.
    bool fits = boolish ? !numericOnly(c.mode)
                        : (numericOnly(c.mode) && (type == AnimatorParameterType::Int ||
                                                   (c.mode != ConditionMode::Equals &&
                                                    c.mode != ConditionMode::NotEqual)));
    if (!fits) {
      problem(str("Animator controller ", name, ": condition on ", c.parameter, " does not fit its type"));
      ok = false;
    }
  }
  return ok;
}

// Can be run again after changes: the tables are rebuilt from nothing and the indices overwritten.
// The order matters, because states and transitions are resolved through the tables filled before
// them.
bool AnimatorController::finalize(std::vector<std::string>* problems) {
  problems_ = problems;
  auto problem = [this](std::string m) { report(std::move(m)); };
  bool ok = true;
  paramIndex_.clear();
  idIndex_.clear();
  stateIndex_.clear();
  clipIndex_.clear();
  auto dup = [&](const char* what, const std::string& n) {
    problem(str("Animator controller ", name, ": duplicate ", what, " ", n));
    ok = false;
  };
  // emplace leaves an existing entry alone, so with a duplicate name the first parameter keeps the
  // index; the id table below reads the same entry and agrees with it.
  for (int i = 0; i < static_cast<int>(parameters.size()); ++i)
    if (!paramIndex_.emplace(parameters[i].name, i).second) dup("parameter", parameters[i].name);
  // The ids of the own parameters are known from here on, so a set or read by id never grows the table.
  for (int i = 0; i < static_cast<int>(parameters.size()); ++i) {
    const size_t id = static_cast<size_t>(Animator::StringToHash(parameters[i].name));
    if (id >= idIndex_.size()) idIndex_.resize(id + 1, -2);
    idIndex_[id] = paramIndex_.at(parameters[i].name);
  }
  for (int i = 0; i < static_cast<int>(clips.size()); ++i) {
    AnimationClip& c = clips[i];
    // Written as a negated comparison so that a NaN length is caught as well.
    if (!(c.length >= kMinClipLength)) {
      problem(str("Animator controller ", name, ": clip ", c.name, " needs a positive length"));
      c.length = kMinClipLength;
      ok = false;
    }
    // Animator::fireEvents stops at the first event beyond the current time and so needs them in
    // order. The stable sort keeps events at the same time in the order they were added.
    for (auto& e : c.events) e.normalizedTime = std::clamp(e.normalizedTime, 0.f, 1.f);
    std::stable_sort(c.events.begin(), c.events.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.normalizedTime < b.normalizedTime; });
    if (!clipIndex_.emplace(c.name, i).second) dup("clip", c.name);
  }
  for (int i = 0; i < static_cast<int>(states.size()); ++i)
    if (!stateIndex_.emplace(states[i].name, i).second) dup("state", states[i].name);
  if (states.empty()) {
    problem(str("Animator controller ", name, ": no states"));
    ok = false;
  }
  // Without a named default the first state added is used; -1 is left only when there are no
  // states or the name is unknown, and both make finalize fail.
  defaultIndex_ = defaultState.empty() ? (states.empty() ? -1 : 0) : stateIndex(defaultState);
  if (!defaultState.empty() && defaultIndex_ < 0) {
    problem(str("Animator controller ", name, ": unknown default state ", defaultState));
    ok = false;
  }
  for (auto& s : states) {
    // Indices are reset first, so nothing from an earlier finalize remains. A state without a clip
    // is valid and keeps -1.
    s.clipIndex = -1;
    if (!s.clip.empty()) {
      s.clipIndex = clipIndex(s.clip);
      if (s.clipIndex < 0) {
        problem(str("Animator controller ", name, ": state ", s.name, " plays unknown clip ", s.clip));
        ok = false;
      }
    }
    s.blendParameterIndex = -1;
    if (!s.blend.empty()) {
      s.blendParameterIndex = parameterIndex(s.blendParameter);
      // A blend may follow a Float or an Int, while the speed parameter further down must be a
      // Float.
      if (s.blendParameterIndex < 0 || (parameters[s.blendParameterIndex].type != AnimatorParameterType::Float &&
                                        parameters[s.blendParameterIndex].type != AnimatorParameterType::Int)) {
        problem(str("Animator controller ", name, ": state ", s.name, " blends by unknown number ",
                       s.blendParameter));
        ok = false;
      }
      for (auto& b : s.blend) {
        b.clipIndex = clipIndex(b.clip);
        if (b.clipIndex < 0) {
          problem(str("Animator controller ", name, ": state ", s.name, " blends unknown clip ", b.clip));
          ok = false;
        }
      }
    }
    s.speedParameterIndex = -1;
    if (!s.speedParameter.empty()) {
      s.speedParameterIndex = parameterIndex(s.speedParameter);
      if (s.speedParameterIndex < 0 || parameters[s.speedParameterIndex].type != AnimatorParameterType::Float) {
        problem(str("Animator controller ", name, ": state ", s.name, " has unknown speed parameter ",
                       s.speedParameter));
        ok = false;
      }
    }
    // The call stands before && ok on purpose: the other way round, the first failure would leave
    // the remaining transitions unresolved and unreported.
    for (auto& t : s.transitions) ok = resolveTransition(t, s.name) && ok;
    for (auto& b : s.behaviours)
      if (!b.factory && b.type.empty()) {
        problem(str("Animator controller ", name, ": state ", s.name, " has an unnamed behaviour"));
        ok = false;
      }
  }
  for (auto& t : anyState) ok = resolveTransition(t, "any state") && ok;
  // The list belongs to the caller and is borrowed only for the length of this call.
  problems_ = nullptr;
  finalized_ = ok;
  return ok;
}

// Logs the message first, as it is then moved into the caller's list if one was given.
void AnimatorController::report(std::string message) {
  Log::Error(message);
  if (problems_) problems_->push_back(std::move(message));
}

// Registering a type again replaces its factory; animators that are already bound keep the
// behaviours they have.
void StateBehaviourRegistry::Register(std::string type, StateBehaviourFactory factory) {
  registry()[std::move(type)] = std::move(factory);
}

// Gives null for an unknown type. Map entries do not move, so the pointer stays good when other
// types are registered later.
const StateBehaviourFactory* StateBehaviourRegistry::Find(std::string_view type) {
  auto& r = registry();
  auto it = r.find(type);
  return it == r.end() ? nullptr : &it->second;
}

}  // namespace host
