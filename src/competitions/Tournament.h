// Two small competitions on single matches: the four-stage knock-out tournament (stages screen,
// match end and the persistent tournament object) and the eight-match sudden-death ladder (ladder
// screen and its match summary).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class TorunamentLevelsMenuManager : public host::Behaviour {
 public:
  static constexpr const char* kQuitQuestion = "Are you sure you want to quit tournament ?";

  host::Ref<host::Text> matchTitleLabel;
  // One row per stage: child 0 the arrow's anchor, 1 the stage title, 2's child 1 the opponent's
  // name, 3's child 1 its skill, 4 a cover over stages not reached yet.
  std::vector<host::Ref<host::GameObject>> tournamentTeamContainer;
  host::Ref<host::GameObject> arrowPointingCurrentMatch;

  TorunamentLevelsMenuManager();
  void Start() override;
  void OnDestroy() override;
  void nextButtonClicked();
  void backButtonClicked();
  void AlertDialogConfirmButtonClicked();
  void QuitTournament();
};

class TournamentMatchEndMenuManager : public host::Behaviour {
 public:
  static constexpr const char* kQuitQuestion = "Are you sure you want to quit Tournament?";

  host::Ref<host::Text> menuTitleLabel, team1Label, team2Label, goalsLabel;
  host::Ref<host::GameObject> nextMatchButton;
  bool isPlayerWonMatch = false;  // template value

  TournamentMatchEndMenuManager();
  void Start() override;
  void OnDestroy() override;
  void restartButtonClicked();
  void nextMatchButtonClicked();
  void QuitMatchButtonClicked();
  void AlertDialogConfirmButtonClicked();
  // Ends the tournament (its opponents and stage), not the sudden-death ladder.
  void QuitTournament();
  void dispayStoreItemDialog() {}
};

class TorunametManagerScript : public host::Behaviour {
 public:
  static host::Ref<TorunametManagerScript> mInstance;
  std::vector<std::string> arrayOfTeams;

  static TorunametManagerScript* instance();
  void Awake() override;
  void selectRandomTeamsForTournament();

  static void ResetStatics();
};

class UiSuddenDeathTournamentScript : public host::Behaviour {
 public:
  static constexpr int kFlags = 8;
  static constexpr const char* kAllKnockedOut = "congratulations!!! you have knockout all the teams.";
  static constexpr const char* kGoOn = "knockout all the teams.";
  static constexpr const char* kKnockedOut = "you are knocked out of the tournament. better luck next time";

  std::array<host::Ref<host::Image>, kFlags> flags;  // each with a highlight child image
  std::array<host::Ref<host::GameObject>, kFlags> locked;
  std::array<host::Ref<host::Text>, kFlags> playerNames;
  host::Ref<host::Text> message, totalKOTeamsLabel;
  host::Ref<host::GameObject> nextBtn;

  UiSuddenDeathTournamentScript();
  void Start() override;
  void OnDestroy() override;
  void nextButtonClicked();
  void backButtonClicked();
  void AlertDialogConfirmButtonClicked();
  void restartSuddenDeathTournament();

  // The first three letters of a name in upper case (the whole name when shorter).
  static std::string shortName(const std::string& name);
};

class TournamentPostMatchSummary : public host::Behaviour {
 public:
  static constexpr const char* kRestartQuestion = "Are you sure you want to restart match?";

  host::Ref<host::Image> team1flag, team2flag;
  host::Ref<host::Text> team1Name, team2Name, goalLabel, coinLabel, bonusLabel;
  host::Ref<host::GameObject> nextMatchButton, mainmenuButton, restartButton;
  bool isRestartButtonClicked = false;

  TournamentPostMatchSummary();
  void Start() override;
  void OnDestroy() override;
  void nextMatchButtonClicked();
  void QuitMatchButtonClicked();
  void restartButtonClicked();
  void AlertDialogConfirmButtonClicked();
  void restartMatchForCoins();
  void insufficientDialogConfirmButtonClicked();
};
