// Coin effects: a burst of coins flying between two points, and single coins drifting to the
// header bar. Neither changes the coin balance.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"
#include "host/routine.h"
#include "host/scene.h"
#include "host/tween.h"

class CoinCollectFx : public host::Behaviour {
 public:
  bool goReverse = false;
  host::Ref<host::GameObject> origin, destination;
  host::PrefabRef coin;
  host::Ref<host::GameObject> CoinFX;
  host::Ease Easetype = host::Ease::Linear;
  host::Vector3 offsetOrigin{}, offsetDestination{};
  int amount = 10;
  float time = 0.5f;  // flight of one coin, unscaled
  float rate = 0.2f;  // between two coins, scaled

  CoinCollectFx();
  void Start() override;
  void ButtonPressed();

 private:
  host::Routine burst();
};

class CoinTransformEffect : public host::Behaviour {
 public:
  host::Vector3 target{};  // local position to fly to
  bool isParent = false;
  float _delay = 3, _time = 2;

  CoinTransformEffect();
  void Start() override;
  void transformNow();
  void disableMe();
  void destroyMe();
};
