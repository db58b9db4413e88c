/*
 * Steps a practice keeper through a state machine once a frame, sharing the ball's owner and its
 * body's kinematic flag between the states. RESTING calls DecisionMaking, which stores a predicted
 * point and moves on to a dive. A low ball touching him, or one reached in STOLE_BALL, leads to
 * GET_BALL, where it is pinned to the hand until waitToPass starts the throw. PASS_HAND lets it go
 * and GO_ORIGIN_GOALKEEPER walks him home to RESTING. Start has to run first, because it stores
 * the animator, the hand bone and the home position the states work with.
 */
#include "match/GoalKeeperScript.h"

#include <algorithm>
#include <cmath>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/random.h"
#include "match/BallScript.h"

namespace {
// Animator parameters by id, looked up once.
const int kBlendParam = host::Animator::StringToHash("Blend");
const int kSideMoveParam = host::Animator::StringToHash("sideMove");
const int kBallLimitParam = host::Animator::StringToHash("ballLimit");
const int kThrowParam = host::Animator::StringToHash("throw");
}  // namespace

using host::Vector3;

host::Ref<GoalKeeperScript> GoalKeeperScript::gk;

namespace {
constexpr Vector3 kColliderCentre{0, 0.91f, 0};
// The capsule's long axis: upright while he stands, along his own x while he dives to a side.
constexpr int kUpright = 1, kAlongX = 0;
}  // namespace

GoalKeeperScript::GoalKeeperScript() {
  exposeMethod("GoalKeeperKickEvent", [this] { GoalKeeperKickEvent(); });
  exposeMethod("GoalKeeperKickEvent2", [this] { GoalKeeperKickEvent2(); });
  exposeMethod("onPlaying", [this] { onPlaying(); });
}

void GoalKeeperScript::Start() {
  gk = this;
  goalKeeper = this;
  animator = GetComponent<host::Animator>();
  capsuleCollider = GetComponent<host::CapsuleCollider>();
  hand_bone = SearchHierarchyForBone(transform(), "mixamorig:RightHand");
  initial_Position = transform().position();
  if (ball) {
    sphere = ball->GetComponent<BallScript>();
    // Seeding the last x with the ball's own keeps the first resting frame from seeing a sideways
    // move that did not happen.
    oldPos = ball->position().x;
  }
}

// Looked up anew on each call; the result is null without a ball or without a body on it, so
// callers test it.
host::Rigidbody* GoalKeeperScript::ballBody() const {
  return ball ? ball->gameObject().GetComponent<host::Rigidbody>() : nullptr;
}

bool GoalKeeperScript::holdsBall() const { return sphere && sphere->owner.get() == &gameObject(); }

void GoalKeeperScript::playAnimation(std::string_view name) {
  if (animator) animator->SetBool(name, true);
}

void GoalKeeperScript::stopAnimation(std::string_view name) {
  if (animator) animator->SetBool(name, false);
}

void GoalKeeperScript::startNewAnimation(std::string_view playAnimationName, float blendValue) {
  if (animator) animator->SetFloat(kBlendParam, blendValue);
  playAnimation(playAnimationName);
}

void GoalKeeperScript::SelectWalkOrPlay(float x) { startNewAnimation("walk", x > 0.5f ? 1.f : 0.f); }

// Depth first, testing the object itself before its children, so the first match in hierarchy
// order wins; null when nothing matches.
host::Transform* GoalKeeperScript::SearchHierarchyForBone(host::Transform& current, std::string_view name) {
  if (current.gameObject().name() == name) return &current;
  for (host::Transform* child : current.children())
    if (host::Transform* found = SearchHierarchyForBone(*child, name)) return found;
  return nullptr;
}

// Turns by a share of the remaining angle, so the turn slows as he lines up, and a sharp turn
// costs speed. A target 90 degrees off gives a = 22.5: currentAcceleration is multiplied by 1 -
// 22.5/180 = 0.875, and a frame of 0.02 s turns him 22.5 * 0.02 * 25 = 11.25 degrees.
void GoalKeeperScript::TurnControlPlayer(Vector3 target) {
  host::Transform& t = transform();
  const Vector3 f = t.forward(), to = target - t.position();
  float a = 0;
  // With the target on his own position there is no direction to measure, so the angle stays 0 and
  // he does not turn.
  if (f.sqrMagnitude() * to.sqrMagnitude() >= 1e-15f) a = Vector3::Angle(f, to) * 0.25f;
  const float share = a / 180;
  currentAcceleration *= share < 0 ? 1 : 1 - std::min(share, 0.5f);
  const float side = t.InverseTransformPoint(target).x > 0 ? 1.f : -1.f;
  t.Rotate(Vector3::up(), side * a * host::Time::deltaTime() * 25, host::Transform::Space::World);
}

