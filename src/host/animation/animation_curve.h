// A curve of keyframes evaluated by time: cubic Hermite segments between keys (each key with
// its own in and out slopes), held at the first and last value outside the keys.
#pragma once

#include <vector>

namespace host {

struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;   // slope arriving at the key
  float outTangent = 0;  // slope leaving the key
  Keyframe() = default;
  Keyframe(float t, float v) : time(t), value(v) {}
  Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time (a later key at the same time replaces one).
  explicit AnimationCurve(std::vector<Keyframe> keys);

  // A straight line from (t0, v0) to (t1, v1).
  static AnimationCurve Linear(float t0, float v0, float t1, float v1);
  // From (t0, v0) to (t1, v1), flat at both ends.
  static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
  static AnimationCurve Constant(float t0, float t1, float value);

  // 0 without keys; the only key's value with one.
  float Evaluate(float time) const;
  // The index of the added key, or -1 when a key already stands at that time.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace host
