/*
 * Turns the ring on each physics step to an aim point built from the stick along the camera's
 * axes, keeping the last heading while the stick rests.
 */
#include "match/RotateSelector.h"

#include "match/Ball.h"
#include "match/CoreGame.h"

using host::Vector3;

void RotateSelector::Start() { coreGame = CoreGame::inGame.get(); }

void RotateSelector::FixedUpdate() {
  ::Ball* ball = Ball::share.get();
  CoreGame* game = coreGame.get();
  if (!ball || !game || (ball->fHorizontal == 0 && ball->fVertical == 0)) return;
  const host::Transform& cam = game->transform();
  Vector3 r = cam.right(), f = cam.forward();
  host::Transform& t = transform();
  Vector3 p = t.position();
  Vector3 aim{p.x + r.x * ball->fHorizontal + f.x * ball->fVertical, p.y,
              p.z + r.z * ball->fHorizontal + f.z * ball->fVertical};
  t.LookAt(aim, Vector3::up());
  // Must follow LookAt, which replaces the whole rotation.
  t.Rotate(Vector3(90, 180, 0), host::Transform::Space::Self);
}
