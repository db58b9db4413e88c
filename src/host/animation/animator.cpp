/*
 * Runs a controller's state machine for one object, holding parameters as floats and addressing
 * states, clips and parameters by index into the controller. setController resets the run state
 * and creates the behaviours, Play only records a pending state, and advance does the work. A
 * callback may replace the controller or destroy the object in the middle of an update. For that
 * reason setController raises epoch_, the helpers compare it after a callback and return false on
 * a change, and advance then stops at once. Replaced behaviours wait in retired_, since one of
 * them may be the caller.
 */
#include "host/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "host/animation/animation_system.h"
#include "host/log.h"

namespace host {

namespace {
// Bounds the work of one update when a short looping clip meets a very long frame.
constexpr int kMaxPassesPerUpdate = 64;
}  // namespace

// Accepts the bare state name or layer.name. The length is compared first, which keeps the index
// of the dot in range: for layer "Base" and state "run" only an 8-character string reaches the
// piecewise checks.
bool AnimatorStateInfo::IsName(std::string_view n) const {
  if (n == name) return true;
  return n.size() == layerName.size() + 1 + name.size() && n.substr(0, layerName.size()) == layerName &&
         n[layerName.size()] == '.' && n.substr(layerName.size() + 1) == name;
}

Animator::Animator(AnimatorControllerRef controller) { setController(std::move(controller)); }
Animator::~Animator() = default;

void Animator::Awake() { AnimationSystem::current().add(*this); }

void Animator::setController(AnimatorControllerRef controller) {
  if (controller && !controller->finalized()) {
    Log::Error(str("Animator controller ", controller->name, " is not finalized and cannot be used"));
    controller = nullptr;
  }
  // Raised before anything is torn down, so an update that is in the middle of a callback sees the
  // change when the callback returns.
  ++epoch_;
  // Moved rather than destroyed: this call can come from inside one of these behaviours, which
  // must outlive its own method. The next advance frees them.
  for (auto& per : behaviours_) retired_.push_back(std::move(per));
  behaviours_.clear();
  controller_ = std::move(controller);
  // The cached blend child is keyed by a pointer into the old controller's states, so it must not
  // survive the switch.
  blendState_ = nullptr;
  values_.clear();
  warned_.clear();
  state_ = -1;
  pendingState_ = -1;
  time_ = 0;
  deltaPosition_ = {};
  if (!controller_) return;
  // One value per parameter, in the controller's order, so a parameter index is also an index into
  // values_. An Int default of 2.6 starts as 3; a Bool or Trigger starts as 1 for any non-zero
  // default.
  for (auto& p : controller_->parameters)
    values_.push_back(p.type == AnimatorParameterType::Int ? std::round(p.defaultFloat)
                      : p.type == AnimatorParameterType::Float ? p.defaultFloat
                                                               : (p.defaultFloat != 0 ? 1.f : 0.f));
  bindBehaviours();
}

std::string Animator::gameObjectName() const { return gameObject().name(); }

// Fills one list per state, so behaviours_ can be indexed by state even where a state has none. A
// factory given in the entry wins over the registry; an unknown type is reported and left out, and
// the state still works without it.
void Animator::bindBehaviours() {
  behaviours_.resize(controller_->states.size());
  for (size_t i = 0; i < controller_->states.size(); ++i)
    for (auto& entry : controller_->states[i].behaviours) {
      const StateBehaviourFactory* f = entry.factory ? &entry.factory : StateBehaviourRegistry::Find(entry.type);
      if (!f) {
        Log::Warning(str("Animator controller ", controller_->name, ": unknown state behaviour ", entry.type));
        continue;
      }
      if (auto b = (*f)()) behaviours_[i].push_back(std::move(b));
    }
}

// --- parameters ---

void Animator::warnOnce(std::string_view name, std::string_view what) const {
  // The name alone is the key: after a warning that a parameter does not exist, a wrong-type
  // warning for the same name is silent too, until setController clears the list. Unknown ids all
  // have the empty name and so share one warning.
  if (std::find(warned_.begin(), warned_.end(), name) != warned_.end()) return;
  warned_.emplace_back(name);
  Log::Warning(str("Animator on ", gameObjectName(), ": parameter '", name, "' ", what));
}

namespace {
// Parameter names by id, for the whole process.
struct ParameterIds {
  // A transparent hash, together with equal_to<>, lets find take a string_view without building a
  // std::string for each lookup.
  struct Hash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::unordered_map<std::string, int, Hash, std::equal_to<>> ids;
  std::vector<std::string> names;
};
ParameterIds& parameterIds() {
  static ParameterIds p;
  return p;
}
}  // namespace

// Hands out consecutive numbers rather than a true hash: the first name gets 0, the next new one
// 1, and a repeated name its old number. An id is therefore an index into names, and controllers
// can use it to index a table of their own.
int Animator::StringToHash(std::string_view name) {
  auto& p = parameterIds();
  if (auto it = p.ids.find(name); it != p.ids.end()) return it->second;
  int id = static_cast<int>(p.names.size());
  p.names.emplace_back(name);
  p.ids.emplace(std::string(name), id);
  return id;
}

std::string_view Animator::HashToString(int id) {
  auto& p = parameterIds();
  return id >= 0 && static_cast<size_t>(id) < p.names.size() ? std::string_view(p.names[static_cast<size_t>(id)])
                                                              : std::string_view();
}

int Animator::checked(int i, std::string_view name, AnimatorParameterType type) const {
  if (i < 0) {
    warnOnce(name, "does not exist");
    return -1;
  }
  if (controller_->parameters[i].type != type) {
    warnOnce(name, "has another type");
    return -1;
  }
  return i;
}

int Animator::paramFor(std::string_view name, AnimatorParameterType type) const {
  if (!controller_) {
    warnOnce(name, "set or read without a controller");
    return -1;
  }
  return checked(controller_->parameterIndex(name), name, type);
}

int Animator::paramFor(int id, AnimatorParameterType type) const {
  if (!controller_) {
    warnOnce(HashToString(id), "set or read without a controller");
    return -1;
  }
  const int i = controller_->parameterIndex(id);
  if (i >= 0 && controller_->parameters[i].type == type) return i;
  return checked(i, HashToString(id), type);  // the name only for the warning
}

// The setters and getters below share one pattern: paramFor checks existence and type and warns,
// and a negative index turns a set into nothing and a get into false or 0.
void Animator::SetBool(std::string_view n, bool v) {
  if (int i = paramFor(n, AnimatorParameterType::Bool); i >= 0) values_[i] = v ? 1.f : 0.f;
}
bool Animator::GetBool(std::string_view n) const {
  int i = paramFor(n, AnimatorParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}
void Animator::SetFloat(std::string_view n, float v) {
  if (int i = paramFor(n, AnimatorParameterType::Float); i >= 0) values_[i] = v;
}
float Animator::GetFloat(std::string_view n) const {
  int i = paramFor(n, AnimatorParameterType::Float);
  return i >= 0 ? values_[i] : 0.f;
}
void Animator::SetInteger(std::string_view n, int v) {
  if (int i = paramFor(n, AnimatorParameterType::Int); i >= 0) values_[i] = static_cast<float>(v);
}
int Animator::GetInteger(std::string_view n) const {
  int i = paramFor(n, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
// The value stays 1 until a transition that tests this trigger is taken, ResetTrigger is called or
// the controller is set again; reading it does not consume it.
void Animator::SetTrigger(std::string_view n) {
  if (int i = paramFor(n, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(std::string_view n) {
  if (int i = paramFor(n, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}
bool Animator::GetTrigger(std::string_view n) const {
  int i = paramFor(n, AnimatorParameterType::Trigger);
  return i >= 0 && values_[i] != 0;
}
void Animator::SetBool(int id, bool v) {
  if (int i = paramFor(id, AnimatorParameterType::Bool); i >= 0) values_[i] = v ? 1.f : 0.f;
}
bool Animator::GetBool(int id) const {
  int i = paramFor(id, AnimatorParameterType::Bool);
  return i >= 0 && values_[i] != 0;
}
void Animator::SetFloat(int id, float v) {
  if (int i = paramFor(id, AnimatorParameterType::Float); i >= 0) values_[i] = v;
}
float Animator::GetFloat(int id) const {
  int i = paramFor(id, AnimatorParameterType::Float);
  return i >= 0 ? values_[i] : 0.f;
}
void Animator::SetInteger(int id, int v) {
  if (int i = paramFor(id, AnimatorParameterType::Int); i >= 0) values_[i] = static_cast<float>(v);
}
int Animator::GetInteger(int id) const {
  int i = paramFor(id, AnimatorParameterType::Int);
  return i >= 0 ? static_cast<int>(values_[i]) : 0;
}
void Animator::SetTrigger(int id) {
  if (int i = paramFor(id, AnimatorParameterType::Trigger); i >= 0) values_[i] = 1;
}
void Animator::ResetTrigger(int id) {
  if (int i = paramFor(id, AnimatorParameterType::Trigger); i >= 0) values_[i] = 0;
}
bool Animator::GetTrigger(int id) const {
  int i = paramFor(id, AnimatorParameterType::Trigger);
  return i >= 0 && values_[i] != 0;
}
bool Animator::HasParameter(std::string_view n) const { return controller_ && controller_->parameterIndex(n) >= 0; }

// --- states ---

void Animator::Play(std::string_view name, int layer, float normalizedTime) {
  if (layer != 0 && layer != -1) {
    Log::Warning(str("Animator on ", gameObjectName(), ": only layer 0 exists (Play ", name, " on ", layer, ")"));
    return;
  }
  if (!controller_) {
    Log::Warning(str("Animator on ", gameObjectName(), ": Play ", name, " without a controller"));
    return;
  }
  int i = controller_->stateIndex(name);
  if (i < 0) {
    Log::Warning(str("Animator on ", gameObjectName(), ": state could not be found: ", name));
    return;
  }
  // Asking for the state already playing only withdraws an earlier pending Play, so calling this
  // every frame does not restart the clip. An explicit time, even 0, does restart it.
  if (normalizedTime == kKeepTime) {
    if (i == state_) {
      pendingState_ = -1;
      return;
    }
    normalizedTime = 0;
  }
  pendingState_ = i;
  pendingTime_ = normalizedTime;
}

// While a state is running it is the one shown, even if Play has already recorded another; the
// pending one counts only before the first update.
int Animator::shownState() const {
  if (!controller_) return -1;
  if (state_ >= 0) return state_;
  return pendingState_ >= 0 ? pendingState_ : controller_->defaultStateIndex();
}

std::string_view Animator::currentStateName() const {
  int s = shownState();
  return s < 0 ? std::string_view{} : std::string_view(controller_->states[s].name);
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int /*layer*/) const {
  int s = shownState();
  if (s < 0) return {};
  AnimatorStateInfo i = info(s);
  // No state has been entered yet, so info reported time 0; a pending Play may start elsewhere.
  if (state_ < 0) i.normalizedTime = pendingState_ >= 0 ? pendingTime_ : 0;
  return i;
}

AnimatorStateInfo Animator::info(int index) const {
  const AnimatorState& s = controller_->states[index];
  AnimatorStateInfo i;
  i.name = s.name;
  i.tag = s.tag;
  i.layerName = controller_->layerName;
  int clip = selectedClip(s);
  float sp = stateSpeed(s);
  // A 2 second clip at speed -0.5 lasts 4 seconds; at speed 0 the plain clip length is given
  // instead of dividing by zero.
  i.length = clipLength(clip) / (sp != 0 ? std::fabs(sp) : 1.f);
  i.normalizedTime = index == state_ ? time_ : 0;
  i.speed = s.speed;
  i.speedMultiplier = s.speedParameterIndex >= 0 ? values_[s.speedParameterIndex] : 1.f;
  i.loop = clip >= 0 && controller_->clips[clip].loop;
  return i;
}

// Picks the blend child whose threshold is nearest to the parameter; nothing is mixed. The strict
// comparison keeps the earlier child on a tie: with thresholds 0 and 1, a value of 0.5 selects the
// first. A state without children uses its own clip, or -1 for none.
int Animator::selectedClip(const AnimatorState& s) const {
  if (s.blend.empty()) return s.clipIndex;
  float v = s.blendParameterIndex >= 0 ? values_[s.blendParameterIndex] : 0.f;
  // The child chosen last, while the state and its blend value stay.
  if (&s == blendState_ && v == blendValue_) return blendClip_;
  const BlendChild* best = &s.blend[0];
  for (const BlendChild& b : s.blend)
    if (std::fabs(v - b.threshold) < std::fabs(v - best->threshold)) best = &b;
  blendState_ = &s;
  blendValue_ = v;
  blendClip_ = best->clipIndex;
  return best->clipIndex;
}

float Animator::stateSpeed(const AnimatorState& s) const {
  return s.speed * (s.speedParameterIndex >= 0 ? values_[s.speedParameterIndex] : 1.f);
}

// A state without a clip counts as one second long, so its normalised time runs in seconds and the
// division in advance stays defined.
float Animator::clipLength(int clip) const { return clip >= 0 ? controller_->clips[clip].length : 1.f; }

template <class F>
bool Animator::forBehaviours(int state, F&& f) {
  const uint64_t epoch = epoch_;
  auto* list = &behaviours_[state];
  for (size_t k = 0; k < list->size(); ++k) {
    f(*(*list)[k]);
    // This test must come before the loop looks at list again, because setController has cleared
    // the vector it points into.
    if (epoch != epoch_ || !alive()) return false;
  }
  return true;
}

bool Animator::enterState(int index, float normalizedTime) {
  // State and time are set before info is built, so OnStateEnter sees the new state at its
  // starting time. fresh_ tells the next advance that this starting point has not been covered by
  // events yet.
  state_ = index;
  time_ = normalizedTime;
  fresh_ = true;
  if (behaviours_[index].empty()) return true;
  AnimatorStateInfo i = info(index);
  return forBehaviours(index, [&](StateMachineBehaviour& b) { b.OnStateEnter(*this, i, 0); });
}

bool Animator::exitState() {
  if (state_ < 0 || behaviours_[state_].empty()) return true;
  // state_ still names the state being left, so the behaviours receive the time it had reached.
  AnimatorStateInfo i = info(state_);
  return forBehaviours(state_, [&](StateMachineBehaviour& b) { b.OnStateExit(*this, i, 0); });
}

// All conditions must hold; an empty list passes, which lets an exit time alone trigger a
// transition.
bool Animator::conditionsHold(const AnimatorTransition& t) const {
  for (const AnimatorCondition& c : t.conditions) {
    float v = values_[c.parameterIndex];
    bool ok = false;
    switch (c.mode) {
      case ConditionMode::If: ok = v != 0; break;
      case ConditionMode::IfNot: ok = v == 0; break;
      case ConditionMode::Greater: ok = v > c.threshold; break;
      case ConditionMode::Less: ok = v < c.threshold; break;
      case ConditionMode::Equals: ok = v == c.threshold; break;
      case ConditionMode::NotEqual: ok = v != c.threshold; break;
    }
    if (!ok) return false;
  }
  return true;
}

bool Animator::exitTimeReached(const AnimatorTransition& t, const AnimatorState& s, float prev, float cur) const {
  if (!t.exitTime) return true;
  const float e = *t.exitTime;
  int clip = selectedClip(s);
  bool loop = clip >= 0 && controller_->clips[clip].loop;
  // For a clip that does not loop, or an exit time of 1 or more, reaching the time once is enough
  // and it stays reached.
  if (!loop || e >= 1) return cur >= e;
  // Passes of e + k (k = 0, 1, ...) up to x.
  auto passes = [e](float x) { return x < e ? 0.0 : std::floor(static_cast<double>(x) - e) + 1; };
  return passes(cur) > passes(prev);
}

const AnimatorTransition* Animator::chooseTransition(float prev, float cur) const {
  const AnimatorState& s = controller_->states[state_];
  for (const AnimatorTransition& t : controller_->anyState) {
    // Without this skip, a condition that stays true would re-enter the same state on every
    // update.
    if (t.destinationIndex == state_ && !t.canTransitionToSelf) continue;
    if (conditionsHold(t) && exitTimeReached(t, s, prev, cur)) return &t;
  }
  for (const AnimatorTransition& t : s.transitions)
    if (conditionsHold(t) && exitTimeReached(t, s, prev, cur)) return &t;
  return nullptr;
}

// Sends the events lying after prev and up to cur, one pass at a time. On a loop going from 0.9 to
// 2.1, an event at 0.5 is skipped in pass 0, sent at 1.5 and not yet due at 2.5. Time running
// backwards sends nothing.
bool Animator::fireEvents(const AnimationClip& clip, float prev, float cur, bool fresh) {
  if (clip.events.empty() || cur < prev) return true;
  const uint64_t epoch = epoch_;
  int first = clip.loop ? static_cast<int>(std::floor(std::max(prev, 0.f))) : 0;
  int last = clip.loop ? static_cast<int>(std::floor(cur)) : 0;
  last = std::min(last, first + kMaxPassesPerUpdate - 1);
  // The event list stays valid: a controller change during a call is noticed by the epoch.
  const std::vector<AnimationEvent>& events = clip.events;
  for (int pass = first; pass <= last; ++pass)
    for (const AnimationEvent& e : events) {
      float at = static_cast<float>(pass) + e.normalizedTime;
      // Relies on the events being sorted by time, which finalize sees to.
      if (at > cur) break;
      // An event exactly at prev was sent by the update that ended there, except on a state's
      // first update, where no earlier one covered it.
      if (at < prev || (at == prev && !fresh)) continue;
      SendMessage(gameObject(), e.method);
      if (epoch != epoch_ || !alive() || !gameObject().activeInHierarchy()) return false;
    }
  return true;
}

void Animator::advance(float dt) {
  retired_.clear();
  if (!controller_) return;
  const AnimatorController& c = *controller_;
  const AnimatorControllerRef keep = controller_;  // the controller outlives this update
  const uint64_t epoch = epoch_;

  if (state_ < 0 || pendingState_ >= 0) {
    int target = pendingState_ >= 0 ? pendingState_ : c.defaultStateIndex();
    float at = pendingState_ >= 0 ? pendingTime_ : 0.f;
    // Cleared before the callbacks, so a Play made in OnStateExit or OnStateEnter is kept for the
    // next update.
    pendingState_ = -1;
    if (!exitState() || !enterState(target, at)) return;
  }

  const AnimatorState& s = c.states[state_];
  int clip = selectedClip(s);
  float prev = time_;
  // With dt 0.1, animator speed 1, state speed 1.5 and a 2 second clip, the time grows by 0.075.
  float cur = prev + dt * speed_ * stateSpeed(s) / clipLength(clip);
  time_ = cur;
  const bool fresh = fresh_;
  fresh_ = false;

  deltaPosition_ = {};
  if (clip >= 0) {
    const AnimationClip& ac = c.clips[clip];
    if (ac.rootMotion != Vector3::zero()) {
      float a = prev, b = cur;
      // A clip that does not loop moves the object only within its single pass: from 0.9 to 1.3 it
      // adds the last tenth of the root motion, and after that nothing.
      if (!ac.loop) {
        a = mathf::Clamp01(a);
        b = mathf::Clamp01(b);
      }
      Transform& t = transform();
      deltaPosition_ = t.rotation() * (ac.rootMotion * (b - a));
      if (applyRootMotion_) t.setPosition(t.position() + deltaPosition_);
    }
    if (!fireEvents(ac, prev, cur, fresh)) return;
  }

  if (!behaviours_[state_].empty()) {
    AnimatorStateInfo i = info(state_);
    if (!forBehaviours(state_, [&](StateMachineBehaviour& b) { b.OnStateUpdate(*this, i, 0); })) return;
  }

  if (const AnimatorTransition* t = chooseTransition(prev, cur)) {
    // Triggers are consumed before the exit and enter callbacks, so one set again inside them
    // survives for a later update. Triggers the chosen transition does not test keep their value.
    for (const AnimatorCondition& cond : t->conditions)
      if (c.parameters[cond.parameterIndex].type == AnimatorParameterType::Trigger) values_[cond.parameterIndex] = 0;
    int dest = t->destinationIndex;
    if (!exitState() || !enterState(dest, 0)) return;
  }

  if (c.ikPass && epoch == epoch_) SendMessage(gameObject(), "OnAnimatorIK", MethodArg{0});
}

}  // namespace host
