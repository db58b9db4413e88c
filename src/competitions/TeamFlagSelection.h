// The national-team picker: one flag button per top team, the player's squad in eleven fields, and
// the change of the player's team (with a warning once a match has been played).
#pragma once

#include <array>
#include <string>
#include <vector>

#include "competitions/SquadFile.h"
#include "host/behaviour.h"
#include "host/ui/button.h"
#include "host/ui/input_field.h"

class TeamFlagSelection : public host::Behaviour {
 public:
  // The player's squad, read by the entrance card and the match (MatchSquads::own).
  static SquadFile::Names& playerNames;
  static constexpr const char* kWarning = "You will lose all progress. Continue?";

  int teamIndex = 0;  // the chosen position in the top-team list
  int team = 0;       // squad-text number of teamName
  std::string xmlContentPlayer;
  host::Ref<host::GameObject> Current;  // the marker on the current team's flag
  std::vector<host::Ref<host::Button>> countryFlag;
  std::vector<host::Ref<host::InputField>> playerNameLabels;
  std::string teamName;

  TeamFlagSelection();
  void Start() override;
  void OnDisable() override;

  void ChangeTeam(int flag);
  void AlertDialogConfirmedButtonClicked();
  void back();
  // Reads the shown team's squad file again (no seeding).
  void MatchDetail();
  void updateCoins();
  // Loads the squad of a team into the fields and playerNames.
  void SettingTeamPlayers(const std::string& teamName);

  // Loads a team's squad into playerNames (seeding its file when missing), as the match will read it.
  static void loadSquadOf(const std::string& teamName);

  static void ResetStatics();

 private:
  void LoadFromXml();
  void putMarkerOn(int flag);
};
