/*
 * Stores keys sorted by time and blends between neighbours with cubic Hermite interpolation. The
 * constructor and AddKey keep the times finite, rising and unique, and Evaluate relies on that for
 * its search and its division.
 */
#include "host/animation/animation_curve.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {
bool earlier(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
  std::stable_sort(keys.begin(), keys.end(), earlier);
  for (const Keyframe& k : keys) {
    if (!std::isfinite(k.time)) continue;
    // Of several keys at one time the last given wins, as the sort is stable; AddKey refuses such
    // a key instead.
    if (!keys_.empty() && keys_.back().time == k.time) keys_.back() = k;
    else keys_.push_back(k);
  }
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
  // Equal times would divide by zero below, so a single key with the end value remains.
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
  float slope = (v1 - v0) / (t1 - t0);
  return AnimationCurve({Keyframe(t0, v0, slope, slope), Keyframe(t1, v1, slope, slope)});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return AnimationCurve({Keyframe(t0, v1)});
  return AnimationCurve({Keyframe(t0, v0), Keyframe(t1, v1)});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
  return AnimationCurve({Keyframe(t0, value), Keyframe(t1, value)});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  if (std::isnan(time)) return keys_.front().value;
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The end checks above guarantee a key on both sides, so dt is above 0.
  auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe(time, 0), earlier);
  const Keyframe& a = *(next - 1);
  const Keyframe& b = *next;
  const float dt = b.time - a.time;
  const float s = (time - a.time) / dt;
  // An infinite slope on either side holds the earlier value (a step).
  if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent)) return a.value;
  const float s2 = s * s, s3 = s2 * s;
  // For Linear(0, 0, 2, 4) at time 1, s is 0.5 and the slope 2: 0 + 0.5 + 2 - 0.5 gives 2.
  const float h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s, h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
  return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  if (!std::isfinite(key.time)) return -1;
  auto at = std::lower_bound(keys_.begin(), keys_.end(), key, earlier);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto index = at - keys_.begin();
  keys_.insert(at, key);
  return static_cast<int>(index);
}

}  // namespace host
