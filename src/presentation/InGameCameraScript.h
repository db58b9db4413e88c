// The mover of the match's main camera during play: every physics step it eases the camera between
// authored spots chosen by the match state, with three play views the camera button cycles.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/object.h"

namespace host {
class Camera;
class Text;
}  // namespace host

class CoreGame;

class InGameCameraScript : public host::Behaviour {
 public:
  // Spots by index: 0 kick-off; 1, 7, 8 the play views; 2 goal and throw-in (re-parented at run
  // time); 3 to 6 the corner views of "Corner_1" to "Corner_4"; 9 the goal-celebration delay view.
  static constexpr int kSpotCount = 10;

  host::Ref<CoreGame> core;
  std::vector<host::Ref<host::Transform>> camPositions;
  host::Ref<host::Transform> myTransform;
  host::Ref<host::Transform> target;
  int playingCondition = 1;  // play view: 1, 7 or 8
  host::Ref<host::Text> playingConditionLabel;
  bool isImediateLerp = false;
  float time = 0;
  float smoothSpeed = 0.7f;
  float lerpPercent = 0;

  InGameCameraScript();
  void Awake() override;
  void Start() override;
  void FixedUpdate() override;

  // The camera button: play view 1 -> 2 -> 3 -> 1.
  void changeCameraState();
  void kuchB() {}

 private:
  host::Transform* spotAt(int i) const;
  void easeTo(host::Vector3 p, float f);
  void playView(float dt);
  host::Ref<host::Camera> camera_;
};
