/*
 * Ties the footballers' state, body collider and ball flags to the progress of their animation
 * clips. Progress is read as normalizedTime, the fraction of the clip played, and the BlendAction
 * value tells which action is running. The two action behaviours share the closing helpers, and
 * their exit repeats the close so that an interrupted clip still gives everything back. The ball
 * flags live on the single shared Ball, so the idle and run behaviours check its owner before
 * marking it as running or not.
 */
#include "match/FootballerSMBs.h"

#include "host/engine.h"
#include "host/physics/collider.h"
#include "host/random.h"
#include "match/Ball.h"
#include "match/Player.h"
#include "state/GameConstants.h"

namespace {

Player* footballerOf(host::Animator& a) { return Player::of(&a.gameObject()); }

void setCapsule(Player* p, bool on) {
  if (p && p->capsuleCollider) p->capsuleCollider->setEnabled(on);
}

float blendAction(host::Animator& a) { return a.GetFloat(Player::params().BlendAction); }

void holdThrowIn(Player* p) {
  // SetState is skipped when the state already holds, as this is called on each update early in
  // the clip.
  if (p && p->state != Player::THROW_IN) p->SetState(Player::THROW_IN);
}

// The shared close of an action: the shot leaves the holder late in the clip, and near the end
// the body collider and the flags come back.
void closeAction(host::Animator& a, Player* p, float t) {
  Ball* ball = Ball::share.get();
  // The owner is dropped before hasShoot is cleared below. If a slow frame jumps from 0.7 to 0.85,
  // both steps run in one call and the ball is still released.
  if (t > 0.75f && ball && ball->hasShoot) ball->owner = nullptr;
  if (t > 0.8f) {
    setCapsule(p, true);
    a.SetBool(Player::params().action, false);
    if (ball) ball->hasShoot = false;
  }
}

void exitAction(host::Animator& a, Player* p) {
  // Repeats the close without looking at the time, for a clip left before 0.8. The collider would
  // otherwise stay off.
  a.SetBool(Player::params().action, false);
  if (Ball* ball = Ball::share.get()) ball->hasShoot = false;
  setCapsule(p, true);
  float b = blendAction(a);
  if (b == 6 || b == 7) GameConstants::headerPlayerCheck = false;
}

// The comma expression runs the registration during static initialisation and yields true.
const bool registered = (registerFootballerBehaviours(), true);

}  // namespace

void registerFootballerBehaviours() {
  using R = host::StateBehaviourRegistry;
  R::Register<ActionSMB>("ActionSMB");
  R::Register<Action_SMB>("Action_SMB");
  R::Register<CelebrationSMB>("CelebrationSMB");
  R::Register<CelebSmb>("CelebSmb");
  R::Register<IdleSMB>("IdleSMB");
  R::Register<MoveSMB>("MoveSMB");
  R::Register<SimpleSMB>("SimpleSMB");
}

// --- ActionSMB ---

void ActionSMB::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  (void)registered;
  Player* p = footballerOf(a);
  Ball* ball = Ball::share.get();
  float b = blendAction(a);
  // Cleared on entry so that time from an earlier wind-up does not count towards the limit.
  windUp_ = 0;
  holding_ = false;
  if (b != 3 && b != 6) setCapsule(p, false);
  if (b == 2) holdThrowIn(p);
  // If the shot is already triggered there is no hold and no button. holding_ is set before time
  // is slowed, so leaving before the first update still hides the button.
  if (b == 9 && ball && !ball->triggerShoot) {
    setCapsule(p, false);
    if (ball->powerButton) ball->powerButton->SetActive(true);
    holding_ = true;
  }
}

// Ends the hold and clears holding_, so a later update or the exit does not repeat it. The time
// scale goes back to 1, not to a remembered value.
void ActionSMB::endWindUp() {
  holding_ = false;
  host::Time::setTimeScale(1);
  if (Ball* ball = Ball::share.get())
    if (ball->powerButton) ball->powerButton->SetActive(false);
}

void ActionSMB::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  Player* p = footballerOf(a);
  Ball* ball = Ball::share.get();
  const float t = info.normalizedTime;
  const float b = blendAction(a);
  if (b == 9 && ball) {
    if (!ball->triggerShoot) {
      // Unscaled time is needed: at a scale of 0.001, three scaled seconds would last 3000 real
      // ones.
      windUp_ += host::Time::unscaledDeltaTime();
      // Nothing presses the fire button within the limit: the shot fires by itself.
      if (windUp_ > kWindUpLimit) ball->triggerShoot = true;
    }
    // Read after the limit check, so a shot that fires by itself ends the hold in the same frame.
    if (ball->triggerShoot) {
      if (holding_) endWindUp();
    } else if (t < 0.3f && host::Time::timeScale() > 0) {
      // Reached only while the time scale is above 0, so a complete stop set elsewhere is not
      // overwritten.
      host::Time::setTimeScale(0.001f);
      holding_ = true;
    }
  }
  if (t < 0.3f && b == 2) holdThrowIn(p);
  closeAction(a, p, t);
  // By now the clip is past the 0.3 window, so clearing the trigger cannot start another hold.
  if (t > 0.8f && ball) ball->triggerShoot = false;
}