void GoalKeeperScript::faceFlat(Vector3 at) {
  host::Transform& t = transform();
  // The point is brought to his own height so that he turns without tilting; a point straight
  // above or below him is skipped for want of a direction.
  Vector3 p = {at.x, t.position().y, at.z};
  if ((p - t.position()).sqrMagnitude() > 1e-12f) t.LookAt(p);
}

// Copies the hand's pose once per call, so it has to be repeated each frame for the ball to follow
// the hand.
void GoalKeeperScript::holdAtHand() {
  if (!ball || !hand_bone) return;
  ball->SetPositionAndRotation(hand_bone->position(), hand_bone->rotation());
}

void GoalKeeperScript::Update() {
  if (animator) animationState = std::string(animator->currentStateName());
  const float dt = host::Time::deltaTime();
  host::Transform& t = transform();
  host::Rigidbody* body = ballBody();
  switch (state) {
    case RESTING: {
      // Undoes the sideways capsule of a dive. It comes before DecisionMaking, which may lay the
      // capsule down again in this same frame.
      if (capsuleCollider) capsuleCollider->setDirection(kUpright);
      stopAnimation("walk");
      DecisionMaking();
      Vector3 p = t.position();
      t.setPosition({p.x, initial_Position.y, p.z});
      if (!ball || !animator) break;
      const float x = ball->position().x;
      // He sidesteps while the ball is between 6 and 8 away and its x differs from the last
      // frame's; blend 0 is for a growing x, 1 for a shrinking one.
      if (distanceBallAndgoalkeeper > 6 && distanceBallAndgoalkeeper < 8 && x != oldPos) {
        animator->SetBool(kSideMoveParam, true);
        animator->SetFloat(kBlendParam, oldPos < x ? 0.f : 1.f);
        oldPos = x;
      } else {
        animator->SetBool(kSideMoveParam, false);
      }
      animator->SetFloat(kBallLimitParam, x);
      oldPos = x;
      faceFlat(ball->position());
      break;
    }
    case GO_ORIGIN_GOALKEEPER:
      // The ball may still be kinematic from being held, so it is given back to the physics before
      // he walks home.
      if (body) body->setIsKinematic(false);
      if (capsuleCollider) {
        capsuleCollider->setEnabled(true);
        capsuleCollider->setCenter(kColliderCentre);
      }
      originTime += dt;
      SelectWalkOrPlay(currentAcceleration);
      TurnControlPlayer(initial_Position);
      currentAcceleration += accelerationValue * dt;
      // The time limit ends the walk after 3.5 s even if he has not come within 0.5 of home.
      if (t.InverseTransformPoint(initial_Position).magnitude() < 0.5f || originTime > 3.5f) {
        state = holdsBall() ? PASS_HAND : RESTING;
        originTime = 0;
      }
      break;
    case STOLE_BALL:
      if (!ball) break;
      SelectWalkOrPlay(currentAcceleration);
      TurnControlPlayer(ball->position());
      currentAcceleration += 2 * accelerationValue * dt;
      if (Vector3::Distance(t.position(), ball->position()) < 1) {
        if (sphere) sphere->owner = &gameObject();
        state = GET_BALL;
      }
      break;
    // This state has no exit of its own: a low ball's touch in OnCollisionStay or a call to
    // SetState ends it.
    case PICK_BALL:
      if (capsuleCollider) capsuleCollider->setCenter(kColliderCentre);
      SelectWalkOrPlay(currentAcceleration);
      if (ball && (ball->position() - t.position()).sqrMagnitude() > 1e-12f) t.LookAt(*ball);
      currentAcceleration += 2 * accelerationValue * dt;
      break;
    case GET_BALL:
      // Kinematic before it is placed, so that gravity and contacts do not pull the ball off the
      // hand. PASS_HAND also reads this flag to tell that the ball has not been released yet.
      if (body) body->setIsKinematic(true);
      holdAtHand();
      waitToPass();
      break;
    case PASS_HAND: {
      if (centro_campo && (centro_campo->position() - t.position()).sqrMagnitude() > 1e-12f) t.LookAt(*centro_campo);
      if (sphere) sphere->owner = &gameObject();
      if (animator && body && ball) {
        host::AnimatorStateInfo info = animator->GetCurrentAnimatorStateInfo(0);
        // The kinematic flag makes the release happen once: at 0.64 of the clip the ball still
        // follows the hand, at 0.65 it is freed and pushed, and on later frames the flag is off
        // and this block is skipped.
        if (info.normalizedTime < 1 && info.IsName("throw") && body->isKinematic()) {
          if (info.normalizedTime < kReleaseAt) {
            holdAtHand();
          } else {
            body->setIsKinematic(false);
            // The push is 500 times the offset to the target, so distance sets its strength: 20
            // away gives 10000.
            body->AddForce((SetPlayerToPassWithHand() - ball->position()) * 500);
          }
        }
      }
      // The owner is cleared before the walk home; otherwise GO_ORIGIN_GOALKEEPER would find him
      // still holding the ball on arrival and send him back here. Without an animator the state
      // ends at once.
      if (!animator || !animator->GetBool(kThrowParam)) {
        if (sphere) sphere->owner = nullptr;
        host::Log::Debug("go to origin");
        state = GO_ORIGIN_GOALKEEPER;
      }
      break;
    }
    default:
      break;
  }
}

