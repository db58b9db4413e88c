/*
 * Drives the drill's screen: it charges the shot, shows controls and counters, and opens the
 * attempt and end dialogs. Update turns holding and releasing X into a bar value and a kick
 * animation, and TrainingPlayer reads that value when the ball is struck. The manager reports
 * results here; OnContinueObjective then reopens the attempt and has the manager reset the scene.
 * The end and pause dialogs get their buttons from OnChallengeEnd, which lead to restart, resume,
 * skip or back to the training menu.
 */
#include "modes/TrainingUiManager.h"

#include "competitions/TeamFlagSelection.h"
#include "flow/MenuManager.h"
#include "host/animation/animator.h"
#include "host/camera.h"
#include "host/engine.h"
#include "host/input.h"
#include "host/log.h"
#include "host/ui/rect_transform.h"
#include "modes/TextLocalize.h"
#include "modes/TrainingAIPlayer.h"
#include "modes/TrainingBall.h"
#include "modes/TrainingDialogManager.h"
#include "modes/TrainingManager.h"
#include "modes/TrainingPlayer.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "sound/SoundEffectManager.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "shell/Screens.h"

namespace {
// Animator parameters by id, looked up once.
const int kKTParam = host::Animator::StringToHash("KT");
}  // namespace

using host::Log;
using host::str;
using Status = TrainingUiManager::ChallengeFinalStatus;
using Buttons = ControlsType::ButtonType_Type;
using Stick = ControlsType::Joystick_Type;

namespace {
TrainingManager* run() { return TrainingManager::instance.get(); }
// Null until the manager has placed a drill, so callers check the result.
TrainingLevelSettings* settings() {
  TrainingManager* m = run();
  return m ? m->currentLevelSettings.get() : nullptr;
}
TrainingPlayer* player() {
  TrainingManager* m = run();
  return m && m->playerObject ? m->playerObject->GetComponent<TrainingPlayer>() : nullptr;
}
SoundEffectManager* sound() { return SoundEffectManager::mInstance.get(); }
void show(const host::Ref<host::GameObject>& g, bool on) {
  if (g) g->SetActive(on);
}
void tint(const host::Ref<host::Image>& image, host::Color c) {
  if (image) image->setColor(c);
}
}  // namespace

// Start invokes DisableMe through its name string, so renaming it means changing both places.
TrainingUiManager::TrainingUiManager() {
  exposeMethod("OnContinueObjective", [this] { OnContinueObjective(); });
  exposeMethod("OnDiscriptionBtn", [this] { OnDiscriptionBtn(); });
  exposeMethod("DisableMe", [this] { DisableMe(); });
  exposeMethod("StartFillingPower", [this] { StartFillingPower(); });
  exposeMethod("StopFillingPower", [this] { StopFillingPower(); });
  exposeMethod("PauseGame", [this] { PauseGame(); });
  exposeMethod("GiveReward", [this] { GiveReward(); });
}

void TrainingUiManager::Start() {
  show(challengeModeControls, false);
  if (powerImageFiller) powerImageFiller->setFillAmount(0);
  // The squad of the player's team, as a match reads it: a drill started from the menus has no versus screen.
  if (!ControllerScript::team1Name.empty()) TeamFlagSelection::loadSquadOf(ControllerScript::team1Name);
  // Read after the squad has been loaded above, so that the name belongs to the player's current
  // team.
  if (playerNameText) playerNameText->setText(TeamFlagSelection::playerNames[0]);
  if (auto* factory = InstantiateMenuManager::mInstance.get(); factory && teamFlagImg)
    for (auto& flag : factory->flagsSprites)
      if (flag && flag->name == ControllerScript::team1Name) {
        teamFlagImg->setSprite(flag);
        break;
      }
  if (teamNameText) teamNameText->setText(ControllerScript::team1Name);
  SetupControls();
  // A description that is open at the start closes itself after three seconds, and DisableMe then
  // shows the controls.
  if (challengeDiscriptionDialog && challengeDiscriptionDialog->activeSelf()) Invoke("DisableMe", 3);
}

