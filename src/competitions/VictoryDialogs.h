// The victory scene's menu, which opens the final dialog the menu state names, and the
// sudden-death final dialog with its prize.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/ui/text.h"

class PlayerCelebrationMenuListener : public host::Behaviour {
 public:
  PlayerCelebrationMenuListener();
  void Start() override;
  void backButtonClicked();
  // The resource of the final dialog for the current menu state.
  static const char* dialogPath();
};

class koFinalDialogueListener : public host::Behaviour {
 public:
  using OnClickEvent = host::Event<>;
  // Nothing raises it.
  static OnClickEvent AlertDialogConfirmButtonClicked;
  static std::string descriptionText;

  host::Ref<host::Text> descriptionLabel, coinLabel;

  koFinalDialogueListener();
  void Awake() override;
  void Start() override;

  void closeButtonClicked();
  void okButtonClicked();
  void destory();

  static void ResetStatics();

 private:
  void close();
};
