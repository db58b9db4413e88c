// An alternative follow camera: a side view of what it follows during play, and its own goal view.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

class CoreGame;

class CameraSmoothFollow : public host::Behaviour {
 public:
  host::Ref<host::Transform> target, prevTarget;
  float valX = -20, valY = 0, valZ = 0;
  host::Ref<CoreGame> coregame;
  host::Ref<host::GameObject> PlayerScored;
  host::Quaternion initialRotation;

  void Start() override;
  void LateUpdate() override;
};
