// The shared alert dialog: a message, an optional close button and a static confirm event that
// its OK button raises once.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/ui/text.h"

class AlertDialogManager : public host::Behaviour {
 public:
  // Set by the caller before it creates the dialog.
  static host::Event<> AlertDialogConfirmButtonClicked;
  static std::string descriptionText;
  static bool enableCloseButton;
  // Not used by the dialog.
  static std::string coinText;
  static bool shouldShowCoinWidget;

  host::Ref<host::Text> descriptionLabel;
  host::Ref<host::GameObject> closeButton;
  host::Ref<host::GameObject> alertBoxBody;

  AlertDialogManager();
  void Awake() override;

  // Raises the confirm event once (when it has handlers) and drops every handler; closes.
  void okButtonClicked();
  // Drops every handler without raising; closes.
  void closeButtonClicked();

  static void ResetStatics();

 private:
  void close();
  void restoreBackButton();
  bool backWasShown_ = false;  // the header's back button was on show when the dialog opened
};
