#include <gtest/gtest.h>

#include "state/GameConstants.h"

using GC = GameConstants;

TEST(GameConstantsStatics, FreshValuesComeBackAfterReset) {
  GC::winner = GC::Winner::DRAW;
  GC::ENEMY_SPEED_VALUE = 55;
  GC::PLAYER_PERFORMANCE_VALUE = 12;
  GC::cur_GameTime = "89:00";
  GC::selectedContinent = "Asia";
  GC::rewardCurrentState = GC::AdRewardStates::SpinWheel;
  GC::wcPlayingTeams.emplace_back();
  GC::matchesNeedToUpgradeLevel = 2;
  GC::rateUsinMainMenu = false;
  GC::suddenDeathMatchNumber = 7;
  GC::ResetStatics();

  EXPECT_EQ(GC::winner, GC::Winner::PLAYER);
  EXPECT_EQ(GC::ENEMY_SPEED_VALUE, 20);
  EXPECT_EQ(GC::PLAYER_PERFORMANCE_VALUE, 70);
  EXPECT_EQ(GC::PLAYER_SPEED_VALUE, 70);
  EXPECT_EQ(GC::PLAYER_ATTACK_VALUE, 0);
  EXPECT_EQ(GC::PLAYER_DEFENCE_VALUE, 10);
  EXPECT_EQ(GC::PLAYER_KICK_VALUE, 2);
  EXPECT_EQ(GC::cur_GameTime, "0");
  EXPECT_EQ(GC::selectedContinent, "America");
  EXPECT_EQ(GC::selectedCountry, 1);
  EXPECT_EQ(GC::rewardCurrentState, GC::AdRewardStates::none);
  EXPECT_EQ(GC::currentCustomizationScreen, GC::CustomizationScreenType::Customization_Main);
  EXPECT_TRUE(GC::wcPlayingTeams.empty());
  EXPECT_EQ(GC::matchesNeedToUpgradeLevel, 5);
  EXPECT_EQ(GC::powerKick, 5);
  EXPECT_TRUE(GC::rateUsinMainMenu && GC::RateUsshowed && GC::isNewSession && GC::isfirstTime);
  EXPECT_FALSE(GC::RateUsWatched);
  EXPECT_EQ(GC::FillBar, 1);
  EXPECT_EQ(GC::suddenDeathMatchNumber, 1);
  EXPECT_EQ(GC::isSuddenMatchWinner, 0);
  EXPECT_EQ(GC::AdCondition, 1);
  EXPECT_EQ(GC::currentRound, 1);
}
