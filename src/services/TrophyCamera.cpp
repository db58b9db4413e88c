/*
 * Moves the camera in two ways: an automatic glide toward a stored spot and a drag along x.
 * OnEnable reads the spot from the "CameraPoint" preference and schedules ReturnFromLoop, which
 * ends the glide and stores 0 so that a later visit does not repeat it.
 */
#include "services/TrophyCamera.h"

#include "host/engine.h"
#include "host/input.h"
#include "host/prefs.h"

TrophyCamera::TrophyCamera() { exposeMethod("ReturnFromLoop", [this] { ReturnFromLoop(); }); }

void TrophyCamera::OnEnable() {
  cameraPoint = host::Prefs::GetInt("CameraPoint", 0);
  if (cameraPoint >= 0 && cameraPoint < static_cast<int>(spawnPoint.size()) && spawnPoint[cameraPoint])
    targetPos = spawnPoint[cameraPoint]->position();
  Invoke("ReturnFromLoop", kGlideSeconds);
}

void TrophyCamera::pan(float axis) {
  host::Transform& t = transform();
  host::Vector3 p = t.position();
  float dt = host::mathf::Clamp01(host::Time::deltaTime());
  // Only the sign of axis matters, not its size: at speed 2 and a frame of 0.02 s, x changes by
  // 0.04.
  if (axis < 0 && p.x < rigtLimitPos) t.setPosition(host::Vector3::Lerp(p, p + host::Vector3{movementSpeed, 0, 0}, dt));
  else if (axis > 0 && p.x > leftLimitNeg)
    t.setPosition(host::Vector3::Lerp(p, p - host::Vector3{movementSpeed, 0, 0}, dt));
}

void TrophyCamera::Update() {
  // Points 0 and 1 never glide; 0 is also the value when nothing is stored.
  if (!returnFromLoop && cameraPoint != 0 && cameraPoint != 1)
    transform().setPosition(
        host::Vector3::MoveTowards(transform().position(), targetPos, autoCamMoveSpeed * host::Time::deltaTime()));
  if (host::Input::GetMouseButton(0) || host::Input::touchCount() > 0) pan(host::Input::GetAxis("Mouse X"));
}

void TrophyCamera::ReturnFromLoop() {
  host::Prefs::SetInt("CameraPoint", 0);
  returnFromLoop = true;
}

void TrophyCamera::MoveCamera(host::Vector3 direction) { pan(direction.x); }
