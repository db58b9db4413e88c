// The practice goalkeeper: one keeper and one ball, no match controller. He watches the ball,
// dives at a shot, catches a low ball, waits, throws it towards the centre spot and walks back.
// He runs every frame and moves only by turning and by his animations.
#pragma once

#include <string_view>

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

namespace host {
class Animator;
class CapsuleCollider;
class Rigidbody;
}  // namespace host
class BallScript;

class GoalKeeperScript : public host::Behaviour {
 public:
  enum GoalKeeper_State : int {
    RESTING = 0,
    GO_ORIGIN_GOALKEEPER = 1,
    GO_ON_SPOT = 2,
    STOLE_BALL = 3,
    PICK_BALL = 4,
    GET_BALL = 5,
    GET_BALL_DOWN = 6,
    GET_BALL_UP = 7,
    UP_WITH_BALL = 8,
    PASS_HAND = 9,
    SAQUE_PUERTA = 10,
    JUMP = 11,
    STRAIGHT = 12,
    GOAL_KICK = 13,
  };
  static constexpr float kWaitForThrow = 3;
  static constexpr float kReleaseAt = 0.65f;

  static host::Ref<GoalKeeperScript> gk;  // the last keeper to start

  int state = RESTING;
  host::Ref<host::Animator> animator;
  std::string animationState;
  host::Ref<host::Transform> ball;
  host::Ref<BallScript> sphere;
  host::Ref<host::Transform> centro_campo;
  host::Ref<host::Transform> hand_bone;
  host::Ref<host::CapsuleCollider> capsuleCollider;
  host::Vector3 initial_Position{};
  float oldPos = 0;
  host::Vector3 vel{};
  float distanceBallAndgoalkeeper = 0, waitForJump = 0;
  bool isBallTriggered = false;
  host::Vector3 decideToJump{};
  float originTime = 0, timeToWaitForThrow = 0;
  float currentAcceleration = 0;
  float accelerationValue = 3;
  host::Ref<GoalKeeperScript> goalKeeper;

  GoalKeeperScript();
  void Start() override;
  void Update() override;
  void OnCollisionStay(const host::Collision& c) override;

  int GetState() const { return state; }
  void SetState(int s) { state = s; }
  void playAnimation(std::string_view name);
  void stopAnimation(std::string_view name);
  void startNewAnimation(std::string_view playAnimationName, float blendValue);
  void SelectWalkOrPlay(float x);
  static host::Transform* SearchHierarchyForBone(host::Transform& current, std::string_view name);
  void TurnControlPlayer(host::Vector3 target);
  void DecisionMaking();
  void waitToPass();
  void stateConfiguration();
  host::Vector3 SetPlayerToPassWithHand() const;
  void onPlaying();
  void GoalKeeperKickEvent();
  void GoalKeeperKickEvent2();

 private:
  void holdAtHand();
  bool holdsBall() const;
  host::Rigidbody* ballBody() const;
  void faceFlat(host::Vector3 at);
};
