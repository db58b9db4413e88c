// The ground: the ball touching it ends a pending header of a cross.
#pragma once

#include "host/behaviour.h"

class FloorCollider : public host::Behaviour {
 public:
  void OnCollisionEnter(const host::Collision& c) override;
};
