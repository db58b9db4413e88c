// The controls tutorial overlay: a message line, a step counter and five gesture hints, stepped
// through seven states; the debug key T steps it.
#pragma once

#include "host/behaviour.h"
#include "host/ui/text.h"

class uTutorialManager : public host::Behaviour {
 public:
  enum class TutorialStates { welcome = 0, tap = 1, joystick = 2, swipeUp = 3, swipeRight = 4, swipeLeft = 5, complete = 6 };

  // The live overlay; empty once it is destroyed.
  static host::Ref<uTutorialManager> instance;

  host::Ref<host::Text> message;
  host::Ref<host::Text> tutorialSteps;
  host::Ref<host::GameObject> panel;
  host::Ref<host::GameObject> tap, joystick, swipeUp, swipeRight, swipeLeft;
  float delayTime = 1;
  int stepCount = 0;
  int totalSteps = 7;
  bool reset = true;  // forget that the overlay was shown, so that it shows at every start
  TutorialStates state = TutorialStates::welcome;

  uTutorialManager();
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  static bool shouldShowTutorial();
  void ChangeState();
  static void TutorialShown();
  void DisableWidgets();
  void StateChecker();
  void disableMe();
  void disablePanel();
};
