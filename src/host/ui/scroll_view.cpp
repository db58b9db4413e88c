/*
 * Turns a place of the content into a position from 0 to 1 and back, measuring both rectangles in
 * the view's local space. Reading derives the position from where the content stands, setting
 * moves the content's transform, and a drag does both for each axis it may move.
 */
#include "host/ui/scroll_view.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

struct Span {
  float min = 0, max = 0;
  float size() const { return max - min; }
};

// The extent of a rectangle along an axis in the local space of `space`.
Span spanIn(const RectTransform& r, const Transform& space, int axis) {
  // Starts inside out so that the first corner sets both ends.
  Span s{INFINITY, -INFINITY};
  for (const Vector3& corner : r.GetWorldCorners()) {
    Vector3 p = space.InverseTransformPoint(corner);
    float v = axis == 0 ? p.x : p.y;
    s.min = std::min(s.min, v);
    s.max = std::max(s.max, v);
  }
  return s;
}

// Also keeps the divisions by the hidden size away from zero.
constexpr float kMinHidden = 1e-3f;

}  // namespace

RectTransform* ScrollView::viewRect() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

float ScrollView::position(int axis) const {
  RectTransform* view = viewRect();
  if (!content || !view) return kept_[axis];
  Span c = spanIn(*content, view->transform(), axis);
  Span v = spanIn(*view, view->transform(), axis);
  float hidden = c.size() - v.size();
  if (hidden <= kMinHidden) return kept_[axis];
  // Content 300 wide in a view 100 wide hides 200; with its left edge 50 before the view's, the
  // position is 50 / 200 = 0.25.
  return std::clamp((v.min - c.min) / hidden, 0.f, 1.f);
}

void ScrollView::Drag(Vector2 delta) {
  RectTransform* view = viewRect();
  if (!content || !view) return;
  const bool moves[2] = {horizontal, vertical};
  const float by[2] = {delta.x, delta.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (!moves[axis] || by[axis] == 0) continue;
    const Transform& space = view->transform();
    const float hidden = spanIn(*content, space, axis).size() - spanIn(*view, space, axis).size();
    if (hidden <= kMinHidden) continue;
    // The content moves with the pointer: a drag to the left shows more of its right side.
    setPosition(axis, position(axis) - by[axis] / hidden);
  }
}

void ScrollView::setPosition(int axis, float t) {
  if (std::isnan(t)) return;
  t = std::clamp(t, 0.f, 1.f);
  // Kept before the early returns, so a position set without content can still be read back.
  kept_[axis] = t;
  RectTransform* view = viewRect();
  if (!content || !view) return;
  const Transform& space = view->transform();
  Span c = spanIn(*content, space, axis);
  Span v = spanIn(*view, space, axis);
  float hidden = c.size() - v.size();
  if (hidden <= kMinHidden) return;
  // Inverts the formula in position(): t = 0.25 with 200 hidden puts the content's low edge 50
  // before the view's.
  float shift = (v.min - t * hidden) - c.min;
  Vector3 local = axis == 0 ? Vector3{shift, 0, 0} : Vector3{0, shift, 0};
  Transform& moved = content->transform();
  moved.setPosition(moved.position() + space.TransformVector(local));
}

}  // namespace host
