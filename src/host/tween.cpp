/*
 * Runs timed changes of transforms and float values, with easing, delays, loops and shakes. The
 * factory functions put a State into the engine's TweenService and hand back a Tween that holds
 * only its id; the setters look the State up by that id and do nothing once it has ended. Once a
 * frame the service advances each live State, reads its start value when the delay is over, turns
 * the elapsed time into a fraction of the current loop and writes the result. Ended tweens are
 * first marked dead and erased later, because setters and completion calls may start or kill
 * tweens while the service is at work.
 */
#include "host/tween.h"

#include <cctype>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/engine.h"
#include "host/random.h"
#include "host/ui/image.h"

namespace host {

// ---------------- easing ----------------

namespace {
// Four parabolas with low points at 0, 0.75, 0.9375 and 0.984375; each branch shifts t so that its
// own low point lies at zero. The pieces meet at 1, and the last one gives 0.015625 + 0.984375 = 1
// at t = 1.
float outBounce(float t) {
  constexpr float n1 = 7.5625f, d1 = 2.75f;
  if (t < 1 / d1) return n1 * t * t;
  if (t < 2 / d1) { t -= 1.5f / d1; return n1 * t * t + 0.75f; }
  if (t < 2.5f / d1) { t -= 2.25f / d1; return n1 * t * t + 0.9375f; }
  t -= 2.625f / d1;
  return n1 * t * t + 0.984375f;
}

// easeName indexes this table with the enum's integer and easeFromName casts the index back, so
// the order must be that of Ease.
constexpr const char* kEaseNames[kEaseCount] = {
    "Linear",
    "InSine", "OutSine", "InOutSine",
    "InQuad", "OutQuad", "InOutQuad",
    "InCubic", "OutCubic", "InOutCubic",
    "InQuart", "OutQuart", "InOutQuart",
    "InQuint", "OutQuint", "InOutQuint",
    "InExpo", "OutExpo", "InOutExpo",
    "InCirc", "OutCirc", "InOutCirc",
    "InBack", "OutBack", "InOutBack",
    "InElastic", "OutElastic", "InOutElastic",
    "InBounce", "OutBounce", "InOutBounce",
};

// Dropping underscores and spaces lets "In_Out Quad" match "InOutQuad". The cast to unsigned char
// is needed because tolower is undefined for negative values other than EOF.
std::string lower(std::string_view s) {
  std::string out;
  for (char c : s)
    if (c != '_' && c != ' ') out.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  return out;
}
}  // namespace

// Maps a fraction of time to a fraction of the way, exactly 0 and 1 at the ends. The Back and
// Elastic curves leave that range in between, which is why apply interpolates unclamped.
float evaluateEase(Ease e, float t) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  constexpr float c1 = 1.70158f, c2 = c1 * 1.525f, c3 = c1 + 1;
  constexpr float c4 = 2 * kPi / 3, c5 = 2 * kPi / 4.5f;
  auto pw = [](float v, int n) { float r = 1; while (n-- > 0) r *= v; return r; };
  // Two mirrored halves that meet at 0.5: for n = 2, t = 0.25 gives 2 * 0.0625 = 0.125 and t =
  // 0.75 gives 1 - 0.25 / 2 = 0.875.
  auto inOutPow = [&](int n) { return t < 0.5f ? pw(2, n - 1) * pw(t, n) : 1 - pw(-2 * t + 2, n) / 2; };
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - pw(1 - t, 2);
    case Ease::InOutQuad: return inOutPow(2);
    case Ease::InCubic: return pw(t, 3);
    case Ease::OutCubic: return 1 - pw(1 - t, 3);
    case Ease::InOutCubic: return inOutPow(3);
    case Ease::InQuart: return pw(t, 4);
    case Ease::OutQuart: return 1 - pw(1 - t, 4);
    case Ease::InOutQuart: return inOutPow(4);
    case Ease::InQuint: return pw(t, 5);
    case Ease::OutQuint: return 1 - pw(1 - t, 5);
    case Ease::InOutQuint: return inOutPow(5);
    case Ease::InExpo: return std::pow(2.f, 10 * t - 10);
    case Ease::OutExpo: return 1 - std::pow(2.f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::pow(2.f, 20 * t - 10) / 2 : (2 - std::pow(2.f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - pw(-2 * t + 2, 2)) + 1) / 2;
    case Ease::InBack: return c3 * t * t * t - c1 * t * t;
    case Ease::OutBack: return 1 + c3 * pw(t - 1, 3) + c1 * pw(t - 1, 2);
    case Ease::InOutBack:
      return t < 0.5f ? (pw(2 * t, 2) * ((c2 + 1) * 2 * t - c2)) / 2
                      : (pw(2 * t - 2, 2) * ((c2 + 1) * (t * 2 - 2) + c2) + 2) / 2;
    case Ease::InElastic: return -std::pow(2.f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * c4);
    case Ease::OutElastic: return std::pow(2.f, -10 * t) * std::sin((t * 10 - 0.75f) * c4) + 1;
    case Ease::InOutElastic:
      return t < 0.5f ? -(std::pow(2.f, 20 * t - 10) * std::sin((20 * t - 11.125f) * c5)) / 2
                      : (std::pow(2.f, -20 * t + 10) * std::sin((20 * t - 11.125f) * c5)) / 2 + 1;
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
  }
  return t;
}

