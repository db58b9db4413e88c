/*
 * Ties the goalkeeper's physics states to the progress of his animation clips. On entering,
 * updating and leaving a clip, these behaviours find the keeper through the animator, move or
 * release his ball, and clear the bools that GoalKeeper's steps wait on. Times are normalised, so
 * 0.65 means 65 percent of the clip. Several clean-ups are repeated on exit, because a clip can be
 * left before its update reaches the threshold.
 */
#include "match/GoalKeeperBehaviours.h"

#include <algorithm>

#include "host/engine.h"
#include "host/physics/rigidbody.h"
#include "match/Ball.h"
#include "match/GoalKeeper.h"
#include "presentation/Commentary.h"

namespace {

// Looks on the animator's own object, so the GoalKeeper must sit beside it; callers handle null.
GoalKeeper* keeperOf(host::Animator& a) { return a.gameObject().GetComponent<GoalKeeper>(); }

// The keeper's ball, when he has one.
Ball* ballOf(GoalKeeper* k) { return k ? k->Ball.get() : nullptr; }

// Moves the ball without touching its owner, velocity or kinematic flag, unlike
// GoalKeeper::ballToHand.
void ballAtHand(GoalKeeper& k) {
  Ball* b = k.Ball.get();
  if (!b || !k.hand_bone) return;
  b->transform().SetPositionAndRotation(k.hand_bone->position(), k.hand_bone->rotation());
}

// The owner test keeps a late clip from taking the ball away from a footballer who already has it.
void releaseIfHeld(GoalKeeper* k) {
  Ball* b = ballOf(k);
  if (b && b->owner.get() == &k->gameObject()) b->owner = nullptr;
}

}  // namespace

namespace {
// The comma expression turns a void call into an initialiser, so registration runs during static
// initialisation without an explicit call.
const bool registered = (registerGoalKeeperBehaviours(), true);
}  // namespace

void registerGoalKeeperBehaviours() {
  using R = host::StateBehaviourRegistry;
  // The strings are the lookup keys for the animator's data and must stay the same if a class is
  // renamed.
  R::Register<NewSmb>("NewSmb");
  R::Register<GKActionSMB>("GKActionSMB");
  R::Register<GKThrowState>("GKThrowState");
  R::Register<GkThrowSmb>("GkThrowSmb");
  R::Register<GKHandSMB>("GKHandSMB");
  R::Register<ThrowSmb>("ThrowSmb");
  R::Register<GKMoveSMB>("GKMoveSMB");
  R::Register<GKRestSMB>("GKRestSMB");
}

// --- dives ---

void NewSmb::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  a.setApplyRootMotion(true);
  if (GoalKeeper* k = keeperOf(a)) {
    // Tells checkJump_StraightState that the clip really began, which stops its watchdog from
    // cancelling the dive.
    k->jumpState = true;
    k->timeInJumpState = 0;
  }
  a.SetFloat(GoalKeeper::idSpeedM, 1);
}

void NewSmb::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  float t = info.normalizedTime;
  // The clip speeds up as it plays, 1.5 at the midpoint and close to 1.9 just before 0.9, then
  // falls back to about 0.9 for the landing.
  a.SetFloat(GoalKeeper::idSpeedM, t < 0.9f ? 1 + t : t);
  if (t > 0.75f)
    if (GoalKeeper* k = keeperOf(a)) k->setUpright();
}

void NewSmb::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  // stepDive treats the dive as running while its bool is set, so clearing them here is what lets
  // the keeper move on.
  a.SetBool(GoalKeeper::idStraight, false);
  a.SetBool(GoalKeeper::idJumpRight, false);
  a.SetBool(GoalKeeper::idJumpLeft, false);
  a.setApplyRootMotion(false);
  // Repeated for a dive left before 0.75, which would otherwise keep the collider lying down.
  if (GoalKeeper* k = keeperOf(a)) k->setUpright();
  a.SetFloat(GoalKeeper::idSpeedM, 1);
}

// --- the goal kick ---

void GKActionSMB::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  Commentary::Say(Commentary::goalieKick);
  // Kept for the update and exit calls, which use this pointer instead of searching again.
  gk = keeperOf(a);
  if (gk) gk->clearDives();
}

