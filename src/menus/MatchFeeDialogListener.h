// The entry-fee dialog of the championship: fee, winning prize and match reward, with OK and an
// optional close button. OK raises the static confirm event.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/ui/text.h"

class MatchFeeDialogListener : public host::Behaviour {
 public:
  static host::Event<> AlertDialogConfirmButtonClicked;
  // Set by the opener before it creates the dialog.
  static std::string descriptionText;
  static std::string winningPrizeValue;
  static std::string rewardValue;
  static bool enableCloseButton;

  host::Ref<host::Text> descriptionLabel;
  host::Ref<host::Text> winningPrize;
  host::Ref<host::Text> rewardLabel;
  host::Ref<host::GameObject> closeButton;
  host::Ref<host::GameObject> alertBoxBody;

  MatchFeeDialogListener();
  void Awake() override;

  void okButtonClicked();
  // Drops every confirm handler, so no stale handler charges the fee later.
  void closeButtonClicked();

  static void ResetStatics();
};
