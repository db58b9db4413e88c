// The match scene's tables: formation slots, set-piece spots, trigger boxes and camera spots.
// Positions are world positions of the first half (see pitch.h).
#pragma once

#include <array>
#include <vector>

#include "host/math.h"

namespace content::match {

// One footballer's spot of a position set, on the ground.
struct Slot {
  float x, z;
};
using Formation = std::array<Slot, 10>;

// A position set of the menu factory: its template field and its ten slots in list order.
struct PositionSet {
  const char* field;
  Formation slots;
};
// Home, kick-off and corner sets of both sides: Set1PlayerTeamPositions, Set1OppnentTeamPositions,
// KickOffPlayerTeamPositions, KickOffOppnentTeamPositions, CornerKickPositionPlayers,
// CornerKickPositionOpponents.
const std::vector<PositionSet>& positionSets();

// A named point of the pitch, with the direction it faces.
struct Spot {
  const char* name;
  host::Vector3 position;
  float yaw = 0;  // degrees about y; 0 faces +z
};
// The four corner spots "Corner_1" .. "Corner_4".
const std::array<Spot, 4>& cornerSpots();

struct PitchSpots {
  Spot centre;
  Spot goalKickOwn, goalKickOpponent;          // the goal-kick spots of the first half
  Spot freeKickFirstHalf, freeKickSecondHalf;  // where a free kick is taken
  Spot goalAimOwn, goalAimOpponent;            // aim points in the two goal mouths
  Spot playerCelebration, opponentCelebration;
  Spot entryGate;                              // where the sides walk off
  Spot referee;
};
const PitchSpots& pitchSpots();

// A trigger or solid box: centre and size in world units.
struct Box {
  host::Vector3 center;
  host::Vector3 size;
};
struct LineTrigger {
  const char* name;
  const char* tag;  // "" for none
  std::vector<Box> boxes;
};
// The two end lines ("Corner_own" behind the player's goal, "Corner_opponent") and the two touch lines.
const std::vector<LineTrigger>& lineTriggers();
// The penalty areas, own end first.
const std::array<Box, 2>& penaltyAreas();
// The walls around the pitch.
const std::vector<Box>& sceneryWalls();

// A camera spot: where it stands and the point it looks at.
struct CameraSpot {
  host::Vector3 position;
  host::Vector3 lookAt;
};
// By index: 0 kick-off; 1, 7, 8 the play views; 2 the goal and throw-in spot; 3 to 6 the corner
// views of "Corner_1" to "Corner_4"; 9 the goal-celebration delay view.
const std::array<CameraSpot, 10>& cameraSpots();
// The side camera that follows the ball along the pitch.
const CameraSpot& streetCamera();

}  // namespace content::match