void GoalKeeperScript::DecisionMaking() {
  if (!ball) return;
  host::Transform& t = transform();
  host::Rigidbody* body = ballBody();
  distanceBallAndgoalkeeper = Vector3::Distance(t.position(), ball->position());
  vel = body ? body->velocity() : Vector3{};
  const float speed = vel.magnitude();
  // A ball at rest gets an infinite time, which fails the test below and avoids a division by
  // zero.
  waitForJump = speed > 0 ? distanceBallAndgoalkeeper / speed : INFINITY;
  if (waitForJump < 1 && !isBallTriggered && speed > 0 && distanceBallAndgoalkeeper > 3) {
    // Follows the ball's present direction in a straight line, to 1 short of the distance between
    // them. A ball 12 away at speed 15 has 0.8 s to go, which passes the test, and is predicted 11
    // further along its path.
    const Vector3 predicted = ball->position() + vel.normalized() * (distanceBallAndgoalkeeper - 1);
    decideToJump = t.InverseTransformPoint(predicted);
    t.setRotation(host::Quaternion::Euler(0, t.eulerAngles().y, 0));
    // While this is set no new prediction is made, and each call picks its dive from the stored
    // point.
    isBallTriggered = true;
  }
  if (!isBallTriggered) return;
  const float x = decideToJump.x, y = decideToJump.y;
  if (x < -0.4f) {
    if (capsuleCollider) capsuleCollider->setDirection(kAlongX);
    state = JUMP;
    startNewAnimation("JumpLeft", y < 1 ? 0.f : 2.f);
  } else if (x <= 0.4f) {
    state = STRAIGHT;
    // The blend follows the height of the predicted point, but not in number order: 3.0 gives 0,
    // 2.5 gives 1, 2.0 gives 3, and 1.8 or lower gives 2.
    const float blend = y > 2.7f ? 0.f : y > 2.3f ? 1.f : y > 1.8f ? 3.f : 2.f;
    startNewAnimation("Straight", blend);
  } else {
    if (capsuleCollider) capsuleCollider->setDirection(kAlongX);
    state = JUMP;
    startNewAnimation("JumpRight", y < 1 ? 0.f : 2.f);
  }
}

void GoalKeeperScript::waitToPass() {
  timeToWaitForThrow += host::Time::deltaTime();
  stopAnimation("walk");
  // The timer is emptied as the throw starts, so the next catch waits the full time again.
  if (timeToWaitForThrow > kWaitForThrow) {
    playAnimation("throw");
    timeToWaitForThrow = 0;
    state = PASS_HAND;
  }
}

void GoalKeeperScript::stateConfiguration() {}

Vector3 GoalKeeperScript::SetPlayerToPassWithHand() const { return centro_campo ? centro_campo->position() : Vector3{}; }

void GoalKeeperScript::onPlaying() { host::Log::Debug("On Player GK "); }

void GoalKeeperScript::OnCollisionStay(const host::Collision& c) {
  if (!ball || !c.transform || c.transform != ball.get()) return;
  if (state == GET_BALL_UP || state == JUMP) return;
  // The height is taken in his own frame, so a ball at his feet is gathered and a higher one is
  // left to bounce. Contact is tested for as long as it lasts, so a ball sliding down him is taken
  // once it is low enough.
  if (transform().InverseTransformPoint(ball->position()).y < 0.35f) {
    if (sphere) sphere->owner = &gameObject();
    state = GET_BALL;
  }
}

void GoalKeeperScript::GoalKeeperKickEvent() {
  host::Rigidbody* body = ballBody();
  if (!body) return;
  // A kinematic body ignores velocity and torque, so the flag goes off first.
  body->setIsKinematic(false);
  const Vector3 f = transform().forward();
  // The lift is fixed, and only the z part of his facing is multiplied: facing (0, 0, 1) gives a
  // velocity of (0, 10, 20).
  body->setVelocity({f.x, 10, 20 * f.z});
  body->AddTorque({host::Random::Range(-1000.f, 1000.f), host::Random::Range(-1000.f, 1000.f),
                   host::Random::Range(-1000.f, 1000.f)});
}

void GoalKeeperScript::GoalKeeperKickEvent2() { GoalKeeperKickEvent(); }
