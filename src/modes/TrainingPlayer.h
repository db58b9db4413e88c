// The drill player: aims (facing the pass target or along the stick), spins the ball while it
// dribbles, draws the aim line, kicks at its kick clip's event and reports the zones it enters.
#pragma once

#include "host/behaviour.h"
#include "host/render.h"

class TrainingBall;
namespace host {
class Animator;
}

class TrainingPlayer : public host::Behaviour {
 public:
  host::Ref<TrainingBall> ball;
  float power = 0;         // the drill's full power at each reset, times the charge at the kick
  float heightLimit = 14;  // upward speed of a full-charge kick
  host::Ref<host::Animator> my_animator;
  bool isBallShooted = false;
  host::Ref<host::GameObject> playerAim;
  float aimLineLenght = 10;
  bool isPassingLevel = false;
  host::Ref<host::Transform> passingTarget;
  host::Ref<host::LineRenderer> LineObj;

  TrainingPlayer();
  void Start() override;
  void FixedUpdate() override;
  void OnTriggerEnter(host::Collider& other) override;
  void OnCollisionEnter(const host::Collision& c) override;

  void Kickball();
  void SetCamNull();

 private:
  void fail(bool hit);
  void succeed();
};
