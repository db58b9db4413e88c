// The free-kick shot judge on the goal mouth: a shot is a goal when the ball enters the mouth,
// and saved or missed once it goes past the goal, comes back, stops or runs out of time. Each shot
// is judged once; the judge keeps the tallies and shows them.
#pragma once

#include "host/behaviour.h"
#include "host/event.h"
#include "host/physics/collider.h"

class GoalDetermine : public host::Behaviour {
 public:
  // Where a shot crossed the goal line, by thirds of the width and halves of the height.
  enum class _Area { None = 0, TopLeft = 1, TopCenter = 2, TopRight = 3, BottomLeft = 4, BottomCenter = 5, BottomRight = 6 };

  static host::Ref<GoalDetermine> share;
  static host::Event<bool, _Area> EventFinishShoot;

  host::Ref<host::Transform> poleLeft, poleRight;
  float crossbarHeight = 2.44f;
  int myGoal = 0;       // the player's goals
  int oponentGoal = 0;  // the computer's goals
  int saves = 0;        // the computer's shots that did not go in
  float shotTimeout = 4;
  float effectSeconds = 2;
  float hintSeconds = 5;

  GoalDetermine();
  void Awake() override;
  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void OnTriggerEnter(host::Collider& other) override;

  // A shot is in flight and not yet judged.
  bool awaiting() const { return awaiting_; }
  void judge(bool isGoal);
  _Area areaOf(host::Vector3 crossing) const;

 private:
  void onShot();
  void hideEffects();
  void hideHint();
  bool awaiting_ = false;
  float shotStart_ = 0;
};
