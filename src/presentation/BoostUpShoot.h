// The pre-match skill boost: a rewarded ad raises one skill of the selected squad player to 90 for
// good.
#pragma once

#include "host/behaviour.h"
#include "host/object.h"
#include "menus/SquadSkills.h"

namespace host {
class Button;
}

class BoostUpShoot : public host::Behaviour {
 public:
  SquadSkill currentSkiil = SquadSkill::Speed;
  host::Ref<host::Button> speed, power, attack;
  host::Ref<host::GameObject> startButton;

  BoostUpShoot();
  void Start() override;
  void OnDisable() override;

  void ImproveSpeed() { ask(SquadSkill::Speed); }
  void ImproveAttack() { ask(SquadSkill::Attack); }
  void ImprovePower() { ask(SquadSkill::Power); }
  // The reward handler.
  void improveSkillsButtonClicked();
  // Stores the selected squad player's three skills.
  void UpdateSkills();

 private:
  void ask(SquadSkill s);
  void unsubscribe();
  host::Routine showStartButton();
  bool subscribed_ = false;
};
