// Characters walking along waypoint paths: a path is the child objects of a WaypointManager in
// order; entries of Waypoints can stop the walker or call listeners at their waypoint.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/object.h"
#include "host/routine.h"
#include "host/ui/ui_event.h"

namespace host {
class Animator;
}

struct Waypoints {
  std::string name = "Waypoint 1";
  int waypointnum = 0;  // the 1-based number of its waypoint
  bool stopOnWaypoint = false;
  host::UiEvent<> onReachWaypoint;
};

// The path: its children are the waypoints. Its only other code draws editor guides.
class WaypointManager : public host::Behaviour {
 public:
  std::vector<host::Ref<host::Transform>> waypoints;
};

// Marks a waypoint.
class WaypointScript : public host::Behaviour {};

class PathFollower : public host::Behaviour {
 public:
  enum class FollowerState { Moving = 0, Stop = 1 };

  host::Ref<WaypointManager> pathManager;
  std::vector<host::Ref<host::Transform>> waypoints;
  std::vector<Waypoints> waypointsproperities;
  host::Ref<host::Transform> currentWaypoint;
  int currentWaypointIndex = 0;
  int currentsWayPropIndex = 0;
  FollowerState currentFollowerState = FollowerState::Moving;
  float moveSpeed = 5;
  float initialSpeed = 0;
  float turnSpeed = 5;
  bool isRotatable = true;
  bool loop = false;
  host::Ref<host::Animator> animator;

  PathFollower();
  void Start() override;
  void Update() override;
  void SetAIValues();
  void ContinueMoving(float delay);

 private:
  host::Routine StartMoving(float delay);
  host::Routine slowDown(int from);
  void setBlend(float v);
  void reached();
};