const char* easeName(Ease e) {
  int i = static_cast<int>(e);
  return i >= 0 && i < kEaseCount ? kEaseNames[i] : "Linear";
}

std::optional<Ease> easeFromName(std::string_view name) {
  std::string n = lower(name);
  // The prefix is optional, so "EaseOutQuad" and "out_quad" both become "outquad". A bare "ease"
  // leaves an empty name, which matches nothing.
  if (n.rfind("ease", 0) == 0) n.erase(0, 4);
  for (int i = 0; i < kEaseCount; ++i)
    if (lower(kEaseNames[i]) == n) return static_cast<Ease>(i);
  return std::nullopt;
}

const char* loopTypeName(LoopType t) {
  switch (t) {
    case LoopType::Once: return "Once";
    case LoopType::Restart: return "Restart";
    case LoopType::Yoyo: return "Yoyo";
  }
  return "Once";
}

std::optional<LoopType> loopTypeFromName(std::string_view name) {
  std::string n = lower(name);
  if (n == "once" || n == "none") return LoopType::Once;
  if (n == "restart" || n == "loop") return LoopType::Restart;
  if (n == "yoyo" || n == "pingpong") return LoopType::Yoyo;
  return std::nullopt;
}

// ---------------- the running tweens ----------------

namespace {

enum class Kind { Move, Rotate, Scale, ShakePosition, ShakeRotation, ShakeScale, Value };

// Everything known about one tween. The service owns it through a unique_ptr, so its address stays
// the same until it is pruned.
struct State {
  Kind kind = Kind::Value;
  Ref<Transform> transform;         // transform tweens
  Ref<const ObjectBase> owner;      // value tweens with an owner
  // Tells a tween that never had a target, which may run on, from one whose target has since gone
  // and which must stop.
  bool hasTarget = false;
  uint64_t targetId = 0;            // the transform or the owner
  // Kept beside targetId so that Kill and IsTweening can match either the component or the object
  // it sits on; both are plain ids and stay comparable after the target is gone.
  uint64_t objectId = 0;            // the object the target belongs to
  bool local = false;
  // from is read in begin, not at creation. to comes from the caller, but begin rewrites it for
  // rotations and sets it to from for shakes.
  Vector3 from, to;
  std::function<float()> get;
  std::function<void(float)> set;
  float fromValue = 0, toValue = 0;
  // shakes
  Vector3 strength;
  int vibrato = 10;
  float randomness = 90;
  bool fadeOut = true;
  std::vector<Vector3> points;  // offsets the shake passes through, ending on zero

