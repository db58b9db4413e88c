/*
 * Fills a gift bar by one share for a challenge level not counted before, then opens the gift menu
 * when it is full. Start works out and stores the new target, and Update moves the slider up to it
 * and stops itself through canFill.
 */
#include "services/GiftHandler.h"

#include <algorithm>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "shell/InstantiateMenuManager.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "shell/Screens.h"

using host::Prefs;

void GiftHandler::setButtons(bool on) {
  if (restartButton) restartButton->setInteractable(on);
  if (HomeButton) HomeButton->setInteractable(on);
}

void GiftHandler::Start() {
  if (!giftSlider) {
    if (rewardedImg) rewardedImg->SetActive(false);
    return;
  }
  if (rewardedImg) rewardedImg->SetActive(true);
  // A run killed at a full bar left 0.99 behind: the bar never aims beyond full.
  targetValue = std::clamp(Prefs::GetFloat(kProgressKey, 0), 0.f, 1.f);
  giftSlider->setValue(targetValue);
  std::string levelKey = keys::numbered(kLevelKey, GameConstants::GetCurrentChallengeToPlay());
  if (Prefs::GetInt(levelKey, 0) != 0) {
    if (rewardedImg) rewardedImg->SetActive(false);
  } else {
    Prefs::SetInt(levelKey, 1);
    // Three new levels fill an empty bar: 0.33, 0.66, then 0.99, which reaches kFull.
    targetValue = std::min(targetValue + kShare, 1.f);
    Prefs::SetFloat(kProgressKey, targetValue);
    Prefs::Save();
  }
  // Restart and home stay off until Update has reached the target, so neither can be pressed
  // before the gift menu opens.
  if (targetValue >= kFull) setButtons(false);
  canFill = true;
}

void GiftHandler::Update() {
  if (!canFill || !giftSlider) return;
  giftSlider->setValue(giftSlider->value() + host::Time::deltaTime() * speed);
  // The slider's own maximum caps the goal too, as its value could not rise to a target above
  // that.
  float end = std::min(targetValue, giftSlider->maxValue());
  if (giftSlider->value() < end) return;
  giftSlider->setValue(end);
  canFill = false;
  setButtons(true);
  if (targetValue < kFull) return;
  if (auto* f = InstantiateMenuManager::mInstance.get(); f && f->GiftMenu) screens::open(f->GiftMenu);
  else host::Log::Warning("Gift bar full but no gift menu to open");
  Prefs::DeleteKey(kProgressKey);
}
