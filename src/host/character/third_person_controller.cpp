/*
 * Turns stick input into character movement on the physics step. Update only latches the jump key;
 * FixedUpdate consumes it, forms the camera-relative move, turns the body, then runs it along its
 * new forward direction. Vertical speed and the grounded flag carry over between steps, and the
 * results are passed to the animator last.
 */
#include "host/character/third_person_controller.h"

#include <cmath>

#include "host/animation/animator.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/physics/character_controller.h"

namespace host {

Event<> ThirdPersonController::hasTutorialDone;

void ThirdPersonController::Awake() {
  body_ = GetComponent<CharacterController>();
  animator_ = GetComponent<Animator>();
}

void ThirdPersonController::Update() {
  // A key press shows for one frame, which may have no physics step, so it is held until
  // FixedUpdate clears it.
  if (!jump_) jump_ = Input::GetKeyDown(KeyCode::Space);
}

void ThirdPersonController::FixedUpdate() {
  float dt = Time::fixedDeltaTime();
  float h = Input::GetAxis(horizontalAxis), v = Input::GetAxis(verticalAxis);
  Vector3 fwd = Vector3::forward(), right = Vector3::right();
  if (Camera* cam = Camera::main()) {
    Vector3 f = Vector3::Scale(cam->transform().forward(), {1, 0, 1});
    // A camera looking straight down leaves almost nothing after flattening, so the world forward
    // is kept rather than normalizing a near-zero vector.
    if (f.sqrMagnitude() > 1e-8f) fwd = f.normalized();
    right = Vector3::Cross(Vector3::up(), fwd);
  }
  move_ = Vector3::ClampMagnitude(fwd * v + right * h, 1);

  Transform& t = transform();
  Vector3 local = t.InverseTransformDirection(move_);
  local.y = 0;
  // A move directly to the character's right gives a turn of about 1.57 and a forward share of 0,
  // so it turns on the spot at 180 * 1.57 = 283 degrees per second by default.
  turn_ = local.sqrMagnitude() > 1e-10f ? std::atan2(local.x, local.z) : 0.f;
  forward_ = std::max(0.f, local.z);
  float turnSpeed = mathf::Lerp(stationaryTurnSpeed, movingTurnSpeed, forward_);
  t.Rotate({0, turn_ * turnSpeed * dt, 0}, Transform::Space::World);

  Vector3 run = playerCanMove ? t.forward() * (forward_ * moveSpeed) : Vector3{};
  run.y = 0;
  bool jumped = false;
  if (jump_ && grounded_ && body_) {
    verticalSpeed_ = jumpPower;
    jumped = true;
  }
  // Cleared even when no jump happened, so a press in mid-air does not fire on landing.
  jump_ = false;
  Vector3 before = t.position();
  if (CharacterController* cc = body_.get(); cc && cc->enabled()) {
    // The jump step skips gravity and so leaves with the full jumpPower.
    if (!jumped) verticalSpeed_ = (grounded_ ? std::min(verticalSpeed_, 0.f) : verticalSpeed_) + gravity * dt;
    Vector3 motion = (run + Vector3{0, verticalSpeed_, 0}) * dt;
    // On the ground, reach past the skin so that the ground is touched again.
    if (grounded_ && !jumped) motion.y = std::min(motion.y, -2 * cc->skinWidth());
    cc->Move(motion);
    grounded_ = cc->isGrounded();
    if (grounded_ && verticalSpeed_ < 0) verticalSpeed_ = 0;
  } else {
    t.setPosition(before + run * dt);
    grounded_ = true;
  }
  velocity_ = (t.position() - before) / dt;

  if (Animator* a = animator_.get()) {
    if (a->HasParameter("Forward")) a->SetFloat("Forward", forward_);
    if (a->HasParameter("Turn")) a->SetFloat("Turn", turn_);
    if (a->HasParameter("OnGround")) a->SetBool("OnGround", grounded_);
  }
}

}  // namespace host
