// The trophy room's camera: glides to the spot of a new trophy for 3 s, and pans with a
// horizontal drag between two limits.
#pragma once

#include <array>

#include "host/behaviour.h"
#include "host/math.h"

class TrophyCamera : public host::Behaviour {
 public:
  static constexpr float kGlideSeconds = 3;

  float movementSpeed = 2;
  float rigtLimitPos = 7;
  float leftLimitNeg = -0.5f;
  std::array<host::Ref<host::Transform>, 8> spawnPoint;
  host::Vector3 targetPos;
  bool returnFromLoop = false;
  int cameraPoint = 0;
  float autoCamMoveSpeed = 3;

  TrophyCamera();
  void OnEnable() override;
  void Update() override;
  void ReturnFromLoop();
  // Pans as a drag whose horizontal axis is direction.x.
  void MoveCamera(host::Vector3 direction);

 private:
  void pan(float axis);
};
