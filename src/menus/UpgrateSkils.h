// The skill-upgrade screen: the team's three skills only; a skill at the cap shows its plus control
// deactivated with its button disabled.
#pragma once

#include "menus/TeamSkillUpgrades.h"

class UpgrateSkils : public TeamSkillUpgrades {
 public:
  UpgrateSkils();
  void Start() override;
  void backuttonClicked();
  void changePlayerTexture() {}

 protected:
  void takeAwayPlus(host::GameObject& plus) override;
};
