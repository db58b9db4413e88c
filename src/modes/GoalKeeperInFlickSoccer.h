// The free-kick keeper: placed on the bisector of the goal's angle from the ball, it follows the
// predicted crossing point through its animator and starts a save clip in the dive window of its
// level, with its hands reaching for the crossing point. It also counts the shots, runs the duel's
// turns and decides the result.
#pragma once

#include <string>

#include "host/animation/animation_curve.h"
#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/event.h"
#include "host/render.h"
#include "host/ui/text.h"
#include "modes/GoalDetermine.h"
#include "modes/KeeperRecords.h"

// The mirror keeper: its animator gets the keeper's parameters.
class GoalKeeperClone : public host::Behaviour {
 public:
  static host::Ref<GoalKeeperClone> share;
  void Awake() override { share = this; }
  void OnDestroy() override;
};

class GoalKeeperInFlickSoccer : public host::Behaviour {
 public:
  // Team names of the keeper shirts, in the order of their textures.
  enum class Country { Brazil = 0, Croatia = 1, Mexico = 2, Spain = 3, Germany = 4, France = 5, Argentina = 6, England = 7 };
  // Who takes the next shot.
  enum class Turn { None, Player, Computer };

  static host::Ref<GoalKeeperInFlickSoccer> share;
  static host::Event<> EventBallHitGK;

  host::Ref<host::Transform> _ball, _ballTarget;
  float _weight = 1;
  host::Ref<host::Animator> _animator, _animatorSave;
  host::AnimationCurve clipHitWeight, distanceWeight, distanceWeight1;
  ArmSystem armLeft, armRight;
  bool isShot = false;
  bool useLimb = false, useFBBIK = true, isEvaluateTarget = true, updateParams = true;
  float hitWeight = 0;
  float _height = 0, _distance = 0, _direction = 0;
  float _minDistance = 4, _maxDistance = 2.4f, _minHeight = 0.3f, _maxHeight = 1.8f;
  host::Vector3 _endPoint{};
  host::Ref<host::Transform> _cachedTrans;
  host::Vector3 _temp{};
  float _predictFactor = 2, _startTime = 0, _delayFactor = 1, _goalKeeperZ = -0.5f;
  bool updateFrame = false;
  float _speedBall = 0;
  host::Vector3 _previousPos{}, _deltaPos{};
  float _jumpDuration = 1, _timeLeftForBallToReachEndPoint = 0;
  bool _isJumped = false;
  host::Vector3 posTemp{};
  bool _updateDirection = false, _isShootEnd = false;
  float trueLength = 0;
  int _isTouchedTheBall = 1;
  host::MaterialRef _matGK;
  host::Ref<host::Text> myGoal, oponentGoal;
  int turnCount = 0;
  int maxTurns = 5;
  int _count = 1;
  host::AnimationCurve curveLinear = host::AnimationCurve::Linear(10, 0, 0, 1);

  GoalKeeperInFlickSoccer();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;
  void LateUpdate() override;
  void OnCollisionEnter(const host::Collision& c) override;

  void reset();
  void placeGK();
  void doJump(float startTime);
  void setUniform(Country country);
  void UpdateIK();

  void eventShootBegin();
  void eventShootFinish(bool isGoal, GoalDetermine::_Area area);
  void nextTurn();
  void Finalize();
  void waitForSeconds();
  void DoShootAI();

  // Who may shoot now; nobody once the result is decided or the last shot is taken.
  Turn whoseTurn() const;
  bool finalized() const { return finalized_; }

  // Clamp as the keeper uses it: a when v < a, else b when v > b, else v (also with a above b).
  static float clampInOrder(float v, float a, float b) { return v < a ? a : v > b ? b : v; }
  // The hand-reach weight for the keeper's state and the ball (0 unless saving below 2.5).
  float computeHitWeight() const;

 private:
  void evaluateTarget();
  void onAnimatorIK();
  void setParams();
  bool finalized_ = false;
  bool judging_ = false;  // the duel: a judged shot's next turn is pending
  Turn duelTurn_ = Turn::Player;
};
