/*
 * Moves an object along the children of pathManager, taken in order as waypoints. Start collects
 * them through SetAIValues, Update turns and moves towards the current one, and reached picks the
 * next, firing waypoint events on the way. Stopping works through moveSpeed: the Stop state leads
 * to slowDown, and ContinueMoving brings the speed back.
 */
#include "presentation/PathFollower.h"

#include <cmath>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"

namespace {
// Animator parameters by id, looked up once.
const int kBlendParam = host::Animator::StringToHash("Blend");
}  // namespace

PathFollower::PathFollower() {
  // An argument that isn't a float counts as no delay.
  exposeMethod("ContinueMoving", [this](const host::MethodArg& a) {
    const float* d = std::get_if<float>(&a);
    ContinueMoving(d ? *d : 0);
  });
  exposeMethod("SetAIValues", [this] { SetAIValues(); });
}

void PathFollower::Start() { SetAIValues(); }

void PathFollower::setBlend(float v) {
  if (animator) animator->SetFloat(kBlendParam, v);
}

void PathFollower::SetAIValues() {
  host::Time::setTimeScale(1);
  animator = GetComponent<host::Animator>();
  // Kept as the speed StartMoving climbs back to, since slowDown overwrites moveSpeed.
  initialSpeed = moveSpeed;
  if (pathManager)
    for (host::Transform* child : pathManager->transform().children()) waypoints.emplace_back(child);
  currentFollowerState = FollowerState::Moving;
  if (currentWaypointIndex < 0 || currentWaypointIndex >= static_cast<int>(waypoints.size())) {
    host::Log::Warning(name(), ": no waypoint ", currentWaypointIndex, " on a path of ", waypoints.size());
    currentWaypoint = nullptr;
  } else {
    currentWaypoint = waypoints[static_cast<size_t>(currentWaypointIndex)];
    if (currentWaypoint) transform().setPosition(currentWaypoint->position());
  }
  setBlend(2);
}

void PathFollower::ContinueMoving(float delay) { StartCoroutine(StartMoving(delay)); }

host::Routine PathFollower::StartMoving(float delay) {
  co_await host::WaitForSeconds(delay);
  currentFollowerState = FollowerState::Moving;
  setBlend(2);
  // Climbs by 1 every 0.05 s: from 0 to an initial speed of 3 it sets 0, 1, 2, 3.
  for (float v = moveSpeed; v <= initialSpeed; v += 1) {
    moveSpeed = v;
    co_await host::WaitForSeconds(0.05f);
  }
}

host::Routine PathFollower::slowDown(int from) {
  for (int step = from; step >= 0; --step) {
    moveSpeed = static_cast<float>(step);
    co_await host::WaitForSeconds(0.01f);
  }
  setBlend(0);
}

void PathFollower::reached() {
  if (!waypointsproperities.empty()) {
    if (currentsWayPropIndex < 0 || currentsWayPropIndex >= static_cast<int>(waypointsproperities.size()))
      currentsWayPropIndex = 0;
    Waypoints& entry = waypointsproperities[static_cast<size_t>(currentsWayPropIndex)];
    // waypointnum counts from 1, so 3 matches index 2. One entry is checked at a time, so later
    // entries wait until this one has fired.
    if (entry.waypointnum == currentWaypointIndex + 1) {
      entry.onReachWaypoint.Invoke();
      if (entry.stopOnWaypoint) currentFollowerState = FollowerState::Stop;
      else StartCoroutine(StartMoving(1));
      currentsWayPropIndex = (currentsWayPropIndex + 1) % static_cast<int>(waypointsproperities.size());
    }
  }
  const int n = static_cast<int>(waypoints.size());
  if (loop) {
    currentWaypointIndex = currentWaypointIndex + 1 >= n ? 0 : currentWaypointIndex + 1;
    currentWaypoint = waypoints[static_cast<size_t>(currentWaypointIndex)];
  } else if (currentWaypointIndex < n - 1) {
    ++currentWaypointIndex;
    currentWaypoint = waypoints[static_cast<size_t>(currentWaypointIndex)];
  } else {
    // An index past the end stops the turning in Update, while currentWaypoint stays on the last
    // point.
    currentWaypointIndex = n;
    currentFollowerState = FollowerState::Stop;
  }
}

void PathFollower::Update() {
  if (currentFollowerState == FollowerState::Stop && moveSpeed > 0)
    StartCoroutine(slowDown(static_cast<int>(moveSpeed)));
  if (waypoints.empty() || !currentWaypoint) return;
  host::Transform& t = transform();
  // The cast drops the fraction, so any distance below 1 counts as reached: 0.9 does, 1.2 doesn't.
  if (static_cast<int>(host::Vector3::Distance(t.position(), currentWaypoint->position())) == 0) reached();
  // reached may have moved on to an unset waypoint.
  if (!currentWaypoint) return;
  const float dt = host::Time::smoothDeltaTime();
  const host::Vector3 to = currentWaypoint->position() - t.position();
  if (currentWaypointIndex < static_cast<int>(waypoints.size()) && isRotatable && to.sqrMagnitude() > 1e-12f) {
    host::Quaternion r = host::Quaternion::LookRotation(to);
    // Keeping just y and w leaves the turn about the vertical axis, so a higher or lower waypoint
    // doesn't tilt the object. The rest must be rescaled to unit length, which a near-zero length
    // would not allow.
    host::Quaternion flat{0, r.y, 0, r.w};
    const float len = std::sqrt(flat.y * flat.y + flat.w * flat.w);
    if (len > 1e-6f) {
      flat.y /= len;
      flat.w /= len;
      t.setRotation(host::Quaternion::Slerp(t.rotation(), flat, turnSpeed * dt));
    }
  }
  t.setPosition(host::Vector3::MoveTowards(t.position(), currentWaypoint->position(), moveSpeed * dt));
}