void ActionSMB::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  Player* p = footballerOf(a);
  // A clip cut off during the wind-up would otherwise leave the whole game at 0.001 speed.
  if (holding_) endWindUp();
  exitAction(a, p);
  if (blendAction(a) == 8) {
    if (p) p->SetState(Player::RESTING);
    if (Ball* ball = Ball::share.get()) ball->triggerShoot = false;
  }
}

// --- Action_SMB ---

void Action_SMB::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  Player* p = footballerOf(a);
  // The collider goes off for every blend value here, while ActionSMB keeps it on for 3 and 6.
  setCapsule(p, false);
  if (blendAction(a) == 2) holdThrowIn(p);
}

void Action_SMB::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  Player* p = footballerOf(a);
  if (info.normalizedTime < 0.3f && blendAction(a) == 2) holdThrowIn(p);
  closeAction(a, p, info.normalizedTime);
}

void Action_SMB::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  Player* p = footballerOf(a);
  exitAction(a, p);
  // Left before its kick: the trick shot gives back what it held.
  if (p && p->isDoingTrickShoot) p->abandonTrickShot();
}

// --- celebrations ---

void CelebrationSMB::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  a.SetBool(Player::params().moving, false);
}

void CelebrationSMB::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  const Player::AnimatorParams& id = Player::params();
  if (info.normalizedTime > 0.9f) {
    a.SetBool(id.celebration, false);
    a.SetBool(id.Happy, !isHappy);
  }
  // Whichever limit comes first ends the celebration. Counting from zero, a 3-second clip is ended
  // by this timer after about 1 second, while a 0.8-second clip reaches 0.9 at 0.72 seconds.
  time += host::Time::deltaTime();
  if (time > 1) {
    a.SetBool(id.celebration, false);
    a.SetBool(id.Happy, !isHappy);
    time = 0;
  }
}

void CelebrationSMB::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  a.SetBool(Player::params().celebration, false);
  // Without isHappy, the Happy flag set during the update stays on after the exit.
  if (isHappy) a.SetBool(Player::params().Happy, false);
}

void CelebSmb::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  // The upper bound is exclusive, so the variant is a whole number from 0 to 4.
  a.SetFloat(Player::params().Blend, static_cast<float>(host::Random::Range(0, 5)));
}

// --- idle and run ---

void IdleSMB::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  Player* p = footballerOf(a);
  // Variant 0 is kept for the thrower; the others draw 1 to 4.
  float v = p && p->state == Player::THROW_IN ? 0.f : static_cast<float>(host::Random::Range(1, 5));
  a.SetFloat(Player::params().BlendVal, v);
}

void IdleSMB::OnStateUpdate(host::Animator& a, const host::AnimatorStateInfo& info, int) {
  Player* p = footballerOf(a);
  Ball* ball = Ball::share.get();
  if (!p || !ball) return;
  const float t = info.normalizedTime;
  // Once thrown the ball is not taken back: the thrower idles in THROW_IN until play goes on.
  if (p->state == Player::THROW_IN && t < 0.4f && !ball->hasThrown) {
    if (p->rightHandBone) ball->transform().setPosition(p->rightHandBone->position());
    // Without an owner the ball stays where the hand puts it. This runs even if the hand bone is
    // missing.
    ball->owner = nullptr;
  }
  if (t > 0.2f && t < 0.9f && ball->owner.get() == &p->gameObject()) ball->isRunning = false;
}

void MoveSMB::OnStateEnter(host::Animator& a, const host::AnimatorStateInfo&, int) {
  Ball* ball = Ball::share.get();
  // Only the holder may touch the shared flag, or any teammate's run would change it.
  if (ball && ball->owner.get() == &a.gameObject()) ball->isRunning = true;
}

void MoveSMB::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  Ball* ball = Ball::share.get();
  // A runner who lost the ball on the way leaves the flag to its new holder.
  if (ball && ball->owner.get() == &a.gameObject()) ball->isRunning = false;
}

void SimpleSMB::OnStateExit(host::Animator& a, const host::AnimatorStateInfo&, int) {
  const Player::AnimatorParams& id = Player::params();
  a.SetBool(id.idle, true);
  // Lies outside the 0 to 4 that IdleSMB sets.
  a.SetFloat(id.BlendVal, 6);
  a.SetBool(id.back, false);
}
