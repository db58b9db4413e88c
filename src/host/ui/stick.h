// The on-screen stick: a thumb held somewhere in the unit square, written to two named axes.
//
// Holding it writes its position to the axes ("Horizontal" and "Vertical" unless renamed) at
// once; releasing it, or hiding or disabling it while held, writes 0 to both. It writes nothing
// while it is not held, so keys and other writers of the axes go on as before.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/math.h"

namespace host {

class OnScreenStick final : public Behaviour {
 public:
  std::string horizontalAxis = "Horizontal";
  std::string verticalAxis = "Vertical";

  // Alive, enabled and on an active object.
  bool shown() const;
  // Holds the thumb at p (each coordinate clamped to -1..1); (0, 0) releases it. False, and
  // nothing changes, while the stick is not shown.
  bool Hold(Vector2 p);
  void Release();
  bool held() const { return held_; }
  // Where the thumb is; 0 while released or hidden.
  Vector2 value() const { return held_ && shown() ? value_ : Vector2{}; }

  void OnDisable() override { Release(); }

 private:
  void write(Vector2 v) const;
  bool held_ = false;
  Vector2 value_{};
};

}  // namespace host
