/*
 * Runs a training drill from its settings template to its end dialog. Start places the template,
 * copies its values to the player, the controller and the UI, then calls ResetPlayer to prepare
 * the first attempt. A result comes in as a counter increment followed by AttemptComplete or
 * AttemptFailed, which close the attempt at once and start a delayed routine that either leaves
 * the drill waiting or ends it. isChallengeEnd keeps further results out, and isIncremented lets
 * one result count between two resets. The next attempt starts when the UI clears isChallengeEnd
 * and calls ResetPlayer again.
 */
#include "modes/TrainingManager.h"

#include "flow/MenuManager.h"
#include "host/animation/animator.h"
#include "host/animation/parent_constraint.h"
#include "host/character/follow_camera.h"
#include "host/character/third_person_controller.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/ui/rect_transform.h"
#include "modes/ResetObject.h"
#include "modes/TrainingAIPlayer.h"
#include "modes/TrainingBall.h"
#include "modes/TrainingLevels.h"
#include "modes/TrainingPlayer.h"
#include "shell/ChallengeLadder.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

namespace {
// Animator parameters by id, looked up once.
const int kWinParam = host::Animator::StringToHash("Win");
const int kLoseParam = host::Animator::StringToHash("Lose");
}  // namespace

using host::Log;
using host::str;
using Status = TrainingUiManager::ChallengeFinalStatus;

host::Ref<TrainingManager> TrainingManager::instance;

namespace {
SoundEffectManager* sound() { return SoundEffectManager::mInstance.get(); }

// The attempt-end sound with its heavy pulse.
void attemptEndSound() {
  if (SoundEffectManager* s = sound()) s->playRoundUpSound();
}

TrainingPlayer* playerOf(const host::Ref<host::GameObject>& g) { return g ? g->GetComponent<TrainingPlayer>() : nullptr; }
}  // namespace

void TrainingManager::Awake() { instance = this; }

void TrainingManager::OnDestroy() {
  // The slot is emptied only if it still points here, so a manager that has meanwhile registered
  // itself is not wiped by the old one going away.
  if (instance.get() == this) instance = nullptr;
}

void TrainingManager::Start() { InitLevel(); }

int TrainingManager::GetTotalChallengeLevels() const { return ChallengeLadder::size(); }

void TrainingManager::InitLevel() {
  currentLevel = GameConstants::GetCurrentChallengeToPlay();
  allowedAttempts = GameConstants::totalAttempts;
  totalObjectives = GameConstants::totalObjectives;
  // A drill that cannot be built leaves nothing to play, so the scene returns to the training
  // menu.
  if (!CreateCurrentLevel(currentLevel)) backToLadder();
}

void TrainingManager::backToLadder() {
  // Set before the wait, so that isOpen() is already false while the scene waits to be left.
  isChallengeEnd = true;
  StartCoroutine([]() -> host::Routine {
    // The training scene's own load may still be finishing.
    co_await host::WaitWhile([] { return ControllerScript::loadInFlight(); });
    // The menu state is written before the load is requested, the same order the UI uses when it
    // leaves a drill.
    MenuManager::state = MenuManager::MenuState::TRAINING_MENU;
    ControllerScript::LoadMainMenuScene();
  }());
}

// Builds the drill from the ladder's current entry and returns false when it has no usable
// settings. The log messages add one to currentLevel, so index 0 is reported as drill 1.
bool TrainingManager::CreateCurrentLevel(int) {
  if (SoundEffectManager* s = sound()) {
    s->stopMenuBackgroundSound();
    s->playMatchBackgroundSound();
  }
  const auto* level = ChallengeLadder::currentAs<TrainingLevels>(MayhemLevel::MayhemType::Training, "Training scene");
  if (!level) return false;
  if (!level->level_SettingsObject) {
    Log::Error(str("Drill ", currentLevel + 1, " has no settings template"));
    return false;
  }
  host::GameObject* placed = host::Instantiate(level->level_SettingsObject);
  currentLevelSettings = placed ? placed->GetComponent<TrainingLevelSettings>() : nullptr;
  if (!currentLevelSettings) {
    Log::Error(str("Drill ", currentLevel + 1, ": its template has no drill settings"));
    // The placed object is of no use without its settings component, so it is removed instead of
    // staying in the scene.
    if (placed) host::Destroy(placed);
    return false;
  }
  TrainingLevelSettings& s = *currentLevelSettings;
  positions = s.positions;
  TrainingUiManager* ui = uiManager.get();
  // Needs currentLevelSettings to be set already, because ShowHideTutorial reads the description
  // text through it.
  if (s.hasTutorial && ui) ui->ShowHideTutorial(true);
  if (playerObject) playerControler = playerObject->GetComponent<host::ThirdPersonController>();
  if (host::ThirdPersonController* c = playerControler.get()) {
    c->playerCanMove = s.playerCanMove;
    c->movingTurnSpeed = s.PlayerMovingTurnSpeed;
    c->stationaryTurnSpeed = s.PlayerStationaryTurnSpeed;
  }
  if (ui) {
    ui->UpdateObjectives();
    ui->UpdateAttempts();
  }
  if (TrainingPlayer* p = playerOf(playerObject)) {
    p->isPassingLevel = s.isPassingLevel;
    p->power = s.ballForce;
    p->heightLimit = s.ballHeight;
  }
  if (s.challengeEndImage && ui) ui->challenge_EndImage = s.challengeEndImage->GetComponent<host::Image>();
  if (ui) ui->SetupControls();
  // Comes last because it reads the settings and the positions stored above, and the end image
  // just handed to the UI.
  ResetPlayer();
  return true;
}

