/*
 * Fills the entry-fee dialog from static fields and reports the answer through a static event.
 * Awake copies the texts into the labels once, so a later change to the statics does not reach an
 * open dialog. OK raises the event and then closes, while the close button empties the event
 * first, so that way out runs no handler.
 */
#include "menus/MatchFeeDialogListener.h"

#include "host/engine.h"
#include "host/log.h"
#include "shell/Screens.h"

host::Event<> MatchFeeDialogListener::AlertDialogConfirmButtonClicked;
std::string MatchFeeDialogListener::descriptionText;
std::string MatchFeeDialogListener::winningPrizeValue;
std::string MatchFeeDialogListener::rewardValue;
bool MatchFeeDialogListener::enableCloseButton = false;

void MatchFeeDialogListener::ResetStatics() {
  AlertDialogConfirmButtonClicked.clear();
  descriptionText.clear();
  winningPrizeValue.clear();
  rewardValue.clear();
  enableCloseButton = false;
}

MatchFeeDialogListener::MatchFeeDialogListener() {
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
}

void MatchFeeDialogListener::Awake() {
  // The flag is static and keeps its value from one dialog to the next until it is set again or
  // ResetStatics runs.
  if (!enableCloseButton && closeButton) host::Destroy(closeButton.get());
  if (descriptionLabel) descriptionLabel->setText(descriptionText);
  if (winningPrize) winningPrize->setText(winningPrizeValue);
  if (rewardLabel) rewardLabel->setText(rewardValue);
}

void MatchFeeDialogListener::okButtonClicked() {
  host::Log::Debug("ok button taped on alertbox");
  if (!AlertDialogConfirmButtonClicked.empty()) AlertDialogConfirmButtonClicked.raise();
  screens::close(*this);
}

void MatchFeeDialogListener::closeButtonClicked() {
  AlertDialogConfirmButtonClicked.clear();
  screens::close(*this);
}
