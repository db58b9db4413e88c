#include "content/modes/tutorial_overlay.h"

#include "content/ui_build.h"
#include "host/ui/ui.h"
#include "modes/ControlsTutorial.h"
#include "modes/FadeInOut.h"
#include "modes/uTutorialManager.h"

namespace content {

namespace {

// A hint balloon: the gesture's picture and its text as the first child.
host::GameObject& hint(host::GameObject& parent, const char* name, const char* text) {
  host::GameObject& g = addChild(parent, name);
  g.AddComponent<host::Image>();
  addText(g, "Text", text);
  g.AddComponent<ControlsTutorial>();
  g.SetActive(false);
  return g;
}

}  // namespace

uTutorialManager& makeTutorialOverlay(host::GameObject& parent) {
  host::GameObject& root = addChild(parent, "Tutorial");
  auto& overlay = root.AddComponent<uTutorialManager>();
  host::GameObject& panel = addChild(root, "TutorialPanel");
  host::Text& message = addText(panel, "Message", "");
  auto& fade = message.gameObject().AddComponent<FadeInOut>();
  fade.faderType = FadeInOut::FaderType::FadeIn;
  fade.uIType = FadeInOut::UIType::Text;
  fade.fadeFactor = 0.05f;
  overlay.message = &message;
  overlay.tutorialSteps = &addText(panel, "Steps", "");
  overlay.panel = &panel;
  // The hints sit on the panel: a kick that hides the panel takes its hint with it.
  overlay.tap = &hint(panel, "TapHint", "TAP");
  overlay.joystick = &hint(panel, "JoystickHint", "MOVE");
  overlay.swipeUp = &hint(panel, "SwipeUpHint", "SWIPE UP");
  overlay.swipeRight = &hint(panel, "SwipeRightHint", "SWIPE RIGHT");
  overlay.swipeLeft = &hint(panel, "SwipeLeftHint", "SWIPE LEFT");
  return overlay;
}

}  // namespace content
