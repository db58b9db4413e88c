// A slider: a value within [minValue, maxValue] (whole numbers when asked), with a changed event.
#pragma once

#include "host/ui/selectable.h"
#include "host/ui/ui_event.h"

namespace host {

class Slider final : public Selectable {
 public:
  UiEvent<float> onValueChanged;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  // Bounds given in either order; the value is clamped into the new range (and notified when it moves).
  void setRange(float min, float max);
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);

  float value() const { return value_; }
  // Clamped into the range (NaN keeps the value); raises onValueChanged when the value changes.
  void setValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as a fraction of the range, 0 when the range is empty.
  float normalizedValue() const;
  void setNormalizedValue(float t);

 private:
  bool apply(float v);
  float min_ = 0, max_ = 1, value_ = 0;
  bool whole_ = false;
};

}  // namespace host
