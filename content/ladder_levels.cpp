/*
 * Builds the fixed list of challenges on first use and hands out const access to it. Small
 * factories turn a row of values into a training, match or penalty level, all held through the
 * common MayhemLevel base. Position in the list is what identifies a level: it sets the sprite
 * number and is what a stored index refers to.
 */
#include "content/ladder_levels.h"

#include <string>

#include "content/modes/drill_templates.h"
#include "modes/MatchLevel.h"
#include "modes/PenaltyLevel.h"
#include "modes/TrainingLevels.h"
#include "state/StoredIndex.h"

namespace content {
namespace {

std::shared_ptr<MayhemLevel> drill(std::string title, std::string statement) {
  auto l = std::make_shared<TrainingLevels>();
  // The title doubles as the key of the drill's template, so renaming a drill here also affects
  // this lookup. It must come before the move on the next line, which may empty the title.
  l->level_SettingsObject = drillTemplate(title);
  l->title = std::move(title);
  l->statement = std::move(statement);
  return l;
}

// A match challenge starting at `timePassed` match seconds with the given score; the second half is in force
// from 2,700 seconds on.
std::shared_ptr<MayhemLevel> match(std::string title, std::string statement, int timePassed, int ownGoals,
                                   int opponentGoals, int matchGoal) {
  auto l = std::make_shared<MatchLevel>();
  l->title = std::move(title);
  l->statement = std::move(statement);
  l->timePassed = timePassed;
  l->ownGoals = ownGoals;
  l->opponentGoals = opponentGoals;
  // In the rows below this agrees with the number in the statement: "Two Down" starts at 0-2 and
  // has 3 here.
  l->matchGoal = matchGoal;
  // A start at 4800 s, minute 80, gives true and a half of 2. A start below 2700 would give false
  // and 0.
  l->isHalfTime = timePassed >= 2700;
  l->isHalf = timePassed >= 2700 ? 2 : 0;
  return l;
}

std::shared_ptr<MayhemLevel> penalty(std::string title, std::string statement, int matchGoal, bool onlyPenalty,
                                     bool wall) {
  auto l = std::make_shared<PenaltyLevel>();
  l->title = std::move(title);
  l->statement = std::move(statement);
  l->matchGoal = matchGoal;
  // True for the "score N penalties" rows; the shoot-out and the free kicks pass false.
  l->isOnlyPenaltyGoal = onlyPenalty;
  l->freekickHurdles = wall;
  return l;
}

// A free kick, played as the challenge's variant: ten free kicks past a wall, or the duel.
constexpr int kPastTheWall = 7, kDuel = 11;
std::shared_ptr<MayhemLevel> freeKick(std::string title, std::string statement, int target, int variant) {
  auto l = penalty(std::move(title), std::move(statement), target, false, variant == kPastTheWall);
  // The cast is valid because penalty() makes nothing but PenaltyLevel objects; it is needed
  // because that function returns the base pointer.
  std::static_pointer_cast<PenaltyLevel>(l)->freeKickVariant = variant;
  return l;
}

// Inserting or moving a row shifts each later level's index and sprite, so a stored index would
// then point at a different challenge.
std::vector<std::shared_ptr<const MayhemLevel>> build() {
  std::vector<std::shared_ptr<MayhemLevel>> v = {
      drill("Dribbling", "Dribble the ball through the cones"),
      drill("Short Pass", "Pass the ball to your teammate"),
      penalty("Spot Kick", "Score 3 penalties", 3, true, false),
      match("Late Winner", "Score 1 goal before the final whistle", 4800, 1, 1, 1),
      drill("Finishing", "Shoot the ball into the target"),
      penalty("Shoot-Out", "Win the penalty shoot-out", 3, false, false),
      drill("Long Pass", "Play a long pass to your teammate"),
      freeKick("Over The Wall", "Score 3 of 10 free kicks past the wall", 3, kPastTheWall),
      drill("Power Shot", "Shoot with the right power"),
      freeKick("Free Kick Wall", "Score 2 free kicks over the wall", 2, kPastTheWall),
      drill("Sprint Run", "Run through every checkpoint"),
      freeKick("Flick Duel", "Win the flick duel: outscore your rival in five free kicks each", 1, kDuel),
      drill("Through Ball", "Pass between the defenders"),
      penalty("Pressure Kicks", "Score 4 penalties", 4, true, false),
      match("Hold The Lead", "Score 1 more goal to seal the win", 3600, 1, 0, 1),
      drill("Curve Shot", "Curl the ball into the top corner"),
      freeKick("Wall Master", "Score 3 free kicks over the wall", 3, kPastTheWall),
      match("Two Down", "Come back from 0-2 down: score 3 goals", 3000, 0, 2, 3),
      drill("Precision", "Hit every target in order"),
      match("Final Challenge", "Score 3 goals in the last half hour", 3600, 0, 0, 3),
  };
  // Needs levels that can still be changed, hence the non-const vector. Index 0 gets
  // "Levels/level1" and index 19 gets "Levels/level20".
  for (size_t i = 0; i < v.size(); ++i) v[i]->levelSprite = "Levels/level" + std::to_string(i + 1);
  // Converts each pointer to its const form; the levels are shared, not copied.
  return {v.begin(), v.end()};
}

}  // namespace

const std::vector<std::shared_ptr<const MayhemLevel>>& ladderLevels() {
  // Built once, on the first call, so references handed out stay valid until the program shuts
  // down.
  static const auto levels = build();
  return levels;
}

const MayhemLevel& ladderLevelAt(int storedIndex) {
  const auto& levels = ladderLevels();
  // The subscript does no range check of its own, so pick must return an index below the size it
  // is given.
  return *levels[StoredIndex::pick(storedIndex, levels.size(), "ladder level")];
}

}  // namespace content
