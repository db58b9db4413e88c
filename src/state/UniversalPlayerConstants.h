// Item selections and unlocks of the customisation screens, a second pair of coin accessors, and the
// skills of one squad player with the squad's performance average.
#pragma once

#include <string>
#include <string_view>

class UniversalPlayerConstants {
 public:
  static int playerIndex;  // squad player whose skills the accessors below address
  static int updatePrice;  // coin price of one squad-player skill step
  static float PLAYER_SPEED_VALUE;
  static float PLAYER_ATTACK_VALUE;
  static float PLAYER_POWER_VALUE;
  // The last key and value written by setShirt / setSpecialCharacter.
  static std::string saveTeamNameToGetShirt;
  static std::string saveTeamNameGetShirt;
  static int saveTeamNumber;

  // Fresh-process values of the statics above (tests).
  static void ResetStatics();

  static int getCoins();
  static void updateCoins(int total, std::string_view reason);

  static void unlockItem(std::string_view key);
  static bool isAccessoriesUnlocked(std::string_view key);
  static bool isItemUnlocked(std::string_view key);
  static int getShirt(std::string_view key);
  static void setShirt(std::string_view key, int value);
  static void setSpecialCharacter(std::string_view shirtKey, std::string_view skinKey, std::string_view shortsKey,
                                  std::string_view shoesKey, int value);
  static int getSpecialCharacter(std::string_view shirtKey, std::string_view skinKey, std::string_view shortsKey,
                                 std::string_view shoesKey);
  static void setSelectedPosition(std::string_view key, int value);

  // Skills of squad player playerIndex: the getters load the stored value into the static and return it,
  // the setters store the static.
  static float getSpeed();
  static float getAttack();
  static float getPower();
  static void setSpeed();
  static void setAttack();
  static void setPower();

  // The mean of squad players 0 to 9's average speed, attack and power becomes the team performance.
  static void setTotalPerformance();
};
