/*
 * Eases the camera's z toward the ball's on fixed steps, within 40 either side of zero, while x
 * and y keep the camera's own values.
 */
#include "presentation/StreetSoccerCamera.h"

#include "host/engine.h"
#include "match/Ball.h"
#include "match/CoreGame.h"

void StreetSoccerCamera::Start() { coregame = CoreGame::inGame.get(); }

void StreetSoccerCamera::FixedUpdate() {
  ::Ball* ball = Ball::share.get();
  if (!ball) return;
  host::Transform& t = transform();
  host::Vector3 own = t.position();
  host::Vector3 b = ball->transform().position();
  lerpTheCameraPosition = {own.x, own.y, host::mathf::Clamp(b.z, -kMaxZ, kMaxZ)};
  // With a delta of 0.02 s this closes a tenth of the gap.
  t.setPosition(host::Vector3::Lerp(own, lerpTheCameraPosition, 5 * host::Time::deltaTime()));
  distance = host::Vector3::Distance(t.position(), b);
}
