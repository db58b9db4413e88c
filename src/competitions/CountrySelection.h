// The gym's country grid. Its static list is the squad the skills and customisation screens show.
#pragma once

#include <array>
#include <string>

class CountrySelection {
 public:
  // Squad places 0 to 10: the last squad read by any of its writers.
  static std::array<std::string, 11> playerNames;
  static void ResetStatics();
};
