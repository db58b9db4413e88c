// The small screens around the world cup's knock-outs: the coin panel after a won cup match, the
// cup's final dialog with its prize, the loss menu and the rematch dialog.
#pragma once

#include <string>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class WCollectCoins : public host::Behaviour {
 public:
  host::Ref<host::Image> team1Sprite, team2Sprite;
  host::Ref<host::Text> ownGoalLabel, oponentGoalLabel, coinsEarn, bonusLabel, team1Label, team2Label;
  host::Ref<host::Transform> coinToSpawn;

  WCollectCoins();
  void Start() override;
  // Pays the win's coins once, however often it is pressed.
  void CollectButtonClicked();
  void onCoinsRewardedComplete();

 private:
  bool collecting_ = false;
};

class wcFinalDialogue : public host::Behaviour {
 public:
  static std::string descriptionText;
  static bool enableCloseButton;

  host::Ref<host::Text> descriptionLabel, coinLabel;
  host::Ref<host::GameObject> closeButton, alertBoxBody;
  // Opened at the cup's end: OK also leads back to the menus.
  bool leadsHome = false;

  wcFinalDialogue();
  void Awake() override;
  void Start() override;
  void closeButtonClicked();
  void okButtonClicked();
  void destory();

  static void ResetStatics();
};

class wcLossMenuListener : public host::Behaviour {
 public:
  static constexpr const char* kBadLuck = "badluck, you couldn't make it to the next round. reset Soccer cup ?";
  static std::string descriptionText;
  static bool enableCloseButton;

  host::Ref<host::Text> descriptionLabel;
  host::Ref<host::GameObject> closeButton, alertBoxBody;

  wcLossMenuListener();
  void Awake() override;
  void Start() override;
  // Keeps the finished cup and goes home, closing the cup screen under the menu.
  void closeButtonClicked();
  // Resets the cup and reopens a fresh group stage.
  void okButtonClicked();
  void destory();

  static void ResetStatics();
};

class wcLooseAlert : public host::Behaviour {
 public:
  static std::string descriptionText;
  static bool enableCloseButton;
  // Nothing raises them.
  static host::Event<> AlertDialogConfirmButtonClicked;
  static host::Event<> AlertDialogCancelButtonClicked;

  host::Ref<host::Text> descriptionLabel;
  host::Ref<host::GameObject> closeButton, alertBoxBody;

  wcLooseAlert();
  void Awake() override;
  void Start() override;
  // A paid replay of the lost match; without the coins the insufficient-coins dialog opens instead.
  void okButtonClicked();
  void closeButtonClicked();
  void destory();

  static void ResetStatics();
};
