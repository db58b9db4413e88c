/*
 * Watches a shot every frame and decides whether, when and how the keeper dives. Update predicts
 * where the ball will pass, picks a dive from that point in the keeper's local space, then sets
 * his collider, animation and state; GoalKeeper::stepDive carries the dive on from there. The
 * helpers read vel and distanceBallAndgoalkeeper, so Update must fill both before calling them.
 */
#include "match/GoalKeeperJumper.h"

#include "host/engine.h"
#include "host/physics/collider.h"
#include "host/physics/physics.h"
#include "host/physics/rigidbody.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/GoalKeeper.h"

using host::Vector3;

void GoalKeeperJumper::Start() {
  // References already set are kept. The ball object is found before its components, which are
  // looked up on it.
  if (!goalKeeper) goalKeeper = GetComponentInParent<GoalKeeper>();
  if (!coreGame) coreGame = host::FindObjectOfType<CoreGame>();
  if (!ball) ball = host::FindWithTag("Ball");
  if (!sphere && ball) sphere = ball->GetComponent<::Ball>();
  if (!ballCollider && ball) ballCollider = ball->GetComponent<host::SphereCollider>();
}

float GoalKeeperJumper::passingHeight(const ::Ball& b) const {
  float speed = vel.magnitude();
  // Flight time is distance over speed, then height follows free fall. At distance 10 and speed
  // 20, t is 0.5; from height 1 with an upward speed of 2 and gravity -9.81 the ball passes at
  // about 0.77. A still ball gives t = 0 and its present height.
  float t = speed > 1e-5f ? distanceBallAndgoalkeeper / speed : 0;
  float y = b.transform().position().y;
  return y + vel.y * t + 0.5f * host::Physics::gravity().y * t * t;
}

float GoalKeeperJumper::lyingHeight(const ::Ball& b, const GoalKeeper& gk) const {
  const host::SphereCollider* collider = ballCollider.get();
  const float reach = gk.radiusCapsule + (collider ? collider->radius() : 0);
  // Puts the body's centre below the ball's path by a share of the two radii added together.
  // setLying then clamps the result.
  return passingHeight(b) - reach * kTipSine;
}

GoalKeeperJumper::Dive GoalKeeperJumper::diveFor(Vector3 local) {
  if (local.x < -kSideDive) return {"JumpLeft", local.y < 1 ? 0.f : 2.f, true};
  if (local.x > kSideDive) return {"JumpRight", local.y < 1 ? 0.f : 2.f, true};
  // For a straight dive, height picks the clip variant: 2.8 gives 0, 2.5 gives 1, 2 gives 3 and 1
  // gives 2.
  float blend = local.y > 2.7f ? 0.f : local.y > 2.3f ? 1.f : local.y > 1.8f ? 3.f : 2.f;
  return {"Straight", blend, false};
}

void GoalKeeperJumper::Update() {
  GoalKeeper* gk = goalKeeper.get();
  CoreGame* game = coreGame.get();
  ::Ball* b = sphere.get();
  if (!gk || !game || !b || game->isReplayPlaying) return;
  host::Rigidbody* rb = b->BallRigidbody.get();
  vel = rb ? rb->velocity() : Vector3{};
  const int m = game->state;
  // An owned ball, a finished shot or a stopped match drops the trigger. So does a trigger left
  // from the previous frame, which makes the next check start from fresh positions.
  if (!game->hasShooted || b->owner || m == CoreGame::GOAL || m == CoreGame::CORNER || m == CoreGame::GOAL_KICK ||
      isBallTriggered) {
    isBallTriggered = false;
  } else {
    host::Transform& k = gk->transform();
    Vector3 ballPos = b->transform().position();
    float d = Vector3::Distance(k.position(), ballPos), speed = vel.magnitude();
    // Two distance bands, each with its own minimum speed; a slower ball is left to the rush in
    // stepResting.
    if ((d < kNear && speed > kNearSpeed) || (d >= kNear && d < kFar && speed > kFarSpeed)) {
      isBallTriggered = true;
      distanceBallAndgoalkeeper = Vector3::Distance(k.position(), rb ? rb->position() : ballPos);
      Vector3 dir = speed < 1e-5f ? Vector3{} : vel / speed;
      // Follows the ball's straight line to 1 unit short of the measured distance: from 6 away it
      // looks 5 ahead. Gravity is left out here and enters through passingHeight.
      decideToJump = k.InverseTransformPoint(ballPos + dir * (distanceBallAndgoalkeeper - 1));
      k.setRotation(host::Quaternion::Euler(0, k.eulerAngles().y, 0));
    }
  }
  const int s = gk->state;
  // A dive or goal kick in progress is not interrupted.
  if (s == GoalKeeper::JUMP || s == GoalKeeper::STRAIGHT || s == GoalKeeper::GOAL_KICK) return;
  if (!(distanceBallAndgoalkeeper > 0.3f) || !isBallTriggered || b->owner) return;
  // A ball he released himself must not make him dive.
  if (b->lastBallOwner.get() == &gk->gameObject()) return;
  gk->setAnimBool(GoalKeeper::idWalk, false);
  // A dive starts its watchdog afresh, whatever an earlier dive left.
  gk->jumpState = false;
  gk->timeInJumpState = 0;
  Dive dive = diveFor(decideToJump);
  // Side dives alone lay the collider down; a straight dive keeps it upright.
  if (dive.side) gk->setLying(lyingHeight(*b, *gk));
  gk->startNewAnimation(dive.animation, dive.blend);
  gk->state = dive.side ? GoalKeeper::JUMP : GoalKeeper::STRAIGHT;
  isBallTriggered = false;
  // Uses up the shot, so another dive needs a new one.
  game->hasShooted = false;
}
