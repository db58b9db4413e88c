// The ball's capture volume: a free, slow ball is taken by an own footballer that enters it.
#pragma once

#include "host/behaviour.h"

class BallTrigger : public host::Behaviour {
 public:
  static constexpr float kCaptureSpeed = 2;  // the ball is taken only below this speed

  void OnTriggerEnter(host::Collider& other) override;
};
