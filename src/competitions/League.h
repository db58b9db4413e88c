// The ten-team league: the table with the next fixture, the match end that pays, enters the
// fixture's results and decides the champion after the ninth, and the final dialog's prize.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/event.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "state/GameStorage.h"

class UILeaguaeLevelsMenuManager : public host::Behaviour {
 public:
  static constexpr int kTeams = 10;

  host::Ref<host::Text> matchTitleLabel;
  host::Ref<host::Text> matchSubTitleLabel;  // not used
  // Each row holds at least five texts among its children: wins, losses, draws, points, name.
  std::vector<host::Ref<host::GameObject>> leaguaeTeamsRankingArray;
  host::Ref<host::GameObject> menuItemsWidget;  // not used

  UILeaguaeLevelsMenuManager();
  void Start() override;

  void loadleaguaeTeams();
  void leaguaeRandomTeamSelection();
  void nextButtonClicked();
  void backButtonClicked();
  // Shuffles in place: name i swaps with a random name from i on.
  static std::vector<std::string>& reshuffle(std::vector<std::string>& names);
};

class UILeaguaeMatchEndMenuManager : public host::Behaviour {
 public:
  host::Ref<host::Text> goalsLabel, team1Label, team2Label, coinsEarn;
  host::Ref<host::Image> team1Sprite, team2Sprite;
  host::Ref<host::Text> menuTitleLabel;  // not used

  UILeaguaeMatchEndMenuManager();
  void Start() override;
  void OnDestroy() override;

  void nextMatchButtonClicked();
  void assignleaguaePoints();
  void assignleaguaePointsToOtherTeams();
  void FindWinner();
  // The champions: the top record and every record level with it on points.
  static std::vector<leaguaeTeam> leaguaeWinnersF(const leaguaeTeamList& list);
  void YouWon();
  void YouLose();
  void restartButtonClicked();
  void AlertDialogDeductCoinsConfirmButonClicked();
  void QuitMatchButtonClicked();
  void Quitleaguae();
  void AlertDialogConfirmButtonClicked();
  void AlertDialogCancelButtonClicked();
  void tellFriendButtonClicked() {}
  void dispayStoreItemDialog() {}
  void AlertDialogDeductCoinsCancelButtonClicked() {}

  // Fewest points first; records level on points keep their order.
  static void sortTable(leaguaeTeamList& list);

 private:
  leaguaeTeamList beforeResults_;  // the table before this fixture's results
  bool entered_ = false;
};

class leaguageFinalDialogueListener : public host::Behaviour {
 public:
  static std::string descriptionText;
  static bool enableCloseButton;
  // Nothing raises them.
  static host::Event<> AlertDialogConfirmButtonClicked;
  static host::Event<> AlertDialogCancelButtonClicked;

  host::Ref<host::Text> descriptionLabel, coinLabel;
  host::Ref<host::GameObject> closeButton, alertBoxBody;

  leaguageFinalDialogueListener();
  void Awake() override;
  void Start() override;
  void closeButtonClicked();
  void okButtonClicked();
  void destory();

  static void ResetStatics();
};
