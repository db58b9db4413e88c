// Scroll view helpers.
#pragma once

#include "host/math.h"
#include "host/ui/rect_transform.h"
#include "host/ui/scroll_view.h"

namespace ScrollRectExtensions {
// The content position that brings child into view: minus the sum of the viewport's and the
// child's local positions (a scroll view without a viewport counts its viewport at its origin).
host::Vector2 GetSnapToPositionToBringChildIntoView(const host::ScrollView& instance, const host::RectTransform& child);
}  // namespace ScrollRectExtensions
