// A coin of a drill that the player runs through: it vanishes with an effect and is counted
// among the objects hit since the last reset.
#pragma once

#include "host/behaviour.h"
#include "host/render.h"

class PickabelCoinScript : public host::Behaviour {
 public:
  host::Ref<host::ParticleSystem> coinEffect;  // the effect it last used

  void OnTriggerEnter(host::Collider& other) override;
};
