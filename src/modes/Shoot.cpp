/*
 * Turns a swipe or the computer's choice into a ballistic launch at the goal line and follows the
 * flight until it is judged. Both flick() and ShootAI::shoot() end in launch(), which solves the
 * starting velocity; FixedUpdate then applies the side pull and moves the BallTarget marker.
 * judged() schedules the next placement, and placeAt() clears the flags that hold off the next
 * flick.
 */
#include "modes/Shoot.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/physics.h"
#include "host/random.h"
#include "modes/GoalKeeperInFlickSoccer.h"
#include "modes/Wall.h"

using host::Vector3;

host::Ref<BallTarget> BallTarget::share;
host::Ref<Shoot> Shoot::share;
host::Event<> Shoot::EventShoot;
host::Ref<ShootAI> ShootAI::shareAI;

namespace {
// Also the height of the ball's centre when it rests on ground at y = 0.
constexpr float kBallRadius = 0.11f;
constexpr float kGoalHalfWidth = 3.66f;
std::string shown(float v, float unit) { return host::formatFloat(std::round(v / unit) * unit); }
}  // namespace

void BallTarget::OnDestroy() {
  // Another instance may have taken the slot since, so it is cleared only by its present holder.
  if (share.get() == this) share = nullptr;
}

Shoot::Shoot() {
  exposeMethod("swipeBegin", [this] { swipeBegin(); });
  exposeMethod("swipeEnd", [this] { swipeEnd(); });
  exposeMethod("resetForNextShot", [this] { resetForNextShot(); });
}

void Shoot::Awake() {
  share = this;
  if (!ballRigidbody) ballRigidbody = GetComponent<host::Rigidbody>();
}

void Shoot::Start() { resetForNextShot(); }

void Shoot::OnDestroy() {
  if (share.get() == this) share = nullptr;
}

void Shoot::placeAt(Vector3 spot) {
  spot_ = spot;
  spot_.y = kBallRadius;
  if (ballRigidbody) {
    // Kinematic until launch(), so gravity and contacts do not move the waiting ball.
    ballRigidbody->setIsKinematic(true);
    ballRigidbody->setPosition(spot_);
    ballRigidbody->setRotation(host::Quaternion::identity());
  } else {
    transform().setPosition(spot_);
  }
  inFlight_ = waiting_ = curving_ = false;
  if (kicker) {
    // The kicker stands 0.8 to the side of the ball and 1.6 behind it, at ground level and facing
    // it. Speed 0 then holds the first frame of the run-up.
    kicker->transform().SetPositionAndRotation(spot_ + Vector3{-0.8f, -kBallRadius, -1.6f},
                                               host::Quaternion::LookRotation(Vector3{0.8f, 0, 1.6f}));
    kicker->Play("runup", 0, 0);
    kicker->setSpeed(0);
  }
  if (DemoShoot* walls = DemoShoot::share.get()) walls->refresh();
  if (BallTarget* t = BallTarget::share.get()) t->transform().setPosition({0, 1, 0});
  if (GoalKeeperInFlickSoccer* keeper = GoalKeeperInFlickSoccer::share.get()) keeper->reset();
}

void Shoot::resetForNextShot() {
  // The y passed here is ignored; placeAt() sets it to the ball's radius.
  placeAt({host::Random::Range(spotMin.x, spotMax.x), 0, host::Random::Range(spotMin.z, spotMax.z)});
}

bool Shoot::acceptsFlick() const {
  const GoalKeeperInFlickSoccer* keeper = GoalKeeperInFlickSoccer::share.get();
  return !inFlight_ && !waiting_ && gameObject().activeInHierarchy() && keeper &&
         keeper->whoseTurn() == GoalKeeperInFlickSoccer::Turn::Player;
}

void Shoot::swipeBegin() {
  const Vector3 m = host::Input::mousePosition();
  pressAt_ = {m.x, m.y};
  // Real time, so the time scale does not alter the measured pace of the swipe.
  pressTime_ = host::Time::realtimeSinceStartupAsDouble();
}

void Shoot::swipeEnd() {
  const Vector3 m = host::Input::mousePosition();
  flick(host::Vector2{m.x, m.y} - pressAt_, static_cast<float>(host::Time::realtimeSinceStartupAsDouble() - pressTime_));
}

bool Shoot::flick(host::Vector2 delta, float seconds) {
  if (!acceptsFlick()) {
    host::Log::Debug("Flick ignored: not your shot now");
    return false;
  }
  // With minSwipe positive, this also keeps the division by delta.y below away from zero.
  if (delta.y < minSwipe) {
    host::Log::Debug("Flick ignored: swipe up toward the goal");
    return false;
  }
  const float distance = std::fabs(spot_.z);
  // A swipe of (50, 300) from x = 2 and 20 from the goal aims at x = 2 + 50 / 300 * 20 = 5.33 and
  // y = 0.11 + 200 / 200 = 1.11.
  Vector3 target{spot_.x + delta.x / delta.y * distance, kBallRadius + (delta.y - minSwipe) / pixelsPerMetreHigh, 0};
  target.y = std::min(target.y, 5.f);
  // The time is floored at 1/60 s, so a press and release within one frame gives a finite pace. A
  // 304 pixel swipe in 0.2 s makes 1520 pixels per second, which is speed 19.
  const float pace = delta.magnitude() / std::max(seconds, 1.f / 60);
  const float speed = std::clamp(pace / pixelsPerSecondPerSpeed, minSpeed, maxSpeed);
  EventShoot.raise();
  launch(target, speed, 0, false);
  return true;
}

