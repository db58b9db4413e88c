// The main match camera's controller. After all movement of a frame it places and turns the camera
// by the match state and by one of four views cycled with the camera button. The match controller
// switches it off at every physics step while no goal replay plays (the follow camera moves the
// main camera then); the replay switches it on again when it ends.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

namespace host {
class Camera;
}
class Ball;
class CoreGame;

class Camera_Script : public host::Behaviour {
 public:
  enum Camera_State : int { NORMAL = 0, BACK_VIEW = 1, FAR = 2, NEAR = 3, VERTICAL = 4, TOP = 5, GOAL = 6 };
  static constexpr host::Vector3 kNormalOffset{33, 10, 0};
  static constexpr host::Vector3 kPowerShotOffset{10, 4, 0};

  // The view, kept from match to match.
  static Camera_State state, prev_state;

  host::Ref<Ball> sphere, ball;
  host::Ref<host::Transform> target, prevTarget;
  host::Vector3 targetOffsetPos = kNormalOffset;
  host::Vector3 normalOffset = kNormalOffset;
  host::Vector3 breakTimeOffset{40, 20, 0};  // while the sides walk off (scene value)
  host::Vector3 oldPos{};
  host::Ref<host::GameObject> PlayerScored;
  host::Ref<CoreGame> coregame;
  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float rotationDamping = 30;
  float smoothTime = 0.3f;
  bool shouldChangeRotationtoZero = true, shouldChangeRotationto180 = true;
  host::Ref<host::Camera> myCam;  // the main camera itself; the replay switches it off and on

  Camera_Script();
  void Awake() override;
  void Start() override;
  void LateUpdate() override;

  // The camera button: NORMAL -> FAR -> BACK_VIEW -> NEAR -> NORMAL, with each view's offset.
  void changeCamera();
  void PrepareToKickOffCameraPosition();
  void FrontCameraPositionOfPlayer();
  void SmoothFollow();
  // The kick-off placement and the pitch clamps.
  void Updater();

  // The goal view's choice: the row (1..7) and the footballer it shows (none: no row applies).
  struct GoalShot {
    int row = 0;
    host::GameObject* shown = nullptr;
  };
  static GoalShot goalShot(const CoreGame& game, const Ball* ball);

  // Fresh-process values of the statics (tests).
  static void ResetStatics();

 private:
  void goalView();
  host::Vector3 offsetOf(const Ball* b) const;
};
