// The rectangle of a UI object, laid out in its parent's rectangle.
//
// The rectangle's size is the parent's size times the anchor span plus sizeDelta; the anchored
// position is the offset of the pivot from the anchor reference point (the pivot's place within
// the anchor span of the parent rectangle). The object's Transform carries the resulting local
// position, so moving the Transform moves the anchored position too. Without a parent
// rectangle the parent counts as an empty rectangle at the parent's origin.
#pragma once

#include <array>

#include "host/game_object.h"

namespace host {

class RectTransform final : public Component {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  // Anchored position and size keep their values when anchors or pivot change.
  void setAnchorMin(Vector2 a);
  void setAnchorMax(Vector2 a);
  void setPivot(Vector2 p);
  void setSizeDelta(Vector2 s) { sizeDelta_ = s; }

  Vector2 anchoredPosition() const;
  void setAnchoredPosition(Vector2 p);

  // Local rectangle, relative to the pivot.
  Rect rect() const;
  // Bottom-left, top-left, top-right, bottom-right, in world space.
  std::array<Vector3, 4> GetWorldCorners() const;

 private:
  Rect parentRect() const;
  Vector2 anchorReference() const;
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100, 100};
};

}  // namespace host
