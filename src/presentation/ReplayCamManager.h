// A replay camera that takes over from the main camera while the recorder plays back, and keeps
// facing the ball's owner, closing in on him.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"

namespace host {
class Camera;
}

class ReplayCamManager : public host::Behaviour {
 public:
  float StoppingDistance = 2;
  host::Ref<host::Camera> cam;
  host::Ref<host::Camera> MainCamera;

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void onMatchStart();
};
