// A tween set in the inspector: moves, turns or scales an object to a destination when it starts,
// on unscaled time.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"
#include "host/tween.h"

class ZelkTween : public host::Behaviour {
 public:
  enum class TweenType { tweenPosition = 0, tweenRotation = 1, tweenScale = 2 };

  host::Ref<host::GameObject> _object;
  TweenType _tweentype = TweenType::tweenPosition;
  host::Vector3 from;
  host::Vector3 _destination;
  float _delay = 1;
  float _time = 1;
  host::Ease _easeType = host::Ease::Linear;
  host::LoopType _loopType = host::LoopType::Once;
  bool _isLocal = true;

  ZelkTween();
  void Awake() override;
  void Start() override;

  void PlayAnimation();
  // Keeps the object's local position in from, and puts it back there.
  void Objectfrom();
  void ObjectBackToFrom();
};
