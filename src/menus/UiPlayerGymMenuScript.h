// The gym: the team's three skills, and a grid of national flags on which the player picks the side
// he plays with (a change after the first match warns that the world cup's progress is lost).
#pragma once

#include <string>
#include <vector>

#include "host/ui/scroll_view.h"
#include "menus/TeamSkillUpgrades.h"

class UiPlayerGymMenuScript : public TeamSkillUpgrades {
 public:
  static constexpr const char* kTeamChangeWarning = "You will lose all progress. Continue?";

  std::vector<host::Ref<host::GameObject>> countryFlag;
  host::Ref<host::GameObject> Current;
  host::Ref<host::GameObject> nextMenuAnimation;
  host::Ref<host::ScrollView> scrolRect;
  float ScrolValue = 0;
  std::string tempTeam;
  int check = 0;
  int colorType = 1;
  int maxSize = 12;

  UiPlayerGymMenuScript();
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;

  void SelectCountry(host::GameObject* flag);
  void AlertDialogConfirmedButtonClicked();
  void BackButtonClicked();
  void disableContentAnimator();
  void colorUp();
  void colorDown();

 protected:
  void takeAwayPlus(host::GameObject& plus) override;

 private:
  void applyTeam(const std::string& team);
  void setMenuAnimation(bool on);
};
