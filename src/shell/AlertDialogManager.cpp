/*
 * Runs a dialog whose text, close-button flag and confirm handlers arrive through statics, which
 * the caller fills before creating it because Awake() reads them. OK raises the handlers and
 * closes; the close button drops them and closes. Both paths give the header its back button back
 * and destroy the dialog's root object.
 */
#include "shell/AlertDialogManager.h"

#include "host/engine.h"
#include "host/localization.h"
#include "shell/InstantiateMenuManager.h"

host::Event<> AlertDialogManager::AlertDialogConfirmButtonClicked;
std::string AlertDialogManager::descriptionText;
bool AlertDialogManager::enableCloseButton = false;
std::string AlertDialogManager::coinText;
bool AlertDialogManager::shouldShowCoinWidget = false;

void AlertDialogManager::ResetStatics() {
  AlertDialogConfirmButtonClicked.clear();
  descriptionText.clear();
  enableCloseButton = false;
  coinText.clear();
  shouldShowCoinWidget = false;
}

AlertDialogManager::AlertDialogManager() {
  exposeMethod("okButtonClicked", [this] { okButtonClicked(); });
  exposeMethod("closeButtonClicked", [this] { closeButtonClicked(); });
}

void AlertDialogManager::Awake() {
  // HideBackButton() returns true only when it hid a visible button, which is what
  // restoreBackButton() later goes by.
  if (auto* factory = InstantiateMenuManager::mInstance.get()) backWasShown_ = factory->HideBackButton();
  if (!enableCloseButton && closeButton) host::Destroy(closeButton.get());
  if (descriptionLabel) {
    descriptionLabel->setText(descriptionText);
    // The same string serves as the plain text and, where a Localize component is present, as its
    // term.
    if (auto* localize = descriptionLabel->GetComponent<host::Localize>()) localize->SetTerm(descriptionText);
  }
}

void AlertDialogManager::okButtonClicked() {
  if (!AlertDialogConfirmButtonClicked.empty()) {
    // The handlers are moved to a local and the static is emptied before they run. A handler may
    // then remove itself or subscribe for a further dialog without disturbing the list being
    // raised, and a second press finds nothing to raise.
    auto handlers = std::move(AlertDialogConfirmButtonClicked);
    AlertDialogConfirmButtonClicked.clear();
    handlers.raise();
  }
  // The back button comes back, whether or not anyone was listening.
  restoreBackButton();
  close();
}

void AlertDialogManager::closeButtonClicked() {
  AlertDialogConfirmButtonClicked.clear();
  enableCloseButton = false;
  restoreBackButton();
  close();
}

// The back button comes back only where it was: the home screen has none.
void AlertDialogManager::restoreBackButton() {
  if (auto* factory = InstantiateMenuManager::mInstance.get(); factory && backWasShown_) factory->ShowBackButton();
}

void AlertDialogManager::close() { host::Destroy(&transform().root().gameObject()); }
