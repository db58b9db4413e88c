// The settings of one training drill: a component of the drill's settings template, one copy of
// which is placed in the training scene when the drill starts. Every field is authored data.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"

class TrainingAIPlayer;

// Which stick and buttons the drill shows.
struct ControlsType {
  enum class Joystick_Type : int32_t { None = 0, Move = 1, HorizontalRotateJoystick = 2, AllDirectionRotateJoystick = 3 };
  enum class ButtonType_Type : int32_t { None = 0, ShootOnly = 1, PassOnly = 2, PassNShoot = 3, JumpOnly = 4 };
  Joystick_Type joystickControls = Joystick_Type::Move;
  ButtonType_Type buttonControls = ButtonType_Type::ShootOnly;
};

// A target band on the power bar, as fractions of full power.
struct BallPowerRange {
  float MinballForce = 0.5f;
  float MaxballForce = 0.7f;
};

// A named start position ("Start" followed by the objective count).
struct playerPositions {
  std::string name;
  host::Ref<host::Transform> posTransform;
};

class TrainingLevelSettings : public host::Behaviour {
 public:
  std::string level_Name;
  std::string level_Discription;
  bool hasTutorial = false;
  bool playerCanMove = false;
  std::vector<playerPositions> positions;
  ControlsType controlsType;
  host::Ref<host::GameObject> challengeEndImage;  // the target zone's marker
  bool IsEndImageDestroyable = false;
  std::vector<host::Ref<TrainingAIPlayer>> aiPlayersinLevel;
  bool isPassingLevel = false;
  bool isLookAt = false;
  float ballForce = 3000;
  bool hasPowerRanges = false;
  std::vector<BallPowerRange> ballRangesinObjective;
  float ballHeight = 14;
  float PlayerMovingTurnSpeed = 360;
  float PlayerStationaryTurnSpeed = 180;
  bool CheckResultOnBallStop = false;
  std::vector<host::Ref<host::Transform>> ObjectiveDifferentPositions;
  bool hasWinningParticleEffects = false;
  std::vector<host::Ref<host::ParticleSystem>> WinningParticles;
  std::vector<host::Ref<host::GameObject>> WinningObjects;
  bool isPointsLevel = false;
  std::vector<host::Ref<host::GameObject>> LevelPoints;

  void OnEnable() override;
  void OnDisable() override;

  // The band of the running drill's current objective (band 0 when there are fewer bands).
  float GetMinBallForce() const;
  float GetMaxBallForce() const;
  void PlayWinningParticles();
  void StopWinningParticles();
  bool LevelhasTutorial() const { return hasTutorial; }
  void SethasTutorial(bool on) { hasTutorial = on; }

 private:
  const BallPowerRange* band() const;
  void collectWinningParticles();
  void onTutorialDone();
};
