// The match controller, on the match camera: both team lists, the score, the half, the kick-off
// pairs, the set-piece taker, the last toucher and the match state, whose state machine runs every
// physics step. Reachable everywhere through CoreGame::inGame.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/math.h"
#include "host/object.h"
#include "host/render.h"
#include "host/texture.h"
#include "match/Player.h"
#include "shell/CutSceneStates.h"

namespace host {
class Image;
class Text;
class TextBase;
}  // namespace host

class Ball;
class Camera_Script;
class GoalKeeper;

class CoreGame : public host::Behaviour {
 public:
  enum InGameState : int {
    CAMERA_SHOW = 0,
    PLAYING = 1,
    WAIT_PLAYING = 2,
    TRAINING = 3,
    TRAINING_FINISH = 4,
    PREPARE_TO_KICK_OFF = 5,
    KICK_OFF = 6,
    PRE_GOAL = 7,
    GOAL = 8,
    CORNER = 9,
    CORNER_CHASING = 10,
    CORNER_DOING = 11,
    CORNER_DOING_2 = 12,
    CORNER_DONE = 13,
    GOAL_KICK = 14,
    GOAL_KICK_RUNNING = 15,
    BREAK_TIME = 16,
    GOAL_KICK_KICKING = 17,
    THROW_IN = 18,
    THROW_IN_CHASING = 19,
    THROW_IN_DOING = 20,
    THROW_IN_DONE = 21,
    START_TIME = 22,
    GAME_OVER = 23,
    FREE_KICK = 24,
    PANELTY_KICK = 25,
    TRAINING_MODE = 26,
    TRAINING_MODE2 = 27,
    GOAL_CELEBRATION_DELAY = 28,
  };
  static constexpr int kStateCount = 29;
  // The state's name, "?" outside 0..28.
  static const char* stateName(int s);

  // --- statics ---
  static host::Ref<CoreGame> inGame;
  static int gameTime;  // elapsed whole match minutes
  using ReplayInitCallBack = host::Event<>;
  static ReplayInitCallBack replayinitCallBack;
#define CORE_GAME_STATE_EVENTS(X)                                                                            \
  X(onCameraShow) X(onPlaying) X(onWaitingPlaying) X(onTraining) X(onTrainingFinish) X(onPreparetoKickOff)   \
  X(onKickOff) X(onPreGoal) X(onGoal) X(onCorner) X(onCornerChasing) X(onCornerDoing) X(onCornerDoing2)     \
  X(onCornerDone) X(onGoalKick) X(onGoalKickRunning) X(onBreakTime) X(onGoalKickKicking) X(onThrowIn)       \
  X(onThrowInChasing) X(onThrowInDoing) X(onThrowInDone) X(onStartTime) X(onGameOver) X(onFreeKick)         \
  X(onPenaltyKick) X(onTrainingMode) X(onTrainingMode2) X(onGoalCelebrationDelay)
#define CORE_GAME_DECLARE_EVENT(name) static host::Event<> name;
  CORE_GAME_STATE_EVENTS(CORE_GAME_DECLARE_EVENT)
#undef CORE_GAME_DECLARE_EVENT
  // Fresh-process values of the statics (tests).
  static void ResetStatics();

  // --- match state ---
  int state = PLAYING;
  float timeToChangeState = 0;  // the state machine runs only once it has fallen below 0
  float timeWaiting = 0;
  std::vector<host::Ref<Player>> players, opponents;  // the outfield footballers of each side
  int teamPlayersLimit;
  int teamOpponentLimit;
  host::Ref<host::GameObject> goalKeeperOwn, goalKeeperOpponent, goalKeeper;
  host::Ref<Ball> Ball_, sphere;
  host::Ref<host::Transform> center;
  host::Ref<host::GameObject> lastTouched, lastFootballer, whoLastTouched;
  int score_local = 0, score_visiting = 0;
  bool scoredbylocal = false, scoredbyvisiting = true;
  bool isGoalScored = false;
  int ai_kick = 0;
  float ai_kick_distance = 30;
  int bFirstHalf = 0;  // 0 first half, 1 half time due, 2 second half
  bool isHalfTime = false;
  bool gameOver = false;
  bool shouldDisplaySummary = true;
  bool shouldKickOffNow = false, isCutSceneEnd = false;
  float timeToKickOff = 4;
  bool playedFinalSound = false;
  // "MatchesPlayed" as it stood before this match (start adds this one): 0 in the player's first match.
  int matchesPlayedBefore = 0;
  // The player's first match: read from before this match when one runs.
  static bool firstMatch();
  float timeToChangeTimeMatch = 0;
  float getTimeToChangeTimeMatch() const { return timeToChangeTimeMatch; }
  void setTimeToChangeTimeMatch(float v) { timeToChangeTimeMatch = v; }

  // --- kick-off pairs, receivers, markers ---
  host::Ref<Player> passer, passed, passer_opponent, passed_opponent;
  host::Ref<host::GameObject> candidateToThrowIn;
  host::Ref<host::GameObject> headerPlayer;
  std::array<host::Ref<host::GameObject>, 4> nearestFourPlayers;
  int selected = -1;
  host::Ref<host::Transform> spot, aiSpot, myTarget, aiTarget;

