// The squad loaders of the screens: the player's squad for the customisation screens, the
// opponent's squad for the match, and the squad of one fixed team.
#pragma once

#include <string>

#include "competitions/SquadFile.h"
#include "host/behaviour.h"

// Loads the player's squad ("mySelectedTeam") when its screen starts.
class TeamLineUpManager : public host::Behaviour {
 public:
  static SquadFile::Names playerNames;
  int team = 0;
  std::string xmlContentPlayer;
  std::string teamName;

  void Start() override { SettingTeamPlayers(); }
  void SettingTeamPlayers();

  static void ResetStatics();
};

// Loads the opponent's squad (ControllerScript::team2Name) when its object starts, and whenever the
// opponent changes.
class OpponentTeamNameList : public host::Behaviour {
 public:
  static SquadFile::Names& opponentPlayerNames;  // MatchSquads::opponent
  static int opponentTeam;
  static std::string opponentTeamName;
  std::string xmlContentPlayer;

  void Start() override { SetOpponentTeamPlayers(); }
  void SetOpponentTeamPlayers();
  // Loads the squad of ControllerScript::team2Name into opponentPlayerNames.
  static void loadOpponent();

  static void ResetStatics();
};

// Seeds and reads the squad of the team set on its template into TeamFlagSelection::playerNames.
class TeamPlayerDetails : public host::Behaviour {
 public:
  int team = 0;
  std::string xmlContentPlayer;
  std::string teamName;

  void Awake() override { TeamCheck(); }
  void TeamCheck();
};
