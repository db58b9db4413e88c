/*
 * Holds the match or shoot-out still while the menu is open, shows score and stamina, and carries
 * out the player's choice. Awake, OnEnable and Start each set the time scale to 0; resume and
 * restart set it back to 1. Resume, restart and quit share leaving_, so only the first of them to
 * be tapped acts. The stamina bar and the rewarded video work through handlers on shared events,
 * which OnDisable takes off again.
 */
#include "competitions/PauseMenuListener.h"

#include <algorithm>

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "match/CoreGame.h"
#include "match/CoreLevels.h"
#include "modes/FreeKickManager.h"
#include "modes/PaneltyPlayerScript.h"
#include "modes/paneltyShootListener.h"
#include "modes/uTutorialManager.h"
#include "presentation/HudButtonListener.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/RewardedAdHandlers.h"
#include "services/SimulateAndReviveHandler.h"
#include "shell/AlertDialogManager.h"
#include "shell/MatchScoreCard.h"
#include "shell/Screens.h"
#include "sound/SoundEffectManager.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Mode = GameModeManager::GameMode;

PauseMenuListener::PauseMenuListener() {
  exposeMethod("ResumeButtonClicked", [this] { ResumeButtonClicked(); });
  exposeMethod("RestartButtonClicked", [this] { RestartButtonClicked(); });
  exposeMethod("EndMatchButtonClicked", [this] { EndMatchButtonClicked(); });
  exposeMethod("QuitMatchConfirm", [this] { QuitMatchConfirm(); });
  exposeMethod("AlertDialogConfirmButtonClicked", [this] { AlertDialogConfirmButtonClicked(); });
  exposeMethod("MoreGamesButtonCLicked", [this] { MoreGamesButtonCLicked(); });
  exposeMethod("ShowRewardVideo", [this] { ShowRewardVideo(); });
}

bool PauseMenuListener::inShootOut() {
  // The mode alone does not decide this: a world cup game also counts as a shoot-out when
  // ComingFromFootballScene is false.
  return GameModeManager::mode == Mode::PENALTY || !GameConstants::ComingFromFootballScene;
}

void PauseMenuListener::Awake() { host::Time::setTimeScale(0); }

void PauseMenuListener::OnEnable() {
  SimulateAndReviveHandler::ReViveStamina.add(this, &PauseMenuListener::CheckStaminaUpdate);
  if (StaminaFillBarOppo) StaminaFillBarOppo->setFillAmount(GameConstants::FillBarOppo);
  // The bar starts empty because SetPlayerStamina only animates upwards, from the present fill to
  // the target.
  if (StaminaFillBarPlayer) StaminaFillBarPlayer->setFillAmount(0);
  CheckStaminaUpdate(GameConstants::FillBar);
  AdController* ads = AdController::instance.get();
  if (ads) ads->ShowBannerAd(AdController::BannerAdTypes::BANNER, false);
  // Outside penalty mode the score is copied from the running match; in penalty mode the goals
  // already in GameStatsScript stand. This has to come before scorecard::show reads them.
  if (CoreGame* core = CoreGame::inGame.get(); core && GameModeManager::mode != Mode::PENALTY) {
    GameStatsScript::ownTeamGoals = core->score_local;
    GameStatsScript::otherTeamGoals = core->score_visiting;
  }
  scorecard::Card card{team1flag, team2flag, team1Name, team2Name, OwnGoalLabel, OponentGoalLabel, GameTime};
  scorecard::show(card, GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);
  host::Time::setTimeScale(0);
  if (uTutorialManager* tutorial = uTutorialManager::instance.get())
    if (tutorial->panel) tutorial->panel->SetActive(false);
  if (inShootOut())
    if (paneltyShootListener* shootOut = paneltyShootListener::share.get())
      if (shootOut->HideCanvas) shootOut->HideCanvas->SetActive(false);
  std::string instruction = "---";
  if (GameModeManager::mode == Mode::WORLDMAP) {
    // The stored challenge counts from 0 and is shown from 1: challenge 4 reads "TRAINING LEVEL
    // 5".
    instruction = "TRAINING LEVEL " + std::to_string(GameConstants::GetCurrentChallengeToPlay() + 1) + " :-  ";
    if (CoreLevels* level = CoreLevels::instance.get(); level && level->cur_LevelLoaded)
      instruction += level->cur_LevelLoaded->statement;
  }
  scorecard::setText(instructionLabel, instruction);
}

