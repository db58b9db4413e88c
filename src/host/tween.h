// Tweens: timed moves, turns, scalings, shakes and float values with easing, delay and loops.
//
//   Tween::Move(coin.transform(), dest, 0.5f).setEase(Ease::OutQuad).setUnscaled().onComplete([] { ... });
//
// Tweens run after the routines of every frame (Phase::AfterRoutines). A tween started during a
// frame first advances in the next one. A tween dies, without its completion call, when its target
// is destroyed. Values are taken from the target when the delay has passed.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "host/game_object.h"

namespace host {

class Image;

namespace detail {
struct TweenAccess;
}

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
};
inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased fraction for t in [0, 1]; exactly 0 at t <= 0 and 1 at t >= 1 (back and elastic
// kinds overshoot in between).
float evaluateEase(Ease e, float t);
// "OutBounce" and so on.
const char* easeName(Ease e);
// Accepts the names of easeName in any case, with or without an "ease" prefix.
std::optional<Ease> easeFromName(std::string_view name);

// Once: play a single time. Restart: each loop starts again from the start value.
// Yoyo: every other loop runs backwards.
enum class LoopType { Once, Restart, Yoyo };
const char* loopTypeName(LoopType t);
// "Once" (also "None"), "Restart" (also "Loop"), "Yoyo" (also "PingPong"), in any case.
std::optional<LoopType> loopTypeFromName(std::string_view name);

// A handle to a running tween; its setters chain. A handle of a finished or killed tween is inert.
class Tween {
 public:
  Tween() = default;

  Tween& setEase(Ease e);
  Tween& setDelay(float seconds);
  // count loops in all (-1 for ever); a count of 1 or a type of Once plays once.
  Tween& setLoops(int count, LoopType type = LoopType::Restart);
  // Runs on unscaled time (unaffected by the time scale) when true.
  Tween& setUnscaled(bool unscaled = true);
  // Called once, when the last loop ends (never for endless loops unless completed by a kill).
  Tween& onComplete(std::function<void()> fn);

  bool isActive() const;
  // Stops the tween; with complete, it first jumps to its end value and makes its completion call.
  void kill(bool complete = false);
  uint64_t id() const { return id_; }

  // Position (world, or local when local) to `to`.
  static Tween Move(Transform& t, Vector3 to, float duration, bool local = false);
  // Euler angles (world, or local) to `eulerTo`, each axis along its shorter way.
  static Tween Rotate(Transform& t, Vector3 eulerTo, float duration, bool local = false);
  // Local scale to `to`.
  static Tween Scale(Transform& t, Vector3 to, float duration);
  // Shakes around the value at start and ends exactly on it. strength: the largest offset per
  // axis; vibrato: shakes per second; randomness: 0 (back and forth) to 180 degrees (any way);
  // fadeOut: the shakes shrink towards the end.
  static Tween ShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true, bool local = false);
  static Tween ShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                             float randomness = 90, bool fadeOut = true, bool local = false);
  static Tween ShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                          float randomness = 90, bool fadeOut = true);
  // A float read through get when the tween starts and written through set every frame. owner
  // (may be null) ties the tween's life to an object and lets Kill find it.
  static Tween Value(const ObjectBase* owner, std::function<float()> get, std::function<void(float)> set, float to,
                     float duration);

  // An image's fill amount to `to` (the image keeps it within 0..1).
  static Tween Fill(Image& image, float to, float duration);

  // Kills every tween of target: tweens of that object, of its transform or owned by it (or, for a
  // component, by its object). Returns how many.
  static int Kill(const ObjectBase& target, bool complete = false);
  static int KillAll(bool complete = false);
  static bool IsTweening(const ObjectBase& target);
  // Live tweens.
  static int count();

 private:
  friend struct detail::TweenAccess;
  explicit Tween(uint64_t id) : id_(id) {}
  uint64_t id_ = 0;
};

}  // namespace host
