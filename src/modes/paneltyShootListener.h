// The shoot-out referee of the penalty scene: five kicks a side, the player first. It takes the
// shot panel's drags (aim) and the keeper panel's drags (dive side), starts each kick, changes the
// turns, runs the scorer's celebration and keeps the scene's panels, banners and hints.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/animation/animator.h"
#include "host/behaviour.h"
#include "host/render.h"
#include "host/ui/image.h"
#include "host/ui/pointer.h"
#include "host/ui/text.h"

class BallInPaneltyScene;
class PenaltyLevel;
class uTutorialManager;

class paneltyShootListener : public host::Behaviour, public host::PointerHandler {
 public:
  enum class penaltyCelebrationState {
    playerCelebrationState = 0,
    oponentCelebrationState = 1,
    normalState = 2,
    oponentTurn = 3,
    oponentDisappointmentState = 4,
    playerDisappointmentState = 5,
  };

  static host::Ref<paneltyShootListener> share;

  host::Ref<BallInPaneltyScene> sphere;
  host::Ref<host::Transform> PaneltyKickPosition, PaneltyKickPositionOpponent;
  host::Ref<host::Transform> OwnGolkeeperpos, OpponentGolkeeperpos;
  host::Ref<host::Transform> OwnCamPos, OpponentCamPos;
  host::Ref<host::Animator> animator;  // the player's kicker's
  host::SpriteRef success, fail;
  std::vector<host::Ref<host::Image>> Score, ScoreOponent;  // kick slots of each side
  host::Ref<host::GameObject> PenaltyCamera;
  host::Ref<host::GameObject> myTurn, aiTurn;
  host::Ref<host::Image> myFlag, aiFlag;
  // Screen pixels: the presses on the shot and keeper panels, the aim drag and the keeper drag.
  host::Vector3 lastMousePosition{}, lastMousePositionForGoalkeeper{}, distance{}, GoalkeeperDive{};
  bool paneltyCheck = false;  // the player's kick was taken: the opponent's turn is next
  host::Ref<host::GameObject> InputPanel, GoalkeeperInputPanel;
  host::Ref<host::Text> Team1Score, Team2Score;
  host::Ref<host::GameObject> GoalKeeperOwn, GoalKeeperOpponent;
  float randomGoalkeeperJump = 0;
  bool PaneltyButton = false;
  host::Ref<host::GameObject> HideCanvas;
  host::Ref<host::Image> team1flag, team2flag;
  std::shared_ptr<host::Material> opponentMat;
  host::Ref<host::GameObject> tutorialScene, ReadyFx;
  host::Ref<uTutorialManager> TutorialManager;  // the scene's controls tutorial overlay, if any
  std::vector<host::Ref<host::GameObject>> GoalFx, LossFx;  // element 1: scored, missed
  host::Ref<host::GameObject> GoalkeeperTutorial;
  host::Ref<host::Text> instruction;
  host::Ref<host::GameObject> ChallengeInstructionDialog;
  host::Ref<host::Transform> playerCelebrationCorner, playerCelebrationCorner2;
  host::Ref<host::Transform> oponentCelebrationCorner, oponentCelebrationCorner2;
  host::Ref<host::GameObject> faintImage;
  host::Ref<host::GameObject> midChallengeInstructions;
  host::Ref<host::Text> midChallengeInstructionsText;
  bool checkCelebrationAnimation = false;
  penaltyCelebrationState state = penaltyCelebrationState::normalState;
  int count = 0;       // calls of disableMe
  bool isend = false;  // the shoot-out is over

  // The two kickers, found by their tags when the referee wakes.
  host::Ref<host::GameObject> playerKicker, opponentKicker;

  paneltyShootListener();

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  // The shot panel.
  void OnPointerDown(const host::PointerEventData& e) override;
  void OnDrag(const host::PointerEventData& e) override;
  // The keeper panel's bindings.
  void OnMouseDownForGoalkeeper();
  void OnMouseDragForGoalkeeper();

  void kickButtonPressed();
  void ChangeCameraAndBallPostion();
  void enableInputPanel();
  void disableTutorial();
  void disbaleMidChallenge();
  void playerCelebrationAniamation();
  void playWhistleSound();
  void pauseButtonClicked();
  void playAnimation(const std::string& animName, float blendValue, int delayStop);
  void disableMe();

  // The penalty level being played, in mode WORLDMAP (nullptr otherwise).
  const PenaltyLevel* penaltyLevel() const { return level_; }
  bool isPenaltyOnlyChallenge() const;

 private:
  void placeForKick(host::GameObject* kicker, host::Transform* spot, host::Vector3 offset, float yaw);
  void celebrate(host::Transform* corner, float endDelay);
  void resetDives();
  void show(const host::Ref<host::GameObject>& g, bool on);
  const PenaltyLevel* level_ = nullptr;
};
