// A camera rig that follows a target: every frame after the frame calls it closes in on the
// target's position plus offset (world axes) and looks at the target. No target: it stays.
#pragma once

#include "host/behaviour.h"

namespace host {

class FollowCamera final : public Behaviour {
 public:
  Vector3 offset{0, 3, -6};
  // Share of the remaining way covered per second (exponential approach); 0 or less snaps.
  float followSpeed = 6;
  bool lookAtTarget = true;

  Transform* target() const { return target_.get(); }
  void SetTarget(Transform* t) { target_ = t; }
  // Puts the rig on its place behind the target at once.
  void Snap();

  void LateUpdate() override;

 private:
  Ref<Transform> target_;
};

}  // namespace host
