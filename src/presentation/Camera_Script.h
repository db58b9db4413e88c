// The main match camera's controller. The match controller keeps it switched off while no goal
// replay plays (the follow camera moves the main camera then); it holds the camera and the
// offsets that the match sets at half time and full time.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

namespace host {
class Camera;
}

class Camera_Script : public host::Behaviour {
 public:
  static constexpr host::Vector3 kNormalOffset{33, 10, 0};

  host::Ref<host::Camera> myCam;  // the main camera itself; the replay switches it off and on
  host::Vector3 targetOffsetPos = kNormalOffset;
  host::Vector3 normalOffset = kNormalOffset;
  host::Vector3 breakTimeOffset{40, 20, 0};  // while the sides walk off (scene value)

  void Awake() override;
  void Start() override;
};
