// Flies the ball on a ballistic arc to a target: it rises height above its start and comes down on
// the target. Corner kicks and throw-ins use it. The arc is flown without drag; once it is over the
// ball has its drag back.
#pragma once

#include "host/behaviour.h"
#include "host/math.h"

namespace host {
class LineRenderer;
class Rigidbody;
}  // namespace host

class BallLauncher : public host::Behaviour {
 public:
  struct LaunchData {
    host::Vector3 initialVelocity{};
    float timeToTarget = 0;
    bool valid = false;  // false: no real arc reaches the target (nothing is launched)
  };

  host::Ref<host::Rigidbody> rb;
  host::Ref<host::Transform> target;
  float height = 25;
  float gravity = -9.8f;
  bool debugPath = false;

  void Start() override;
  void Update() override;

  // Sets the global gravity, gives the ball its arc and returns true; false (logged) when the arc
  // cannot be built from here.
  bool Launch();
  void setTarget(host::Transform* t) { target = t; }
  LaunchData CalculateLaunchData() const;
  // The arc from start to a target at most h above it under gravity g (< 0).
  static LaunchData arc(host::Vector3 start, host::Vector3 to, float h, float g);

 private:
  host::Routine restoreDrag(float after);
  host::Ref<host::LineRenderer> path_;
  host::RoutineId restore_;
  float dragBefore_ = 0;
};
