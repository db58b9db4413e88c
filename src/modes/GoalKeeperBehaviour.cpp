/*
 * Finds the area that holds the ball on every update and runs the step for it: dive, pick up or
 * stand alert. The steps share ball->owner, which marks possession, and canJump, which allows one
 * dive until the alert step arms it again. After a pick-up the exposed methods carry the ball on:
 * it is fixed to the hand, released, and finally given up by ThrowBall, which clears the owner.
 */
#include "modes/GoalKeeperBehaviour.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/physics/rigidbody.h"

namespace {
// Animator parameters by id, looked up once.
const int kMovingParam = host::Animator::StringToHash("Moving");
const int kJumpingLeftParam = host::Animator::StringToHash("JumpingLeft");
const int kJumpingRightParam = host::Animator::StringToHash("JumpingRight");
const int kMoveParam = host::Animator::StringToHash("Move");
const int kPickUpParam = host::Animator::StringToHash("PickUp");
const int kThrowParam = host::Animator::StringToHash("Throw");
}  // namespace

using host::Log;
using host::Vector3;

GoalKeeperBehaviour::GoalKeeperBehaviour() {
  exposeMethod("AssignBall", [this] { AssignBall(); });
  exposeMethod("StartThrowBall", [this] { StartThrowBall(); });
  exposeMethod("PlaceBall", [this] { PlaceBall(); });
  exposeMethod("ThrowBall", [this] { ThrowBall(); });
  exposeMethod("IdleState", [this] { IdleState(); });
  exposeMethod("MoveToInit", [this] { MoveToInit(); });
}

AreaStates GoalKeeperBehaviour::ballArea() {
  // The boxes are rebuilt on each call so that they follow their objects. The limits are half
  // sizes, hence the doubling: 5 becomes a box 10 wide.
  for (Boundaries& b : boundaries)
    if (Boundary* area = b.boundaryArea.get()) b.SetBounds(host::Bounds(area->transform().position(), area->boundaryLimits * 2.f));
  const Vector3 at = ball->transform().position();
  // Entry 0 is the fallback even when its box does not hold the ball. It can't be strictly nearer
  // than itself, so the loop skips it and its ignore tag is not consulted.
  size_t chosen = 0;
  for (size_t i = 0; i < boundaries.size(); ++i) {
    const Boundaries& b = boundaries[i];
    if (!b.bounds.Contains(at)) continue;
    if (Vector3::Distance(b.bounds.center, at) >= Vector3::Distance(boundaries[chosen].bounds.center, at)) continue;
    const Boundary* area = b.boundaryArea.get();
    if (area && area->isIgnoreTag && ball->CompareTag(area->ignoreTag)) continue;
    chosen = i;
  }
  return boundaries[chosen].boundaryType;
}

void GoalKeeperBehaviour::Update() {
  if (!ball) return;
  if (boundaries.empty()) {
    if (!warnedEmpty_) Log::Error(host::str(gameObject().name(), ": the keeper has no areas to watch"));
    warnedEmpty_ = true;
    return;
  }
  currentArea_GK = ballArea();
  // Logged on a change only; the starting -1 matches no area, so the first one is logged too.
  if (static_cast<int>(currentArea_GK) != loggedArea_) {
    loggedArea_ = static_cast<int>(currentArea_GK);
    Log::Debug(host::str("Keeper area ", loggedArea_));
  }
  switch (currentArea_GK) {
    case AreaStates::Jump: jumpStep(); break;
    case AreaStates::GoalKeeper: pickUpStep(); break;
    case AreaStates::Alert: alertStep(); break;
    default: break;
  }
}

bool GoalKeeperBehaviour::holdsBall() const { return ball && ball->owner.get() == &transform(); }

void GoalKeeperBehaviour::applyGravity() {
  // Without a controller the keeper counts as airborne and the factor stays at -9.
  gravityFactor = controller && controller->isGrounded() ? 0.f : -9.f;
  moveVector.y = gravityFactor;
}