  Ease ease = Ease::OutQuad;
  float duration = 0, delay = 0;
  // A negative count repeats without end.
  int loops = 1;
  LoopType loopType = LoopType::Once;
  bool unscaled = false;
  std::function<void()> complete;
  // Counts from the first update and includes the delay.
  double elapsed = 0;
  bool started = false;
  long long createdFrame = 0;
  bool dead = false;
};

// Frame times summed in float arithmetic fall a hair short of the same sum written as a
// constant; this much of a second counts as reached.
constexpr double kTimeSlack = 1e-5;

bool isShake(Kind k) { return k == Kind::ShakePosition || k == Kind::ShakeRotation || k == Kind::ShakeScale; }

Vector3 readVector(const State& s, Transform& t) {
  switch (s.kind) {
    case Kind::Move:
    case Kind::ShakePosition: return s.local ? t.localPosition() : t.position();
    case Kind::Rotate:
    case Kind::ShakeRotation: return s.local ? t.localEulerAngles() : t.eulerAngles();
    default: return t.localScale();
  }
}

void writeVector(const State& s, Transform& t, Vector3 v) {
  switch (s.kind) {
    case Kind::Move:
    case Kind::ShakePosition: s.local ? t.setLocalPosition(v) : t.setPosition(v); break;
    case Kind::Rotate:
    case Kind::ShakeRotation: s.local ? t.setLocalEulerAngles(v) : t.setEulerAngles(v); break;
    default: t.setLocalScale(v); break;
  }
}

// Lays out the path of a shake: n - 1 offsets in changing directions, then zero so that it ends
// where it began. Vibrato 10 over 0.5 seconds gives n = 5, and with fadeOut the four offsets are
// scaled by 1, 0.75, 0.5 and 0.25.
void buildShake(State& s) {
  int n = std::max(2, static_cast<int>(std::lround(s.vibrato * s.duration)));
  float spread = mathf::Clamp(s.randomness, 0.f, 180.f) / 180.f;
  Vector3 dir = Random::onUnitSphere();
  s.points.clear();
  for (int i = 0; i < n - 1; ++i) {
    // Each direction starts from the opposite of the last and turns toward a random one by spread.
    // Randomness 0 just swings back and forth, 90 goes halfway and 180 takes the random direction.
    if (i > 0) dir = Vector3::Slerp(-dir, Random::onUnitSphere(), spread).normalized();
    float fade = s.fadeOut ? static_cast<float>(n - 1 - i) / static_cast<float>(n - 1) : 1.f;
    s.points.push_back(Vector3::Scale(s.strength, dir) * fade);
  }
  s.points.push_back(Vector3::zero());
}

Vector3 shakeOffset(const State& s, float p) {
  size_t n = s.points.size();
  float x = mathf::Clamp01(p) * static_cast<float>(n);
  size_t i = std::min(n - 1, static_cast<size_t>(x));
  Vector3 a = i == 0 ? Vector3::zero() : s.points[i - 1];
  return Vector3::LerpUnclamped(a, s.points[i], x - static_cast<float>(i));
}

// Applies the value at fraction p (0..1) of one loop.
void apply(State& s, float p) {
  if (s.kind == Kind::Value) {
    // A value tween has no target to write to; the setter alone receives the result.
    if (s.set) s.set(mathf::LerpUnclamped(s.fromValue, s.toValue, evaluateEase(s.ease, p)));
    return;
  }
  Transform* t = s.transform.get();
  if (!t) return;
  if (isShake(s.kind)) {
    // Shakes use the raw fraction, so the ease does not affect them. The end writes the start
    // value itself, leaving no rounding residue.
    writeVector(s, *t, p >= 1 ? s.from : s.from + shakeOffset(s, p));
    return;
  }
  float e = evaluateEase(s.ease, p);
  // At the end the target is written as given rather than through the interpolation, so the final
  // value is exact.
  writeVector(s, *t, p >= 1 ? s.to : Vector3::LerpUnclamped(s.from, s.to, e));
}

// Runs once, on the first update after the delay or just before an early completion. Reading the
// start value this late makes a delayed tween set off from where its target is by then.
void begin(State& s) {
  s.started = true;
  if (s.kind == Kind::Value) {
    if (s.get) s.fromValue = s.get();
    return;
  }
  Transform* t = s.transform.get();
  if (!t) return;
  s.from = readVector(s, *t);
  if (s.kind == Kind::Rotate) {
    Vector3 target = s.to;
    // Takes the shorter way round on each axis: from 350 to 10 the difference is 20, so the target
    // becomes 370 and the rotation does not run back through 180.
    for (int i = 0; i < 3; ++i) target[i] = s.from[i] + mathf::DeltaAngle(s.from[i], s.to[i]);
    s.to = target;
  }
  if (isShake(s.kind)) {
    s.to = s.from;
    buildShake(s);
  }
}

bool targetGone(const State& s) {
  if (!s.hasTarget) return false;
  return s.kind == Kind::Value ? !s.owner : !s.transform;
}

// The fraction within the current loop after `elapsed` seconds past the delay, and whether the
// last loop has ended.
float progress(const State& s, double active, bool& finished) {
  finished = false;
  int loops = s.loopType == LoopType::Once ? 1 : s.loops;
  // Handled first because the division below needs a positive duration. Such a tween ends the
  // first time it is applied, even with endless loops.
  if (s.duration <= 0) {
    finished = true;
    return (s.loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) ? 0.f : 1.f;
  }
  double cycles = active / s.duration;
  // Endless tweens skip this test. A yoyo with an even number of loops finishes on its way back,
  // so it ends at fraction 0, the start value.
  if (loops >= 0 && active + kTimeSlack >= static_cast<double>(s.duration) * loops) {
    finished = true;
    return (s.loopType == LoopType::Yoyo && loops % 2 == 0) ? 0.f : 1.f;
  }
  double whole = std::floor(cycles);
  float p = static_cast<float>(cycles - whole);
  // Odd loops of a yoyo run backwards: with a duration of 2 and 3.5 seconds active, cycles is 1.75
  // and p turns from 0.75 into 0.25.
  if (s.loopType == LoopType::Yoyo && static_cast<long long>(whole) % 2 == 1) p = 1 - p;
  return p;
}

// The end value of a tween that is completed early.
float endFraction(const State& s) {
  // Agrees with the end chosen in progress, except that an endless yoyo, which has no last loop,
  // completes at 1.
  int loops = s.loopType == LoopType::Once ? 1 : s.loops;
  return (s.loopType == LoopType::Yoyo && loops > 0 && loops % 2 == 0) ? 0.f : 1.f;
}

// Order matters: the final value is in place and the tween is dead before the callback runs, so
// the callback sees the end state and cannot kill this tween again.
void finish(State& s, float p) {
  apply(s, p);
  s.dead = true;
  if (s.complete) {
    // Moved to a local because the callback may kill other tweens, and the pruning that follows
    // can erase s while the function is still running. Nothing may touch s after the call.
    auto fn = std::move(s.complete);
    s.complete = nullptr;
    fn();
  }
}

// Owns the tweens of one engine, keyed by rising ids, and advances them from the AfterRoutines
// hook. Code outside the class reaches a State through find, which treats dead entries as missing.
class TweenService : public EngineService {
 public:
  TweenService() {
    Engine::current().addHook(Phase::AfterRoutines, [this] { update(); });
  }

