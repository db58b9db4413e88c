/*
 * Decides when a keeper has to go home. LateUpdate keeps the own keeper's offset from his spot
 * fresh, and OnTriggerExit reads it when the ball leaves. Delayed returns go through Invoke, which
 * relies on the name gotoOrigin exposed in the constructor.
 */
#include "match/Area.h"

#include "host/engine.h"
#include "host/physics/collider.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/GoalKeeper.h"

Area::Area() { exposeMethod("gotoOrigin", [this] { gotoOrigin(); }); }

void Area::Start() {
  ball = host::FindObjectOfType<::Ball>();
  coreGame = host::FindObjectOfType<CoreGame>();
}

void Area::LateUpdate() {
  if (GoalKeeper* k = goalkeeper.get()) RelativeWaypointPosition = k->transform().InverseTransformPoint(k->initial_Position);
}

void Area::gotoOrigin() {
  if (GoalKeeper* k = goalkeeper.get()) k->SetState(GoalKeeper::GO_ORIGIN_GOALKEEPER);
}

void Area::OnTriggerExit(host::Collider& other) {
  GoalKeeper* k = goalkeeper.get();
  if (!k) return;
  host::GameObject& g = other.gameObject();
  const bool throwing = k->state == GoalKeeper::PASS_HAND;
  if (g.CompareTag("GoalKeeper") || g.CompareTag("GoalKeeper_Opponent")) {
    // The delayed call moves this area's own keeper, while the immediate branch moves whichever
    // keeper has left.
    if (throwing) Invoke("gotoOrigin", 2);
    else if (GoalKeeper* leaving = g.GetComponent<GoalKeeper>()) leaving->SetState(GoalKeeper::GO_ORIGIN_GOALKEEPER);
    return;
  }
  ::Ball* b = ball.get();
  if (!g.CompareTag("Ball") || !b || b->owner.get() == &k->gameObject()) return;
  // A keeper within one unit of his spot is not called back for the ball.
  if (RelativeWaypointPosition.magnitude() > 1 && coreGame && coreGame->state == CoreGame::PLAYING)
    Invoke("gotoOrigin", throwing ? 0.5f : 2.f);
}
