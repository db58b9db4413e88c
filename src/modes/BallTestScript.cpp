/*
 * Turns the length of a mouse press into a kick in two stages: Update measures the hold and leaves
 * it in kickForce, and the next FixedUpdate spends it on the body and zeroes it.
 */
#include "modes/BallTestScript.h"

#include <algorithm>
#include <cmath>

#include "host/camera.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/physics/collider.h"
#include "host/physics/physics.h"

void BallTestScript::Awake() { body_ = GetComponent<host::Rigidbody>(); }

void BallTestScript::Update() {
  if (host::Input::GetMouseButtonDown(0)) kickStart = host::Time::time();
  if (!host::Input::GetMouseButtonUp(0)) return;
  host::Camera* camera = host::Camera::main();
  if (!camera) return;
  host::RaycastHit hit;
  // The release must hit the ball for the kick to count.
  if (host::Physics::Raycast(camera->ScreenPointToRay(host::Input::mousePosition()), hit) && hit.collider &&
      hit.collider->gameObject().name() == "Ball")
    kickForce = host::Time::time() - kickStart;
}

void BallTestScript::FixedUpdate() {
  if (!body_) return;
  if (kickForce != 0) {
    const float a = 10 * host::kDeg2Rad;
    // A hold of 0.5 s at forceFactor 10 adds a speed of 5, about 0.87 up and 4.92 forward.
    const float dv = forceFactor * std::clamp(kickForce, 0.f, tMax);
    body_->setVelocity(body_->velocity() + host::Vector3{0, std::sin(a), std::cos(a)} * dv);
    kickForce = 0;
  }
  prevVelocity = body_->velocity();
}

void BallTestScript::OnCollisionEnter(const host::Collision& c) {
  if (!body_ || !c.gameObject || c.gameObject->name() != "Ground") return;
  // Uses the speed saved in FixedUpdate, because the collision has already altered the body's own.
  body_->setVelocity({prevVelocity.x, -std::clamp(bounceFactor, 0.f, 1.f) * prevVelocity.y, prevVelocity.z});
}
