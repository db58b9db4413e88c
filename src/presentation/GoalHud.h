// The goal banner: the scoring side's name, flag and goal count, the scorer, a dial that fills
// while it shows and the celebration animation.
#pragma once

#include <string>

#include "host/behaviour.h"

namespace host {
class Animator;
class Image;
class Text;
}  // namespace host

class CoreGame;

class GoalHud : public host::Behaviour {
 public:
  static host::Ref<GoalHud> share;
  // Filled by the goal trigger before it shows the banner.
  static std::string teamName, flag, totalGoals;
  static constexpr float kDialRate = 1.5f;  // fill per second

  host::Ref<host::Text> countryNameLabel, totalGoalsLabel, scorerName;
  host::Ref<host::Animator> Celebration;
  host::Ref<host::GameObject> confetti;
  host::Ref<host::Image> countryFlag;
  host::Ref<host::Image> ball;
  bool ballDial = false;

  GoalHud();
  void Start() override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void goalEffect();
  static void ResetStatics();
};

// The arrow towards the opponent's goal after a kick-off of the player's side: shown from 0.5 s
// after it is switched on, for 4 s, and only while it lies on the opponent's goal side.
class GoalIndicator : public host::Behaviour {
 public:
  bool shouldShow = false;
  host::Ref<host::GameObject> child;  // its mesh renderer draws the arrow
  host::Ref<CoreGame> core;

  GoalIndicator();
  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter(host::Collider& other) override;
  void OnTriggerStay(host::Collider& other) override;
  void Starter();
  void DisableMe();

 private:
  void showArrow(bool on);
};
