/*
 * Places the camera in LateUpdate according to the state of the CoreGame found on the main camera;
 * without one it does nothing. During PLAYING and PREPARE_TO_KICK_OFF it keeps a fixed rotation
 * and eases towards an offset from target. In GOAL it jumps to a view of the player picked by
 * Camera_Script::goalShot, and in other states it stays put.
 */
#include "presentation/CameraSmoothFollow.h"

#include "host/camera.h"
#include "host/engine.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "presentation/Camera_Script.h"

using host::Quaternion;
using host::Vector3;

void CameraSmoothFollow::Start() {
  if (host::Camera* main = host::Camera::main()) coregame = main->GetComponent<CoreGame>();
  prevTarget = target;
  initialRotation = transform().rotation();
}

void CameraSmoothFollow::LateUpdate() {
  CoreGame* game = coregame.get();
  if (!game) return;
  host::Transform& t = transform();
  if (game->state == CoreGame::PLAYING || game->state == CoreGame::PREPARE_TO_KICK_OFF) {
    t.setRotation(Quaternion::Euler(40, -90, 0));
    if (host::Transform* tgt = target.get()) {
      Vector3 p = tgt->position();
      // At 60 frames a second this covers about 3% of the gap per frame.
      t.setPosition(Vector3::Lerp(t.position(), {p.x + valX, valY + 8, p.z + valZ}, 2 * host::Time::deltaTime()));
    }
    return;
  }
  if (game->state != CoreGame::GOAL) return;
  Ball* ball = game->sphere.get();
  Camera_Script::GoalShot g = Camera_Script::goalShot(*game, ball);
  if (g.shown) {
    PlayerScored = g.shown;
    Vector3 p = g.shown->transform().position();
    switch (g.row) {
      case 1:
      case 3:
      case 6: t.SetPositionAndRotation({p.x, p.y + 1.5f, p.z + 1.5f}, Quaternion::Euler(15, 180, 0)); break;
      case 4: t.SetPositionAndRotation({p.x, p.y + 1.5f, p.z - 1.5f}, Quaternion::Euler(15, 180, 0)); break;
      default: t.SetPositionAndRotation({p.x, p.y + 1.5f, p.z - 1.5f}, Quaternion::Euler(15, 0, 0)); break;
    }
  }
  // Repeated on each GOAL frame, so an owner set meanwhile is dropped again.
  if (ball) ball->owner = nullptr;
}
