// The selection ring under the controlled footballer: it points where the stick points, relative
// to the match camera.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"

class CoreGame;
class Player;

class RotateSelector : public host::Behaviour {
 public:
  host::Ref<Player> player;  // written by the ball
  host::Ref<CoreGame> coreGame;
  float speedRotation = 90;

  void Start() override;
  void FixedUpdate() override;
};
