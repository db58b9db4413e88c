/*
 * Handles the presses of the settings screen and writes their results straight to the game's
 * shared state, with no apply step. Sound and match length are read from ControllerScript, changed
 * and written back. The tutorial goes through an alert dialog whose confirm event calls back here,
 * while the progress reset asks for a second press on this same screen. Closing destroys the whole
 * root object, after any follow-up menu has been opened.
 */
#include "menus/SettingsMenuListener.h"

#include <algorithm>
#include <string>

#include "competitions/TeamFlagSelection.h"
#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/scene.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/ProgressReset.h"
#include "shell/Screens.h"

using host::Log;

SettingsMenuListener::SettingsMenuListener() {
  exposeMethod("gameSoundOnOff", [this] { gameSoundOnOff(); });
  exposeMethod("increaseTime", [this] { increaseTime(); });
  exposeMethod("decreaseTime", [this] { decreaseTime(); });
  exposeMethod("teamSelectionButtonClicked", [this] { teamSelectionButtonClicked(); });
  exposeMethod("showTutorialButton", [this] { showTutorialButton(); });
  exposeMethod("clearAllProgress", [this] { clearAllProgress(); });
  exposeMethod("moreGamesButtonClicked", [this] { moreGamesButtonClicked(); });
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
}

void SettingsMenuListener::Awake() { GameConstants::loadMySelectedTeam(); }

void SettingsMenuListener::Start() {
  inc = GameConstants::loadMyLanguage();
  showSound(ControllerScript::isSoundOn());
  musicTitle = host::FindWithTag("music");
  // The label shows the stored length, so that the steps start from what is shown.
  if (timeLabel)
    timeLabel->setText(std::to_string(steppedMatchLength(ControllerScript::getGamePlayTimeFactor(), 0)));
}

void SettingsMenuListener::showSound(bool on) {
  if (!soundButton) return;
  host::SpriteRef sprite = on ? soundOnSprite : soundOffSprite;
  // An unset sprite is looked up on each call and not kept in the field.
  if (!sprite) sprite = host::Resources::Load<host::Sprite>(on ? "SoundButton/Btn_ON" : "SoundButton/Btn_OFF");
  soundButton->setSprite(sprite);
}

void SettingsMenuListener::gameSoundOnOff() {
  bool on = !ControllerScript::isSoundOn();
  showSound(on);
  ControllerScript::toggleSoundOnOff(on);
}

int SettingsMenuListener::steppedMatchLength(int current, int step) {
  // Clamping comes before the step, so a stray stored value counts as an end: 9 with +1 is taken
  // as 6, then 7, which wraps to 1. A step of 0 only clamps, which is how Start uses it.
  int t = std::clamp(current, kShortestMatch, kLongestMatch) + step;
  if (t > kLongestMatch) return kShortestMatch;
  if (t < kShortestMatch) return kLongestMatch;
  return t;
}

void SettingsMenuListener::stepTime(int step) {
  // Steps from the stored value, so it works without a label too.
  int t = steppedMatchLength(ControllerScript::getGamePlayTimeFactor(), step);
  ControllerScript::setGamePlayTimeFactor(t);
  if (timeLabel) timeLabel->setText(std::to_string(t));
}

void SettingsMenuListener::increaseTime() { stepTime(+1); }
void SettingsMenuListener::decreaseTime() { stepTime(-1); }

void SettingsMenuListener::close() { host::Destroy(&transform().root().gameObject()); }

void SettingsMenuListener::teamSelectionButtonClicked() {
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && f->teamSelection) screens::open(f->teamSelection);
  else Log::Warning("Settings: no team selection template");
  close();
}

void SettingsMenuListener::showTutorialButton() {
  auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
  // Removing first leaves one listener however often the button is pressed.
  confirm.remove(this, &SettingsMenuListener::AlertDialogConfirmButtonClicked);
  confirm.add(this, &SettingsMenuListener::AlertDialogConfirmButtonClicked);
  // The dialog's content is held in statics, so it is filled in before the dialog opens.
  AlertDialogManager::descriptionText = kTutorialQuestion;
  AlertDialogManager::enableCloseButton = true;
  AlertDialogManager::shouldShowCoinWidget = false;
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && f->alertMenu) screens::open(f->alertMenu);
  else Log::Warning("Settings: no alert template");
}

void SettingsMenuListener::AlertDialogConfirmButtonClicked() {
  TeamFlagSelection::loadSquadOf(ControllerScript::team1Name);
  ControllerScript::displayTutorial();
  // The confirm event is static and outlives this dialog, so the listener leaves after one use and
  // a later confirm does not start the tutorial again.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &SettingsMenuListener::AlertDialogConfirmButtonClicked);
}

void SettingsMenuListener::clearAllProgress() {
  // Each press shows the warning. The first stops there with a count of 1; the second reaches 2
  // and resets.
  ++resetCount;
  if (resetWarningLabel) resetWarningLabel->setText(kResetWarning);
  if (okLabel) okLabel->setText(kResetNow);
  if (resetWarning) resetWarning->SetActive(true);
  if (resetCount < 2) return;
  if (resetWarning) resetWarning->SetActive(false);
  ProgressReset::ResetAll();
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  ControllerScript::LoadMainMenuScene();
  // Back to 0, so another reset would again need two presses.
  resetCount = 0;
}

void SettingsMenuListener::moreGamesButtonClicked() {
  host::GameObject* ui = host::FindWithTag("UI");
  if (!ui) return;
  // The state is set first, since ChangeState takes no argument.
  AdConstants::currentState = AdConstants::States::OnMoreGames;
  if (auto* ads = ui->GetComponent<AdController>()) ads->ChangeState();
}

void SettingsMenuListener::closeButtonClicked() {
  if (!GameConstants::SettingButton) {
    auto* f = InstantiateMenuManager::mInstance.get();
    // Opened over the mode-select menu, which stays: that one shows again.
    if (f && f->mainMenu && !host::Find(f->mainMenu->name)) screens::open(f->mainMenu);
    // Writes back inc, which Start loaded.
    GameConstants::saveMyLanguage(inc);
  }
  close();
}
