// The pause menu over a running match or shoot-out: it holds the game still and shows the score and
// both stamina bars; resume, restart, quit by mode, a more-games ad and a rewarded 20 coins.
#pragma once

#include "host/behaviour.h"
#include "host/routine.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class PauseMenuListener : public host::Behaviour {
 public:
  static constexpr int kVideoReward = 20;

  host::Ref<host::GameObject> hud;
  host::Ref<host::Text> instructionLabel;
  host::Ref<host::Image> team1flag, team2flag;
  host::Ref<host::Image> StaminaFillBarPlayer, StaminaFillBarOppo;
  host::Ref<host::Text> team1Name, team2Name, OwnGoalLabel, OponentGoalLabel, GameTime;
  float timePassed = 0;

  PauseMenuListener();
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

  void ResumeButtonClicked();
  void RestartButtonClicked();
  void EndMatchButtonClicked() { QuitMatchConfirm(); }
  void QuitMatchConfirm();
  void AlertDialogConfirmButtonClicked();
  void MoreGamesButtonCLicked();
  void ShowRewardVideo();
  void CheckStaminaUpdate(float stamina);
  host::Routine SetPlayerStamina(float target);

 private:
  void onVideoReward();
  void dropVideoHandlers();
  static bool inShootOut();
  void endHere();
  host::RoutineId stamina_;
  bool leaving_ = false;
};
