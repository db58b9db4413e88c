#include "menus/RotatePlayer.h"

#include "host/engine.h"
#include "host/input.h"

void RotatePlayer::Update() {
  if (host::Input::touchCount() != 1) return;
  // The primary pointer went down this frame (a touch that began counts as the pointer).
  if (!host::Input::GetMouseButtonDown(0) && host::Input::GetTouch(0).phase != host::TouchPhase::Began) return;
  h = horozontalSpeed * host::Time::deltaTime() * 5;
  transform().Rotate(host::Vector3::up(), -h);
}
