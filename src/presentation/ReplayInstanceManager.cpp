/*
 * Runs the goal replay as a chain of delayed calls by name. PlayLastRecording queues replaySplash
 * and wait; wait plays one pass and queues itself again, until the third pass queues wait3, which
 * puts the match back. counter selects the pass, tap blocks further passes once the third has
 * begun, and running_ lets a skip act only during a sequence. Since wait changes the cameras, the
 * HUD and the time scale, a started sequence has to end through wait3.
 */
#include "presentation/ReplayInstanceManager.h"

#include "host/animation/animator.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/replay/replay_recorder.h"
#include "host/ui/button.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "match/Goal.h"
#include "match/Player.h"
#include "presentation/Camera_Script.h"
#include "presentation/GoalCameras.h"
#include "services/AdController.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using Mode = GameModeManager::GameMode;

host::Ref<ReplayInstanceManager> ReplayInstanceManager::Instance;

namespace {
// The table is indexed by the enum's numeric value, so its order has to follow the enum; a value
// outside it gives "?".
const char* modeName(Mode m) {
  static constexpr const char* kNames[] = {"NONE",        "QUICK_MATCH", "WORLDMAP", "TUTORIAL", "DAILY_CHALLENGE",
                                           "TOURNAMENT",  "WORLDCUP",    "LEAGUE",   "SUDDEN_DEATH", "QUARTERFINAL",
                                           "WCKNOCKOUTS", "TRAINING",    "KNOCKOUT", "MAP",      "PENALTY"};
  const int i = static_cast<int>(m);
  return i >= 0 && i < static_cast<int>(std::size(kNames)) ? kNames[i] : "?";
}
}  // namespace

// The names passed to Invoke and CancelInvoke below are among these, so the strings must stay in
// step.
ReplayInstanceManager::ReplayInstanceManager() {
  exposeMethod("StartRecording", [this] { StartRecording(); });
  exposeMethod("StopRecording", [this] { StopRecording(); });
  exposeMethod("PlayLastRecording", [this] { PlayLastRecording(); });
  exposeMethod("SkipReplay", [this] { SkipReplay(); });
  exposeMethod("replaySplash", [this] { replaySplash(); });
  exposeMethod("wait", [this] { wait(); });
  exposeMethod("wait3", [this] { wait3(); });
  exposeMethod("CompleteGoalLevel", [this] { CompleteGoalLevel(); });
}

void ReplayInstanceManager::Awake() { Instance = this; }

void ReplayInstanceManager::Start() {
  if (!coreGame) coreGame = CoreGame::inGame;
  if (!G_Cam) G_Cam = host::FindObjectOfType<GoalCameras>(true);
  goal = host::FindObjectOfType<Goal>();
  if (skipButton) {
    // Earlier listeners are dropped first, so one click runs SkipReplay once.
    skipButton->onClick.RemoveAllListeners();
    skipButton->onClick.AddListener(this, [this] { SkipReplay(); });
  }
}

bool ReplayInstanceManager::isPlayingRecording() { return host::ReplayRecorder::IsReplaying(); }

float ReplayInstanceManager::recordingCap() {
  const ReplayInstanceManager* director = Instance.get();
  return director ? director->recordingWindow : host::ReplayRecorder::kDefaultWindow;
}

void ReplayInstanceManager::StartRecording() { host::ReplayRecorder::BeginRecording(recordingWindow); }

void ReplayInstanceManager::StopRecording() { host::ReplayRecorder::StopRecording(); }

void ReplayInstanceManager::setBanner(bool shown) {
  if (Goal* g = goal.get())
    if (g->goalHud) g->goalHud->SetActive(shown);
}

void ReplayInstanceManager::PlayLastRecording() {
  host::Log::Debug("Play Last Recording ", modeName(GameModeManager::mode));
  // In this mode nothing is queued and running_ is not set, so a later skip has nothing to end.
  if (GameModeManager::mode == Mode::WORLDMAP) return;
  running_ = true;
  setBanner(false);
  if (GoalVFX) GoalVFX->SetActive(true);
  // The splash comes at 0.4 and the first pass at 2, so the goal cameras' object is already active
  // when wait calls ActiveCam on it.
  Invoke("replaySplash", kSplashDelay);
  Invoke("wait", kFirstPassDelay);
  if (ReviveStamina) {
    ReviveStamina->gameObject().SetActive(true);
    if (auto* anim = ReviveStamina->GetComponent<host::Animator>()) anim->setSpeed(1.5f);
  }
}

// Outside a sequence this does nothing; inside one the ending runs at once and cancels whatever
// call was still queued.
void ReplayInstanceManager::SkipReplay() {
  if (running_) wait3();
}

void ReplayInstanceManager::replaySplash() {
  if (G_Cam) G_Cam->gameObject().SetActive(true);
  setBanner(false);
}

// For a player goal with isHalfTime false, true != false holds and pick(1, 2) gives 1; with
// isHalfTime true it gives 2. An opponent goal swaps the two results. Without a match, isHalfTime
// counts as false.
int ReplayInstanceManager::pick(int first, int second) const {
  const CoreGame* game = coreGame.get();
  const bool playerScored = Goal::playerGoal;
  const bool secondHalf = game && game->isHalfTime;
  return playerScored != secondHalf ? first : second;
}

