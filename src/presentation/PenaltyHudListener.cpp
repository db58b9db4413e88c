/*
 * A press stores the start point and the release subtracts it from the end point, so a plain tap
 * still pushes with the fixed 5000.
 */
#include "presentation/PenaltyHudListener.h"

#include "host/input.h"
#include "host/physics/rigidbody.h"

void PenaltyHudListener::OnPointerDown(const host::PointerEventData&) { initialTouch = host::Input::mousePosition(); }

void PenaltyHudListener::OnPointerUp(const host::PointerEventData&) {
  finalTouch = host::Input::mousePosition();
  if (host::Rigidbody* body = ball.get()) body->AddForce(host::Vector3::forward() * -5000 - (finalTouch - initialTouch));
}
