/*
 * Unlocking raises two stored counters and sets a flag keyed by the achievement's name, within one
 * preference transaction. Getters read straight from the store, so the class holds no state of its
 * own.
 */
#include "services/AchievementManager.h"

#include <array>

#include "host/log.h"
#include "host/prefs.h"
#include "state/PrefKeys.h"
#include "state/StoredCounter.h"

using host::Prefs;

std::string_view AchievementManager::nameOf(AchievementNames name) {
  static constexpr std::array<std::string_view, 11> names = {
      "UNLOCKKNOCKOUT",       "UNLOCKTOURNAMENT", "DRAWAMATCH",    "MAKE7GOALS", "MAKE10GOALS",  "WIN10MATCHES",
      "WIN5CONTINOUSMATHCES", "WINKNOCKOUT",      "WINTOURNAMENT", "WINLEAGUAE", "EARN1000COINS"};
  const auto i = static_cast<size_t>(name);
  // The enumerator's value is the index, so the table must keep the enumeration's order; a value
  // past its end gives an empty name.
  return i < names.size() ? names[i] : std::string_view{};
}

bool AchievementManager::IsAchievementUnlock(AchievementNames name) { return Prefs::GetInt(nameOf(name), 0) == 1; }

void AchievementManager::UnlockAchievement(AchievementNames name) {
  // Spans the saves inside the two setters as well, so level, count and flag belong to one change.
  Prefs::Transaction unlock;
  SavePlayerLevel(StoredCounter::next(getPlayerLevel()));
  SaveNumberOfAchivementsUnlocked(StoredCounter::next(getTotalNumberOfAchievementsUnlocked()));
  Prefs::SetInt(nameOf(name), 1);
  Prefs::Save();
  host::Log::Debug("UNLOCK ACHIEVEMENT  ", nameOf(name));
}

// With nothing stored, the level starts at 1 but the unlocked count at 0.
int AchievementManager::getPlayerLevel() { return Prefs::GetInt(keys::playerLevel, 1); }

void AchievementManager::SavePlayerLevel(int playerLevel) {
  Prefs::SetInt(keys::playerLevel, playerLevel);
  Prefs::Save();
}

int AchievementManager::getTotalNumberOfAchievementsUnlocked() {
  return Prefs::GetInt(keys::NumberOfUnlockedAchievements, 0);
}

void AchievementManager::SaveNumberOfAchivementsUnlocked(int acheivements) {
  Prefs::SetInt(keys::NumberOfUnlockedAchievements, acheivements);
  Prefs::Save();
}
