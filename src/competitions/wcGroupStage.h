// The world cup's group stage: the draw of sixteen teams into groups A to D, the four group
// tables, the player's next opponent and the end of the group stage.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "menus/MainMenuListener.h"
#include "state/GameStorage.h"

// One group: positions of its records in the cup list (GameConstants::wcPlayingTeams), so that the
// group and the cup share one record per team, also after the cup list is reloaded.
class wcTournament {
 public:
  std::vector<int> wcTeams;
  std::vector<std::string> listPlayers;  // read by nothing

  // Appends the positions start to end (both included) that the list holds.
  void intialized(const tournamentTeamList& list, int start, int end);
  int size() const { return static_cast<int>(wcTeams.size()); }
  // Every position is in the cup list.
  bool valid() const;
  // The record at group place i, in the cup list.
  tournamentTeam& team(int i) const;
  // Most points first; teams level on points keep their order.
  void sortByPoints();
};

class wcGroupStage : public MainMenuListener {
 public:
  static constexpr int kTeams = 16;
  static constexpr const char* kQualified = "Good job! You have qualified for worldcup knockouts.";
  static constexpr const char* kResetQuestion = "Reset the tournament? all changes will be lost.";

  // Winners (1) and runners-up (2) of groups A to D, read by the bracket; memory only.
  static std::string a1, b1, c1, d1, a2, b2, c2, d2;
  static host::Ref<wcGroupStage> share;

  int resetCount = 0;
  host::Ref<host::Text> resetWC;
  host::Ref<host::Text> group;
  host::Ref<host::Text> matchTitleLabel;
  host::Ref<host::Text> progressPercentage;  // not used
  std::array<host::Ref<host::GameObject>, 4> wcGroupA, wcGroupB, wcGroupC, wcGroupD;
  host::Ref<host::GameObject> gA, gB, gC, gD;
  std::string a1PlayerName, a2PlayerName;
  std::string b1PlayerName, b2PlayerName;  // not used
  wcTournament tournament1, tournament2, tournament3, tournament4;
  std::array<std::string, kTeams> wcTeamArray;
  std::vector<std::string> wcTeamPlayerName;  // player display names by draw position

  wcGroupStage();

  void Awake() override;
  void Start() override;
  void LateUpdate() override {}

  void teamLineUp();
  void loadtournamentTeams();
  void GetMatchNumer();
  void tournamentRandomTeamSelection();
  void groupA();
  void groupB();
  void groupC();
  void groupD();
  void nextButtonClicked();
  void backButtonClicked();
  void resetWorldCup();
  void resetWorldCupAllSettings();
  // Opens the bracket and closes this screen.
  void AlertDialogConfirmButtonClicked();
  void updateTextLocalization(host::Text* text);

  // The sixteen teams of the cup in draw order for the player's team.
  static std::array<std::string, kTeams> drawFor(const std::string& playerTeam);
  // Draw positions in the order of the cup list: group A = 0, 15, 14, 13; B = 12..9; C = 8..5; D = 4..1.
  static const std::array<int, kTeams>& cupOrder();

  static void ResetStatics();

 private:
  enum class Group { A, B, C, D };
  void showGroup(Group g);
  void chooseOpponent();
  void resetCup();
};