void PauseMenuListener::Start() {
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::INTERSTITIAL);
  host::Time::setTimeScale(0);
  hud = host::FindWithTag("HUD");
  if (hud) {
    // Sprint is released before the HUD is hidden, so a button held down at the moment of the
    // pause does not stay pressed into the resumed match.
    if (auto* controls = hud->GetComponentInChildren<HudButtonListener>()) controls->sprintButtonReleased();
    hud->SetActive(false);
  }
  if (SoundEffectManager* sound = SoundEffectManager::mInstance.get()) {
    sound->stopMatchBackgroundSound();
    sound->playMenuBackgroundSound();
  }
}

void PauseMenuListener::OnDisable() {
  if (StaminaFillBarPlayer) StaminaFillBarPlayer->setFillAmount(0);
  SimulateAndReviveHandler::ReViveStamina.remove(this, &PauseMenuListener::CheckStaminaUpdate);
  dropVideoHandlers();
}

void PauseMenuListener::OnDestroy() {
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &PauseMenuListener::AlertDialogConfirmButtonClicked);
}

// Stops the running animation first, so that two routines never move the bar at once. It is called
// by OnEnable with the stored level and by the ReViveStamina event with a new one.
void PauseMenuListener::CheckStaminaUpdate(float stamina) {
  if (stamina_) StopCoroutine(stamina_);
  stamina_ = StartCoroutine(SetPlayerStamina(stamina));
}

// Moves the bar towards the target by the share of time this screen has been animating (never
// reset, so later animations move faster); on real time, so it runs while the game is still.
host::Routine PauseMenuListener::SetPlayerStamina(float target) {
  // A target at or below the present fill skips the loop and is set at once. Otherwise each pass
  // closes a share of the gap: with timePassed at 0.5, a bar at 0.2 and a target of 0.8 goes to
  // 0.5. From a timePassed of 1 on, a single step closes the whole gap. The image is tested again
  // on each pass because it may be gone after the wait.
  while (StaminaFillBarPlayer && target > StaminaFillBarPlayer->fillAmount()) {
    const float fill = StaminaFillBarPlayer->fillAmount();
    StaminaFillBarPlayer->setFillAmount(fill + (target - fill) * std::clamp(timePassed, 0.0f, 1.0f));
    timePassed += host::Time::unscaledDeltaTime();
    co_await host::WaitForSecondsRealtime(0.02f);
  }
  if (StaminaFillBarPlayer) StaminaFillBarPlayer->setFillAmount(target);
  GameConstants::FillBar = target;
}

void PauseMenuListener::ResumeButtonClicked() {
  if (leaving_) return;
  leaving_ = true;
  host::Time::setTimeScale(1);
  if (SoundEffectManager* sound = SoundEffectManager::mInstance.get()) {
    sound->stopMenuBackgroundSound();
    sound->playMatchBackgroundSound();
  }
  if (uTutorialManager* tutorial = uTutorialManager::instance.get(); tutorial && tutorial->panel)
    host::Log::Debug(host::str(" resume button clicked : ", host::formatFloat(host::Time::timeScale())));
  // A match gets back the HUD that Start found and hid; a shoot-out gets back the canvas that
  // OnEnable hid.
  if (!inShootOut()) {
    if (hud) hud->SetActive(true);
  } else if (paneltyShootListener* shootOut = paneltyShootListener::share.get()) {
    if (shootOut->HideCanvas) shootOut->HideCanvas->SetActive(true);
  }
  screens::close(*this);
}