// Switching off disables the camera script and the match object's camera and deactivates myCam's
// object. Switching on reverses this and also activates the match object itself, in case it was
// off.
void ReplayInstanceManager::mainCameraOn(bool on) {
  CoreGame* game = coreGame.get();
  Camera_Script* script = game ? game->cameraScript.get() : nullptr;
  if (script) script->setEnabled(on);
  if (script && script->myCam) script->myCam->gameObject().SetActive(on);
  if (game) {
    if (on) game->gameObject().SetActive(true);
    if (auto* cam = game->GetComponent<host::Camera>()) cam->setEnabled(on);
  }
}

// Plays one pass and queues what follows. For a player goal with isHalfTime false, counter 0 shows
// camera 1 at time scale 0.8, counter 1 camera 3 at 0.5, and counter 2 camera 0 at 0.5, after
// which wait3 is queued.
void ReplayInstanceManager::wait() {
  CoreGame* game = coreGame.get();
  if (game && game->state == CoreGame::BREAK_TIME) {
    // Half time or full time took over: the sequence ends rather than leave the match frozen.
    if (running_) wait3();
    return;
  }
  // tap is 1 from the start of the third pass until wait3 clears it, so a stray call cannot start
  // a fourth.
  if (tap == 1) return;
  mainCameraOn(false);
  if (game && game->gameplayHud) game->gameplayHud->SetActive(false);
  setBanner(false);
  const float length = host::ReplayRecorder::RecordingLength();
  // Held to 2, the last index of kPassTimeScales.
  const int pass = counter < 2 ? counter : 2;
  host::ReplayRecorder::BeginPlayback();
  host::Time::setTimeScale(kPassTimeScales[pass]);
  if (pass == 0) {
    if (GoalVFX) GoalVFX->SetActive(false);
    GoalCameras::CurrentCam = pick(1, 2);
  } else if (pass == 1) {
    if (skipButton) skipButton->gameObject().SetActive(true);
    GoalCameras::CurrentCam = pick(3, 4);
  } else {
    tap = 1;
    ++counter;
    GoalCameras::CurrentCam = pick(0, 6);
    if (G_Cam) G_Cam->ActiveCam(true);
    CancelInvoke("wait");
    CancelInvoke("wait3");
    Invoke("wait3", length);
    return;
  }
  if (G_Cam) G_Cam->ActiveCam(true);
  ++counter;
  // A wait still queued is dropped before the next one is added, so two passes cannot overlap.
  CancelInvoke("wait");
  Invoke("wait", length);
}

// Ends the sequence after the last pass, on a skip or when a break takes over. Queued calls are
// cancelled so none fires into the resumed match, and counter, tap and running_ return to their
// starting values so the next goal begins with the first pass.
void ReplayInstanceManager::wait3() {
  CoreGame* game = coreGame.get();
  if (game) game->isReplayPlaying = false;
  CheckForAd();
  CancelInvoke("wait");
  CancelInvoke("wait3");
  CancelInvoke("replaySplash");
  if (GoalVFX) GoalVFX->SetActive(false);
  counter = 0;
  mainCameraOn(true);
  host::ReplayRecorder::StopPlayback();
  if (game && game->gameplayHud) game->gameplayHud->SetActive(true);
  if (game && game->spot) game->spot->gameObject().SetActive(true);
  host::Time::setTimeScale(1);
  if (G_Cam) {
    G_Cam->ActiveCam(true);
    if (G_Cam->curCamera) G_Cam->curCamera->gameObject().SetActive(false);
    G_Cam->gameObject().SetActive(false);
  }
  if (skipButton) skipButton->gameObject().SetActive(false);
  if (ReviveStamina) ReviveStamina->gameObject().SetActive(false);
  if (game)
    if (auto* cam = game->GetComponent<host::Camera>()) cam->fieldOfView = 40;
  // A player in PASSING keeps his state and his celebCompleted flag; everyone else on both sides
  // is reset.
  if (game)
    for (const auto* side : {&game->players, &game->opponents})
      for (const auto& g : *side)
        if (Player* p = g.get(); p && p->state != Player::PASSING) {
          p->SetState(Player::RESTING);
          p->celebCompleted = false;
        }
  if (GameModeManager::mode == Mode::WORLDMAP) Invoke("CompleteGoalLevel", 1.5f);
  tap = 0;
  running_ = false;
}

// AdCondition 0 shows nothing and 1 shows an ad whoever scored. 2 needs a player goal that leaves
// score_local even, such as 2 or 4, and any other value needs a player goal that leaves it odd.
// Once isRevivedStamina is set, no ad is requested here.
void ReplayInstanceManager::CheckForAd() {
  if (GameConstants::isRevivedStamina) return;
  const CoreGame* game = coreGame.get();
  const bool playerScored = Goal::playerGoal;
  const int score = game ? game->score_local : 0;
  bool ad = false;
  switch (GameConstants::AdCondition) {
    case 0: host::Log::Debug("jx No AD"); break;
    case 1:
      host::Log::Debug("jx AD at every goal");
      ad = true;
      break;
    case 2:
      ad = playerScored && score % 2 == 0;
      if (ad) host::Log::Debug("jx AD at even number");
      break;
    default:
      ad = playerScored && score % 2 != 0;
      if (ad) host::Log::Debug("jx AD at odd number");
      break;
  }
  if (ad)
    if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::INTERSTITIAL);
}

void ReplayInstanceManager::CompleteGoalLevel() {
  if (CoreLevels* level = CoreLevels::instance.get()) level->CheckForMayhemComplete();
}
