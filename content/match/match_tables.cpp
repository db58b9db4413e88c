#include "content/match/match_tables.h"

#include "content/match/pitch.h"

namespace content::match {

namespace {
using host::Vector3;
constexpr float kL = pitch::kHalfLength, kW = pitch::kHalfWidth, kY = pitch::kBallRestY;

// The opponents' sets are the player's turned half a turn about the centre spot.
Formation turned(const Formation& f) {
  Formation out{};
  for (size_t i = 0; i < f.size(); ++i) out[i] = {-f[i].x, -f[i].z};
  return out;
}
// So is their kick-off set, but for the two strikers, who are mirrored across the centre line: the
// kicker always stands on the +x side of the ball facing -x, so both strikers of each set stand on
// the -x side, where the kicker's partner is in front of him in either half (the halves exchange the
// sets).
Formation turnedKickOff(const Formation& f) {
  Formation out = turned(f);
  for (size_t i = 0; i < 2; ++i) out[i] = {f[i].x, -f[i].z};
  return out;
}

// The player's side in the first half (own goal at +z). 0 and 1 are the strikers, who take
// the kick-off; then midfield left to right, then the back four. Footballers without the ball keep
// within 3 of these spots, so the strikers wait in the other half for a pass and each line has
// team-mates ahead of it. The wide midfielders wait high on the wings, near the corners of the other
// side's box, where play runs out over the lines; the central midfielders and the centre-backs stand
// either side of the middle, in the path of a run straight at their goal.
constexpr Formation kHomeOwn = {{{-7, -10}, {7, -10}, {-26, -32}, {-3, 12}, {3, 12}, {26, -32},
                                 {-24, 32}, {-2, 40}, {2, 40}, {24, 32}}};
constexpr Formation kKickOffOwn = {{{-3, 2}, {-5, 3}, {-20, 11}, {-8, 12}, {8, 12}, {20, 11},
                                    {-24, 28}, {-9, 32}, {9, 32}, {24, 28}}};
// An own corner at the far end: attackers in and around the box.
constexpr Formation kCornerOwn = {{{-4, -44}, {4, -43}, {-8, -40}, {0, -39}, {8, -40}, {-14, -34},
                                   {14, -34}, {-6, -20}, {6, -20}, {0, -8}}};
// The opponents defending that corner.
constexpr Formation kCornerOpponent = {{{-3, -47}, {3, -47}, {-6, -44}, {0, -45}, {6, -44}, {-10, -40},
                                        {10, -40}, {-4, -36}, {4, -36}, {0, -26}}};
}  // namespace

const std::vector<PositionSet>& positionSets() {
  static const std::vector<PositionSet> sets = {
      {"Set1PlayerTeamPositions", kHomeOwn},
      {"Set1OppnentTeamPositions", turned(kHomeOwn)},
      {"KickOffPlayerTeamPositions", kKickOffOwn},
      {"KickOffOppnentTeamPositions", turnedKickOff(kKickOffOwn)},
      {"CornerKickPositionPlayers", kCornerOwn},
      {"CornerKickPositionOpponents", kCornerOpponent},
  };
  return sets;
}

// "Corner_1" takes its ball 0.5 towards +x and the others 0.5 towards -x, so the -x corner at the
// player's end stands 1 inside the touch line: every corner ball then lies 0.5 inside.
const std::array<Spot, 4>& cornerSpots() {
  static const std::array<Spot, 4> spots = {{
      {"Corner_1", {-kW, kY, -kL}, 45},
      {"Corner_2", {kW, kY, -kL}, -45},
      {"Corner_3", {-kW + 1, kY, kL}, 135},
      {"Corner_4", {kW, kY, kL}, -135},
  }};
  return spots;
}

const PitchSpots& pitchSpots() {
  static const PitchSpots spots = {
      {"CenterSpot", {0, kY, 0}},
      {"GoalKickOwn", {0, kY, kL - 5.5f}, 180},
      {"GoalKickOpponent", {0, kY, -kL + 5.5f}, 0},
      {"FreeKickPosition1", {0, kY, -30}, 180},
      {"FreeKickPosition2", {0, kY, 30}, 0},
      {"GoalAimOwn", {0, 1.2f, kL}, 180},  // faces the pitch, as its goal does
      {"GoalAimOpponent", {0, 1.2f, -kL}, 0},
      {"PlayerCelebrationPosition", {-28, 0, -44}},
      {"OpponentCelebrationPosition", {28, 0, 44}},
      {"GroundEntryGate", {-40, 0, 0}, -90},
      {"RefereeSpot", {10, 0, -5}},
  };
  return spots;
}

namespace {
// The boxes behind one end line (sign +1: the +z end): beside the goal on both sides and over it.
// They keep a ball's diameter clear of the inside of the net (the posts' outsides and the bar's top),
// so a ball in the net that rises into its roof or is carried along its side never touches them,
// while a ball on or beside the net (thinner than that) is in them.
std::vector<Box> endLineBoxes(float sign) {
  const float inner = kL + 2 * kBallRadius, depth = 3, top = 10;
  const float z = sign * (inner + depth / 2);
  const float netSide = pitch::kGoalHalfWidth + pitch::kGoalFrame + 2 * kBallRadius, outer = pitch::kWallHalfWidth;
  const float sideWidth = outer - netSide;
  const float overGoal = pitch::kGoalHeight + pitch::kGoalFrame + 2 * kBallRadius;
  static_assert(pitch::kNetThickness < 2 * kBallRadius);
  return {
      {{-(netSide + sideWidth / 2), top / 2, z}, {sideWidth, top, depth}},
      {{netSide + sideWidth / 2, top / 2, z}, {sideWidth, top, depth}},
      {{0, (overGoal + top) / 2, z}, {2 * netSide, top - overGoal, depth}},
  };
}
Box touchLineBox(float sign) {
  const float inner = kW + 2 * kBallRadius, outer = pitch::kWallHalfWidth;
  return {{sign * (inner + outer) / 2, 5, 0}, {outer - inner, 10, 2 * kL + 6}};
}
}  // namespace

const std::vector<LineTrigger>& lineTriggers() {
  static const std::vector<LineTrigger> lines = {
      {"EndLine_Own", "Corner_own", endLineBoxes(1)},
      {"EndLine_Opponent", "Corner_opponent", endLineBoxes(-1)},
      {"SideLine_Left", "", {touchLineBox(-1)}},
      {"SideLine_Right", "", {touchLineBox(1)}},
  };
  return lines;
}

const std::array<Box, 2>& penaltyAreas() {
  static const std::array<Box, 2> areas = {{
      {{0, 2, kL - pitch::kPenaltyAreaDepth / 2}, {2 * pitch::kPenaltyAreaHalfWidth, 4, pitch::kPenaltyAreaDepth}},
      {{0, 2, -kL + pitch::kPenaltyAreaDepth / 2}, {2 * pitch::kPenaltyAreaHalfWidth, 4, pitch::kPenaltyAreaDepth}},
  }};
  return areas;
}

const std::vector<Box>& sceneryWalls() {
  const float w = pitch::kWallHalfWidth, l = pitch::kWallHalfLength;
  static const std::vector<Box> walls = {
      {{-w - 0.5f, 3, 0}, {1, 6, 2 * l + 2}},
      {{w + 0.5f, 3, 0}, {1, 6, 2 * l + 2}},
      {{0, 3, -l - 0.5f}, {2 * w + 2, 6, 1}},
      {{0, 3, l + 0.5f}, {2 * w + 2, 6, 1}},
  };
  return walls;
}

const std::array<CameraSpot, 10>& cameraSpots() {
  static const std::array<CameraSpot, 10> spots = {{
      {{26, 14, 0}, {0, 0, 0}},         // 0 kick-off
      {{30, 16, 0}, {0, 0, 0}},         // 1 play view 1
      {{0, 3, 0}, {0, 0, 0}},           // 2 goal and throw-in
      {{-40, 7, -57}, {-20, 0, -42}},   // 3 Corner_1
      {{40, 7, -57}, {20, 0, -42}},     // 4 Corner_2
      {{-40, 7, 57}, {-20, 0, 42}},     // 5 Corner_3
      {{40, 7, 57}, {20, 0, 42}},       // 6 Corner_4
      {{25, 10, 0}, {0, 0, 0}},         // 7 play view 2
      {{0, 12, -23}, {0, 0, 0}},        // 8 play view 3
      {{22, 20, 0}, {0, 0, 0}},         // 9 goal-celebration delay
  }};
  return spots;
}

const CameraSpot& streetCamera() {
  static const CameraSpot spot = {{45, 9, 0}, {0, 0, 0}};
  return spot;
}

}  // namespace content::match
