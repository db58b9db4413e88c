/*
 * Decides whether a ball entering the goal mouth counts, and runs the sequence that follows. The
 * trigger first rejects contacts that are no goal, then updates the score, banner and camera
 * choice and sets isGoalScored, which blocks a second count. From there timed calls take over:
 * changeState moves the match to PRE_GOAL and schedules enableCollider, which gives the keeper his
 * body back. The recording is stopped separately on real time. The net has its own trigger and
 * only stops the ball and plays its animation.
 */
#include "match/Goal.h"

#include <string>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/physics/collider.h"
#include "host/physics/rigidbody.h"
#include "host/replay/replay_recorder.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "match/GoalKeeper.h"
#include "presentation/GoalHud.h"
#include "presentation/HudButtonListener.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"
#include "presentation/GoalCameras.h"

namespace {
// Animator parameters by id, looked up once.
const int kGoalParam = host::Animator::StringToHash("goal");
}  // namespace

Goal::OnGoal Goal::onGoal;
bool Goal::playerGoal = false;

namespace {
bool trainingMode() { return GameModeManager::mode == GameModeManager::GameMode::TRAINING; }
}  // namespace

void Goal::ResetStatics() {
  onGoal.clear();
  playerGoal = false;
}

Goal::Goal() {
  // Invoke refers to its targets by name, so these strings must match the ones passed to it below.
  exposeMethod("changeState", [this] { changeState(); });
  exposeMethod("enableCollider", [this] { enableCollider(); });
  exposeMethod("ResetValueForActionButtons", [this] { ResetValueForActionButtons(); });
}

void Goal::Start() {
  if (!trainingMode() && goalHud) goalHud->SetActive(false);
  // Gives the keeper a link back to the goal he defends.
  if (GoalKeeper* k = goalKeeper ? goalKeeper->GetComponent<GoalKeeper>() : nullptr) k->goal = this;
  Ball_ = host::FindObjectOfType<::Ball>();
  coreGame = host::FindObjectOfType<CoreGame>();
  // A reference set beforehand is kept; the match found in the scene is only the fallback.
  if (!ingame) ingame = coreGame;
  goalLabel = host::FindWithTag("GoalLabel");
}

host::CapsuleCollider* Goal::keeperBody() const {
  return goalKeeper ? goalKeeper->GetComponent<host::CapsuleCollider>() : nullptr;
}

void Goal::ResetValueForActionButtons() {
  // Releases the buttons from code, because the gameplay HUD may be hidden while one is still
  // held.
  if (HudButtonListener* hud = HudButtonListener::share.get()) {
    hud->sprintButtonReleased();
    hud->passButtonReleased();
    hud->kickButtonReleased();
  }
}

