// A swipe panel that pushes a ball once per swipe, against the swipe and away from the viewer.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"
#include "host/ui/pointer.h"

namespace host {
class Rigidbody;
}

class PenaltyHudListener : public host::Behaviour, public host::PointerHandler {
 public:
  host::Vector3 initialTouch{}, finalTouch{};
  host::Ref<host::Rigidbody> ball;

  void OnPointerDown(const host::PointerEventData& e) override;
  void OnPointerUp(const host::PointerEventData& e) override;
};
