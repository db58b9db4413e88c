// Plays the event sound each time its object is enabled.
#pragma once

#include "host/behaviour.h"

class PlayEventButtonSound : public host::Behaviour {
 public:
  void OnEnable() override;
};
