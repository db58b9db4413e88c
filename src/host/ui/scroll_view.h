// A scroll view: its content's position as normalised horizontal and vertical positions
// (0 at the left and bottom, 1 at the right and top), each kept within [0, 1].
#pragma once

#include <cmath>

#include "host/ui/rect_transform.h"

namespace host {

class ScrollView final : public Component {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;

  float horizontalNormalizedPosition() const { return h_; }
  float verticalNormalizedPosition() const { return v_; }
  void setHorizontalNormalizedPosition(float t) { h_ = clamp(t, h_); }
  void setVerticalNormalizedPosition(float t) { v_ = clamp(t, v_); }
  Vector2 normalizedPosition() const { return {h_, v_}; }
  void setNormalizedPosition(Vector2 p) {
    setHorizontalNormalizedPosition(p.x);
    setVerticalNormalizedPosition(p.y);
  }

 private:
  static float clamp(float t, float keep) { return std::isnan(t) ? keep : std::clamp(t, 0.f, 1.f); }
  float h_ = 0;
  float v_ = 1;
};

}  // namespace host