// Prepares the scene for one attempt: player, ball, camera, knocked objects, AI players, end image
// and checkpoints. It leaves the counters and isChallengeEnd alone, so a caller that starts a new
// attempt must clear isChallengeEnd first.
void TrainingManager::ResetPlayer() {
  TrainingLevelSettings* s = currentLevelSettings.get();
  TrainingUiManager* ui = uiManager.get();
  TrainingPlayer* player = playerOf(playerObject);
  if (!s) return;
  if (SoundEffectManager* snd = sound()) snd->playWhislteSound();
  if (s->hasWinningParticleEffects) s->StopWinningParticles();
  if (ui) ui->UpdateLevelText();

  // The start position of this objective, else the first one.
  const playerPositions* start = nullptr;
  // The name follows the number of successes so far: after two successes "Start2" is looked up. A
  // failure leaves currentObjective unchanged, so the same start is used again.
  std::string wanted = "Start" + std::to_string(currentObjective);
  for (auto& p : positions)
    if (p.name == wanted) {
      start = &p;
      break;
    }
  if (!start && !positions.empty()) start = &positions.front();
  if (start && start->posTransform && playerObject)
    playerObject->transform().SetPositionAndRotation(start->posTransform->position(), start->posTransform->rotation());
  else if (start) Log::Warning(str("Drill start position ", start->name, " has no marker"));

  // Reopens the counters. Without this the increment methods would ignore the result of the coming
  // attempt.
  isIncremented = false;
  if (player && player->my_animator) {
    player->my_animator->SetBool(kWinParam, false);
    player->my_animator->SetBool(kLoseParam, false);
  }
  if (TrainingBall* b = ball.get()) {
    // The kick and endAttempt both take the owner away. The UI refuses to charge a shot, and the
    // aim line stays empty, until the ball has one again.
    b->owner = ballPoint;
    if (b->trail) b->trail->emitting = false;
    if (b->body) {
      // Speed and spin left from the last kick are removed, or the ball would roll away from the
      // player's foot.
      b->body->setVelocity({});
      b->body->setAngularVelocity({});
    }
    if (ballPoint) b->transform().setPosition(ballPoint->position());
  }
  if (player) {
    // Kickball scales this value by the charge and then sets it to zero, so the full force has to
    // be loaded again here.
    player->power = s->ballForce;
    player->isBallShooted = false;
  }
  if (ui) {
    // A hidden end image comes back only while the attempt is open, which is why
    // OnContinueObjective clears isChallengeEnd before it calls this method.
    if (ui->challenge_EndImage && !ui->challenge_EndImage->gameObject().activeSelf() && !isChallengeEnd)
      ui->challenge_EndImage->gameObject().SetActive(true);
    // Lets OnChallengeEnd open a dialog again.
    ui->isDialogShowed = false;
    // A kick whose clip never reached its event must not block the next charge.
    ui->isShooting = false;
    ui->SetupControls();
  }
  if (player && player->playerAim)
    player->playerAim->SetActive(s->controlsType.joystickControls ==
                                 ControlsType::Joystick_Type::HorizontalRotateJoystick);
  if (host::FollowCamera* cam = playerCam.get()) {
    // The camera loses its target after a kick and at the end of an attempt, so it is pointed at
    // the ball again.
    cam->SetTarget(ball ? &ball->transform() : nullptr);
    cam->setEnabled(true);
  }
  if (!hittedObjects.empty()) ResetHittedCones();
  if (ui) ui->Ispressed = false;
  // In a passing drill the AI players are not reset here; OnContinueObjective does it before
  // calling this method.
  if (!(player && player->isPassingLevel))
    for (auto& ai : s->aiPlayersinLevel)
      if (ai) ai->SetInit();
  if (!s->ObjectiveDifferentPositions.empty() && s->challengeEndImage) {
    // With three positions, objectives 0, 1 and 2 use their own entry, and objective 3 falls back
    // to entry 0.
    size_t i = static_cast<size_t>(currentObjective) < s->ObjectiveDifferentPositions.size()
                   ? static_cast<size_t>(currentObjective)
                   : 0;
    if (host::Transform* to = s->ObjectiveDifferentPositions[i].get()) {
      host::Transform& m = s->challengeEndImage->transform();
      // Only x and z are taken from the position, so the end image keeps its own height.
      m.setPosition({to->position().x, m.position().y, to->position().z});
    }
  }
  // The band markers beside the power bar.
  if (ui && ui->powerImageFiller)
    if (host::Transform* bar = ui->powerImageFiller->transform().parent())
      for (int child : {1, 2}) {
        if (child >= bar->childCount()) break;
        host::GameObject& mark = bar->GetChild(child)->gameObject();
        mark.SetActive(s->hasPowerRanges);
        if (!s->hasPowerRanges) continue;
        // The x offset scales with the band's upper limit, for example 0.8 gives 0.8 * 26.85 =
        // 21.48; y is kept.
        if (auto* r = mark.GetComponent<host::RectTransform>())
          r->setAnchoredPosition({s->GetMaxBallForce() * 26.85f, r->anchoredPosition().y});
      }
  if (s->isPointsLevel) resetLevelPoints();
}

