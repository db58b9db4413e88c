// The skills panel of the customisation shop: the shown squad player's name and three skills as bars
// and percentages, each raised by 10 for 40 coins up to 90.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class UniquePlayerCustomizationMenuListener : public host::Behaviour {
 public:
  host::Ref<host::Text> playerName;
  host::Ref<host::Text> player_current_attackValue;
  host::Ref<host::Text> player_current_speedValue;
  host::Ref<host::Text> player_current_powerValue;
  host::Ref<host::Button> addAttack;
  host::Ref<host::Button> addSpeed;
  host::Ref<host::Button> addPower;
  host::Ref<host::Image> Attack;
  host::Ref<host::Image> Speed;
  host::Ref<host::Image> Power;

  UniquePlayerCustomizationMenuListener();
  void Start() override;
  void OnDisable() override;

  // "Attack", "Speed" or "Power"; any other text does nothing.
  void improveSkillsButtonClicked(const std::string& skillType);
  void loadSkillsInStyle();
  void loadInitialPlayerSkills();
  void LoadFromXml();
  void updateCoins();
  void insufficientAmountPopUp();
  void AlertDialogConfirmButtonClicked();
};
