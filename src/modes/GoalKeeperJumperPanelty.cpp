/*
 * Sends a penalty keeper's dive by watching the ball's speed and distance in Update. A fast ball
 * nearby arms isBallTriggered, and the same frame turns that into a left or right animator
 * trigger: the referee's GoalkeeperDive picks the side when an OponentTeam member kicked,
 * randomGoalkeeperJump otherwise. goalkeeperSaveAnimationCheck limits the random dive to one per
 * kick, so ResetDive has to run between turns.
 */
#include "modes/GoalKeeperJumperPanelty.h"

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/physics/rigidbody.h"
#include "modes/BallInPaneltyScene.h"
#include "modes/GoalKeeperPanelty.h"
#include "modes/paneltyShootListener.h"

namespace {
// Animator parameters by id, looked up once.
const int kLeftTriggerParam = host::Animator::StringToHash("LeftTrigger");
const int kRightTriggerParam = host::Animator::StringToHash("RightTrigger");
}  // namespace

host::Ref<GoalKeeperJumperPanelty> GoalKeeperJumperPanelty::share;

void GoalKeeperJumperPanelty::Start() {
  share = this;
  if (host::Transform* parent = transform().parent()) goalKeeper = parent->gameObject().GetComponent<GoalKeeperPanelty>();
  ball = host::FindWithTag("Ball");
  sphere = ball ? ball->GetComponent<BallInPaneltyScene>() : nullptr;
  goalkeeperSaveAnimationCheck = false;
}

// A trigger stays set until a transition uses it, so a dive asked for late would otherwise start
// in the next turn.
void GoalKeeperJumperPanelty::ResetDive() {
  goalkeeperSaveAnimationCheck = false;
  isBallTriggered = false;
  if (GoalKeeperPanelty* k = goalKeeper.get(); k && k->animator) {
    k->animator->ResetTrigger(kLeftTriggerParam);
    k->animator->ResetTrigger(kRightTriggerParam);
  }
}

void GoalKeeperJumperPanelty::Update() {
  GoalKeeperPanelty* keeper = goalKeeper.get();
  BallInPaneltyScene* holder = sphere.get();
  paneltyShootListener* referee = paneltyShootListener::share.get();
  if (!keeper || !ball || !holder || !holder->BallRigidbody || !referee) return;
  host::Rigidbody& body = *holder->BallRigidbody;
  vel = body.velocity();
  float d = host::Vector3::Distance(keeper->transform().position(), ball->transform().position());
  float s = vel.magnitude();
  // Close up, a speed above 10 arms the dive; from 2 to 10 units away it takes more than 12. A
  // ball at 5 units doing 11 is ignored, at 1.5 units it counts.
  if ((d < 2 && s > 10) || (d >= 2 && d < 10 && s > 12)) {
    distanceBallAndgoalkeeper = host::Vector3::Distance(keeper->transform().position(), body.position());
    host::Vector3 e = keeper->transform().eulerAngles();
    // Only the yaw is kept, so the keeper starts its dive upright.
    keeper->transform().setLocalRotation(host::Quaternion::Euler(0, e.y, 0));
    isBallTriggered = true;
  }
  host::GameObject* kicker = holder->lastBallOwner.get();
  if (distanceBallAndgoalkeeper > 0.3f && isBallTriggered && kicker != &keeper->gameObject()) {
    host::Animator* a = keeper->animator.get();
    if (kicker && kicker->CompareTag("OponentTeam")) {
      // The own keeper dives to the side the player swiped, once: a dive already under way or
      // asked for is not asked for again, so no second dive is queued behind it.
      bool diving = a && (a->GetCurrentAnimatorStateInfo().IsTag("Dive") || a->GetTrigger(kLeftTriggerParam) ||
                          a->GetTrigger(kRightTriggerParam));
      if (a && !diving) {
        // An x of 0 asks for neither side.
        if (referee->GoalkeeperDive.x < 0) a->SetTrigger(kRightTriggerParam);
        else if (referee->GoalkeeperDive.x > 0) a->SetTrigger(kLeftTriggerParam);
      }
    } else if (!goalkeeperSaveAnimationCheck) {
      // Set before the side is looked at, so a randomGoalkeeperJump of 0 uses up the kick too and
      // the keeper stays put.
      goalkeeperSaveAnimationCheck = true;
      if (referee->randomGoalkeeperJump < 0) {
        if (a) a->SetTrigger(kLeftTriggerParam);
      } else if (referee->randomGoalkeeperJump > 0) {
        if (keeper->capsuleCollider) keeper->capsuleCollider->setDirection(0);
        if (a) a->SetTrigger(kRightTriggerParam);
      }
    }
    isBallTriggered = false;
  }
}
