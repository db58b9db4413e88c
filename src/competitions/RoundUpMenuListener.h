// The summary over the match at half time and at full time: the statistics, both stamina bars, the
// half-time rewarded buttons, and the continue that routes every game mode to its next step.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/routine.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class CoreGame;

class RoundUpMenuListener : public host::Behaviour {
 public:
  host::Ref<host::Text> totalPass, totalAttacks, totalGoals, totalDeaths, myScore;
  host::Ref<host::Text> oTotalPass, oTotalAttacks, oTotalGoals, oTotalDeaths, oponentScore;
  host::Ref<host::Text> ownTeamLabel, otherTeamLabel, status, GameTime, currentRoundLabel;
  host::Ref<host::Image> team1Flag, team2Flag;
  host::Ref<host::Image> StaminaFill, StaminaFillOppo;
  host::Ref<host::GameObject> Simulate, RefillStamina;
  host::Ref<host::GameObject> hud;
  bool isHalfTime = false;
  host::Ref<CoreGame> core;
  std::string CurrentObjectName;

  RoundUpMenuListener();
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

  void CheckStaminaUpdate(float stamina);
  host::Routine SetPlayerStamina(float stamina);
  static void UpdateTextLocalize(host::Text& txt);
  void continueButtonClicked();
  void GetRewarded(host::GameObject* button);
  void WatchAd();
  void OnCancleReward();

 private:
  bool matchOver() const;
  void openNextScreen();
  host::RoutineId stamina_;
  bool continued_ = false;
};
