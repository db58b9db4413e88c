// Scrolls a scroll view so that one of its items stands in the middle of the viewport.
#pragma once

#include "host/math.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_view.h"

class CenterScrollerItem {
 public:
  // Centres target in the viewport along axis (1 vertical, anything else horizontal).
  static void ScrollToCenter(host::ScrollView& scrollView, const host::RectTransform* target, int axis);
  // A distance in viewport units as a fraction of the scrollable length along axis (0 x, 1 y, 2 z);
  // 0 when the content is no larger than the viewport.
  static float NormalizeScrollDistance(const host::ScrollView& scrollView, int axis, float distance);
  // The box of the source rectangle's corners in target's local space; empty without a source.
  static host::Bounds TransformBoundsTo(const host::RectTransform* source, const host::Transform& target);
};
