/*
 * Checks how unlocked achievements and won matches are turned into a player level. Unlocks, their
 * total and the level live in the prefs, while the countdown of wins lives in the GameConstants
 * statics. The tests use that split: ResetStatics plays a restart that keeps the stored level, and
 * Prefs::reset gives a fresh install.
 */
#include "../state/state_fixture.h"
#include "host/prefs.h"
#include "services/AchievementManager.h"
#include "state/GameConstants.h"

using AM = AchievementManager;
using Name = AchievementManager::AchievementNames;
using host::Prefs;

using AchievementStore = StateTest;

TEST_F(AchievementStore, FreshInstallAndUnlock) {
  EXPECT_EQ(AM::getPlayerLevel(), 1);
  EXPECT_EQ(AM::getTotalNumberOfAchievementsUnlocked(), 0);
  EXPECT_FALSE(AM::IsAchievementUnlock(Name::WINLEAGUAE));

  AM::UnlockAchievement(Name::WINLEAGUAE);
  EXPECT_EQ(Prefs::GetInt("WINLEAGUAE", 0), 1);
  // The level starts at 1, so the first unlock makes it 2; an unlock moves the level and the total
  // together.
  EXPECT_EQ(Prefs::GetInt("playerLevel", 0), 2);
  EXPECT_EQ(Prefs::GetInt("NumberOfUnlockedAchievements", 0), 1);
  EXPECT_TRUE(AM::IsAchievementUnlock(Name::WINLEAGUAE));
  EXPECT_TRUE(host::Log::contains("UNLOCK ACHIEVEMENT  WINLEAGUAE"));

  AM::UnlockAchievement(Name::WINLEAGUAE);  // no guard of its own: callers test first
  EXPECT_EQ(AM::getPlayerLevel(), 3);
  EXPECT_EQ(AM::getTotalNumberOfAchievementsUnlocked(), 2);

  AM::UnlockAchievement(Name::WIN5CONTINOUSMATHCES);
  EXPECT_EQ(Prefs::GetInt("WIN5CONTINOUSMATHCES", 0), 1) << "stored under the name as spelt";
  Prefs::SetInt("DRAWAMATCH", 2);
  // Exactly 1 means unlocked; any other stored number, here 2, does not.
  EXPECT_FALSE(AM::IsAchievementUnlock(Name::DRAWAMATCH));
}

TEST_F(AchievementStore, PlayerLevelRuleForWins) {
  struct Case {
    int unlocked;
    int wins;
    int level;
    int counter;
  } cases[] = {
      {9, 20, 1, 5},  // nine or fewer: nothing moves
      {10, 4, 1, 1}, {10, 5, 2, 5}, {10, 11, 3, 4}, {12, 15, 4, 5},
  };
  for (const auto& c : cases) {
    // Both stores are cleared, because the countdown is static and the level is stored.
    GameConstants::ResetStatics();
    Prefs::reset();
    AM::SaveNumberOfAchivementsUnlocked(c.unlocked);
    // The countdown starts at 5 and refills on reaching 0. Eleven wins give two levels, 1 to 3,
    // and leave it at 4.
    for (int i = 0; i < c.wins; ++i) GameConstants::countWinTowardsPlayerLevel();
    EXPECT_EQ(AM::getPlayerLevel(), c.level) << c.unlocked << " unlocked, " << c.wins << " wins";
    EXPECT_EQ(GameConstants::matchesNeedToUpgradeLevel, c.counter) << c.unlocked << " unlocked, " << c.wins;
  }
}

TEST_F(AchievementStore, WinCountRestartsWithTheProcess) {
  AM::SaveNumberOfAchivementsUnlocked(10);
  for (int i = 0; i < 4; ++i) GameConstants::countWinTowardsPlayerLevel();
  GameConstants::ResetStatics();  // a new process
  // Eight wins in all, but the four before the restart are forgotten, so the fifth win of the new
  // process brings the level.
  for (int i = 0; i < 4; ++i) GameConstants::countWinTowardsPlayerLevel();
  EXPECT_EQ(AM::getPlayerLevel(), 1);
  GameConstants::countWinTowardsPlayerLevel();
  EXPECT_EQ(AM::getPlayerLevel(), 2);
}