void GoalKeeperBehaviour::faceBall() {
  Vector3 target = ball->transform().position();
  // Levelling the target to the keeper's own height makes it turn without tilting. A ball right
  // above or below leaves no direction to face, so the turn is skipped.
  target.y = transform().position().y;
  if (Vector3::Distance(target, transform().position()) > host::kEpsilon) transform().LookAt(target);
}

void GoalKeeperBehaviour::alertStep() {
  // While this keeper owns the ball, the pick-up and throw clips run without these flags being
  // reset under them.
  if (holdsBall()) return;
  // This is where a dive is armed; canJump starts false, so the keeper has to pass through here
  // before its first dive.
  canJump = true;
  if (animator) {
    animator->SetBool(kMovingParam, true);
    animator->SetBool(kJumpingLeftParam, false);
    animator->SetBool(kJumpingRightParam, false);
    animator->SetFloat(kMoveParam, 0);
  }
  applyGravity();
  if (controller) controller->Move(moveVector * speed * host::Time::deltaTime());
  faceBall();
}

void GoalKeeperBehaviour::jumpStep() {
  // A ball that someone owns is not a shot, so the keeper stands alert instead of diving.
  if (ball->owner) {
    alertStep();
    return;
  }
  moveVector = Vector3::zero();
  applyGravity();
  if (!animator || !animator->GetCurrentAnimatorStateInfo(0).IsName("Moving")) return;
  // The dive is spent: keep facing the ball until an alert step arms the next one.
  if (!canJump) {
    faceBall();
    animator->SetBool(kMovingParam, true);
    animator->SetFloat(kMoveParam, 1);
    return;
  }
  canJump = false;
  const bool right = transform().InverseTransformDirection(transform().position()).x < 0;
  const AnimationProperities jump = right ? AnimationProperities{"JumpingRight", "JumpRight", -1}
                                          : AnimationProperities{"JumpingLeft", "JumpLeft", 1};
  animator->SetTrigger(jump.animIdName);
  animator->SetFloat(kMoveParam, jump.val);
  // moveVector was zeroed above and holds just the vertical part, so this call applies gravity and
  // no sideways travel.
  if (controller) controller->Move(moveVector * speed * host::Time::deltaTime());
  Log::Debug(host::str("Keeper jump ", jump.animName, " ", jump.animIdName, " ", jump.val));
}

void GoalKeeperBehaviour::pickUpStep() {
  if (animator) animator->SetBool(kMovingParam, false);
  // An owned ball is left alone, so the pick-up trigger fires once per possession and not on every
  // frame in this area.
  if (ball->owner) return;
  // Kinematic, so that physics does not pull the ball away from the hand; PlaceBall undoes it.
  if (auto* body = ball->GetComponent<host::Rigidbody>()) body->setIsKinematic(true);
  ball->owner = &transform();
  if (animator) animator->SetTrigger(kPickUpParam);
}

void GoalKeeperBehaviour::AssignBall() {
  Log::Debug("Assingning Ball");
  if (!ball || !handPos) return;
  ball->transform().SetParent(handPos.get(), false);
  ball->transform().setLocalPosition(Vector3::zero());
}

void GoalKeeperBehaviour::StartThrowBall() {
  if (animator) animator->SetTrigger(kThrowParam);
}

void GoalKeeperBehaviour::PlaceBall() {
  if (!ball) return;
  // Keeping the world position leaves the ball where the hand let go of it. The owner stays set
  // until ThrowBall, which holds off another pick-up in between.
  ball->transform().SetParent(nullptr, true);
  if (auto* body = ball->GetComponent<host::Rigidbody>()) body->setIsKinematic(false);
}

void GoalKeeperBehaviour::ThrowBall() {
  if (!ball) return;
  ball->owner = nullptr;
  if (auto* body = ball->GetComponent<host::Rigidbody>()) body->setVelocity({0, 0, 100 * host::Time::deltaTime()});
}

void GoalKeeperBehaviour::IdleState() {
  if (controller) controller->Move(transform().forward() * gravityFactor * host::Time::deltaTime());
}
