// A marker component of the penalty scene's corners; it does nothing.
#pragma once

#include "host/behaviour.h"
#include "modes/BallInPaneltyScene.h"

class Corner_Panelty_Trigger2 : public host::Behaviour {
 public:
  host::Ref<BallInPaneltyScene> sphere;
};