void Shoot::launch(Vector3 target, float speed, float sideAcceleration, bool computer) {
  if (!ballRigidbody) return;
  const Vector3 from = ballRigidbody->position();
  const Vector3 flat{target.x - from.x, 0, target.z - from.z};
  // Flight time over the ground distance; the two floors keep the divisions below finite.
  const float t = std::max(flat.magnitude() / std::max(speed, 1.f), 0.05f);
  const float g = -host::Physics::gravity().y;
  // Solves target = from + v * t + a * t * t / 2 for v on each axis. With t = 1, a rise of 1 and
  // gravity 9.81, the upward speed is 1 + 4.9 = 5.9.
  const Vector3 v{(target.x - from.x - 0.5f * sideAcceleration * t * t) / t, (target.y - from.y + 0.5f * g * t * t) / t,
                  (target.z - from.z) / t};
  computer_ = computer;
  sideAcceleration_ = sideAcceleration;
  curving_ = sideAcceleration != 0;
  inFlight_ = true;
  waiting_ = false;
  // The body must be dynamic again before the velocity can carry it.
  ballRigidbody->setIsKinematic(false);
  ballRigidbody->setVelocity(v);
  ballRigidbody->setAngularVelocity({host::Random::Range(-5.f, 5.f), 0, 0});
  if (BallTarget* crossing = BallTarget::share.get()) crossing->transform().setPosition(target);
  host::Log::Debug(host::str(computer ? "Computer" : "Player", " free kick to ", shown(target.x, 0.01f), " ",
                             shown(target.y, 0.01f), " at ", shown(speed, 0.1f)));
}

void Shoot::FixedUpdate() {
  if (!inFlight_ || !ballRigidbody) return;
  if (curving_) ballRigidbody->AddForce({sideAcceleration_, 0, 0}, host::ForceMode::Acceleration);
  predictCrossing();
}

void Shoot::predictCrossing() {
  BallTarget* crossing = BallTarget::share.get();
  if (!crossing) return;
  const Vector3 p = ballRigidbody->position(), v = ballRigidbody->velocity();
  // A ball that is not moving toward the goal line, or is already past it, has no crossing ahead;
  // the marker keeps its last place.
  if (v.z <= 0.01f || p.z >= 0) return;
  const float t = -p.z / v.z;
  const float a = curving_ ? sideAcceleration_ : 0.f;
  const float g = -host::Physics::gravity().y;
  crossing->transform().setPosition({p.x + v.x * t + 0.5f * a * t * t, p.y + v.y * t - 0.5f * g * t * t, 0});
}

void Shoot::OnCollisionEnter(const host::Collision& c) {
  // A bounce on the ground keeps the bend; touching another object ends it, for the flight and for
  // the prediction.
  if (c.gameObject && c.gameObject->name() != "Ground") curving_ = false;
}

void Shoot::judged() {
  inFlight_ = false;
  curving_ = false;
  // Refuses flicks during resetDelay, while inFlight_ is already false.
  waiting_ = true;
  Invoke("resetForNextShot", resetDelay);
}

void ShootAI::OnDestroy() {
  if (shareAI.get() == this) shareAI = nullptr;
}

void ShootAI::shoot(Direction direction, float curveLevel, float difficulty) {
  Shoot* ball = Shoot::share.get();
  if (!gameObject().activeInHierarchy() || !ball || !ball->gameObject().activeInHierarchy()) return;
  if (ball->isShooting()) {
    host::Log::Debug("Computer free kick skipped: a shot is under way");
    return;
  }
  Shoot::EventShoot.raise();
  float side = 0, x = 0, y = 0;
  switch (direction) {
    case Direction::Left: side = -1; break;
    case Direction::Right: side = 1; break;
    case Direction::Both: side = host::Random::value() < 0.5f ? -1.f : 1.f; break;
    default: break;
  }
  if (side != 0) {
    // Difficulty 0.2 draws x between 1.5 and 2.25. From about 0.5 upward the cap of 3.36 holds,
    // which keeps the aim 0.3 inside the post.
    x = side * host::Random::Range(1.5f, std::min(1.5f + 3.75f * difficulty, kGoalHalfWidth - 0.3f));
    y = host::Random::Range(0.3f, 0.3f + 4 * difficulty);
  } else {
    x = host::Random::Range(-1.f, 1.f);
    y = direction == Direction::Up ? host::Random::Range(1.8f, 2.2f)
        : direction == Direction::Down ? host::Random::Range(0.2f, 0.5f)
                                       : host::Random::Range(0.3f, 1.5f);
  }
  // Bent from the middle toward the chosen side.
  const float pull = (x >= 0 ? 1.f : -1.f) * curveLevel * 6;
  // launch() allows for the pull in the starting velocity, so the bend changes the path and not
  // the aimed point. Heights above 2.2 are cut, as difficulty 1 can draw up to 4.3.
  ball->launch({x, std::min(y, 2.2f), 0}, speed, pull, true);
}
