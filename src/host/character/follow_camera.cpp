/*
 * Eases the rig towards its target after the frame's updates, or snaps when the speed is not
 * positive.
 */
#include "host/character/follow_camera.h"

#include <cmath>

#include "host/engine.h"

namespace host {

void FollowCamera::Snap() {
  Transform* t = target_.get();
  if (!t) return;
  transform().setPosition(t->position() + offset);
  if (lookAtTarget) transform().LookAt(t->position());
}

void FollowCamera::LateUpdate() {
  Transform* t = target_.get();
  if (!t) return;
  float dt = Time::deltaTime();
  if (followSpeed <= 0) {
    Snap();
    return;
  }
  // Speed 6 over 0.1 seconds covers about 45 percent; the exponential gives equal progress however
  // the time is split.
  float share = 1 - std::exp(-followSpeed * dt);
  transform().setPosition(Vector3::Lerp(transform().position(), t->position() + offset, share));
  if (lookAtTarget) transform().LookAt(t->position());
}

}  // namespace host
