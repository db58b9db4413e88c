/*
 * Derives sizes and anchored positions on demand from the parent's rectangle. rect() and
 * parentRect() call each other up the hierarchy until a parent has no RectTransform, so a resized
 * parent shows in its children at the next read.
 */
#include "host/ui/rect_transform.h"

namespace host {

Rect RectTransform::parentRect() const {
  if (Transform* p = transform().parent())
    if (auto* r = p->gameObject().GetComponent<RectTransform>()) return r->rect();
  return {};
}

Vector2 RectTransform::anchorReference() const {
  Rect pr = parentRect();
  // Anchors 0 and 0.5 with pivot 0.5 give 0.25; in a parent starting at -200 and 400 wide, that is
  // -100.
  Vector2 a{anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x,
            anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y};
  return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 lp = transform().localPosition();
  return Vector2{lp.x, lp.y} - anchorReference();
}

void RectTransform::setAnchoredPosition(Vector2 p) {
  Vector3 lp = transform().localPosition();
  Vector2 at = anchorReference() + p;
  transform().setLocalPosition({at.x, at.y, lp.z});
}

void RectTransform::setAnchorMin(Vector2 a) {
  // Read before the anchor changes, since the offset is measured from the anchors; writing it back
  // moves the Transform instead.
  Vector2 keep = anchoredPosition();
  anchorMin_ = a;
  setAnchoredPosition(keep);
}

void RectTransform::setAnchorMax(Vector2 a) {
  Vector2 keep = anchoredPosition();
  anchorMax_ = a;
  setAnchoredPosition(keep);
}

void RectTransform::setPivot(Vector2 p) {
  Vector2 keep = anchoredPosition();
  pivot_ = p;
  setAnchoredPosition(keep);
}

Rect RectTransform::rect() const {
  Rect pr = parentRect();
  // A parent 400 wide, a span of 0.5 and a sizeDelta of -20 give 180. With equal anchors the span
  // is 0 and sizeDelta is the whole size.
  float w = pr.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
  float h = pr.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
  return {-pivot_.x * w, -pivot_.y * h, w, h};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  const Transform& t = transform();
  return {t.TransformPoint({r.x, r.y, 0}), t.TransformPoint({r.x, r.y + r.height, 0}),
          t.TransformPoint({r.x + r.width, r.y + r.height, 0}), t.TransformPoint({r.x + r.width, r.y, 0})};
}

}  // namespace host
