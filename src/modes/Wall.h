// The free-kick wall: four players 9.15 units from the ball, covering its line to the nearer
// post; DemoShoot switches it on and off for the level.
#pragma once

#include <vector>

#include "host/behaviour.h"

class Wall : public host::Behaviour {
 public:
  static host::Ref<Wall> share;
  std::vector<host::Ref<host::Transform>> members;
  float distance = 9.15f;
  float spacing = 0.6f;
  float postInset = 0.6f;  // the covered line ends this far inside the nearer post

  void Awake() override { share = this; }
  void OnDestroy() override;
  // Places the wall for a ball at ballPosition (goal line z = 0, posts at x = +-3.66).
  void setWall(host::Vector3 ballPosition);
};

class DemoShoot : public host::Behaviour {
 public:
  static host::Ref<DemoShoot> share;

  void Awake() override { share = this; }
  void Start() override { StartCoroutine(firstFrame()); }
  void OnDestroy() override;

  bool IsWallKick() const { return isWallKick_; }
  // Switches the wall on or off; on, it is placed for the ball where it lies.
  void setIsWallKick(bool value);
  // The wall placed again for the ball's new spot, when it is on.
  void refresh();

 private:
  host::Routine firstFrame();
  bool isWallKick_ = false;
};
