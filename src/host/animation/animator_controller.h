// Animator controllers: parameters, clips and the state machine of layer 0, as plain data.
// Build one in code (or load it with loadAnimatorController), call finalize(), then share it
// between animators; a finalized controller is never changed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "host/math.h"

namespace host {

class StateMachineBehaviour;

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
  std::string name;
  AnimatorParameterType type = AnimatorParameterType::Float;
  float defaultFloat = 0;  // also the default of Int (whole) and Bool/Trigger (0 or 1)
};

// A method called by name on the animator's object when its clip passes normalizedTime.
struct AnimationEvent {
  float normalizedTime = 0;  // 0 .. 1 of one pass
  std::string method;
};

struct AnimationClip {
  AnimationClip() = default;
  AnimationClip(std::string n, float len, bool loops = false, std::vector<AnimationEvent> evs = {}, Vector3 motion = {})
      : name(std::move(n)), length(len), loop(loops), events(std::move(evs)), rootMotion(motion) {}
  std::string name;
  float length = 1;  // seconds of one pass at speed 1
  bool loop = false;
  std::vector<AnimationEvent> events;  // kept sorted by time after finalize
  Vector3 rootMotion{};                // displacement over one pass, in the object's own frame
};

enum class ConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorCondition {
  ConditionMode mode = ConditionMode::If;
  std::string parameter;
  float threshold = 0;
  int parameterIndex = -1;  // set by finalize
};

struct AnimatorTransition {
  std::string destination;
  std::vector<AnimatorCondition> conditions;
  // With an exit time the transition waits until the state's normalised time reaches it
  // (on a looping state below 1: once per loop, when that point of the loop is passed).
  std::optional<float> exitTime;
  bool canTransitionToSelf = false;  // transitions from any state only
  int destinationIndex = -1;         // set by finalize
};

// One child of a 1-D blend: the clip used while the parameter is nearest its threshold.
struct BlendChild {
  std::string clip;
  float threshold = 0;
  int clipIndex = -1;  // set by finalize
};

using StateBehaviourFactory = std::function<std::unique_ptr<StateMachineBehaviour>()>;

struct StateBehaviourEntry {
  std::string type;               // the registered name (data files)
  StateBehaviourFactory factory;  // or a factory given in code
};

struct AnimatorState {
  std::string name;
  std::string tag;
  std::string clip;                 // single motion; empty: no clip (a 1 s pass)
  std::string blendParameter;       // with blend children: a 1-D blend
  std::vector<BlendChild> blend;
  float speed = 1;
  std::string speedParameter;       // float parameter multiplying speed
  std::vector<AnimatorTransition> transitions;
  std::vector<StateBehaviourEntry> behaviours;

  // Set by finalize.
  int clipIndex = -1;
  int blendParameterIndex = -1;
  int speedParameterIndex = -1;

  AnimatorState& addTransition(std::string to, std::vector<AnimatorCondition> conditions,
                               std::optional<float> exitTime = std::nullopt);
  template <class T>
  AnimatorState& addBehaviour() {
    behaviours.push_back({{}, [] { return std::unique_ptr<StateMachineBehaviour>(new T()); }});
    return *this;
  }
  AnimatorState& addBehaviour(std::string registeredType);
};

class AnimatorController {
 public:
  std::string name;
  std::string layerName = "Base Layer";
  bool ikPass = false;  // the animator's object gets "OnAnimatorIK" (layer) after each update
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimationClip> clips;
  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> anyState;
  std::string defaultState;  // empty: the first state

  AnimatorParameter& addParameter(std::string name, AnimatorParameterType type, float defaultValue = 0);
  AnimationClip& addClip(AnimationClip clip);
  AnimatorState& addState(std::string name, std::string clip = {});
  AnimatorState& addBlendState(std::string name, std::string parameter, std::vector<BlendChild> children);
  AnimatorTransition& addAnyStateTransition(std::string to, std::vector<AnimatorCondition> conditions);
  AnimatorState* findState(std::string_view name);

  // Resolves every name; false (with the problems logged as errors, and added to problems when
  // given) when something is missing.
  bool finalize(std::vector<std::string>* problems = nullptr);
  bool finalized() const { return finalized_; }

  // Lookups of a finalized controller; -1 when missing.
  int parameterIndex(std::string_view name) const;
  // By a parameter id of Animator::StringToHash (found once per id, then kept).
  int parameterIndex(int id) const;
  int stateIndex(std::string_view name) const;
  int clipIndex(std::string_view name) const;
  int defaultStateIndex() const { return defaultIndex_; }

 private:
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<std::string, int, Hash, std::equal_to<>>;
  bool resolveTransition(AnimatorTransition& t, const std::string& owner);
  mutable std::vector<int> idIndex_;  // parameter index by id; -2 not looked up yet
  void report(std::string message);
  std::vector<std::string>* problems_ = nullptr;
  Index paramIndex_, stateIndex_, clipIndex_;
  int defaultIndex_ = -1;
  bool finalized_ = false;
};

using AnimatorControllerRef = std::shared_ptr<const AnimatorController>;

// Named state behaviour types, so that data files can attach them to states.
class StateBehaviourRegistry {
 public:
  static void Register(std::string type, StateBehaviourFactory factory);
  template <class T>
  static void Register(std::string type) {
    Register(std::move(type), [] { return std::unique_ptr<StateMachineBehaviour>(new T()); });
  }
  static const StateBehaviourFactory* Find(std::string_view type);
};

}  // namespace host
