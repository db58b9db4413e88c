// The challenge level in the penalty scene: a penalty level that is met ends the shoot-out (whose own
// end then decides the winner), and a level that needs a match controller finds none there and says so.
#include "../modes/practice_fixture.h"

#include "match/CoreLevels.h"
#include "modes/paneltyShootListener.h"
#include "state/GameConstants.h"
#include "state/GameStatsScript.h"

namespace {
struct ChallengeLevelScenes : PracticeFixture {
  void bootPenaltyScene(int ladderIndex) {
    GameConstants::SetCurrentChallengeToPlay(ladderIndex);
    GameModeManager::mode = GameModeManager::GameMode::WORLDMAP;
    ASSERT_TRUE(boot("PenaltyScene", "ShotPanel"));
    ASSERT_NE(CoreLevels::instance.get(), nullptr);
  }
};
}  // namespace

TEST_F(ChallengeLevelScenes, APenaltyLevelEndsTheShootOut) {
  bootPenaltyScene(2);  // "Spot Kick": 3 goals, the player alone
  EXPECT_EQ(CoreLevels::instance->cur_levelType, 2);
  GameStatsScript::ownTeamGoals = 3;
  GameStatsScript::otherTeamGoals = 0;
  CoreLevels::instance->CheckForMayhemComplete();
  EXPECT_TRUE(GameConstants::matchWin);
  ASSERT_NE(paneltyShootListener::share.get(), nullptr);
  EXPECT_TRUE(paneltyShootListener::share->isend);
}

TEST_F(ChallengeLevelScenes, AMatchLevelInThePenaltySceneHasNoMatchToEnd) {
  bootPenaltyScene(3);  // "Late Winner": a match level
  EXPECT_EQ(CoreLevels::instance->cur_levelType, 1);
  CoreLevels::instance->goals = 1;
  host::Log::clear();
  CoreLevels::instance->CheckForMayhemComplete();
  EXPECT_TRUE(host::Log::contains("no match controller in the scene"));
  run(1);
}
