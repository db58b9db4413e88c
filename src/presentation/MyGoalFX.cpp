/*
 * Plays and stops the goal's particles and shakes the camera. Both Shake methods go through
 * CameraShake::myCameraShake, which its Awake sets, and do nothing while it is unset. ShakeCamera
 * just stores strength and length; LateUpdate does the moving.
 */
#include "presentation/MyGoalFX.h"

#include "host/engine.h"
#include "host/random.h"
#include "host/render.h"

host::Ref<MyGoalFX> MyGoalFX::share;
host::Ref<CameraShake> CameraShake::myCameraShake;

MyGoalFX::MyGoalFX() {
  exposeMethod("PlayEffects", [this] { PlayEffects(); });
  exposeMethod("StopEffects", [this] { StopEffects(); });
  exposeMethod("Shake", [this] { Shake(); });
}

void MyGoalFX::Awake() { share = this; }

void MyGoalFX::PlayEffects() {
  for (auto& fx : VFx)
    if (fx) fx->Play();
}

void MyGoalFX::StopEffects() {
  for (auto& fx : VFx)
    if (fx) fx->Stop();
}

void MyGoalFX::Shake() {
  if (CameraShake* c = CameraShake::myCameraShake.get()) c->ShakeCamera(0.3f, 0.1f);
}

MyCameraShake::MyCameraShake() { exposeMethod("Shake", [this] { Shake(); }); }

void MyCameraShake::Shake() {
  if (CameraShake* c = CameraShake::myCameraShake.get()) c->ShakeCamera(ShakePower, ShakeTimer);
}

void CameraShake::Awake() {
  myCameraShake = this;
  startPos = transform().position();
}

// A call during a shake replaces its strength and time but keeps offset_, so the whole
// displacement is still taken back at the end.
void CameraShake::ShakeCamera(float amount, float duration) {
  shakeAmount = amount;
  shakeTimer = duration;
}

void CameraShake::LateUpdate() {
  host::Transform& t = transform();
  // Zero still counts: 0.1 s at 0.05 s frames shakes three frames, and the fourth removes the sum.
  if (shakeTimer >= 0 && shakeAmount != 0) {
    host::Vector2 r = host::Random::insideUnitCircle();
    host::Vector3 step{r.x * shakeAmount * 0.3f, r.y * shakeAmount, 0};
    offset_ += step;
    t.setLocalPosition(t.localPosition() + step);
    shakeTimer -= host::Time::deltaTime();
  } else if (offset_ != host::Vector3{}) {
    t.setLocalPosition(t.localPosition() - offset_);
    offset_ = {};
  }
}
