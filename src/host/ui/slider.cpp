/*
 * Keeps the value within its range; every setter ends in apply, whose result tells setValue
 * whether to raise the event.
 */
#include "host/ui/slider.h"

#include <cmath>

namespace host {

bool Slider::apply(float v) {
  if (std::isnan(v)) return false;
  v = std::clamp(v, min_, max_);
  if (whole_) v = std::round(v);
  if (v == value_) return false;
  value_ = v;
  return true;
}

void Slider::setValue(float v) {
  if (apply(v)) onValueChanged.Invoke(value_);
}

void Slider::SetValueWithoutNotify(float v) { apply(v); }

void Slider::setRange(float min, float max) {
  if (std::isnan(min) || std::isnan(max)) return;
  if (max < min) std::swap(min, max);
  min_ = min;
  max_ = max;
  // Set again to fit the new bounds: 8 becomes 5 when the range shrinks to 0..5.
  setValue(value_);
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  setValue(value_);
}

float Slider::normalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0.f; }

void Slider::setNormalizedValue(float t) {
  if (std::isnan(t)) return;
  // In a range of 10 to 20, 0.25 gives 12.5.
  setValue(min_ + (max_ - min_) * std::clamp(t, 0.f, 1.f));
}

}  // namespace host