  // --- presentation ---
  host::Ref<Camera_Script> cameraScript;
  host::Ref<host::GameObject> gameplayHud, goalHud, actionButtons, joystick, joystickAnimation, goalIndicators,
      referee;
  host::Ref<host::Text> passButtonHUDLabel;
  host::Ref<host::Image> passButtonHUDSprite;
  host::SpriteRef passSprite, slideSprite;
  host::MaterialRef playerMat, playerShortsMat, playerShoeMat, playerSkinMat;
  bool gameStatsUpdate = true;
  float gameStatsUpdateTime = 0;
  bool isReplayPlaying = false, isReplayDone = false, isRecordingStarted = false;
  host::Ref<host::GameObject> curCutScene;
  int OpponentCelebration = 0;
  bool isActive = true;
  host::Vector3 ballvelocity{};
  host::Ref<host::Transform> playerCelebrationPosition, opponentCelebrationPosition;

  // --- set-piece, shot and pitch data ---
  bool hasShooted = false;
  int goalAttempts = 0;
  bool ballTransformToHand = false;
  bool sideTrigger = false;
  host::Vector3 positionSide{};
  host::Vector3 target_throw_in{};
  float target_throw_in_z_value = 0;
  host::Ref<host::GameObject> cornerTrigger;
  host::Ref<host::Transform> cornerSource;
  host::Ref<host::Transform> goal_kick, goal_kick_own, goal_kick_opponent;
  host::Ref<host::Transform> freekickSource, freekickPosition1, freekickPosition2;
  float timeToSaqueopponent = 2;
  float timeToSaqueopponentCorner = 2.1f;
  float timeToCornerKick = 0.1f;
  int RandomShoot = 1;
  host::Ref<host::GameObject> arrowMesh;
  host::Ref<host::Transform> goalPosition1, goalPosition2, saquePorteria1, saquePorteria2;
  host::Ref<host::GameObject> cornerTrigger1, cornerTrigger2, goalTrigger1, goalTrigger2, areaTrigger1,
      areaTrigger2;

  CoreGame();

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;

  int GetState() const { return state; }
  void SetState(int s) { state = s; }
  void HeaderCall() { state = PLAYING; }
  static void CheckNCallDelegate(const host::Event<>& action);

  // Every footballer of both sides, through Player::SetState.
  void SetPlayerState(Player::Player_State s);
  // The selectable, active footballer of the list nearest the ball (within 1000), or nothing.
  host::GameObject* SearchPlayerNearBall(const std::vector<host::Ref<Player>>& list) const;
  void switchPlayer();
  void switchAiPlayer();
  void SetInitialPositions();
  void SetKickOffPositions();
  // start .. end - 1 in random order.
  static std::vector<int> GenerateRandomList(int start, int end);
  void LoadCutScene(CutSceneStates kind);
  void showHudMenu(std::string_view text);
  // The text's localisation binding shows its content in upper case (the one binding is kept).
  static void UpdateTextLocalize(host::TextBase& text);
  bool CheckIfGKisFlying(host::GameObject* /*keeper*/) const { return false; }
  // The minute the match clock shows.
  int clockMinutes() const;

  // --- set pieces, goals, half time, full time and the result (CoreGameRules.cpp) ---
  // Longest the corner kick waits for its clip event before the ball is released without it.
  static constexpr float kCornerKickWatchdog = 3;
  // A ball this near either goal opens the recording window.
  static constexpr float kRecordingDistance = 30;
  bool simulatedMatch = false;  // the match scene was loaded to simulate the match
  bool matchFinished = false;   // full time has been handled
  float timeInCornerKick = 0;
  void SetCornerKickPositions();
  void CheckForRecording();
  void enablePlayer_BallAfterGoal();
  void gamefinished();
  void updateStateForSummaryMenu();
  void PlayHalfTimeAnimation();
  void SetupGameAfterHalf();
  void setupTeamsAfterHalftimeGoalChange();
  void displayMatchEndMenu();
  void EnableScoreTimeHud();
  void deathGameOver();
  void SetStartPositions();
  // A challenge level that starts in the second half: the ends are changed once.
  void startInSecondHalf();
  // The keeper component of either keeper object.
  GoalKeeper* keeperOf(const host::Ref<host::GameObject>& k) const;
  // The corner kick leaves the taker's foot: the ball flies to its target and play goes on.
  void releaseCornerKick();

 private:
  void exposeRules();
  bool stepRules(float dt);
  void fullTime();
  void stepCorner();
  void stepCornerChasing();
  void stepCornerDoing(float dt);
  void stepCornerDoing2(float dt);
  void stepSetPieceDone();
  void stepGoalKick();
  void stepGoalKickRunning();
  void stepGoalKickKicking();
  void stepThrowIn();
  void stepThrowInChasing(float dt);
  void stepThrowInDoing();
  void stepFreeKick();
  void stepPreGoal();
  void stepGoal(float dt);
  void stepGoalCelebrationDelay(float dt);
  bool ownSetPiece() const;
  // The set piece's taker while he and the ball are there; otherwise nothing, with an error naming
  // the taker gone, and play goes on.
  Player* takerWithBall(const char* taker);
  // The score handed to the statistics, the match in its break, the ball freed at the centre and the
  // camera at its full-time height.
  void stopAtFullTime();
  void setCaption(const char* caption);
  void showKeepers(bool shown);
  void hideSide(const std::vector<host::Ref<Player>>& side);
  void recordWin();
  bool secondHalfStarted_ = false;
  bool ownThrowIn_ = false;

 private:
  // The position set tagged tag, or a new one from the factory's template; nothing when neither exists.
  static host::GameObject* positionSet(const char* tag, const char* templateName);
  void stepPlaying(float dt);
  void stepPrepareToKickOff();
  void stepKickOff();
  void stepTrainingMode();
  // Puts the passer beside the ball holding it; false (with an error) when there is no pair.
  bool placeKickOffPair(bool own);
  void updatePassCaption();
  void restKeepers(bool atStartSpot);
  void pickKickOffPairs();
};
