// Small props of the pitch and the scenes merged into it: the goal post's sound, the spring that
// knocks the ball back, the dancers, the opponent's model, a drag handler, a self-hiding object and
// the components that only mark objects.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"

class MetalHitScript : public host::Behaviour {
 public:
  void OnCollisionEnter(const host::Collision& c) override;
};

class SpringCollider : public host::Behaviour {
 public:
  static constexpr float kImpulse = 25;
  void OnCollisionEnter(const host::Collision& c) override;
};

class DancingGirlsManager : public host::Behaviour {
 public:
  DancingGirlsManager();
  void Awake() override;
  // Every child plays the same dance, "dance_" 1 to 3, drawn once.
  void startDancing();
};

// The opponent's model, from "Prefabs/Opponents/Opponent_" and the opponent's index.
class EnemyInstantiationScript : public host::Behaviour {
 public:
  void Awake() override;
};

class DragObject : public host::Behaviour {
 public:
  host::Vector3 mOffset{};
  float mZCoord = 0;
  bool xConstraint = false, yConstraint = false, zConstraint = false;
  float xConstraintValue = 0, yConstraintValue = 0, zConstraintValue = 0;

  void OnMouseDown() override;
  void OnMouseDrag() override;

 private:
  host::Vector3 pointerWorld() const;
};

// Hides its object 4 s after it starts.
class DestroySelf : public host::Behaviour {
 public:
  DestroySelf();
  void Start() override;
  void destroyMe();
};

// Components without behaviour, so that scene objects can carry them.
class PlayerFacialScript : public host::Behaviour {
 public:
  void OnEnable() override {}
};
class ResolutionCheck : public host::Behaviour {};
class Testing : public host::Behaviour {};
class CutSceneBannerAd : public host::Behaviour {
 public:
  void Start() override {}
};
