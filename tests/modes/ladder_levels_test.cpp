/*
 * Checks that the ladder's twenty levels have the class and field ranges their kind calls for, and
 * that a stored index outside the ladder falls back to the first level and is logged.
 */
#include "content/ladder_levels.h"

#include "../state/state_fixture.h"
#include "modes/MatchLevel.h"
#include "modes/PenaltyLevel.h"
#include "modes/TrainingLevels.h"

using Type = MayhemLevel::MayhemType;

using LadderLevels = StateTest;

TEST_F(LadderLevels, TwentyLevelsWhoseClassMatchesTheirKind) {
  const auto& levels = content::ladderLevels();
  ASSERT_EQ(levels.size(), 20u);
  for (size_t i = 0; i < levels.size(); ++i) {
    const auto& l = *levels[i];
    EXPECT_FALSE(l.statement.empty()) << i;
    switch (l.cur_MayhemType) {
      case Type::Training: EXPECT_NE(dynamic_cast<const TrainingLevels*>(&l), nullptr) << i; break;
      case Type::Match: {
        auto* m = dynamic_cast<const MatchLevel*>(&l);
        // Stops here on a failed cast, because the lines below dereference the pointer.
        ASSERT_NE(m, nullptr) << i;
        EXPECT_GT(m->matchGoal, 0) << i;
        EXPECT_LT(m->timePassed, 5399) << i;
        // The half number and the flag must agree: 2 goes with true, any other value with false.
        EXPECT_EQ(m->isHalf == 2, m->isHalfTime) << i;
        break;
      }
      case Type::Penalty: {
        auto* p = dynamic_cast<const PenaltyLevel*>(&l);
        ASSERT_NE(p, nullptr) << i;
        EXPECT_GT(p->matchGoal, 0) << i;
        break;
      }
    }
  }
}

TEST_F(LadderLevels, StoredIndexOutsideTheLadderPicksTheFirstLevel) {
  const auto& levels = content::ladderLevels();
  EXPECT_EQ(&content::ladderLevelAt(3), levels[3].get());
  EXPECT_EQ(&content::ladderLevelAt(19), levels[19].get());
  for (int stored : {20, 25, -1}) {
    // Cleared per value, so each bad index has to log for itself.
    host::Log::clear();
    EXPECT_EQ(&content::ladderLevelAt(stored), levels[0].get()) << stored;
    EXPECT_TRUE(host::Log::contains("Stored ladder level")) << stored;
  }
}