// Counts a success once per reset. The flag is shared with IncrementAttempt, so the first result
// wins and a second contact in the same attempt changes neither counter.
void TrainingManager::IncrementObjective() {
  if (isIncremented) return;
  isIncremented = true;
  ++currentObjective;
}

void TrainingManager::IncrementAttempt() {
  if (isIncremented) return;
  isIncremented = true;
  ++currentAttempt;
}

// The part common to success and failure. isChallengeEnd makes isOpen() false, so later contacts
// no longer count, and taking the ball's owner away stops charging and clears the aim line.
void TrainingManager::endAttempt() {
  attemptEndSound();
  isChallengeEnd = true;
  if (playerCam) playerCam->SetTarget(nullptr);
  if (ball) ball->owner = nullptr;
  if (TrainingPlayer* p = playerOf(playerObject)) p->isBallShooted = false;
}

// Call this after IncrementObjective: the dialog opens at once and prints the counter. The delay
// only applies to the routine started at the end.
void TrainingManager::AttemptComplete(float delay) {
  endAttempt();
  if (uiManager) uiManager->OnAttemptComplete();
  StartCoroutine(completeAttempt(delay));
}

void TrainingManager::AttemptFailed(float delay) {
  endAttempt();
  if (uiManager) uiManager->OnAttemptFailed();
  StartCoroutine(failAttempt(delay));
}

// Before the last objective this waits once, plays the effect and stops; the next attempt then
// waits for OnContinueObjective. On the last objective it waits twice, so a delay of 0.5 ends the
// drill after one second.
host::Routine TrainingManager::completeAttempt(float delay) {
  co_await host::WaitForSeconds(delay);
  TrainingLevelSettings* s = currentLevelSettings.get();
  if (currentObjective < totalObjectives) {
    if (s && s->hasWinningParticleEffects) s->PlayWinningParticles();
    co_return;
  }
  co_await host::WaitForSeconds(delay);
  // The attempt dialog is closed first so that it does not stay open together with the end dialog.
  if (uiManager && uiManager->AttemptDialog) uiManager->AttemptDialog->SetActive(false);
  ChallengeEnd(Status::SUCCESS);
  // currentLevel counts from 0 while the requested level counts from 1, so the next drill is
  // currentLevel + 2: finishing index 3, shown as level 4, requests level 5.
  GameConstants::SetChallengeRequestedLevel(currentLevel + 2);
  if (s && s->hasWinningParticleEffects) s->PlayWinningParticles();
}

host::Routine TrainingManager::failAttempt(float delay) {
  co_await host::WaitForSeconds(delay);
  TrainingLevelSettings* s = currentLevelSettings.get();
  // The counter already includes this failure. With five allowed, the fifth makes it 5 < 5, which
  // is false, and the drill ends.
  if (currentAttempt < allowedAttempts) {
    if (s && s->hasWinningParticleEffects) s->StopWinningParticles();
    co_return;
  }
  co_await host::WaitForSeconds(delay);
  if (uiManager && uiManager->AttemptDialog) uiManager->AttemptDialog->SetActive(false);
  ChallengeEnd(Status::FAILED);
  if (s && s->hasWinningParticleEffects) s->StopWinningParticles();
}

void TrainingManager::ChallengeEnd(Status status) {
  if (SoundEffectManager* s = sound()) s->playEventSound();
  if (playerCam) playerCam->SetTarget(nullptr);
  isChallengeEnd = true;
  if (uiManager) uiManager->OnChallengeEnd(status);
}

