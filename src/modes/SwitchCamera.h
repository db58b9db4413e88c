// The free-kick cameras: the front one behind the ball for the player's shots, the back one behind
// the goal while the player keeps, through a see-through keeper and net.
#pragma once

#include "host/behaviour.h"
#include "host/render.h"

class SwitchCamera : public host::Behaviour {
 public:
  static host::Ref<SwitchCamera> share;

  host::Ref<host::GameObject> frontCamera, backCamera;
  host::MaterialRef _matGK1, _matGK2, _matGK3, _matNetGoal;

  void Awake() override { share = this; }
  void OnDestroy() override;

  bool IsFront() const { return isFront_; }
  void setIsFront(bool value);

 private:
  bool isFront_ = true;
};
