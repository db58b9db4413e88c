// Physical values of the match ball and the pitch that no scene states. Each is used where the
// ball and ground templates are assembled; changing one changes how every match plays.
#pragma once

namespace content {

// Radius of the ball's sphere collider, in world units. The ball's height checks (lifted to 0.09,
// "in the air" between 0.122 and 1.0) assume a resting centre just above 0.09.
inline constexpr float kBallRadius = 0.11f;
// Mass of the ball's body, shared by the match, the penalty and the drill scenes. The game gives the
// ball impulses rather than speeds, and this mass turns them into flights (drag 0.5 in open play):
// a slide tackle's 25 forward + 30 up pokes it about 15 ahead and 5 high; a goal kick's
// 80 forward + 50 up carries it from the goal area to about 7 past the centre line, into the far
// half (at 3 it fell 4 short of the centre line); a spring's 25 is a firm knock of about
// 10 units/s; a keeper's throw of (receiver - ball) x 8 reaches a team-mate 5 away at about
// 16 units/s. Shots that set the velocity directly do not depend on it.
inline constexpr float kBallMass = 2.5f;
// Bounciness of the ball's material; a bounce keeps about this fraction of the closing speed
// (averaged with the surface's), so the rebound height goes with its square.
inline constexpr float kBallBounciness = 0.6f;
// Friction of the ball's material (averaged with the ground's). The spin cap below keeps a ball
// faster than about 0.8 units/s from truly rolling, so on the ground it slides and friction slows
// it by about this times gravity; it also sets how much sideways kick a spinning ball gets from a
// bounce.
inline constexpr float kBallFriction = 0.1f;
// Rolling resistance of the ball's material (averaged with the ground's): a rolling ball slows by
// this times gravity, so a free ball with drag 0 comes to rest.
inline constexpr float kBallRollingResistance = 0.05f;
// Cap on the ball's spin in radians per second. The random spins of kicks (torques up to 1000)
// always reach it, so it sets how fast a kicked ball turns and how fast it can roll.
inline constexpr float kBallMaxAngularVelocity = 7.f;
// Angular drag of the ball: how quickly spin dies away in flight.
inline constexpr float kBallAngularDrag = 0.05f;

// The pitch's ground plane; a contact averages each value with the ball's.
inline constexpr float kGroundBounciness = 0.6f;
inline constexpr float kGroundFriction = 0.1f;
inline constexpr float kGroundRollingResistance = 0.05f;

}  // namespace content
