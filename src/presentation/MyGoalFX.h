// The goal's particle effects and the camera shakes.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/math.h"

namespace host {
class ParticleSystem;
}

class MyGoalFX : public host::Behaviour {
 public:
  static host::Ref<MyGoalFX> share;
  std::vector<host::Ref<host::ParticleSystem>> VFx;

  MyGoalFX();
  void Awake() override;
  void PlayEffects();
  void StopEffects();
  void Shake();
};

// A shake with its own strength and length, bound in scene data.
class MyCameraShake : public host::Behaviour {
 public:
  float ShakePower = 0.3f;
  float ShakeTimer = 0.1f;

  MyCameraShake();
  void Shake();
};

// Shakes the camera it sits on: the offsets of a shake add up frame after frame and are taken
// back when it ends, so the camera goes on from wherever its mover has put it.
class CameraShake : public host::Behaviour {
 public:
  static host::Ref<CameraShake> myCameraShake;
  float shakeTimer = 0;
  float shakeAmount = 0;
  host::Vector3 startPos{};

  void Awake() override;
  void LateUpdate() override;
  void ShakeCamera(float amount, float duration);
  // The shake's offset from where the camera's mover put it.
  host::Vector3 offset() const { return offset_; }

 private:
  host::Vector3 offset_{};
};
