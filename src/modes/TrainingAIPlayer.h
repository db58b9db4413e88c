// A computer player of a drill: a pass receiver that catches the ball within reach, or a
// defender that runs its clip as a moving obstacle.
#pragma once

#include "host/behaviour.h"

namespace host {
class Animator;
}

class TrainingAIPlayer : public host::Behaviour {
 public:
  host::Vector3 initialPos{};
  host::Quaternion initrotation{};
  bool isPassingPlayer = false;
  host::Ref<host::Transform> OwnerPoint;  // where a receiver holds the ball
  host::Ref<host::Animator> animator;

  void Awake() override;
  void Update() override;
  void OnTriggerEnter(host::Collider& other) override;
  void SetInit();
};