  State* find(uint64_t id) {
    auto it = tweens_.find(id);
    return it == tweens_.end() || it->second->dead ? nullptr : it->second.get();
  }

  uint64_t add(std::unique_ptr<State> s) {
    s->createdFrame = Time::frameCount();
    uint64_t id = nextId_++;
    tweens_.emplace(id, std::move(s));
    return id;
  }

  void kill(State& s, bool complete) {
    if (s.dead) return;
    if (complete && !targetGone(s)) {
      // A tween still in its delay has no start value, resolved rotation or shake points yet, and
      // finish may need them.
      if (!s.started) begin(s);
      finish(s, endFraction(s));
    } else {
      s.dead = true;
    }
  }

  template <class Pred>
  int killIf(Pred pred, bool complete) {
    // Ids are collected before anything is killed because a completion call may add or erase
    // entries and so invalidate an iterator. Each id is then looked up again, and a tween already
    // ended by an earlier callback is neither killed twice nor counted.
    std::vector<uint64_t> ids;
    for (auto& [id, s] : tweens_)
      if (!s->dead && pred(*s)) ids.push_back(id);
    int n = 0;
    for (uint64_t id : ids)
      if (State* s = find(id)) {
        kill(*s, complete);
        ++n;
      }
    prune();
    return n;
  }

