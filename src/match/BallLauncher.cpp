/*
 * Computes a launch velocity from the start, the target, the peak height and the gravity, and
 * hands it to the rigidbody. CalculateLaunchData feeds arc with the current positions; Launch
 * applies the result, and Update can draw the same curve for debugging.
 */
#include "match/BallLauncher.h"

#include <cmath>

#include "host/log.h"
#include "host/physics/physics.h"
#include "host/physics/rigidbody.h"
#include "host/render.h"

using host::Vector3;

namespace {
constexpr int kPathSegments = 30;

bool finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
}  // namespace

void BallLauncher::Start() {
  if (!rb) rb = GetComponent<host::Rigidbody>();
}

// Adds the time up to the peak to the time down to the target, then spreads the horizontal
// distance over the sum. With h 19.6, g -9.8 and a target at start height, both halves last 2 s,
// so T is 4 and the upward speed is 19.6.
BallLauncher::LaunchData BallLauncher::arc(Vector3 p, Vector3 t, float h, float g) {
  LaunchData out;
  float dy = t.y - p.y;
  Vector3 d{t.x - p.x, 0, t.z - p.z};
  // The negated comparisons also turn away NaN, which would slip through the plain ones.
  if (!(g < 0) || !(h >= 0) || !(dy <= h)) return out;
  float T = std::sqrt(-2 * h / g) + std::sqrt(2 * (dy - h) / g);
  if (!(T > 0) || !std::isfinite(T)) return out;
  float u = std::sqrt(-2 * g * h);
  out.initialVelocity = d / T + Vector3::up() * u;
  out.timeToTarget = T;
  out.valid = finite(out.initialVelocity);
  return out;
}

BallLauncher::LaunchData BallLauncher::CalculateLaunchData() const {
  if (!target) return {};
  return arc(transform().position(), target->position(), height, gravity);
}

bool BallLauncher::Launch() {
  host::Rigidbody* body = rb.get();
  if (!body) body = GetComponent<host::Rigidbody>();
  if (!body) return false;
  rb = body;
  LaunchData data = CalculateLaunchData();
  if (!data.valid) {
    host::Log::Error("No arc reaches the launch target from here (height ", height, ", gravity ", gravity,
                               target ? "" : ", no target", "); the ball is not launched");
    return false;
  }
  host::Physics::setGravity({0, gravity, 0});
  body->setIsKinematic(false);
  body->setUseGravity(true);
  // On a relaunch in mid-flight the drag is already zero, so the value saved by the first launch
  // is kept and only the timer starts again.
  if (restore_) StopCoroutine(restore_);
  else dragBefore_ = body->drag();
  body->setDrag(0);
  body->setVelocity(data.initialVelocity);
  restore_ = StartCoroutine(restoreDrag(data.timeToTarget));
  return true;
}

host::Routine BallLauncher::restoreDrag(float after) {
  co_await host::WaitForSeconds(after);
  if (host::Rigidbody* body = rb.get()) body->setDrag(dragBefore_);
  restore_ = {};
}

void BallLauncher::Update() {
  if (!debugPath) return;
  LaunchData data = CalculateLaunchData();
  if (!data.valid) return;
  if (!path_) {
    path_ = &gameObject().AddComponent<host::LineRenderer>();
    path_->setPositionCount(kPathSegments + 1);
  }
  Vector3 p = transform().position(), g{0, gravity, 0};
  for (int i = 0; i <= kPathSegments; ++i) {
    float tau = data.timeToTarget * static_cast<float>(i) / kPathSegments;
    path_->SetPosition(i, p + data.initialVelocity * tau + g * (0.5f * tau * tau));
  }
}
