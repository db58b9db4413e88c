/*
 * Turns the gap between an item's centre and the viewport's centre into a change of the scroll
 * view's normalized position. ScrollToCenter measures both in the viewport's local space, with
 * TransformBoundsTo bringing the item there, and NormalizeScrollDistance divides the gap by the
 * length of content that does not fit.
 */
#include "menus/CenterScrollerItem.h"

#include <algorithm>
#include <array>

namespace {

float along(host::Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

host::Bounds viewBox(const host::RectTransform& view) {
  host::Rect r = view.rect();
  return host::Bounds({r.x + r.width * 0.5f, r.y + r.height * 0.5f, 0}, {r.width, r.height, 0});
}

}  // namespace

host::Bounds CenterScrollerItem::TransformBoundsTo(const host::RectTransform* source, const host::Transform& target) {
  if (!source) return {};
  std::array<host::Vector3, 4> corners = source->GetWorldCorners();
  // Both extremes start at a real corner, not at zero, so the box does not stretch to the origin.
  host::Vector3 lo = target.InverseTransformPoint(corners[0]), hi = lo;
  for (const host::Vector3& c : corners) {
    host::Vector3 p = target.InverseTransformPoint(c);
    lo = host::Vector3::Min(lo, p);
    hi = host::Vector3::Max(hi, p);
  }
  host::Bounds b(lo, {});
  b.Encapsulate(hi);
  return b;
}

float CenterScrollerItem::NormalizeScrollDistance(const host::ScrollView& scrollView, int axis, float distance) {
  const host::RectTransform* view = scrollView.viewRect();
  if (!view) return 0;
  host::Bounds viewport = viewBox(*view);
  host::Bounds content = scrollView.content ? TransformBoundsTo(scrollView.content.get(), view->transform())
                                            : host::Bounds();
  float hidden = along(content.size(), axis) - along(viewport.size(), axis);
  // Content that fits has nowhere to scroll; returning here also avoids dividing by zero.
  if (hidden <= 0) return 0;
  return distance / hidden;
}

void CenterScrollerItem::ScrollToCenter(host::ScrollView& scrollView, const host::RectTransform* target, int axis) {
  const host::RectTransform* view = scrollView.viewRect();
  if (!view || !target) return;
  host::Bounds item = TransformBoundsTo(target, view->transform());
  host::Vector3 centre = viewBox(*view).center;
  if (axis == 1) {
    // With a viewport 400 high and content 1000 high, 600 is hidden; an item 150 below the centre
    // gives d = 0.25, so position 0.75 becomes 0.5. The clamp stops items near an end short of the
    // middle.
    float d = NormalizeScrollDistance(scrollView, 1, centre.y - item.center.y);
    scrollView.setVerticalNormalizedPosition(std::clamp(scrollView.verticalNormalizedPosition() - d, 0.f, 1.f));
  } else {
    float d = NormalizeScrollDistance(scrollView, 0, centre.x - item.center.x);
    scrollView.setHorizontalNormalizedPosition(std::clamp(scrollView.horizontalNormalizedPosition() - d, 0.f, 1.f));
  }
}
