/*
 * Shows one goal camera at a time and keeps it turned to the match ball. ActiveCam picks the
 * camera by the static CurrentCam and remembers its transform in curCamera; LateUpdate then turns
 * that transform after the frame's movement. CurrentCam is read only inside ActiveCam, so a new
 * index takes effect at the next call.
 */
#include "presentation/GoalCameras.h"

#include "host/camera.h"
#include "host/engine.h"
#include "host/log.h"
#include "match/Ball.h"
#include "match/CoreGame.h"

int GoalCameras::CurrentCam = 0;

namespace {
host::Transform* matchBall() {
  CoreGame* game = CoreGame::inGame.get();
  Ball* ball = game ? game->sphere.get() : nullptr;
  return ball ? &ball->transform() : nullptr;
}
}  // namespace

GoalCameras::GoalCameras() {
  exposeMethod("ActiveCam", [this](const host::MethodArg& a) {
    const int* on = std::get_if<int>(&a);
    // A call by name without an integer argument counts as on; only an integer 0 means off.
    ActiveCam(!on || *on != 0);
  });
}

void GoalCameras::ActiveCam(bool isActive) {
  for (auto& c : goalCams)
    if (c) c->gameObject().SetActive(false);
  if (!isActive) return;
  // The index comes from outside, so it is checked against the real list: 7 with seven cameras is
  // refused. Clearing curCamera stops LateUpdate from turning the previous one.
  if (CurrentCam < 0 || CurrentCam >= static_cast<int>(goalCams.size()) || !goalCams[static_cast<size_t>(CurrentCam)]) {
    host::Log::Error("No goal camera ", CurrentCam, " of ", goalCams.size());
    curCamera = nullptr;
    return;
  }
  host::Camera& cam = *goalCams[static_cast<size_t>(CurrentCam)];
  cam.gameObject().SetActive(true);
  curCamera = &cam.transform();
  if (host::Transform* ball = matchBall())
    if ((ball->position() - curCamera->position()).sqrMagnitude() > 1e-12f) curCamera->LookAt(*ball);
}

void GoalCameras::LateUpdate() {
  host::Transform* cam = curCamera.get();
  host::Transform* ball = matchBall();
  // curCamera is kept when the rig is switched off, so the active check is what stops the turning
  // then.
  if (!cam || !cam->gameObject().activeInHierarchy() || !ball) return;
  host::Vector3 d = ball->position() - cam->position();
  // With the camera on the ball there is no direction to look in.
  if (d.sqrMagnitude() < 1e-12f) return;
  cam->setRotation(host::Quaternion::RotateTowards(cam->rotation(), host::Quaternion::LookRotation(d),
                                                   2 * host::Time::time()));
}
