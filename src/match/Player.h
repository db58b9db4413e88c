// One outfield footballer of either side: its state machine, run every physics step, its running
// speeds from the skills, its steering, the support run around its home position, the
// celebrations, the walks on and off the pitch and the kick-off wait. It moves by setting its
// position along its facing direction and drives its animator through a few named parameters.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/audio.h"
#include "host/behaviour.h"
#include "host/event.h"
#include "host/math.h"
#include "host/object.h"
#include "host/texture.h"

namespace host {
class Animator;
class CapsuleCollider;
}  // namespace host

class Ball;
class CoreGame;

class Player : public host::Behaviour {
 public:
  enum Player_State : int32_t {
    PREPARE_TO_KICK_OFF = 0,
    KICK_OFFER = 1,
    RESTING = 2,
    GO_ORIGIN = 3,
    CONTROLLING = 4,
    PASSING = 5,
    SHOOTING = 6,
    MOVE_AUTOMATIC = 7,
    ONE_STEP_BACK = 8,
    WAITING_TO_STOLE_BALL = 9,
    STOLE_BALL = 10,
    STOLE_BALLER = 11,
    OPONENT_ATTACK = 12,
    PICK_BALL = 13,
    CHANGE_DIRECTION = 14,
    SAQUE_BANDA = 15,
    SAQUE_CORNER = 16,
    TACKLE = 17,
    WAITING_FOR_PASS = 18,
    CELEBRATION = 19,
    CELEBRATION_WAITING = 20,
    SAD = 21,
    CORNER_KICK = 22,
    VICTORY_RUN = 23,
    FREE_KICK_PLAYER = 24,
    THROW_IN = 25,
    WALK_OUT_GROUND = 26,
    WALK_IN_GROUND = 27,
  };
  static constexpr int kStateCount = 28;
  static const char* stateName(Player_State s);

  enum class TypePlayer { DEFENDER = 0, MIDDLER = 1, ATTACKER = 2 };

  static constexpr float STAMINA_DIVIDER = 64;
  static constexpr float STAMINA_MIN = 0.3f;
  static constexpr float STAMINA_MAX = 1.0f;

  // Every footballer's pass follow-up hook, added at wake and removed when it is destroyed.
  using ActivePlayersToMove = host::Event<>;
  static ActivePlayersToMove MoveNow;
  // The trick shot's variants and its last draw.
  static std::vector<float> Rand;
  static float KICk;

  // --- state ---
  Player_State state = PREPARE_TO_KICK_OFF;
  Player_State prevState = PREPARE_TO_KICK_OFF;
  TypePlayer type = TypePlayer::DEFENDER;

  // --- speeds and movement ---
  float Speed = 0;
  float playerAttackSpeed = 3.9f;  // the opponents keep their template's value
  float playerRunningSpeed = 0;
  float opponentOriginalSpeed = 0;
  float accelerationValue = 2;
  float currentAcceleration = 0;
  float stamina = 1;
  host::Vector3 initialPosition{};
  host::Vector3 originalPosition{};
  float maxDistanceFromPosition = 3;
  host::Vector3 destination{};
  float inputSteer = 0;
  float timeToRemove = 3;
  host::Vector3 actualVelocityPlayer{};

  // --- selection, pressing, passing ---
  bool temporallyUnselectable = false;
  float timeToBeSelectable = 1;
  float timeToWaitStole = 0;
  float periodTimeToWaitStole = 2;
  float tackleTime = 0;
  float timeToFinishWaitForPass = 0.3f;
  float periodTimeToFinishWaitForPass = 0.3f;
  float timeToPass = 1;
  float randomDistanceToShoot = 0;
  float distanceToGoal = 0;
  bool shouldGetPass = false;
  float timeSpan = 0;
  host::Ref<Player> activePlayer;
  host::Ref<host::GameObject> playerToPass;
  float speedofPassingBall = 1.2f;
  float barPosition = 0;
  int SetValue = 200;
  float randomShoot = 0;
  bool isWaitFor3SecondsComplete = false;
  bool celebCompleted = false;
  float randomCelebrationPoint = 2;
  bool ballInHand = false;
  float PlayerAndBallDistance = 0;
  float altura = 0;

  // --- scene references and what start finds ---
  host::Ref<host::Transform> goalPosition;
  host::Ref<host::Transform> groundEntryGatePosition;
  host::Ref<host::Transform> nodeBall;
  host::Ref<host::Animator> nodeAnimation;
  host::Ref<host::Transform> hand_bone, bone, rightHandBone, headTransform;
  host::Ref<host::CapsuleCollider> capsuleCollider;
  float originalCapsuleHeight = 0;
  host::Ref<host::Animator> animator;
  host::Ref<host::GameObject> hbl;  // the HUD's object, when there is one
  host::Ref<CoreGame> coreGame;
  host::Ref<::Ball> Ball;
  host::Ref<host::Transform> myPosition;
  std::vector<host::Ref<Player>> players, opponents;  // the outfield footballers of each side
  host::AudioClipRef passSound, kickSound;
  host::Ref<host::Animator> BallAnimator;
  bool isDoingTrickShoot = false;
  std::vector<host::Ref<host::GameObject>> OpponentsGkBoard;
  host::Vector2 posBar{};
  float guiBar = 0;
  host::TextureRef barTexture;