// A press of X empties the bar, holding it fills the bar, and releasing it starts the kick.
// Nothing happens while the attempt is closed or paused, or when the player, the settings or the
// bar are missing.
void TrainingUiManager::Update() {
  TrainingManager* m = run();
  TrainingPlayer* p = player();
  TrainingLevelSettings* s = settings();
  if (!m || !m->isOpen() || !p || !s || !powerImageFiller) return;
  // While the kick clip plays the bar must keep its value, because Kickball still has to read it.
  if (p->my_animator && p->my_animator->GetCurrentAnimatorStateInfo().IsName("Kick")) return;
  // A charge needs a ball that is still owned and not yet shot. isShooting covers the time between
  // the release and the moment Kickball runs.
  if (!p->ball || !p->ball->owner || p->isBallShooted || isShooting) return;
  host::Image& fill = *powerImageFiller;
  if (host::Input::GetKeyDown(host::KeyCode::X) && !Ispressed) {
    fill.setFillAmount(0);
    Ispressed = true;
  }
  if (host::Input::GetKeyUp(host::KeyCode::X) && Ispressed) Ispressed = false;
  // A held charge runs round the bar.
  if (fill.fillAmount() >= 1) fill.setFillAmount(0);
  if (Ispressed && fill.fillAmount() < 1) {
    if (joystick && joystick->activeSelf()) joystick->SetActive(false);
    // Starting a charge also counts as having understood the tutorial, so it closes for good.
    if (s->hasTutorial) {
      ShowHideTutorial(false);
      s->hasTutorial = false;
    }
    // Remembers that the bar holds a real charge; the release branch fires only when this is set.
    hasPower = true;
    if (powerUIObject) {
      powerUIObject->SetActive(true);
      host::Camera* cam = host::Camera::main();
      if (cam && powerUIPosition) {
        // The bar is a screen element, so the world position it should follow is projected to the
        // screen and its depth dropped.
        host::Vector3 at = cam->WorldToScreenPoint(powerUIPosition->position());
        powerUIObject->transform().setPosition({at.x, at.y, 0});
      }
    }
    // Scaled by frame time, so the speed does not depend on the frame rate: a factor of 0.5 fills
    // the bar in two seconds.
    fill.setFillAmount(fill.fillAmount() + fillingFactor * host::Time::deltaTime());
    float f = fill.fillAmount();
    // The lower limit belongs to the band and the upper does not: with 0.6 to 0.8, a fill of 0.6
    // is green and 0.8 is white.
    bool inBand = s->hasPowerRanges && s->GetMinBallForce() <= f && f < s->GetMaxBallForce();
    fill.setColor(inBand ? host::Color{0, 1, 0, 1} : host::Color{1, 1, 1, 1});
  } else if (!Ispressed && fill.fillAmount() > 0 && hasPower) {
    // The release only starts the animation. The bar keeps its value for Kickball, and clearing
    // hasPower stops this branch from firing again on the next frame.
    isShooting = true;
    show(powerUIObject, false);
    if (SoundEffectManager* snd = sound()) snd->playKickSound();
    if (p->my_animator) p->my_animator->SetTrigger(kKTParam);
    hasPower = false;
  }
}

void TrainingUiManager::StopFillingPower() {
  isFilling = false;
  show(powerUIObject, false);
}

void TrainingUiManager::showControls(bool on) { show(challengeModeControls, on); }

// Hiding works without settings; the description text is filled in and localized only when the
// dialog is shown.
void TrainingUiManager::ShowHideTutorial(bool on) {
  show(challengeDiscriptionDialog, on);
  TrainingLevelSettings* s = settings();
  if (on && discriptionText && s) {
    discriptionText->setText(s->level_Discription);
    GameConstants::updateTextLocalization(*discriptionText);
  }
}

void TrainingUiManager::UpdateObjectives() {
  if (TrainingManager* m = run(); m && objectiveText)
    objectiveText->setText(str(m->currentObjective, "/", m->totalObjectives));
}

void TrainingUiManager::UpdateAttempts() {
  if (TrainingManager* m = run(); m && attemptsText)
    attemptsText->setText(str(m->currentAttempt, "/", m->allowedAttempts));
}

void TrainingUiManager::UpdateLevelText() {
  if (TrainingManager* m = run(); m && levelText) levelText->setText(std::to_string(m->currentLevel + 1));
}

// Applies the drill's control scheme and can be called repeatedly. The jump button is set after
// the switch, so every scheme except JumpOnly hides it.
void TrainingUiManager::SetupControls() {
  TrainingLevelSettings* s = settings();
  if (!s) return;
  show(joystick, s->controlsType.joystickControls != Stick::None);
  switch (s->controlsType.buttonControls) {
    case Buttons::None: show(shootButton, false); show(passButton, false); break;
    case Buttons::ShootOnly: show(shootButton, true); show(passButton, false); break;
    case Buttons::PassOnly: show(shootButton, false); show(passButton, true); break;
    case Buttons::PassNShoot: show(shootButton, true); show(passButton, true); break;
    case Buttons::JumpOnly: show(shootButton, false); show(passButton, false); break;
  }
  show(JumpButton, s->controlsType.buttonControls == Buttons::JumpOnly);
}

