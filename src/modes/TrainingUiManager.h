// The HUD of a training drill: counters, level, player and team, the controls the drill uses,
// the power bar and its charge, the description and attempt panels, and the drill's end, pause
// and leave operations behind the end dialog's buttons.
#pragma once

#include "host/behaviour.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class TrainingUiManager : public host::Behaviour {
 public:
  enum class ChallengeFinalStatus { SUCCESS = 0, FAILED = 1, PAUSED = 2 };
  enum class ChallengeDialogMode { Complete = 0, Failed = 1 };

  host::Ref<host::GameObject> challengeDiscriptionDialog;
  host::Ref<host::GameObject> GameHeader;
  host::Ref<host::Text> discriptionText, attemptsText, objectiveText, levelText, playerNameText, teamNameText;
  host::Ref<host::Image> challenge_EndImage;
  host::Ref<host::GameObject> challengeModeControls;
  host::Ref<host::GameObject> AttemptDialog;
  host::Ref<host::Image> attemptDialogBG;
  host::Ref<host::Image> teamFlagImg;
  host::Ref<host::Text> attemptDialogTitleText;
  host::Ref<host::GameObject> joystick, shootButton, passButton, JumpButton;
  host::Ref<host::GameObject> powerUIObject;
  host::Ref<host::Transform> powerUIPosition;
  host::Ref<host::Image> powerImageFiller;  // its fill (0 to 1) is the charge
  bool isFilling = false;
  float fillingFactor = 2;  // charge per second
  bool isShooting = false;  // a kick was released and has not happened yet
  bool Ispressed = false;   // the charge control is held
  bool hasPower = false;
  bool isDialogShowed = false;  // the end dialog opened in this attempt

  TrainingUiManager();
  void Start() override;
  void Update() override;

  void ShowHideTutorial(bool show);
  void UpdateObjectives();
  void UpdateAttempts();
  void UpdateLevelText();
  void SetupControls();
  void OnAttemptComplete();
  void OnAttemptFailed();
  void ShowAttemptDialog(ChallengeDialogMode mode);
  void OnContinueObjective();
  void OnDiscriptionBtn();
  void DisableMe();
  void StartFillingPower() { isFilling = true; }
  void StopFillingPower();

  // The end, pause and leave operations.
  void OnChallengeEnd(ChallengeFinalStatus status);
  void RestartChallenge();
  void ContinueChallenge();
  void PauseGame();
  void ResumeGame();
  void QuitChallenge();
  void SkipLevel();
  void GiveReward();

 private:
  void showControls(bool on);
  void clearCounters();
  host::Ref<host::GameObject> dialog_;  // the end or pause dialog now open
};