// Restart plays again where the pause was opened: the shoot-out reloads the penalty scene, the
// free-kick challenge its own scene at the same level.
void PauseMenuListener::RestartButtonClicked() {
  if (leaving_) return;
  leaving_ = true;
  host::Time::setTimeScale(1);
  // The free-kick test comes first, so a live FreeKickManager decides the scene whatever
  // inShootOut says.
  if (FreeKickManager::share) ControllerScript::LoadFreeKickScene();
  else if (inShootOut()) ControllerScript::LoadPenaltyScene();
  else ControllerScript::LoadGamePlayScene();
}

// Quitting counts as a defeat: the winner is set to AI before any summary opens. Four modes open a
// summary over the scene, after endHere has stopped play; the others load the main menu scene with
// the WELCOME state.
void PauseMenuListener::QuitMatchConfirm() {
  if (leaving_) return;
  leaving_ = true;
  GameConstants::winner = GameConstants::Winner::AI;
  const char* summary = nullptr;
  switch (GameModeManager::mode) {
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL: summary = "WCMatchEndMenuManager"; break;
    case Mode::LEAGUE: summary = "UILeagueSummary"; break;
    case Mode::SUDDEN_DEATH: summary = "matchendLeague"; break;
    default: break;
  }
  if (summary) {
    endHere();
    screens::open(summary);
  } else {
    // Every other mode, with or without a route of its own, goes back to the home screen.
    MenuManager::state = MenuManager::MenuState::WELCOME;
    ControllerScript::LoadMainMenuScene();
  }
  screens::close(*this);
  // The count is static and would otherwise outlive the abandoned game.
  PaneltyPlayerScript::ownGoal = 0;
}

// A quit that opens the competition's summary over the scene ends the match or shoot-out there, as
// full time does: the summary runs the game again, and nothing may play on, score or show its HUD
// under it.
void PauseMenuListener::endHere() {
  // Start fills hud, so it is null here when no HUD was found. The match and the shoot-out below
  // are ended independently, since either object may be absent.
  if (hud) host::Destroy(hud.get());
  if (CoreGame* core = CoreGame::inGame.get()) {
    core->gameOver = true;
    core->state = CoreGame::BREAK_TIME;
    if (core->referee) core->referee->SetActive(false);
  }
  if (paneltyShootListener* shootOut = paneltyShootListener::share.get()) shootOut->isend = true;
  if (SoundEffectManager* sound = SoundEffectManager::mInstance.get()) sound->stopFinalTimeSound();
}

void PauseMenuListener::AlertDialogConfirmButtonClicked() {
  host::Log::Debug("onclick Event recieved in button listener");
  QuitMatchConfirm();
}

void PauseMenuListener::MoreGamesButtonCLicked() { screens::applyAdPlacement(AdConstants::States::OnMoreGames); }

// The 20 coins are paid when the ad reports its reward, once per ad.
void PauseMenuListener::ShowRewardVideo() {
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::Pause;
  // The handlers go on before the ad is requested, so a reward reported straight away is not
  // missed.
  rewarded::listen(this, &PauseMenuListener::onVideoReward, &PauseMenuListener::dropVideoHandlers);
  screens::applyAdPlacement(AdConstants::States::OnRewarded);
  // Without an object tagged UI the handlers come off again at once, so that none stays waiting.
  if (!host::FindWithTag("UI")) dropVideoHandlers();
}

void PauseMenuListener::onVideoReward() {
  // The handlers come off before the coins are paid, so a second report finds no listener. The
  // header is refreshed last, when the ledger has changed.
  dropVideoHandlers();
  CoinLedger::change(kVideoReward, "pause video");
  screens::refreshHeaderCoins();
}

void PauseMenuListener::dropVideoHandlers() {
  rewarded::stop(this, &PauseMenuListener::onVideoReward, &PauseMenuListener::dropVideoHandlers);
}
