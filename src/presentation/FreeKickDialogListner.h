// The foul dialog: a free kick for the player's side, a red card for the last toucher, or close.
// It stops the match while it is open.
#pragma once

#include "host/behaviour.h"

class CoreGame;

class FreeKickDialogListner : public host::Behaviour {
 public:
  host::Ref<CoreGame> coreGame;

  FreeKickDialogListner();
  void Awake() override;
  void Start() override;
  void FreeKickButtonPressed();
  void RedCardButtonClicked();
  void closeButtonClicked();

 private:
  void close();
};