void Goal::OnTriggerEnter(host::Collider& other) {
  ::Ball* ball = Ball_.get();
  CoreGame* game = CoreGame::inGame.get();
  if (!other.gameObject().CompareTag("Ball") || !ball || !game) return;
  // In the tutorial the ball just goes back to the centre, with no score and no celebration.
  if (GameConstants::TutorialOnHai) {
    ball->owner = nullptr;
    if (game->center) ball->transform().setPosition(game->center->position());
    return;
  }
  // isGoalScored stops a ball that bounces in the net from counting twice. In CORNER the ball has
  // already left play.
  if (trainingMode() || game->isGoalScored || game->state == CoreGame::CORNER) return;
  // A ball still rolling after the half-time or full-time whistle is no goal.
  if (game->state == CoreGame::BREAK_TIME) return;
  GoalKeeper* keeper = goalKeeper ? goalKeeper->GetComponent<GoalKeeper>() : nullptr;
  if (keeper && keeper->state == GoalKeeper::PASS_HAND) return;
  // The side is told by the keeper's tag: a ball behind GoalKeeper_Opponent raises score_local,
  // one behind GoalKeeper raises score_visiting.
  const bool forPlayer = goalKeeper && goalKeeper->CompareTag("GoalKeeper_Opponent");
  const bool forOpponent = goalKeeper && goalKeeper->CompareTag("GoalKeeper");
  if (!forPlayer && !forOpponent) {
    host::Log::Error("The goal ", name(), " has no keeper of either side; the ball in it is no goal");
    return;
  }
  onGoal.raise();
  ResetValueForActionButtons();
  ball->owner = nullptr;
  // The body stays off until enableCollider runs, 0.5 + 1.6 = 2.1 seconds of Invoke delay later.
  if (host::CapsuleCollider* body = keeperBody()) body->setEnabled(false);
  // If the match is already in GOAL, the scores and playerGoal stay as they are, but the banner
  // and the timed steps below still run.
  const bool inGoalState = game->state == CoreGame::GOAL;
  if (forPlayer && !inGoalState) {
    ++game->score_local;
    // Only the player's goals count towards a challenge level.
    if (CoreLevels* level = CoreLevels::instance.get()) ++level->goals;
    playerGoal = true;
    GameStatsScript::ownTempTeamGoals = game->score_local;
    game->scoredbylocal = true;
    game->scoredbyvisiting = false;
    // The numbers swap with isHalfTime: the player's goal goes from 1 to 2 and the opponent's from
    // 2 to 1, so the two sides never share one.
    GoalCameras::CurrentCam = game->isHalfTime ? 2 : 1;
  } else if (forOpponent && !inGoalState) {
    ++game->score_visiting;
    ++game->ai_kick;
    GameStatsScript::otherTempTeamGoals = game->score_visiting;
    playerGoal = false;
    game->scoredbylocal = false;
    game->scoredbyvisiting = true;
    GoalCameras::CurrentCam = game->isHalfTime ? 1 : 2;
  }
  if (!inGoalState) {
    if (SoundEffectManager* s = SoundEffectManager::mInstance.get()) s->playGoalSound();
    host::Log::Debug("Goal for ", forPlayer ? ControllerScript::team1Name : ControllerScript::team2Name, ": ",
                               game->score_local, "-", game->score_visiting);
  }
  StartCoroutine(StopRecording());
  game->timeToChangeState = 0;
  if (!trainingMode()) {
    // Shows the scoring side's own total, not the result: at 2-1 after a player's goal it reads 2.
    GoalHud::totalGoals = std::to_string(playerGoal ? game->score_local : game->score_visiting);
    GoalHud::flag = GoalHud::teamName = playerGoal ? ControllerScript::team1Name : ControllerScript::team2Name;
    if (goalHud) {
      goalHud->SetActive(true);
      if (gameplayHud) gameplayHud->SetActive(false);
    }
  }
  // Set last, once the goal is fully recorded. Nothing in this class clears it again.
  game->isGoalScored = true;
  Invoke("changeState", kCelebrationDelay);
}

void Goal::changeState() {
  if (CoreGame* game = CoreGame::inGame.get()) game->state = CoreGame::PRE_GOAL;
  // Chained from here rather than from the trigger, so the collider delay starts only after the
  // state change.
  Invoke("enableCollider", kColliderDelay);
}

void Goal::enableCollider() {
  // A second stop, besides the one StopRecording makes on real time.
  host::ReplayRecorder::StopRecording();
  if (host::CapsuleCollider* body = keeperBody()) body->setEnabled(true);
}

host::Routine Goal::StopRecording() {
  // Real time keeps a changed time scale from moving the end of the recording.
  co_await host::WaitForSecondsRealtime(kRecordingStop);
  host::ReplayRecorder::StopRecording();
}

void GoalNet_Animate::OnTriggerEnter(host::Collider& other) {
  if (!other.gameObject().CompareTag("Ball") || !GoalNet) return;
  // A ball without a rigidbody is not stopped, but the net still reacts.
  if (host::Rigidbody* rb = other.attachedRigidbody()) rb->setVelocity({});
  GoalNet->SetTrigger(kGoalParam);
}
