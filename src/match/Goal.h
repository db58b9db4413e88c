// The goal-mouth trigger of one goal: a ball that enters it counts for the side that attacks this
// goal (told by the tag of its keeper), fills the goal banner, stops the recording and, half a
// second later, moves the match to the goal celebration. Also the goal net's reaction.
#pragma once

#include "host/behaviour.h"
#include "host/event.h"

namespace host {
class Animator;
class CapsuleCollider;
}  // namespace host

class Ball;
class CoreGame;

class Goal : public host::Behaviour {
 public:
  using OnGoal = host::Event<>;
  static OnGoal onGoal;  // every counted goal
  static bool playerGoal;  // the last goal was the player's
  // Delay before the celebration, and then before the keeper's body comes back.
  static constexpr float kCelebrationDelay = 0.5f, kColliderDelay = 1.6f;
  // Real seconds after a goal at which the recording stops.
  static constexpr float kRecordingStop = 0.5f;

  host::Ref<host::GameObject> goalKeeper;  // "GoalKeeper_Opponent": the player scores here
  host::Ref<CoreGame> ingame;
  host::Ref<host::GameObject> gameplayHud, goalHud;
  host::Ref<::Ball> Ball_;
  host::Ref<CoreGame> coreGame;
  host::Ref<host::GameObject> goalLabel;

  Goal();
  void Start() override;
  void OnTriggerEnter(host::Collider& other) override;

  void ResetValueForActionButtons();
  void changeState();
  void enableCollider();
  host::Routine StopRecording();
  static void ResetStatics();

 private:
  host::CapsuleCollider* keeperBody() const;
};

// The net behind a goal: a ball that reaches it stops dead and the net shakes.
class GoalNet_Animate : public host::Behaviour {
 public:
  host::Ref<host::Animator> GoalNet;
  int goalSide = 0;

  void OnTriggerEnter(host::Collider& other) override;
};

// The goal banner's marker component.
class GoalHUD : public host::Behaviour {};