  template <class Pred>
  bool any(Pred pred) {
    for (auto& [id, s] : tweens_)
      if (!s->dead && !targetGone(*s) && pred(*s)) return true;
    return false;
  }

  int live() {
    int n = 0;
    for (auto& [id, s] : tweens_)
      if (!s->dead && !targetGone(*s)) ++n;
    return n;
  }

 private:
  void update() {
    updating_ = true;
    long long frame = Time::frameCount();
    float scaled = Time::deltaTime(), unscaled = Time::unscaledDeltaTime();
    // Tweens added by callbacks during this pass get ids from here on and are left out of it.
    // Inserting into a map does not disturb the iterator.
    uint64_t last = nextId_;
    for (auto it = tweens_.begin(); it != tweens_.end() && it->first < last; ++it) {
      State& s = *it->second;
      // A tween created this frame waits for the next one, so the frame time that passed before it
      // existed is not counted.
      if (s.dead || s.createdFrame == frame) continue;
      if (targetGone(s)) {
        s.dead = true;
        continue;
      }
      s.elapsed += s.unscaled ? unscaled : scaled;
      if (s.elapsed + kTimeSlack < s.delay) continue;
      if (!s.started) begin(s);
      bool finished = false;
      // The slack can let a tween through slightly before its delay is up, so the difference is
      // held at zero.
      float p = progress(s, std::max(0.0, s.elapsed - s.delay), finished);
      if (finished) finish(s, p);
      else apply(s, p);
    }
    updating_ = false;
    prune();
  }

  // Dead entries are erased outside the frame's pass only (a completion call may kill tweens).
  void prune() {
    // The update loop still holds an iterator and a reference into the map; it prunes by itself
    // when it is done.
    if (updating_) return;
    for (auto it = tweens_.begin(); it != tweens_.end();)
      it = it->second->dead ? tweens_.erase(it) : std::next(it);
  }

  std::map<uint64_t, std::unique_ptr<State>> tweens_;
  uint64_t nextId_ = 1;
  bool updating_ = false;
};

TweenService& service() { return Engine::current().service<TweenService>(); }

// A component reports the id of its game object, and other objects report their own.
uint64_t objectIdOf(const ObjectBase* o) {
  if (!o) return 0;
  if (auto* c = dynamic_cast<const Component*>(o)) return c->gameObject().instanceId();
  return o->instanceId();
}

}  // namespace

struct detail::TweenAccess {
  static Tween make(uint64_t id) { return Tween(id); }
};

namespace {

Tween transformTween(Kind kind, Transform& t, Vector3 to, float duration, bool local) {
  auto s = std::make_unique<State>();
  s->kind = kind;
  s->transform = &t;
  s->hasTarget = true;
  s->targetId = t.instanceId();
  s->objectId = t.gameObject().instanceId();
  s->to = to;
  // NaN would fail both end tests in progress and the tween would never finish; as 0 it ends when
  // first applied.
  s->duration = std::isnan(duration) ? 0 : duration;
  s->local = local;
  return detail::TweenAccess::make(service().add(std::move(s)));
}

Tween shakeTween(Kind kind, Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                 bool fadeOut, bool local) {
  auto s = std::make_unique<State>();
  s->kind = kind;
  s->transform = &t;
  s->hasTarget = true;
  s->targetId = t.instanceId();
  s->objectId = t.gameObject().instanceId();
  s->duration = std::isnan(duration) ? 0 : duration;
  s->strength = strength;
  s->vibrato = std::max(1, vibrato);
  s->randomness = randomness;
  s->fadeOut = fadeOut;
  s->local = local;
  s->ease = Ease::Linear;
  return detail::TweenAccess::make(service().add(std::move(s)));
}

// Gives null for an empty handle, an ended tween or when no engine exists, which turns the calls
// on such a handle into no-ops. The pointer is for immediate use, since a later prune may free the
// State.
State* stateOf(uint64_t id) {
  if (id == 0 || !Engine::exists()) return nullptr;
  return service().find(id);
}

}  // namespace

// ---------------- Tween ----------------