// Duplicates are not filtered; an object listed twice is simply put back twice.
void TrainingManager::AddhittedObjects(host::GameObject* obj) {
  if (obj) hittedObjects.emplace_back(obj);
}

// Puts knocked objects back where their ResetObject recorded them. Entries that are gone or have
// no ResetObject are skipped, and the list is emptied for the next attempt.
void TrainingManager::ResetHittedCones() {
  for (auto& obj : hittedObjects) {
    if (!obj) continue;
    auto* r = obj->GetComponent<ResetObject>();
    if (!r) continue;
    if (!obj->activeSelf()) obj->SetActive(true);
    obj->transform().SetPositionAndRotation(r->GetInitialPosition(), r->GetInitialRotation());
    if (auto* body = obj->GetComponent<host::Rigidbody>()) {
      body->setVelocity({});
      body->setAngularVelocity({});
    }
  }
  hittedObjects.clear();
}

// A checkpoint's marker is the object its parent constraint follows as source 0. The result is
// null when the point, the constraint or the source is missing, and callers check for that.
host::GameObject* TrainingManager::marker(host::GameObject* point) const {
  auto* c = point ? point->GetComponent<host::ParentConstraint>() : nullptr;
  host::Transform* source = c ? c->GetSource(0).sourceTransform.get() : nullptr;
  return source ? &source->gameObject() : nullptr;
}

// Rewinds the trail to its first point. With four points, 0 to 2 are hidden, the markers of 0 and
// 1 are labelled "1" and "2", then the last point and the first are shown.
void TrainingManager::resetLevelPoints() {
  TrainingLevelSettings* s = currentLevelSettings.get();
  if (!s) return;
  auto& points = s->LevelPoints;
  int n = static_cast<int>(points.size());
  currentLevelPoint = 0;
  if (n < 2) {
    Log::Error(str("Drill ", currentLevel + 1, ": a checkpoint trail needs two points, it has ", n));
    return;
  }
  for (int i = 0; i <= n - 2; ++i) {
    host::GameObject* point = points[i].get();
    if (!point) continue;
    if (host::GameObject* m = marker(point)) {
      m->SetActive(false);
      if (i < n - 2 && m->transform().childCount() > 0)
        if (auto* t = m->transform().GetChild(0)->gameObject().GetComponent<host::TextBase>()) t->setText(std::to_string(i + 1));
    }
    point->SetActive(false);
  }
  // Must follow the hiding loop, which also switched off point 0.
  for (int i : {n - 1, 0})
    if (host::GameObject* point = points[i].get()) {
      point->SetActive(true);
      if (host::GameObject* m = marker(point)) m->SetActive(true);
    }
}

// Moves the trail on by one point. With four points, reaching 0 shows 1; reaching 1 hides the last
// point and shows 2; reaching 2 shows the last point again as the current one.
void TrainingManager::UpdateLevelPoint() {
  TrainingLevelSettings* s = currentLevelSettings.get();
  if (!s || s->LevelPoints.size() < 2) return;
  auto& points = s->LevelPoints;
  int n = static_cast<int>(points.size());
  auto showPoint = [&](int i, bool on) {
    if (i < 0 || i >= n || !points[i]) return;
    points[i]->SetActive(on);
    if (host::GameObject* m = marker(points[i].get())) m->SetActive(on);
  };
  // Taken before the index moves on, because the effect belongs at the point just reached.
  host::GameObject* reached = currentLevelPoint < n ? points[currentLevelPoint].get() : nullptr;
  showPoint(currentLevelPoint, false);
  if (host::ParticleSystem* fx = objectiveSuccessParticle.get(); fx && reached) {
    fx->Stop();
    fx->transform().setPosition(reached->transform().position());
    fx->Play();
  }
  // The index stops at the last point, so further calls cannot run past the end of the list.
  if (currentLevelPoint != n - 1) ++currentLevelPoint;
  if (currentLevelPoint == n - 2) showPoint(n - 1, false);
  showPoint(currentLevelPoint, true);
}

void TrainingManager::Update() {
  TrainingLevelSettings* s = currentLevelSettings.get();
  if (!s || !s->hasTutorial || !playerControler) return;
  host::Vector3 move = playerControler->moveValue();
  if (move.x > 0 || move.y > 0 || move.z > 0) {
    if (uiManager) uiManager->ShowHideTutorial(false);
    // The flag lives in the placed settings, so a restart within the scene does not bring the
    // tutorial back. The UI clears the same flag when a charge starts first.
    s->hasTutorial = false;
    OnTutorialDone();
  }
}

void TrainingManager::OnTutorialDone() {
  if (currentLevelSettings) currentLevelSettings->hasTutorial = false;
  if (uiManager) uiManager->ShowHideTutorial(false);
}