  // The footballer's animator parameters, by id.
  struct AnimatorParams {
    int moving, action, celebration, Happy, idle, back;
    int BlendVal, BlendAction, Turn, Blend;
    int fiction, Shoot;
  };
  static const AnimatorParams& params();
  // The footballer on an object (nothing for none).
  static Player* of(const host::GameObject* g);

  Player();

  void Awake() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDestroy() override;

  Player_State GetState() const { return state; }
  // Keeps the state it leaves in prevState.
  void SetState(Player_State s) {
    prevState = state;
    state = s;
  }
  bool isOwn() const;  // tagged "PlayerTeam1"
  // "(player's side)" or "(opponents)", for log lines.
  const char* sideLabel() const;

  // --- animation ---
  // Sets the bool animName; for "action" the float "BlendAction" := blendValue and the trigger
  // "fiction", for any other name "BlendVal" := blendValue (+ 4 while root motion applies).
  void playAnimation(std::string_view animName, float blendValue, float delayStop = 0, float turnVal = 0);
  void playAnimation(int param, float blendValue);
  void stopAnimation(std::string_view boolState);
  void stopAnimation(int param);
  void Reposo();
  void SelectWalkOrPlay(float result);
  void SelectTurnOrPlay(host::Vector3 v);
  void playRestAnimation();
  void PlayCelebrationAnimation();

  // --- movement ---
  void TurnControlPlayer(host::Vector3 target);
  void MoveInsideLimits(float distBall);
  void PlayerComeBack();
  // position += forward x step time x s
  void moveForward(float s);
  static float CalculateJumpSpeed(float jumpHeight, float gravity);

  // --- events and helpers ---
  host::Routine WaitAndPrint(float seconds);
  // Clip event: the kick-off is taken.
  void resetPlayerPos();
  void playPassSound();
  void playKickSound();
  void activePlayerToMove();
  static host::Transform* SearchHierarchyForBone(host::Transform* current, std::string_view name);
  // The power bar as drawn: its x, y (from the bottom), width and height; nothing when it is not shown.
  bool powerBarRect(host::Rect& out) const;

  // Speeds from a skill value (clamped to 0..100).
  static float speedFromSkill(float v);
  static float ownAttackSpeedFromSkill(float v);

  // --- ball actions: clip events, delayed calls and contacts ---
  void _eventPass();
  void _eventShoot();
  void _eventCornerKick();
  void _eventThrow();
  void _eventTackle();
  void PauseEverything();
  void KickBall();
  void ResumeEverything();
  void EnableBallColliders();
  void trailOff();
  void stateWait();
  void stopAction();
  void disableThrowCheck();
  // The nearest team-mate of the set-piece taker becomes the header receiver.
  void checkingBestCandidateForHeader();
  void UpdateGameStatsPassValues();
  void UpdateGameStatsAttackValues();
  host::Routine WaitforFreeKick(float seconds);
  void SetRandomDistanceToShoot();
  // The team-mate a pass from here goes to: least angle + 0.5 x distance among the active ones
  // ahead enough; nothing when none qualifies.
  host::GameObject* choosePassReceiver() const;
  // A trick shot that ends without its kick: everything it held is given back.
  void abandonTrickShot();
  void OnCollisionEnter(const host::Collision& c) override;
  void OnCollisionStay(const host::Collision& c) override;
  void OnCollisionExit(const host::Collision& c) override;
  void OnTriggerEnter(host::Collider& other) override;

  // --- the player's control, the computer's attack, the tutorial prompts ---
  void Case_Controlling();
  void playerPower();
  void Case_Oponent_Attack();
  // Some footballer of the list lies ahead of this one.
  bool SomeoneInFront(const std::vector<host::Ref<Player>>& list) const;
  // Ends the power-run mode: the switch off and the ball's collider back on.
  static void EndPowerRun();
  void joyStickActivate();
  void joystickAnimationStop();
  void kickButtonActivate();
  void TutorialComplete();
  void TutorialComplete2();
  void TutorialComplete3();
  void TutorialComplete4();

 private:
  void stepState();
  void stepKickOffer();
  void stepGoOrigin();
  void stepControlling();
  void stepShooting();
  void stepWaitingToSteal();
  void stepStealBall();
  void stepTackle();
  void stepWaitingForPass();
  void stepThrowIn();
  void stepMoveAutomatic();
  void stepVictoryRun();
  void stepPickBall();
  void lookAtFlat(host::Vector3 p);
  bool holdsBall() const;
  bool animBool(int param) const;
  float animFloat(int param) const;

  // Ball actions and control.
  void exposeBallActions();
  void headerStep();
  void launchBall();
  void spinBall() const;
  void lookAtGoalTrigger();
  std::vector<float> trickShotSpeeds_;  // each opponent's own speed while a trick shot holds them
};