// Expects the success to be counted already. A destroyable end image disappears with an effect at
// the ball; another one is tinted green until OnContinueObjective makes it white again.
void TrainingUiManager::OnAttemptComplete() {
  show(GameHeader, false);
  showControls(false);
  TrainingLevelSettings* s = settings();
  if (challenge_EndImage && s) {
    if (s->IsEndImageDestroyable) {
      challenge_EndImage->gameObject().SetActive(false);
      TrainingManager* m = run();
      if (host::ParticleSystem* fx = m ? m->objectiveSuccessParticle.get() : nullptr) {
        fx->Stop();
        if (m->ball) fx->transform().setPosition(m->ball->transform().position());
        fx->Play();
      }
    } else {
      challenge_EndImage->setColor({0, 1, 0, 0.5f});
    }
  }
  ShowAttemptDialog(ChallengeDialogMode::Complete);
}

void TrainingUiManager::OnAttemptFailed() {
  show(GameHeader, false);
  showControls(false);
  TrainingLevelSettings* s = settings();
  if (challenge_EndImage && s) {
    // A destroyable image is hidden here too, and ResetPlayer shows it again for the next attempt.
    if (s->IsEndImageDestroyable) challenge_EndImage->gameObject().SetActive(false);
    else challenge_EndImage->setColor({1, 0, 0, 0.5f});
  }
  ShowAttemptDialog(ChallengeDialogMode::Failed);
}

void TrainingUiManager::ShowAttemptDialog(ChallengeDialogMode mode) {
  show(AttemptDialog, true);
  TrainingManager* m = run();
  if (mode == ChallengeDialogMode::Failed) {
    tint(attemptDialogBG, {1, 0, 0, 0.5f});
    // The header counters are refreshed here, so they change together with the dialog that
    // announces the result.
    UpdateAttempts();
    if (attemptDialogTitleText) attemptDialogTitleText->setText("FAILED");
  } else {
    tint(attemptDialogBG, {0, 1, 0, 0.5f});
    UpdateObjectives();
    if (attemptDialogTitleText && m)
      attemptDialogTitleText->setText(str("SUCCESS ", m->currentObjective, " / ", m->totalObjectives));
  }
  // Runs after the text is set, since it works on the text component that now holds the new title.
  if (attemptDialogTitleText) UpdateTextLocalize(*attemptDialogTitleText);
}

// Closes the attempt dialog and starts the next attempt, unless the drill has already been
// decided.
void TrainingUiManager::OnContinueObjective() {
  show(GameHeader, true);
  show(AttemptDialog, false);
  TrainingManager* m = run();
  TrainingLevelSettings* s = settings();
  if (!m || !s) return;
  // Once either counter has reached its limit, the manager's delayed routine ends the drill, so no
  // further attempt may start.
  if (m->currentObjective >= m->totalObjectives || m->currentAttempt >= m->allowedAttempts) return;
  if (challenge_EndImage && !s->IsEndImageDestroyable) challenge_EndImage->setColor({1, 1, 1, 0.5f});
  if (s->isPassingLevel)
    for (auto& ai : s->aiPlayersinLevel)
      if (ai) {
        Log::Debug("Reseting Player");
        ai->SetInit();
      }
  show(m->VictoryObjects, false);
  showControls(true);
  // Must come before ResetPlayer, which shows a hidden end image again only while this flag is
  // false.
  m->isChallengeEnd = false;
  m->ResetPlayer();
}

void TrainingUiManager::OnDiscriptionBtn() {
  showControls(false);
  show(challengeDiscriptionDialog, true);
  // Freezes scaled game time while the description is read; DisableMe sets it back to 1.
  host::Time::setTimeScale(0);
}

void TrainingUiManager::DisableMe() {
  host::Time::setTimeScale(1);
  show(challengeDiscriptionDialog, false);
  showControls(true);
}

// --- the end, pause and leave operations ---

void TrainingUiManager::OnChallengeEnd(Status status) {
  // A second end report is ignored until ResetPlayer clears the flag.
  if (isDialogShowed) return;
  TrainingManager* m = run();
  TrainingLevelSettings* s = settings();
  if (!m) return;
  show(GameHeader, false);
  // The unlocked level is only raised here: 5 unlocked stays 5 when the requested level is 3.
  if (GameConstants::GetChallengeTotalLevelUnlocked() < GameConstants::GetChallengeRequestedLevel())
    GameConstants::SetChallengeTotalLevelUnlocked(GameConstants::GetChallengeRequestedLevel());
  std::function<void()> left, right;
  const char* title = "SUCCESS";
  switch (status) {
    case Status::SUCCESS:
      left = [this] { RestartChallenge(); };
      right = [this] { ContinueChallenge(); };
      break;
    case Status::FAILED:
      title = "FAILED";
      left = [this] { QuitChallenge(); };
      right = [this] { RestartChallenge(); };
      break;
    case Status::PAUSED:
      title = "PAUSED";
      left = [this] { QuitChallenge(); };
      right = [this] { ResumeGame(); };
      break;
  }
  host::Ref<TrainingUiManager> self(this);
  // The dialog keeps these callbacks, so each one checks that this UI still exists before it
  // touches it.
  auto guarded = [self](std::function<void()> f) {
    return [self, f = std::move(f)] {
      if (self) f();
    };
  };
  // The values are handed over before the dialog is opened, so they are in place when it appears.
  TrainingDialogManager::Setvalues(status, title, s ? s->level_Name : std::string(), m->currentObjective,
                                   m->totalObjectives, m->currentAttempt, m->allowedAttempts, guarded(left),
                                   guarded(right), guarded([this] { SkipLevel(); }));
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (factory && factory->challengeInGameDialogue) dialog_ = screens::open(factory->challengeInGameDialogue);
  else Log::Error("No drill end dialog template");
  // A pause does not set the flag, so the drill's real result can still open its dialog after
  // resuming.
  if (status != Status::PAUSED) isDialogShowed = true;
}

