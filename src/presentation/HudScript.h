// A team-name label of the HUD: "Team1Name" shows the player's team, "Team2Name" the opponent.
#pragma once

#include "host/behaviour.h"

class HudScript : public host::Behaviour {
 public:
  void Start() override;
};
