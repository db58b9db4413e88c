/*
 * Moves the keeper sideways in x while a shot is in flight. A shot stamps shotAt_, and FixedUpdate
 * then chooses between following the crossing point after a reaction delay and running to the
 * target that a single swipe set. Both are measured from homeX_, which placed() renews, so it
 * should be called whenever the keeper has been put somewhere new. Level changes arrive by event
 * and scale the delay and speeds.
 */
#include "modes/GoalKeeperHorizontalFly.h"

#include <algorithm>
#include <cmath>

#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"
#include "modes/GoalKeeperInFlickSoccer.h"
#include "modes/Shoot.h"

host::Ref<GoalKeeperHorizontalFly> GoalKeeperHorizontalFly::share;
host::Event<bool> GoalKeeperHorizontalFly::EventChangeIsAIControl;

GoalKeeperHorizontalFly::GoalKeeperHorizontalFly() {
  exposeMethod("diveBegin", [this] { diveBegin(); });
  exposeMethod("diveEnd", [this] { diveEnd(); });
}

void GoalKeeperHorizontalFly::Awake() { share = this; }

void GoalKeeperHorizontalFly::Start() {
  Shoot::EventShoot.add(this, &GoalKeeperHorizontalFly::onShot);
  GoalKeeperLevel::EventChangeLevel.add(this, &GoalKeeperHorizontalFly::onLevel);
  homeX_ = transform().position().x;
}

void GoalKeeperHorizontalFly::OnDestroy() {
  Shoot::EventShoot.remove(this, &GoalKeeperHorizontalFly::onShot);
  GoalKeeperLevel::EventChangeLevel.remove(this, &GoalKeeperHorizontalFly::onLevel);
  // Cleared only if it still points here, so that a newer keeper which has taken over the
  // reference keeps it.
  if (share.get() == this) share = nullptr;
}

void GoalKeeperHorizontalFly::setIsAIControl(bool value) {
  isAIControl_ = value;
  if (!value)
    if (GoalKeeperLevel* level = GoalKeeperLevel::share.get()) level->setLevel(13);
  if (!EventChangeIsAIControl.empty()) EventChangeIsAIControl.raise(value);
}

void GoalKeeperHorizontalFly::onLevel(LevelGK level, int) {
  responsive_ = level._responsive;
  moveSpeed_ = level._moveSpeed;
}

bool GoalKeeperHorizontalFly::playerSteers() const {
  const GoalKeeperInFlickSoccer* keeper = GoalKeeperInFlickSoccer::share.get();
  return keeper && keeper->whoseTurn() == GoalKeeperInFlickSoccer::Turn::Computer;
}

void GoalKeeperHorizontalFly::placed() {
  homeX_ = transform().position().x;
  // With no start time FixedUpdate stands still until the next shot.
  shotAt_ = -1;
  dived_ = false;
}

void GoalKeeperHorizontalFly::onShot() {
  shotAt_ = host::Time::time();
  dived_ = false;
}

bool GoalKeeperHorizontalFly::dive(float dx) {
  if (!playerSteers()) return false;
  const Shoot* shot = Shoot::share.get();
  if (shotAt_ < 0 || !shot || !shot->isShooting()) {
    host::Log::Debug("Dive ignored: no kick is on its way");
    return false;
  }
  // A swipe with no sideways part is refused without using up the one dive of this shot.
  if (dived_ || dx == 0) return false;
  dived_ = true;
  // Seen from behind the goal, the screen's right is the world's -x.
  const float side = dx > 0 ? -1.f : 1.f;
  // A swipe of 60 pixels right is half of 120; with reach 0.8 + 3 * 0.5 = 2.3 the player's minimum
  // of 3.2 applies, so the target lies 1.6 units toward -x from home. Longer swipes gain nothing
  // past 120.
  diveTarget_ = homeX_ + side * std::min(std::fabs(dx) / pixelsForFullDive, 1.f) * std::max(reach(), playerReach);
  return true;
}

void GoalKeeperHorizontalFly::diveBegin() {
  const host::Vector3 m = host::Input::mousePosition();
  pressAt_ = {m.x, m.y};
}

void GoalKeeperHorizontalFly::diveEnd() {
  const host::Vector3 m = host::Input::mousePosition();
  dive(m.x - pressAt_.x);
}

void GoalKeeperHorizontalFly::FixedUpdate() {
  if (shotAt_ < 0) return;
  const Shoot* shot = Shoot::share.get();
  if (!shot || !shot->isShooting()) return;
  float target = 0, speed = 0;
  if (playerSteers()) {
    if (!dived_) return;
    target = diveTarget_;
    speed = diveSpeed * moveSpeed_;
  } else {
    // Responsiveness 0.5 doubles the 0.3 seconds to 0.6. The floor of 0.05 avoids a division by
    // zero and caps the delay at 6 seconds.
    if (host::Time::time() - shotAt_ < reactionTime / std::max(responsive_, 0.05f)) return;
    const BallTarget* crossing = BallTarget::share.get();
    if (!crossing) return;
    target = std::clamp(crossing->transform().position().x, homeX_ - reach(), homeX_ + reach());
    speed = glideSpeed * moveSpeed_;
  }
  host::Vector3 p = transform().position();
  const float step = speed * host::Time::deltaTime();
  // The last step lands exactly on the target, since a full step would overshoot and make the
  // keeper jitter around it.
  p.x = std::fabs(target - p.x) <= step ? target : p.x + (target > p.x ? step : -step);
  if (auto* body = GetComponent<host::Rigidbody>()) body->MovePosition(p);
  else transform().setPosition(p);
}
