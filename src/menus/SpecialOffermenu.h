// The special offer: one squad player in a special kit, worn for one rewarded ad; then on to the
// screen that follows a finished match in the current game mode.
#pragma once

#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/text.h"

class PlayerCustomizationProperities;

class SpecialOffermenu : public host::Behaviour {
 public:
  static constexpr int kSpecialShirt = 18;
  static constexpr float kImprovedSkill = 80;

  std::vector<host::Ref<PlayerCustomizationProperities>> players;
  int currentSelectedPlayer = 0;
  std::string PrefsValue = "ShirtPanel_";
  host::Ref<host::Text> text_CurrentPlayerName, player_Name;

  SpecialOffermenu();
  void Start() override;
  void OnDisable() override;

  void ClaimButtonClick();
  void GaveReward();
  void backuttonClicked();
  void ImproveAllSkills();

  // The template opened after the offer in the current mode ("" for none).
  static std::string nextScreen();
};
