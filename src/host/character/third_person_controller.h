// A third-person character moved by the on-screen stick.
//
// Every physics step it reads the stick axes, forms a move direction relative to the main camera
// (the camera's forward flattened onto the ground, and its right; world axes without a main
// camera), turns the character towards it at a rate blended from the stationary turn speed (at
// rest) to the moving turn speed (at full run) and, while playerCanMove is on, runs it forward at
// up to moveSpeed. Space (pressed in a frame) jumps from the ground. With a CharacterController on
// the object it moves through it (sliding on obstacles, falling under gravity); otherwise it
// moves the transform on its plane. Animator floats "Forward" and "Turn" and the bool "OnGround"
// are set when the object's animator has them.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/event.h"

namespace host {

class CharacterController;
class Animator;

class ThirdPersonController final : public Behaviour {
 public:
  bool playerCanMove = true;
  float movingTurnSpeed = 360;      // degrees per second per radian of turn, at full run
  float stationaryTurnSpeed = 180;  // the same at rest
  float moveSpeed = 5;              // units per second at full stick
  float jumpPower = 7;              // upward speed of a jump
  float gravity = -20;
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

  // The last move vector: camera-relative, on the ground plane, length at most 1.
  Vector3 moveValue() const { return move_; }
  // The last step's forward share (0..1) and turn (radians, left negative).
  float forwardAmount() const { return forward_; }
  float turnAmount() const { return turn_; }
  // The last step's displacement over its time.
  Vector3 velocity() const { return velocity_; }
  bool isGrounded() const { return grounded_; }

  // Raised by whoever decides that the controls hint has been seen (nothing in the host does).
  static Event<> hasTutorialDone;

  void Awake() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  Ref<CharacterController> body_;
  Ref<Animator> animator_;
  Vector3 move_{};
  float forward_ = 0, turn_ = 0, verticalSpeed_ = 0;
  Vector3 velocity_{};
  bool grounded_ = true;
  bool jump_ = false;
};

}  // namespace host
