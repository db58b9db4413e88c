// The coin price tables of the shops, the gym and the opponents.
#pragma once

#include <array>
#include <optional>

class itemsPriceMenu {
 public:
  static constexpr std::array<int, 6> glovePrice = {0, 60, 70, 100, 100, 100};
  static constexpr std::array<int, 6> beardPrice = {0, 70, 80, 100, 100, 100};
  static constexpr std::array<int, 6> moustachePrice = {0, 60, 60, 100, 100, 100};
  static constexpr std::array<int, 6> shortsPrice = {0, 80, 80, 100, 100, 100};
  static constexpr std::array<int, 6> tattoosPrice = {70, 70, 70, 100, 100, 200};
  static constexpr std::array<int, 3> skinPrice = {0, 150, 200};
  static constexpr std::array<int, 6> hairPrice = {0, 70, 80, 100, 120, 120};
  // The next gym step, indexed by a skill value divided by 10.
  static constexpr std::array<int, 11> playerGymUpgradeLevel = {0, 10, 20, 30, 40, 80, 100, 150, 200, 300, 500};
  // Unlocking an opponent, indexed by the opponent's number on the versus screen.
  static constexpr std::array<int, 10> unlockEnemyPrice = {450, 400, 300, 200, 150, 100, 100, 70, 50, 0};

  // The entry of a table, or nothing outside it.
  template <size_t N>
  static std::optional<int> priceAt(const std::array<int, N>& table, int index) {
    if (index < 0 || index >= static_cast<int>(N)) return std::nullopt;
    return table[index];
  }
};
