/*
 * Reads and writes customisation choices and squad skills as entries of the preference store, with
 * a few statics holding the values last used. Skills pass through the statics: set playerIndex,
 * call a getter to load, change the static, then call the setter. The coin accessors only forward
 * to GameConstants. Some setters save the store at once, while others leave that to the caller.
 */
#include "state/UniversalPlayerConstants.h"

#include "host/prefs.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

using host::Prefs;

int UniversalPlayerConstants::playerIndex = 0;
int UniversalPlayerConstants::updatePrice = 40;
// The three skills start at 30, the same value the getters use for a player with nothing stored.
float UniversalPlayerConstants::PLAYER_SPEED_VALUE = 30;
float UniversalPlayerConstants::PLAYER_ATTACK_VALUE = 30;
float UniversalPlayerConstants::PLAYER_POWER_VALUE = 30;
std::string UniversalPlayerConstants::saveTeamNameToGetShirt;
std::string UniversalPlayerConstants::saveTeamNameGetShirt;
int UniversalPlayerConstants::saveTeamNumber = 0;

// Repeats the initial values above, so a change to one must be made in both; the store is not
// touched.
void UniversalPlayerConstants::ResetStatics() {
  playerIndex = 0;
  updatePrice = 40;
  PLAYER_SPEED_VALUE = PLAYER_ATTACK_VALUE = PLAYER_POWER_VALUE = 30;
  saveTeamNameToGetShirt.clear();
  saveTeamNameGetShirt.clear();
  saveTeamNumber = 0;
}

int UniversalPlayerConstants::getCoins() { return GameConstants::getCoins(); }
void UniversalPlayerConstants::updateCoins(int total, std::string_view reason) {
  GameConstants::updateCoins(total, reason);
}

void UniversalPlayerConstants::unlockItem(std::string_view key) {
  Prefs::SetInt(key, 1);
  Prefs::Save();
}
// Only the exact value 1, as unlockItem() writes it, counts as unlocked; a missing key reads as 0.
bool UniversalPlayerConstants::isAccessoriesUnlocked(std::string_view key) { return Prefs::GetInt(key, 0) == 1; }
bool UniversalPlayerConstants::isItemUnlocked(std::string_view key) { return Prefs::GetInt(key, 0) == 1; }
int UniversalPlayerConstants::getShirt(std::string_view key) { return Prefs::GetInt(key, 0); }

void UniversalPlayerConstants::setShirt(std::string_view key, int value) {
  Prefs::SetInt(key, value);
  saveTeamNameToGetShirt = key;
  saveTeamNumber = value;
  Prefs::Save();
}

void UniversalPlayerConstants::setSpecialCharacter(std::string_view shirtKey, std::string_view skinKey,
                                                   std::string_view shortsKey, std::string_view shoesKey, int value) {
  for (auto key : {shirtKey, skinKey, shortsKey, shoesKey}) Prefs::SetInt(key, value);
  // Records the shirt key in a different static from the one setShirt() uses, while saveTeamNumber
  // is shared by both.
  saveTeamNameGetShirt = shirtKey;
  saveTeamNumber = value;
  Prefs::Save();
}

int UniversalPlayerConstants::getSpecialCharacter(std::string_view shirtKey, std::string_view skinKey,
                                                  std::string_view shortsKey, std::string_view shoesKey) {
  // Adds up the four stored values: after setSpecialCharacter() with 3 the result is 12, and with
  // nothing stored it is 0.
  int sum = 0;
  for (auto key : {shirtKey, skinKey, shortsKey, shoesKey}) sum += Prefs::GetInt(key, 0);
  return sum;
}

// Does not save, unlike setShirt().
void UniversalPlayerConstants::setSelectedPosition(std::string_view key, int value) { Prefs::SetInt(key, value); }

float UniversalPlayerConstants::getSpeed() {
  // Overwrites the static, so a changed value not yet stored with setSpeed() is lost here.
  return PLAYER_SPEED_VALUE = Prefs::GetFloat(keys::squadSpeed(playerIndex), 30);
}
float UniversalPlayerConstants::getAttack() {
  return PLAYER_ATTACK_VALUE = Prefs::GetFloat(keys::squadAttack(playerIndex), 30);
}
float UniversalPlayerConstants::getPower() {
  return PLAYER_POWER_VALUE = Prefs::GetFloat(keys::squadPower(playerIndex), 30);
}
// Stores under the current playerIndex; changing the index between load and store would give one
// player's skill to another. No save is made here.
void UniversalPlayerConstants::setSpeed() { Prefs::SetFloat(keys::squadSpeed(playerIndex), PLAYER_SPEED_VALUE); }
void UniversalPlayerConstants::setAttack() { Prefs::SetFloat(keys::squadAttack(playerIndex), PLAYER_ATTACK_VALUE); }
void UniversalPlayerConstants::setPower() { Prefs::SetFloat(keys::squadPower(playerIndex), PLAYER_POWER_VALUE); }

void UniversalPlayerConstants::setTotalPerformance() {
  float speed = 0, attack = 0, power = 0;
  // Reads the store, not the statics, so a changed skill must be stored by its setter first to
  // count.
  for (int i = 0; i < 10; ++i) {
    speed += Prefs::GetFloat(keys::squadSpeed(i), 30);
    attack += Prefs::GetFloat(keys::squadAttack(i), 30);
    power += Prefs::GetFloat(keys::squadPower(i), 30);
  }
  // The divisor 10 must match the loop bound. If one player has speed 60 and all else is 30, speed
  // averages 33 and the result is (33 + 30 + 30) / 3 = 31.
  GameConstants::PLAYER_PERFORMANCE_VALUE = (speed / 10 + attack / 10 + power / 10) / 3;
  GameConstants::setPerformance();
}
