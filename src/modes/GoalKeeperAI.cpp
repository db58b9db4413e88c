/*
 * Drives a physics body along z after the ball while x is held at its starting value. The looping
 * routine started in Awake shuts the startMove gate for a second, then opens it for a second and
 * sets the animator; FixedUpdate turns and pushes the body only while the gate is open. Awake has
 * to run first, since it fills the references and limits the rest reads.
 */
#include "modes/GoalKeeperAI.h"

#include <algorithm>

#include "host/engine.h"

namespace {
// Animator parameters by id, looked up once.
const int kVelocityParam = host::Animator::StringToHash("velocity");
const int kRightJumpParam = host::Animator::StringToHash("RightJump");
const int kLeftJumpParam = host::Animator::StringToHash("LeftJump");
}  // namespace

using host::Vector3;

GoalKeeperAI::GoalKeeperAI() {
  exposeMethod("OnAnimatorIK", [this] { onAnimatorIK(); });
}

void GoalKeeperAI::Awake() {
  animator = GetComponentInChildren<host::Animator>();
  mTransform = &transform();
  mRigidbody = GetComponent<host::Rigidbody>();
  posX = transform().position().x;
  maxPosUp = std::abs(maxPosDown);
  StartCoroutine(jumpChecks());
}

float GoalKeeperAI::ballZ() const {
  // Without a ball this is the keeper's own z, so the pull in FixedUpdate is zero and only braking
  // remains.
  return ball ? std::clamp(ball->position().z, maxPosDown, maxPosUp) : transform().position().z;
}

host::Routine GoalKeeperAI::jumpChecks() {
  for (;;) {
    startMove = false;
    co_await host::WaitForSeconds(1);
    startMove = true;
    if (animator && mRigidbody) {
      if (mRigidbody->velocity().magnitude() <= 0.1f) animator->SetFloat(kVelocityParam, 0);
      else animator->SetTrigger(ballZ() - transform().position().z < 0 ? kRightJumpParam : kLeftJumpParam);
    }
    co_await host::WaitForSeconds(1);
  }
}

void GoalKeeperAI::FixedUpdate() {
  if (!startMove || !mRigidbody) return;
  const float dt = host::Time::fixedDeltaTime();
  Vector3 pos = transform().position();
  if (ball) {
    Vector3 to = ball->position() - pos;
    if (to.sqrMagnitude() > host::kEpsilon)
      transform().setRotation(host::Quaternion::Slerp(transform().rotation(), host::Quaternion::LookRotation(to),
                                                      rotationSpeed * dt));
  }
  if (pos.x != posX) {
    transform().setPosition({posX, 0, pos.z});
    pos = transform().position();
  }
  const Vector3 v = mRigidbody->velocity();
  const float s = runningSnappyness;
  // Pushes toward a wanted velocity: from rest with the ball 1 unit off in z, (1 * 6 - 0) * 3 =
  // 18, shrinking to zero as v.z nears 6.
  mRigidbody->AddForce({-v.x * s, -v.y * s, ((ballZ() - pos.z) * runningSpeed - v.z) * s}, host::ForceMode::Acceleration);
}

void GoalKeeperAI::onAnimatorIK() {
  if (!animator || !ball) return;
  lookingAt = Vector3::Lerp(lookingAt, ball->position(), std::clamp(host::Time::deltaTime() * lookSpeed, 0.f, 1.f));
  animator->SetLookAtWeight(0.5f);
  animator->SetLookAtPosition(lookingAt);
}
