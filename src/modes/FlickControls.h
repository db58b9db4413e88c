// The free-kick controls on screen: the shot panel and its hint while the player may flick, the
// keeper panel and its hint while the player keeps, where the ball lies and where the computer's
// shot is heading.
#pragma once

#include "host/behaviour.h"
#include "host/ui/text.h"

class FlickControls : public host::Behaviour {
 public:
  host::Ref<host::GameObject> shotPanel, keeperPanel, shootHint, saveHint;
  host::Ref<host::Text> shotCue;
  host::Ref<host::Text> shotInfo;  // where the ball lies, as the shooter sees it

  void Update() override;

 private:
  void show(host::Ref<host::GameObject>& g, bool on);
  void describeSpot();
  bool cued_ = false;
  host::Vector3 described_{0, -1, 0};
};
