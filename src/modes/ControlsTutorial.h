// A hint balloon placed in one of four screen corners, mirrored so that it points inwards while
// its text (the first child) reads normally.
#pragma once

#include "host/behaviour.h"
#include "host/ui/rect_transform.h"

class ControlsTutorial : public host::Behaviour {
 public:
  enum class TutorialOrientation { TopLeft = 0, TopRight = 1, BottonLeft = 2, BottomRight = 3, Center = 4 };

  host::Vector3 tutoialDisplayPos{};
  host::Vector3 tutorialScale{1, 1, 1};
  host::Ref<host::RectTransform> myRectTransform;

  ControlsTutorial();
  void ShowDiscription(int tutorialOrientation);
  // Anchors, pivot, position and scale of a corner; Center and other values change nothing.
  void SetOrienetation(int tutorialOrientation);
};
