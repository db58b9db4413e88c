// The team skills (speed, attack, kick) as the gym and the skill-upgrade screen raise them: +10 a
// step priced by the gym table for the current value, up to 90.
#pragma once

#include "host/behaviour.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class TeamSkillUpgrades : public host::Behaviour {
 public:
  static constexpr float kCap = 90;

  enum class Skill { Speed, Attack, Kick };

  host::Ref<host::Text> player_current_staminaValue, player_current_strengthValue, player_current_kickValue;
  host::Ref<host::Image> Speed, Attack, Power;
  host::Ref<host::Text> buyStaminaLabel, buyStrengthLabel, buyKickLabel;
  host::Ref<host::GameObject> addSpeed, addAttack, addPower;
  int difference = 0;  // the amount last handed to the insufficient-coins dialog

  // The price of the next step from value: the gym table at its whole tens (kept within the table).
  static int stepPrice(float value);

  void increaseStaminaButton() { step(Skill::Speed); }
  void increaseStrengthButton() { step(Skill::Attack); }
  void increaseKickButton() { step(Skill::Kick); }

  // Refreshes the header's coin counter, then the skills.
  void updateCoins();
  // Shows the three skills, their prices and their plus controls.
  void Starter();
  void insufficientAmountPopUp();
  void AlertDialogConfirmButtonClicked();
  void OnDisable() override;

 protected:
  TeamSkillUpgrades();
  // What a screen does with a plus control once its skill is at the cap.
  virtual void takeAwayPlus(host::GameObject& plus) = 0;

 private:
  void step(Skill s);
};
