// One goalkeeper of either side: a ten-state machine run every physics step. He guards his spot,
// rushes at a ball that comes near, catches and holds it, throws it by hand to a team-mate, and
// applies the impulse of a goal kick. His dives are started by the GoalKeeperJumper on a child
// object; his penalty area sends him back to his spot; the behaviours on his animator's states keep
// the ball in his hand and release it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "host/audio.h"
#include "host/behaviour.h"
#include "host/math.h"

namespace host {
class Animator;
class AudioSource;
class CapsuleCollider;
}  // namespace host

class Ball;
class CoreGame;
class Goal;
class Player;

class GoalKeeper : public host::Behaviour {
 public:
  enum GoalKeeper_State : int32_t {
    RESTING = 0,
    GO_ORIGIN_GOALKEEPER = 1,
    GO_ON_SPOT = 2,
    STOLE_BALL = 3,
    PICK_BALL = 4,
    GET_BALL = 5,
    PASS_HAND = 6,
    JUMP = 7,
    STRAIGHT = 8,
    GOAL_KICK = 9,
  };
  static constexpr int kStateCount = 10;
  static const char* stateName(int s);

  // A ball nearer than this starts a rush; farther away ends one.
  static constexpr float kRushDistance = 8;
  // Seconds the ball is held before the throw.
  static constexpr float kHoldTime = 3;
  // A dive whose animation has not begun within this many seconds is cancelled.
  static constexpr float kDiveWatchdog = 2;
  // Upright body collider's centre.
  static constexpr host::Vector3 kUprightCentre{0, 0.91f, 0};

  // A keeper has begun a hand throw and no footballer has touched the ball since.
  static bool keeperThrow;

  host::AudioClipRef hitGround, kick;
  float originTime = 0;
  float timeToWaitForThrow = 0;
  float stoleSpeed = 5;
  bool jumpState = false;
  bool kickState = false;
  float timeInJumpState = 0;
  float accelerationValue = 3;
  host::Ref<host::Animator> animator;
  int32_t state = RESTING;
  bool despeje = false;  // the ball was caught during the current dive
  host::Ref<Goal> goal;
  host::Ref<host::Transform> centro_campo;
  host::Ref<::Ball> Ball;
  host::Vector3 initial_Position{};
  host::Ref<host::Transform> hand_bone, head_bone;
  host::Ref<host::CapsuleCollider> capsuleCollider;
  float currentAcceleration = 0;
  float radiusCapsule = 0;
  host::Ref<CoreGame> coreGame;
  float altura = 0;
  std::vector<host::Ref<Player>> players, oponents;  // the outfield footballers of each side
  host::Vector3 rest_Position{};
  float kickspeed = 4000;

  GoalKeeper();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const host::Collision& c) override;
  void OnCollisionExit(const host::Collision& c) override;

  int32_t GetState() const { return state; }
  void SetState(int32_t s) { state = s; }
  bool isOwn() const;  // tagged "GoalKeeper"

  // The defence shift of the keeper's z from his side's defence skill.
  void setKeeperPositions();
  void playAnimation(std::string_view name);
  void stopAnimation(std::string_view name);
  void startNewAnimation(std::string_view name, float blendValue);
  void SelectWalkOrPlay(float x);
  static host::Transform* SearchHierarchyForBone(host::Transform* current, std::string_view name);
  void TurnControlPlayer(host::Vector3 target);
  // Picks the throw's receiver (sets him waiting for the pass) and returns where to throw.
  host::Vector3 SetPlayerToPassWithHand();
  host::GameObject* SearchPlayerNearBall(const std::vector<host::Ref<Player>>& arrayPlayers) const;
  void waitToPass();
  void checkJump_StraightState();
  void kickShootEvent();
  // Rested by the match: at his start spot (the kick-off preparation) or where he stands.
  void rest(bool atStartSpot);

  // The ball's position and rotation at the hand, still, kinematic and owned by this keeper.
  void ballToHand();
  void setUpright();
  // Body collider lying along X for a side dive, its centre at the given height (no lower than along
  // the ground, no higher than kHighestDive).
  void setLying(float height = kUprightCentre.y);
  // The lowest centre of the lying body above its radius, and its highest centre.
  static constexpr float kLowDiveLift = 0.1f, kHighestDive = 2;
  bool holdsBall() const;
  // Clears the three dive bools.
  void clearDives();
  bool animBool(int id) const;
  float animFloat(int id) const;
  void setAnimBool(int id, bool v);
  void setAnimFloat(int id, float v);

  // Animator parameter ids.
  static int idWalk, idBlend, idThrow, idJumpLeft, idJumpRight, idStraight, idShoot, idAction, idSpeedM;

 private:
  void stepResting();
  void stepGoOrigin(bool onSpot);
  void stepStealBall();
  void stepPickBall();
  void stepPassHand();
  void stepDive();
  void moveForward(float s);
  void lookAtFlat(host::Vector3 p);
  int matchState() const;
  host::Ref<host::AudioSource> audio_;
};