void GKActionSMB::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  float t = info.normalizedTime;
  Ball* b = ballOf(gk);
  if (t < 0.5f && b) {
    host::Transform& k = gk->transform();
    host::Vector3 p = k.position();
    // Closes a share of the sideways gap each frame: at 0.02 seconds it is 20 percent. The clamp
    // stops him overshooting the ball when a frame lasts longer than 0.1 seconds.
    float f = std::clamp(10 * host::Time::deltaTime(), 0.f, 1.f);
    p.x += (b->transform().position().x - p.x) * f;
    k.setPosition(p);
  }
  if (t > 0.75f) a.SetBool(GoalKeeper::idShoot, false);
  if (t > 0.9f) releaseIfHeld(gk);
}

void GKActionSMB::OnStateExit(host::Animator&, const host::AnimatorStateInfo&, int) {
  // Covers a kick cut short before 0.9. Setting RESTING is what ends GOAL_KICK, a state
  // FixedUpdate does not leave by itself.
  releaseIfHeld(gk);
  if (gk) gk->SetState(GoalKeeper::RESTING);
}

// --- the hand throw ---

void GKThrowState::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  gk = keeperOf(a);
  if (gk) gk->clearDives();
}

void GKThrowState::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  float t = info.normalizedTime;
  Ball* b = ballOf(gk);
  // Blend 1 is the value waitToPass sets for a hand throw; with another blend the ball is left
  // alone.
  if (b && a.GetFloat(GoalKeeper::idBlend) == 1) {
    host::Rigidbody* rb = b->BallRigidbody.get();
    if (t < 0.65f) {
      ballAtHand(*gk);
    } else if (rb && rb->isKinematic()) {
      host::Vector3 receiver = gk->SetPlayerToPassWithHand();
      rb->setIsKinematic(false);
      releaseIfHeld(gk);
      gk->transform().LookAt(host::Vector3{receiver.x, gk->transform().position().y, receiver.z});
      // The impulse grows with distance: a receiver 10 units away gets 80, one 5 units away 40.
      // The body was freed above, since a kinematic one would ignore it.
      rb->AddForce((receiver - b->transform().position()) * 8, host::ForceMode::Impulse);
      a.SetBool(GoalKeeper::idThrow, false);
    }
  }
  // Ends the throw even when nothing was thrown, so that stepPassHand does not wait for ever.
  if (t > 0.75f) a.SetBool(GoalKeeper::idThrow, false);
}

void GkThrowSmb::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  if (GoalKeeper* k = keeperOf(a)) ballAtHand(*k);
}

void GkThrowSmb::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  GoalKeeper* k = keeperOf(a);
  Ball* b = ballOf(k);
  // Stops following the hand as soon as hasThrown is set, even in the first half. A non-null ball
  // also proves that k is non-null.
  if (b && info.normalizedTime < 0.5f && !b->hasThrown) ballAtHand(*k);
}

void GkThrowSmb::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  a.SetBool(GoalKeeper::idAction, false);
  releaseIfHeld(keeperOf(a));
}

void GKHandSMB::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  if (info.normalizedTime > 0.9f) a.SetBool(GoalKeeper::idThrow, false);
}

void GKHandSMB::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  // Needed when the clip is left before 0.9; otherwise the update has already cleared it.
  a.SetBool(GoalKeeper::idThrow, false);
}

void ThrowSmb::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  a.SetBool(GoalKeeper::idThrow, false);
}

void GKMoveSMB::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  a.SetBool(GoalKeeper::idAction, false);
}

// --- at rest ---

void GKRestSMB::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  // A leftover catch mark would make OnCollisionEnter ignore the ball in the next dive.
  if (GoalKeeper* k = keeperOf(a)) k->despeje = false;
}

void GKRestSMB::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo&, int) {
  GoalKeeper* k = keeperOf(a);
  // In a goal kick he owns the ball too, but it has to stay where it lies for GKActionSMB to line
  // him up with it.
  if (k && k->holdsBall() && k->state != GoalKeeper::GOAL_KICK) ballAtHand(*k);
}
