// One walk-out figure of the entrance: it walks out of the tunnel, then along the line, and rests.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"

namespace host {
class Animator;
}

class EntrancePlayerManager : public host::Behaviour {
 public:
  float valZ = 5;  // walks while its distance from the centre line along z is below this
  host::Ref<host::Transform> gate2, gate3;  // where the player's and the opponent's figures face
  bool shouldUpdatePositions = true;

  void Start() override;
  void Update() override;

 private:
  host::Ref<host::Animator> animator_;
};
