// The game's own rating dialog: stars, or numbered buttons; three stars or more open the store
// page, and any answer but "later" records that the player has rated.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "host/behaviour.h"

class RateUsMenuListener : public host::Behaviour {
 public:
  std::vector<host::Ref<host::GameObject>> stars;  // each with an image
  int StarNumber = 0;

  RateUsMenuListener();

  void starsClicked(int number);
  void PointerUp(int number);
  void Yes();
  void Never();
  void RateNowButtonClicked(host::GameObject* button);
  void LaterButtonClicked();

  // A star or rating button's number: its object name read as a whole number.
  static std::optional<int> numberOf(std::string_view name);

 private:
  void close();
};

// A relay: gone as soon as it starts, asking the ad service for its rating prompt.
class NativeIosRateDialogScript : public host::Behaviour {
 public:
  NativeIosRateDialogScript();
  void Start() override;
  void laterButtonClicked();
  void RateUsButtonClicked();
};
