// The practice ball: pressed and released, it flies towards the goal at a random speed; holding R
// puts it back on its spot.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

namespace host {
class Rigidbody;
}

class BallScript : public host::Behaviour {
 public:
  host::Ref<host::Transform> goalPosition;
  host::Vector3 restPosition{};
  host::Ref<host::Rigidbody> BallRigidbody;
  host::Ref<host::GameObject> owner;
  float startTime = 0;
  host::Vector3 startPos{};

  BallScript();
  void Start() override;
  void Update() override;
  void OnMouseDown() override;
  void OnMouseUp() override;

  void resetPosition();
  void eventShoot();
  void ReturnBall();
};
