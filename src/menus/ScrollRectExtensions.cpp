#include "menus/ScrollRectExtensions.h"

namespace ScrollRectExtensions {

host::Vector2 GetSnapToPositionToBringChildIntoView(const host::ScrollView& instance, const host::RectTransform& child) {
  // The host lays out at once, so there is no pending canvas update to force.
  host::Vector3 v = instance.viewport ? instance.viewport->transform().localPosition() : host::Vector3{};
  host::Vector3 c = child.transform().localPosition();
  return {-(v.x + c.x), -(v.y + c.y)};
}

}  // namespace ScrollRectExtensions
