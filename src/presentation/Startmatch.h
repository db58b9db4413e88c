// An automatic countdown on a cut-scene: after 4.5 s a ring fills once a second and a bit (on
// unscaled time, so it also runs at time scale 0); each fill counts down, and the last one ends the
// template it names.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"
#include "host/routine.h"

namespace host {
class Image;
class Text;
}  // namespace host

class Startmatch : public host::Behaviour {
 public:
  static constexpr float kStartDelay = 4.5f;
  static constexpr float kFillTime = 1.2f;

  host::Ref<host::GameObject> SkipCutScene;  // whose StartCutScene ends when the count runs out
  host::Ref<host::Text> timeCounterText;
  int timeCounter = 5;
  host::Ref<host::Image> fillImage;

  Startmatch();
  void Start() override;
  // One fill of the ring, then one step of the count.
  void StartCounter();

 private:
  host::Routine startAfterDelay();
  void counted();
};
