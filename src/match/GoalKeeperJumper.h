// The keeper's dive decision, every frame after a shot: where the ball will pass him, in his own
// frame, and a dive to the left, to the right or straight ahead. One shot starts at most one dive of
// either keeper.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"

class Ball;
class CoreGame;
class GoalKeeper;
namespace host {
class SphereCollider;
}

class GoalKeeperJumper : public host::Behaviour {
 public:
  // A ball nearer than kNear needs more than kNearSpeed; one from kNear up to kFar more than kFarSpeed.
  static constexpr float kNear = 2, kFar = 10, kNearSpeed = 10, kFarSpeed = 12;
  // The predicted point's x beyond which the dive goes to the side.
  static constexpr float kSideDive = 0.4f;
  // A side dive's body lies under the falling ball's path, so the ball meets his upper side this
  // far round from level (the sine of 60 degrees) and is tipped up over him rather than knocked back
  // out in front of his goal.
  static constexpr float kTipSine = 0.866f;

  host::Ref<GoalKeeper> goalKeeper;
  host::Ref<CoreGame> coreGame;
  host::Ref<host::GameObject> ball;
  host::Ref<::Ball> sphere;
  host::Ref<host::SphereCollider> ballCollider;
  bool isBallTriggered = false;
  float distanceBallAndgoalkeeper = 0;
  host::Vector3 decideToJump{};
  host::Vector3 vel{};

  void Start() override;
  void Update() override;

  // The dive for a predicted point in the keeper's frame: its bool and its "Blend".
  struct Dive {
    const char* animation;
    float blend;
    bool side;
  };
  static Dive diveFor(host::Vector3 local);
  // The ball's height when it reaches the keeper, as it falls.
  float passingHeight(const ::Ball& b) const;
  // Where a side dive's body lies: below that height by kTipSine of the reach of body and ball.
  float lyingHeight(const ::Ball& b, const GoalKeeper& gk) const;
};
