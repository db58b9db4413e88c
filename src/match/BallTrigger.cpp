/*
 * Gives a slow, unowned ball to an own footballer during open play by writing owner on the shared
 * Ball, from where its next updates pick up the new holder.
 */
#include "match/BallTrigger.h"

#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "match/Ball.h"
#include "match/CoreGame.h"

void BallTrigger::OnTriggerEnter(host::Collider& other) {
  ::Ball* ball = Ball::share.get();
  CoreGame* game = CoreGame::inGame.get();
  if (!ball || !game || game->state != CoreGame::PLAYING || ball->owner) return;
  if (!ball->BallRigidbody || ball->BallRigidbody->velocity().magnitude() >= kCaptureSpeed) return;
  if (other.gameObject().CompareTag("PlayerTeam1")) ball->owner = &other.gameObject();
}
