// The rig of goal cameras the replay films from; the active one keeps facing the ball.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/object.h"

namespace host {
class Camera;
}

class GoalCameras : public host::Behaviour {
 public:
  static constexpr int kCameraCount = 7;
  // The index to show; the goal trigger sets it when a goal is scored.
  static int CurrentCam;

  std::vector<host::Ref<host::Camera>> goalCams;
  host::Ref<host::Transform> curCamera;

  GoalCameras();
  void LateUpdate() override;

  // Every goal camera off; when isActive, goalCams[CurrentCam] on and turned to the ball at once.
  void ActiveCam(bool isActive);

  static void ResetStatics() { CurrentCam = 0; }
};
