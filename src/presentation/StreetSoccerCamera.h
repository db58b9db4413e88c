// A side camera that slides along the pitch with the ball, never sideways or up.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

class CoreGame;

class StreetSoccerCamera : public host::Behaviour {
 public:
  static constexpr float kMaxZ = 40;

  host::Ref<CoreGame> coregame;
  float distance = 0;
  host::Vector3 lerpTheCameraPosition{};

  void Start() override;
  void FixedUpdate() override;
};