Tween& Tween::setEase(Ease e) {
  if (State* s = stateOf(id_)) s->ease = e;
  return *this;
}
Tween& Tween::setDelay(float seconds) {
  if (State* s = stateOf(id_)) s->delay = std::isnan(seconds) ? 0 : std::max(0.f, seconds);
  return *this;
}
Tween& Tween::setLoops(int count, LoopType type) {
  if (State* s = stateOf(id_)) {
    // A count of 0 becomes 1 and -3 becomes -1. A single loop is stored as Once, and progress runs
    // Once a single time whatever the count.
    s->loops = count < 0 ? -1 : std::max(1, count);
    s->loopType = s->loops == 1 ? LoopType::Once : type;
  }
  return *this;
}
Tween& Tween::setUnscaled(bool unscaled) {
  if (State* s = stateOf(id_)) s->unscaled = unscaled;
  return *this;
}
// Replaces any earlier callback. It runs at the natural end or on a kill with complete set, but
// not on a plain kill.
Tween& Tween::onComplete(std::function<void()> fn) {
  if (State* s = stateOf(id_)) s->complete = std::move(fn);
  return *this;
}
bool Tween::isActive() const {
  State* s = stateOf(id_);
  return s && !targetGone(*s);
}
void Tween::kill(bool complete) {
  State* target = stateOf(id_);
  if (!target) return;
  // Goes through killIf to share its pruning; comparing addresses picks out this one State.
  service().killIf([target](const State& s) { return &s == target; }, complete);
}

Tween Tween::Move(Transform& t, Vector3 to, float duration, bool local) {
  return transformTween(Kind::Move, t, to, duration, local);
}
Tween Tween::Rotate(Transform& t, Vector3 eulerTo, float duration, bool local) {
  return transformTween(Kind::Rotate, t, eulerTo, duration, local);
}
Tween Tween::Scale(Transform& t, Vector3 to, float duration) {
  return transformTween(Kind::Scale, t, to, duration, true);
}
Tween Tween::ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut, bool local) {
  return shakeTween(Kind::ShakePosition, t, duration, strength, vibrato, randomness, fadeOut, local);
}
Tween Tween::ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                           bool fadeOut, bool local) {
  return shakeTween(Kind::ShakeRotation, t, duration, strength, vibrato, randomness, fadeOut, local);
}
Tween Tween::ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                        bool fadeOut) {
  return shakeTween(Kind::ShakeScale, t, duration, strength, vibrato, randomness, fadeOut, true);
}

// Without an owner, the tween ends only by itself, through its handle or through KillAll. An empty
// get leaves the start value at 0.
Tween Tween::Value(const ObjectBase* owner, std::function<float()> get, std::function<void(float)> set, float to,
                   float duration) {
  auto s = std::make_unique<State>();
  s->kind = Kind::Value;
  if (owner) {
    s->owner = owner;
    s->hasTarget = true;
    s->targetId = owner->instanceId();
    s->objectId = objectIdOf(owner);
  }
  s->get = std::move(get);
  s->set = std::move(set);
  s->toValue = to;
  s->duration = std::isnan(duration) ? 0 : duration;
  return detail::TweenAccess::make(service().add(std::move(s)));
}

Tween Tween::Fill(Image& image, float to, float duration) {
  // The lambdas hold a Ref and test it, so they do not depend on the image outliving the tween.
  Ref<Image> img = &image;
  return Value(
      &image, [img] { return img ? img->fillAmount() : 0.f; },
      [img](float v) {
        if (img) img->setFillAmount(v);
      },
      to, duration);
}

int Tween::Kill(const ObjectBase& target, bool complete) {
  uint64_t id = target.instanceId();
  // A game object also matches the tweens on its components, while a component matches only its
  // own. The result counts the tweens killed.
  return service().killIf([id](const State& s) { return s.hasTarget && (s.targetId == id || s.objectId == id); },
                          complete);
}
int Tween::KillAll(bool complete) {
  return service().killIf([](const State&) { return true; }, complete);
}
bool Tween::IsTweening(const ObjectBase& target) {
  uint64_t id = target.instanceId();
  return service().any([id](const State& s) { return s.hasTarget && (s.targetId == id || s.objectId == id); });
}
int Tween::count() { return service().live(); }

}  // namespace host
