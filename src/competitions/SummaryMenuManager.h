// The older summary screen: names and goals only; its continue routes the quick match and the
// tournament.
#pragma once

#include "host/behaviour.h"
#include "host/ui/text.h"

class SummaryMenuManager : public host::Behaviour {
 public:
  static constexpr float kContentDelay = 2;

  host::Ref<host::Text> title, name_team1, name_team2, goals_team1, goals_team2;
  host::Ref<host::GameObject> flag_team1, flag_team2;
  host::Ref<host::GameObject> content, background;
  bool isHalfTime = false;

  SummaryMenuManager();
  void Start() override;

  void updateData();
  void showContent();
  void displayRateUsDialog();
  void continueButtonClicked();
  void Awakes();

 private:
  bool continued_ = false;
};
