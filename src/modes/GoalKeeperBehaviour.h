// An area-driven keeper prototype: the area of the pitch that holds the ball decides whether the
// keeper waits, dives or picks the ball up. Only the keeper prototype scene places it.
#pragma once

#include <string>
#include <vector>

#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/physics/character_controller.h"

enum class AreaStates { Jump = 0, Alert = 1, Init = 2, LeftUp = 3, LeftDown = 4, RightUp = 5, RightDown = 6, GoalKeeper = 7 };

// Marks an area: a box of half sizes boundaryLimits around its object.
class Boundary : public host::Behaviour {
 public:
  bool isIgnoreTag = false;
  std::string ignoreTag;  // a ball carrying this tag is not in the area
  bool isDrawGizmos = false;
  host::Vector3 boundaryLimits{5, 5, 5};
  host::Color boundaryColor = host::Color::green();
};

struct Boundaries {
  AreaStates boundaryType = AreaStates::Init;
  host::Ref<Boundary> boundaryArea;
  host::Bounds bounds;
  void SetBounds(const host::Bounds& b) { bounds = b; }
  host::Bounds GetBounds() const { return bounds; }
};

struct AnimationProperities {
  std::string animName;
  std::string animIdName;
  float val = 0;
};

// The ball as the keeper sees it: who holds it.
class BallTest : public host::Behaviour {
 public:
  host::Ref<host::Transform> owner;
};

class GoalKeeperBehaviour : public host::Behaviour {
 public:
  enum class GkStates { Idle = 0, Alert = 1, Jump = 2, Pickup = 3, Kick = 4, Celebrate = 5, Sad = 6 };

  GkStates currentState_GK = GkStates::Idle;
  AreaStates currentArea_GK = AreaStates::Init;
  std::vector<Boundaries> boundaries;
  float speed = 5;
  host::Ref<BallTest> ball;
  bool canJump = false;
  bool IsAlert = false;
  host::Ref<host::CharacterController> controller;
  float gravityFactor = 0;
  host::Vector3 moveVector{};
  host::Ref<host::Animator> animator;
  host::Ref<host::Transform> handPos;

  GoalKeeperBehaviour();
  void Update() override;

  // The area holding the ball: entry 0, or a nearer entry whose box holds it. Needs one entry.
  AreaStates ballArea();

  // Clip events.
  void AssignBall();
  void StartThrowBall();
  void PlaceBall();
  void ThrowBall();
  void IdleState();
  void MoveToInit() {}

 private:
  void alertStep();
  void jumpStep();
  void pickUpStep();
  void applyGravity();
  void faceBall();
  bool holdsBall() const;
  bool warnedEmpty_ = false;
  int loggedArea_ = -1;
};
