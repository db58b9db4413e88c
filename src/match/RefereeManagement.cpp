/*
 * Moves the referee along his forward direction each frame while shouldRun is set, turning him to
 * the target after each step. The trigger callbacks clear and set that flag, so Update itself
 * never tests for arrival.
 */
#include "match/RefereeManagement.h"

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "match/Ball.h"

void RefereeManagement::OnEnable() { shouldRun = true; }

void RefereeManagement::Start() {
  if (ball) {
    rigidBall = ball->GetComponent<host::Rigidbody>();
    sphere = ball->GetComponent<Ball>();
  }
  anim = GetComponent<host::Animator>();
  blendId_ = host::Animator::StringToHash("BlendVal");
  movingId_ = host::Animator::StringToHash("moving");
}

void RefereeManagement::Update() {
  if (!shouldRun) return;
  host::Transform& t = transform();
  actualVelocityPlayer = t.forward() * kWalkSpeed * host::Time::deltaTime();
  t.setPosition(t.position() + actualVelocityPlayer);
  // Looking at a point needs a direction, so the turn is skipped when the two are within about a
  // millionth of a unit.
  if (target && (target->transform().position() - t.position()).sqrMagnitude() > 1e-12f) t.LookAt(target->transform());
  if (anim) {
    anim->SetFloat(blendId_, 1);
    anim->SetBool(movingId_, true);
  }
}

// Compared by name, so another object with the target's name stops him too.
bool RefereeManagement::isTarget(const host::Collider& other) const {
  return target && other.gameObject().name() == target->name();
}

void RefereeManagement::OnTriggerEnter(host::Collider& other) {
  if (!isTarget(other)) return;
  host::Transform& t = transform();
  if (ball && (ball->transform().position() - t.position()).sqrMagnitude() > 1e-12f) t.LookAt(ball->transform());
  if (anim) anim->SetBool(movingId_, false);
  shouldRun = false;
  // Facing a ball on the ground can tilt him; keeping only the yaw stands him upright.
  t.setRotation(host::Quaternion::Euler(0, t.eulerAngles().y, 0));
}

void RefereeManagement::OnTriggerExit(host::Collider& other) {
  if (isTarget(other)) shouldRun = true;
}
