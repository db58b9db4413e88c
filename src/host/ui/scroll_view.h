// A scroll view: its content's position as normalised horizontal and vertical positions
// (0 at the left and bottom, 1 at the right and top), each kept within [0, 1].
//
// Along an axis where the content is larger than the view rectangle (the viewport, else the scroll
// view's own rectangle), the position is where the content stands: setting it moves the content, and
// moving the content changes it. Along any other axis, or without content, the position is only kept.
#pragma once

#include "host/behaviour.h"
#include "host/ui/pointer.h"
#include "host/ui/rect_transform.h"

namespace host {

class ScrollView final : public Component {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  // The axes a drag moves (setting a position works along both).
  bool horizontal = true;
  bool vertical = true;

  float horizontalNormalizedPosition() const { return position(0); }
  float verticalNormalizedPosition() const { return position(1); }
  // Values that are not a number are ignored.
  void setHorizontalNormalizedPosition(float t) { setPosition(0, t); }
  void setVerticalNormalizedPosition(float t) { setPosition(1, t); }
  Vector2 normalizedPosition() const { return {position(0), position(1)}; }
  void setNormalizedPosition(Vector2 p) {
    setPosition(0, p.x);
    setPosition(1, p.y);
  }

  // The viewport, else the scroll view's own rectangle (nullptr when it has neither).
  RectTransform* viewRect() const;
  // A person's drag by delta (screen points): the content follows along the axes that scroll, within its ends.
  void Drag(Vector2 delta);

 private:
  float position(int axis) const;
  void setPosition(int axis, float t);
  float kept_[2] = {0, 1};
};

// Lets a person drag the scroll view on the same object (the console's drag command reaches it).
class ScrollViewDrag final : public Behaviour, public PointerHandler {
 public:
  void OnDrag(const PointerEventData& e) override {
    if (auto* view = GetComponent<ScrollView>()) view->Drag(e.delta);
  }
};

}  // namespace host
