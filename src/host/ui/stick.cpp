/*
 * Turns a held thumb into two input axis values, and zeroes them once when it is let go.
 */
#include "host/ui/stick.h"

#include <cmath>

#include "host/input.h"

namespace host {

bool OnScreenStick::shown() const { return alive() && enabled() && gameObject().activeInHierarchy(); }

bool OnScreenStick::Hold(Vector2 p) {
  if (!shown()) return false;
  auto clamp = [](float v) { return std::isnan(v) ? 0.f : std::clamp(v, -1.f, 1.f); };
  p = {clamp(p.x), clamp(p.y)};
  if (p == Vector2{}) {
    Release();
    return true;
  }
  held_ = true;
  value_ = p;
  write(p);
  return true;
}

void OnScreenStick::Release() {
  // Without this test, disabling an idle stick would overwrite axes that keys or other writers are
  // using.
  if (!held_) return;
  held_ = false;
  value_ = {};
  write({});
}

void OnScreenStick::write(Vector2 v) const {
  Input::setAxis(horizontalAxis, v.x);
  Input::setAxis(verticalAxis, v.y);
}

}  // namespace host
