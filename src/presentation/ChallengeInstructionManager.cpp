/*
 * Fills the dialog's text once at start; its close button sets time running again and removes the
 * dialog.
 */
#include "presentation/ChallengeInstructionManager.h"

#include "host/engine.h"
#include "host/ui/text.h"
#include "match/CoreLevels.h"
#include "state/GameConstants.h"

ChallengeInstructionManager::ChallengeInstructionManager() {
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
}

std::string ChallengeInstructionManager::instructionText() {
  // The stored number counts from 0, so challenge 0 reads "TRAINING LEVEL 1".
  std::string text = "TRAINING LEVEL " + std::to_string(GameConstants::GetCurrentChallengeToPlay() + 1);
  CoreLevels* levels = CoreLevels::instance.get();
  if (levels && levels->cur_LevelLoaded) text += " :- [ " + levels->cur_LevelLoaded->statement + " ]";
  return text;
}

void ChallengeInstructionManager::Start() {
  if (Instuctions) Instuctions->setText(instructionText());
}

void ChallengeInstructionManager::closeButtonClicked() {
  host::Time::setTimeScale(1);
  // Destroys the topmost object above this one, so everything under that root goes too.
  host::Destroy(&transform().root().gameObject());
}
