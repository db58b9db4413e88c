// The animator component: runs a controller's state machine on one object. No skeleton is
// animated; the states, their timing, the clip events, the state behaviours and root motion
// behave as the game expects of its characters.
//
// Each frame, after the routines (Phase::Animation), every active and enabled animator:
//   1. enters its default state on its first update, or the state asked for by Play;
//   2. advances the state's normalised time by scaled time x animator speed x state speed
//      (x the state's speed parameter) / clip length; fires the selected clip's events passed
//      on the way (once per pass, in time order); moves the object by the clip's root motion
//      when applyRootMotion is on;
//   3. calls OnStateUpdate of the state's behaviours;
//   4. takes at most one transition (from any state first, then the state's own in order):
//      OnStateExit of the old state's behaviours, then OnStateEnter of the new one, which
//      starts at normalised time 0; triggers used by the transition are consumed;
//   5. with the controller's IK pass on, sends "OnAnimatorIK" (layer 0) to the object.
// Transitions are immediate (no cross-fades).
#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/animation/animator_controller.h"
#include "host/behaviour.h"

namespace host {

class Animator;

// The names are the controller's own (no copies): they read as long as the animator keeps it.
struct AnimatorStateInfo {
  std::string_view name;
  std::string_view tag;
  std::string_view layerName;
  float length = 0;          // seconds of one pass at the state's speed
  float normalizedTime = 0;  // 1 per pass; keeps counting on loops and past the end
  float speed = 1;           // the state's speed
  float speedMultiplier = 1; // the state's speed parameter (1 without one)
  bool loop = false;
  // "idle" or "Base Layer.idle".
  bool IsName(std::string_view n) const;
  bool IsTag(std::string_view t) const { return tag == t; }
};

// Attached to a state by type; each animator has its own instance per state.
class StateMachineBehaviour {
 public:
  virtual ~StateMachineBehaviour() = default;
  virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
  virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
  virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*info*/, int /*layer*/) {}
};

enum class AvatarIKGoal { LeftFoot, RightFoot, LeftHand, RightHand };

class Animator : public Behaviour {
 public:
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

  Animator() = default;
  explicit Animator(AnimatorControllerRef controller);
  ~Animator() override;

  // A new controller starts over: parameters at their defaults, the default state entered at
  // the next update, fresh behaviour instances. Nothing (nullptr) stops the animator.
  void setController(AnimatorControllerRef controller);
  const AnimatorControllerRef& controller() const { return controller_; }

  // --- parameters (a missing name or another type logs one warning and is ignored) ---
  // The id of a parameter name, the same for every animator and controller: look it up once and
  // pass it in place of the name.
  static int StringToHash(std::string_view name);
  static std::string_view HashToString(int id);  // empty for an id never given out
  void SetBool(std::string_view name, bool v);
  bool GetBool(std::string_view name) const;
  void SetFloat(std::string_view name, float v);
  float GetFloat(std::string_view name) const;
  void SetInteger(std::string_view name, int v);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  bool HasParameter(std::string_view name) const;
  void SetBool(int id, bool v);
  bool GetBool(int id) const;
  void SetFloat(int id, float v);
  float GetFloat(int id) const;
  void SetInteger(int id, int v);
  int GetInteger(int id) const;
  void SetTrigger(int id);
  void ResetTrigger(int id);
  bool GetTrigger(int id) const;

  float speed() const { return speed_; }
  void setSpeed(float s) { speed_ = s; }
  bool applyRootMotion() const { return applyRootMotion_; }
  void setApplyRootMotion(bool on) { applyRootMotion_ = on; }
  // Root motion of the last update, in world space (also when not applied).
  Vector3 deltaPosition() const { return deltaPosition_; }

  // Plays the named state of layer 0 from the next update. Without a time, a state that is
  // already playing goes on; otherwise it starts at normalizedTime (0 by default).
  void Play(std::string_view state, int layer = 0, float normalizedTime = kKeepTime);
  AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer = 0) const;
  bool IsInTransition(int /*layer*/) const { return false; }
  // The state of layer 0 (also before the first update, the state it will enter).
  std::string_view currentStateName() const;

  // The first behaviour of type T over all states.
  template <class T>
  T* GetBehaviour() const {
    for (auto& per : behaviours_)
      for (auto& b : per)
        if (auto* t = dynamic_cast<T*>(b.get())) return t;
    return nullptr;
  }

  // --- inverse kinematics targets (recorded; nothing is bent) ---
  void SetIKPosition(AvatarIKGoal goal, Vector3 p) { ik_[static_cast<int>(goal)].position = p; }
  Vector3 GetIKPosition(AvatarIKGoal goal) const { return ik_[static_cast<int>(goal)].position; }
  void SetIKPositionWeight(AvatarIKGoal goal, float w) { ik_[static_cast<int>(goal)].weight = mathf::Clamp01(w); }
  float GetIKPositionWeight(AvatarIKGoal goal) const { return ik_[static_cast<int>(goal)].weight; }
  void SetLookAtPosition(Vector3 p) { lookAt_ = p; }
  Vector3 lookAtPosition() const { return lookAt_; }
  void SetLookAtWeight(float w) { lookAtWeight_ = mathf::Clamp01(w); }
  float lookAtWeight() const { return lookAtWeight_; }

  // One update of dt scaled seconds (the animation service calls it every frame).
  void advance(float dt);

  void Awake() override;

 private:
  struct IKTarget {
    Vector3 position{};
    float weight = 0;
  };
  int paramFor(std::string_view name, AnimatorParameterType type) const;
  int paramFor(int id, AnimatorParameterType type) const;
  int checked(int index, std::string_view name, AnimatorParameterType type) const;
  void warnOnce(std::string_view name, std::string_view what) const;
  std::string gameObjectName() const;
  void bindBehaviours();
  int shownState() const;
  // Each returns false when a callback changed the controller or destroyed or hid the object.
  template <class F>
  bool forBehaviours(int state, F&& f);
  bool enterState(int index, float normalizedTime);
  bool exitState();
  bool fireEvents(const AnimationClip& clip, float prev, float cur, bool fresh);
  AnimatorStateInfo info(int index) const;
  int selectedClip(const AnimatorState& s) const;
  float stateSpeed(const AnimatorState& s) const;
  float clipLength(int clip) const;
  bool conditionsHold(const AnimatorTransition& t) const;
  bool exitTimeReached(const AnimatorTransition& t, const AnimatorState& s, float prev, float cur) const;
  const AnimatorTransition* chooseTransition(float prev, float cur) const;

  AnimatorControllerRef controller_;
  std::vector<float> values_;  // one per parameter
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> behaviours_;  // per state
  std::vector<std::vector<std::unique_ptr<StateMachineBehaviour>>> retired_;  // freed at the next update
  uint64_t epoch_ = 0;         // bumped by setController
  int state_ = -1;             // current state; -1 before the first update
  float time_ = 0;             // normalised time of the current state
  bool fresh_ = false;         // the current state has not been advanced yet
  int pendingState_ = -1;
  float pendingTime_ = 0;
  float speed_ = 1;
  bool applyRootMotion_ = false;
  Vector3 deltaPosition_{};
  IKTarget ik_[4];
  Vector3 lookAt_{};
  float lookAtWeight_ = 0;
  mutable std::vector<std::string> warned_;
  // The blend child chosen last: for this state at this blend value.
  mutable const AnimatorState* blendState_ = nullptr;
  mutable float blendValue_ = 0;
  mutable int blendClip_ = -1;
};

}  // namespace host
