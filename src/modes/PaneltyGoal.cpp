/*
 * Turns the ball's entry into the goal trigger into a static flag for the side of lastBallOwner.
 * PaneltyPlayerScript::wait later reads the flag to judge the kick and lowers it. Separately,
 * changeState switches the keeper's capsule back on after a delay.
 */
#include "modes/PaneltyGoal.h"

#include "host/log.h"
#include "host/physics/collider.h"
#include "match/CoreLevels.h"
#include "modes/BallInPaneltyScene.h"

bool PaneltyGoal::OurGoal = false;
bool PaneltyGoal::OponentGoal = false;

void PaneltyGoal::ResetStatics() { OurGoal = OponentGoal = false; }

PaneltyGoal::PaneltyGoal() {
  exposeMethod("changeState", [this] { changeState(); });
  exposeMethod("enableCollider", [this] { enableCollider(); });
}

void PaneltyGoal::OnTriggerEnter(host::Collider& other) {
  if (!other.CompareTag("Ball")) return;
  BallInPaneltyScene* ball = Ball ? Ball.get() : BallInPaneltyScene::share.get();
  host::GameObject* kicker = ball ? ball->lastBallOwner.get() : nullptr;
  if (kicker && kicker->CompareTag("PlayerTeam1")) {
    // A ball that re-enters while the flag is still up is not logged again.
    if (!OurGoal) host::Log::Debug("Penalty goal of the player");
    OurGoal = true;
  } else if (kicker && kicker->CompareTag("OponentTeam")) {
    if (!OponentGoal) host::Log::Debug("Penalty goal of the opponent");
    OponentGoal = true;
  }
  // Reached for every ball entry, even with no known kicker.
  if (CoreLevels* level = CoreLevels::instance.get()) level->CheckForMayhemComplete();
}

void PaneltyGoal::changeState() { Invoke("enableCollider", 1.6f); }

void PaneltyGoal::enableCollider() {
  if (!goalKeeper) return;
  if (auto* capsule = goalKeeper->GetComponent<host::CapsuleCollider>()) capsule->setEnabled(true);
}
