/*
 * Places the balloon in two steps: SetOrienetation looks the corner up and stores its position and
 * scale in the fields, then ShowDiscription applies them to the transform. It must run in that
 * order, since the fields are the only link between the two.
 */
#include "modes/ControlsTutorial.h"

using host::Vector2;

ControlsTutorial::ControlsTutorial() {
  exposeMethod("ShowDiscription", [this](const host::MethodArg& a) {
    if (auto* o = std::get_if<int>(&a)) ShowDiscription(*o);
  });
}

void ControlsTutorial::ShowDiscription(int tutorialOrientation) {
  if (!myRectTransform) myRectTransform = GetComponent<host::RectTransform>();
  SetOrienetation(tutorialOrientation);
  if (myRectTransform) {
    myRectTransform->setAnchoredPosition({tutoialDisplayPos.x, tutoialDisplayPos.y});
    host::Vector3 local = transform().localPosition();
    transform().setLocalPosition({local.x, local.y, 0});
  }
  transform().setLocalScale(tutorialScale);
  // The same mirroring applied twice cancels out: a balloon at x scale -1 with its child at -1
  // gives the text 1.
  if (transform().childCount() > 0) transform().GetChild(0)->setLocalScale(tutorialScale);
}

void ControlsTutorial::SetOrienetation(int tutorialOrientation) {
  struct Corner {
    Vector2 anchor, position, scale;
  };
  static constexpr Corner corners[] = {
      {{0, 1}, {428, -348}, {1, -1}},
      {{1, 1}, {-428, -348}, {-1, -1}},
      {{0, 0}, {891, 638}, {1, 1}},
      {{1, 0}, {-793, 565}, {-1, 1}},
  };
  // The fields keep their previous values here, so ShowDiscription applies the last corner again.
  if (tutorialOrientation < 0 || tutorialOrientation > 3) return;
  const Corner& c = corners[tutorialOrientation];
  if (!myRectTransform) myRectTransform = GetComponent<host::RectTransform>();
  if (myRectTransform) {
    myRectTransform->setAnchorMin(c.anchor);
    myRectTransform->setAnchorMax(c.anchor);
    myRectTransform->setPivot({0.5f, 0.5f});
  }
  tutoialDisplayPos = {c.position.x, c.position.y, 0};
  tutorialScale = {c.scale.x, c.scale.y, 1};
}
