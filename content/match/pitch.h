// The pitch of the match scene, in one place. World units are metres; y is up.
//
// Fixed by the game: the keepers stand at z +48 and -48, the player's keeper at +48 in the first
// half (so the player's side defends +z and attacks -z until half time); the centre spot is the
// origin; the main camera is clamped to x -35..38 and z -41..41.
//
// Chosen to agree with them: the touch lines run along x = -34 and +34 and the goal lines along
// z = -50 and +50 (a 68 x 100 pitch, the keepers 2 in front of their lines). The play cameras
// stand on the +x side of the play. The goals are 7.32 wide and 2.44 high, centred on the goal
// lines. A ball crosses a line when its centre passes the line by more than its radius; the line
// triggers start there. The corner spots sit on the corners, "Corner_1" on the -x touch line (its
// ball goes 0.5 towards +x, onto the pitch), the others as listed in the tables.
#pragma once

#include "content/physics_constants.h"

namespace content::pitch {

inline constexpr float kHalfWidth = 34;    // touch lines at x = +-34
inline constexpr float kHalfLength = 50;   // goal lines at z = +-50
inline constexpr float kKeeperZ = 48;      // the player's keeper at +48 in the first half
inline constexpr float kGoalHalfWidth = 3.66f;
inline constexpr float kGoalHeight = 2.44f;
inline constexpr float kGoalDepth = 2;
// The posts and bar are this thick; the net's walls and roof (over the bar, from the line back) this.
inline constexpr float kGoalFrame = 0.12f, kNetThickness = 0.2f;
inline constexpr float kPenaltyAreaHalfWidth = 20.16f;
inline constexpr float kPenaltyAreaDepth = 16.5f;
// The main camera's clamps.
inline constexpr float kCameraMinX = -35, kCameraMaxX = 38, kCameraMaxZ = 41;
// Where a resting ball's centre is.
inline constexpr float kBallRestY = kBallRadius;
// The walls of the stadium around the pitch (the scenery footballers and balls stop at).
inline constexpr float kWallHalfWidth = 42, kWallHalfLength = 58;

}  // namespace content::pitch
