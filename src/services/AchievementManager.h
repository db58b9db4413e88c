// Achievements, the player level and the count of unlocked achievements, kept in the preference store.
#pragma once

#include <string_view>

#include "host/behaviour.h"

class AchievementManager : public host::Behaviour {
 public:
  // Each achievement is stored under its enumerator's name as written.
  enum class AchievementNames {
    UNLOCKKNOCKOUT = 0,
    UNLOCKTOURNAMENT = 1,
    DRAWAMATCH = 2,
    MAKE7GOALS = 3,
    MAKE10GOALS = 4,
    WIN10MATCHES = 5,
    WIN5CONTINOUSMATHCES = 6,
    WINKNOCKOUT = 7,
    WINTOURNAMENT = 8,
    WINLEAGUAE = 9,
    EARN1000COINS = 10,
  };
  static std::string_view nameOf(AchievementNames name);

  static bool IsAchievementUnlock(AchievementNames name);
  // Raises the player level and the unlocked count by one each and marks the achievement; callers test
  // IsAchievementUnlock first.
  static void UnlockAchievement(AchievementNames name);
  static int getPlayerLevel();
  static void SavePlayerLevel(int playerLevel);
  static int getTotalNumberOfAchievementsUnlocked();
  static void SaveNumberOfAchivementsUnlocked(int acheivements);
};
