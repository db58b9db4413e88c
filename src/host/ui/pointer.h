// Pointer press, drag and release on UI objects (panels that are swiped, not tapped).
//
// A press goes to the pressed object or, when it has no receiver, to its nearest ancestor that
// has one. Receivers are the object's active behaviours that implement PointerHandler and its
// EventTrigger (scene-authored bindings by name). The drags and the release go to the receivers
// of the press. Every event also sets Input::mousePosition to the pointer, so handlers that read
// the mouse position see the pointer; no mouse button is pressed.
//
// Screen points are pixels from the bottom-left corner of the object's root canvas.
#pragma once

#include "host/engine.h"
#include "host/math.h"
#include "host/ui/ui_event.h"

namespace host {

struct PointerEventData {
  Vector2 position;       // the pointer now
  Vector2 pressPosition;  // where the press began
  Vector2 delta;          // since the previous event
};

// Mix-in for behaviours that take pointer events on their object.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual void OnPointerDown(const PointerEventData& /*e*/) {}
  virtual void OnDrag(const PointerEventData& /*e*/) {}
  virtual void OnPointerUp(const PointerEventData& /*e*/) {}
};

// Bindings to an object's pointer events.
class EventTrigger final : public Component {
 public:
  UiEvent<> onPointerDown;
  UiEvent<> onDrag;
  UiEvent<> onPointerUp;
};

class UiPointer {
 public:
  // The centre of the object's rectangle on the screen.
  static Vector2 screenPoint(const GameObject& obj);

  // Immediate events. A press on an inactive object, or one with no receiver up its parents, is
  // refused (false); a press while another is held releases that one first.
  static bool press(GameObject& obj, Vector2 screen);
  static bool press(GameObject& obj) { return press(obj, screenPoint(obj)); }
  // A drag to the point (nothing when the pointer is not pressed or does not move).
  static void moveTo(Vector2 screen);
  static void release();
  static bool pressed();
  // The object itself has an active receiver of pointer events.
  static bool takesPointer(const GameObject& obj);

  // A whole gesture over frames: the press at the object's centre at the next frame start, then a
  // straight move by delta spread over seconds of unscaled time (one drag per frame, the last one
  // reaching the end), then the release at the frame start after the last drag. False, and nothing
  // scheduled, when the press would be refused.
  static bool drag(GameObject& obj, Vector2 delta, float seconds);
  // A gesture is still being played.
  static bool dragging();
};

}  // namespace host
