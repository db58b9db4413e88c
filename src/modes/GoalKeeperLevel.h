// The free-kick keeper's level: its dive window, its fly distance and its animator controllers.
#pragma once

#include <vector>

#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/event.h"

struct LevelGK {
  float _responsive = 1;  // how fast the keeper reacts to a shot
  float _moveSpeed = 1;   // how fast it glides across its goal
  float _flyDistance = 0.5f;  // how far it reaches
  LevelGK() = default;
  LevelGK(float responsive, float flyDistance, float moveSpeed)
      : _responsive(responsive), _moveSpeed(moveSpeed), _flyDistance(flyDistance) {}
};

class GoalKeeperLevel : public host::Behaviour {
 public:
  static host::Ref<GoalKeeperLevel> share;
  static host::Event<LevelGK, int> EventChangeLevel;

  std::vector<LevelGK> _levels;
  std::vector<host::AnimatorControllerRef> _animatorControllers, _animatorControllerClones;
  float _responsiveIncrease = 0, _moveSpeedIncrease = 0, _flyDistanceIncrease = 0;
  float _responsive = 1, _moveSpeed = 1, _flyDistance = 0.5f;
  host::Ref<host::Animator> _animator, _animatorClone;
  host::AnimatorControllerRef _animatorController, _animatorControllerClone;
  int _level = 0;
  int _previousLevel = 0;

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  // Out of the table: a warning, and nothing changes.
  void setLevel(int level);
  // The dive window's factor of a level.
  static float delayFactorFor(int level);
};
