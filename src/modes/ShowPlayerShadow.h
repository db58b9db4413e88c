// A blob shadow under its owner.
#pragma once

#include "host/behaviour.h"

class ShowPlayerShadow : public host::Behaviour {
 public:
  host::Ref<host::Transform> owner;
  void Update() override;
};
