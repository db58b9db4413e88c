// The free-kick keeper flying across its goal: on the player's shots it glides after the ball's
// crossing point by itself; while the player keeps (the computer's shots) it dives where the
// player swipes on the keeper panel. Reach and speed come from the keeper's level.
#pragma once

#include "host/behaviour.h"
#include "host/event.h"
#include "host/math.h"
#include "modes/GoalKeeperLevel.h"

class GoalKeeperHorizontalFly : public host::Behaviour {
 public:
  static host::Ref<GoalKeeperHorizontalFly> share;
  static host::Event<bool> EventChangeIsAIControl;

  float reactionTime = 0.3f;       // seconds before it moves on a shot, divided by the level's responsiveness
  float glideSpeed = 4;            // units a second when it keeps by itself, times the level's move speed
  float diveSpeed = 7;             // units a second of the player's dive, times the level's move speed
  float baseReach = 0.8f;          // units it reaches to either side with no fly distance
  float reachPerFlyDistance = 3;   // and per unit of fly distance
  float pixelsForFullDive = 120;   // the swipe that dives as far as it reaches
  float playerReach = 3.2f;        // units the player's dive reaches at least, post to post from the middle

  GoalKeeperHorizontalFly();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;

  bool IsAIControl() const { return isAIControl_; }
  // False: the player keeps, and the keeper takes the player's level (13).
  void setIsAIControl(bool value);
  void setFlyDistance(float d) { flyDistance_ = d; }
  float flyDistance() const { return flyDistance_; }
  float responsive() const { return responsive_; }
  float moveSpeed() const { return moveSpeed_; }
  float reach() const { return baseReach + reachPerFlyDistance * flyDistance_; }

  // The player moves the keeper on this turn.
  bool playerSteers() const;
  // The keeper stands on its placement: its flight starts from here.
  void placed();
  // The player's swipe of dx pixels (right positive, as seen from behind the goal); false when
  // refused: not the player's to keep, no shot in flight, or the keeper already dived.
  bool dive(float dx);
  void diveBegin();
  void diveEnd();

 private:
  void onShot();
  void onLevel(LevelGK level, int index);
  bool isAIControl_ = true;
  float flyDistance_ = 0.5f, responsive_ = 1, moveSpeed_ = 1;
  float homeX_ = 0;
  float shotAt_ = -1;  // scaled time of the shot in flight's start, -1 without one
  bool dived_ = false;
  float diveTarget_ = 0;
  host::Vector2 pressAt_{};
};