// Zeroes both counters in the manager first, then refreshes the header texts that read them.
void TrainingUiManager::clearCounters() {
  if (TrainingManager* m = run()) {
    m->SetCurrentAttempts(0);
    m->SetCurrentObjective(0);
  }
  UpdateAttempts();
  UpdateObjectives();
}

// Leaves the drill for the training menu; the next drill is not started from here. SkipLevel uses
// the same way out.
void TrainingUiManager::ContinueChallenge() {
  show(GameHeader, true);
  if (SoundEffectManager* snd = sound()) snd->stopMatchBackgroundSound();
  showControls(false);
  show(challengeDiscriptionDialog, false);
  clearCounters();
  show(AttemptDialog, false);
  tint(challenge_EndImage, {1, 1, 1, 0.5f});
  TrainingManager* m = run();
  if (m) {
    show(m->VictoryObjects, false);
    m->isChallengeEnd = false;
  }
  MenuManager::state = MenuManager::MenuState::TRAINING_MENU;
  ControllerScript::LoadMainMenuScene();
  if (m && m->currentLevelSettings) host::Destroy(&m->currentLevelSettings->gameObject());
}

// The counters have to be cleared first, because OnContinueObjective returns early while one of
// them is at its limit.
void TrainingUiManager::RestartChallenge() {
  showControls(false);
  show(challengeDiscriptionDialog, false);
  clearCounters();
  OnContinueObjective();
}

void TrainingUiManager::PauseGame() {
  // One dialog at a time: an open end or pause dialog keeps the pause button from doing anything.
  if (dialog_) return;
  TrainingManager* m = run();
  if (!m) return;
  show(GameHeader, false);
  if (SoundEffectManager* snd = sound()) snd->stopMatchBackgroundSound();
  showControls(false);
  // Pausing has its own flag, so resuming cannot reopen an attempt that had already ended.
  m->isChallengPaused = true;
  OnChallengeEnd(Status::PAUSED);
}

// Undoes what PauseGame changed and leaves the ball, the counters and the attempt as they were.
void TrainingUiManager::ResumeGame() {
  show(GameHeader, true);
  if (SoundEffectManager* snd = sound()) snd->playMatchBackgroundSound();
  showControls(true);
  if (TrainingManager* m = run()) m->isChallengPaused = false;
}

void TrainingUiManager::QuitChallenge() {
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::STATIC);
  if (SoundEffectManager* snd = sound()) snd->stopMatchBackgroundSound();
  showControls(false);
  show(challengeDiscriptionDialog, false);
  MenuManager::state = MenuManager::MenuState::TRAINING_MENU;
  ControllerScript::LoadMainMenuScene();
}

void TrainingUiManager::SkipLevel() {
  TrainingManager* m = run();
  // Copied into a local value so that the purchase callback and the log message work with the same
  // level.
  const int level = m ? m->currentLevel : GameConstants::GetCurrentChallengeToPlay();
  // The skip and its price land in one save.
  if (!CoinLedger::buy(GameConstants::challengeSkipCoins, "drill skipped", [level] {
        // The level index counts from 0, so skipping index 3 requests level 5. The unlocked level
        // is raised to that only if it was lower.
        GameConstants::SetChallengeRequestedLevel(level + 2);
        if (GameConstants::GetChallengeTotalLevelUnlocked() < level + 2)
          GameConstants::SetChallengeTotalLevelUnlocked(level + 2);
      }))
    host::Log::Warning(host::str("The drill skip of level ", level, " is not paid: the balance is short"));
  // Runs whether or not the purchase went through, so the player returns to the menu in both
  // cases.
  ContinueChallenge();
}

void TrainingUiManager::GiveReward() { CoinLedger::change(GameConstants::challengeReward, "drill reward"); }
