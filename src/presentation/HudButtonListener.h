// The in-match touch controls: pass, kick, power kick, sprint with its stamina, switch footballer,
// pause, the rewarded refill and simulate buttons, the notices and the controls tutorial's prompts.
// The controls set flags on the ball and the two run switches; they never move footballers.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"

namespace host {
class Image;
class Slider;
class Text;
}  // namespace host

class Ball;
class CoreGame;

class HudButtonListener : public host::Behaviour {
 public:
  static host::Ref<HudButtonListener> share;

  host::Ref<Ball> sphere;
  host::Ref<CoreGame> coreGame;
  float sprintDuration = 100;
  float sprintCounter = 100;
  bool isSprintButtonPressed = false;
  bool isPowerButtonPressed = false;
  host::Ref<host::GameObject> ReFillsprintBar;
  host::Ref<host::Image> team1flag, team2flag;
  host::Ref<host::Image> shootPower;
  host::Ref<host::Slider> powerSlider;
  host::Ref<host::Image> sprintBar;
  host::Ref<host::GameObject> playersprintBar;
  host::Ref<host::Image> playersprintFiller;
  host::Ref<host::Text> notificationLabel;
  host::Ref<host::GameObject> joystickDummyButton;
  host::Ref<host::Text> ppgLabel;
  host::Ref<host::Text> PowerKickRemaining;
  host::Ref<host::GameObject> Pass, Kick, Sprint, switchButton;
  host::Ref<host::Text> ShootButtonInstruction, StartTutorialText, CompleteTutorialText, TutorialDialogText;
  host::Ref<host::GameObject> ScorerBarAndTime, HandPointerOnPassButton, HandPointerOnKickButton,
      HandPointerOnSprintButton, TutorialDialog;
  bool joystickThumbAnimation = false;
  int passCount = 0;
  std::string CurrentObjectName;

  HudButtonListener();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  // --- buttons ---
  void passButtonPressed();
  void passButtonReleased();
  void kickButtonPressed();
  void kickButtonReleased();
  void powerButtonPressed();
  void powerButtonReleased() {}
  void PowerKickButtonReleased();
  void sprintButtonPressed();
  void sprintButtonReleased();
  void switchPlayerButton();
  void switchPlayerButtonRelease() {}
  void pauseButtonClicked();
  void SeeCurrentChallenge();
  void skipCelebrationState();
  void GetRewarded(host::GameObject* button);
  void TutorialDialogDisable();
  void joystickDummyButtonClicked();
  void showReplayButton();
  void hideReplayButton() {}
  void showSharedReplay();
  void CornerTriggered();
  void statusUpdate();
  void turnOffPassWidget() {}

  // --- reward and alert handlers ---
  void AlertDialogConfirmedButtonClicked();
  void WatchAd();
  void OnCancleReward();

  // --- notices and prompts ---
  void showNotificationLabelForText(const std::string& text, float animationDuration);
  void hideNotificationLabel();
  void tutorialDialogPopUp();

  // --- the match controller's calls ---
  // The start of the match: the controls tutorial's prompts, or the normal controls.
  void matchStart(bool tutorial);
  // Every step of the tutorial kick-off.
  void tutorialStep();
  // The tutorial kick-off has been taken.
  void tutorialKickOff();
  // A goal in the controls tutorial: its completion text, shoot hint and kick pointer hidden.
  void tutorialGoal();
  // The tutorial is over: the score bar with the clock and the sprint button shown.
  void showScoreTime();
  void showPass(bool on);

  // The stamina filler's colour at a fill of f: green, yellow or red.
  static host::Color fillerColour(float f);

 private:
  void stamina(float dt);
  void watchPowerRun();
  void watchAlert();
  void powerAdFailed();
  void dropAlertHandlers();
  host::Ref<host::GameObject> alert_;  // the power-kick alert
  bool alertOpen_ = false;
  bool alertConfirmed_ = false;
  bool adHandlers_ = false;      // the power-kick ad's cancel and no-video handlers are subscribed
  bool rewardHandlers_ = false;  // the rewarded buttons' handlers are subscribed
  int lastState_ = -1;
  bool ownHeld_ = false;
};
