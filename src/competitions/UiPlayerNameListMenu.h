// The squad name editor: the player's eleven names in editable fields, both squads on a small
// pitch diagram; every edited name is written back into the player's squad file.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "host/behaviour.h"
#include "host/scene.h"
#include "host/ui/input_field.h"
#include "host/ui/text.h"

class UiPlayerNameListMenu : public host::Behaviour {
 public:
  enum class selectedTeam {
    Pakistan = 0,
    India = 1,
    Srilanka = 2,
    Bangladesh = 3,
    Afghanistan = 4,
    Australia = 5,
    Newzealand = 6,
    England = 7,
    SouthAfrica = 8,
    WestIndies = 9,
    defaultTeam = 10,
  };
  static constexpr int kTeams = 11;
  static std::string nameOf(selectedTeam t);

  static std::array<std::string, 11> playerNames;
  static std::array<std::string, 11> opponentPlayerNames;

  selectedTeam team = selectedTeam::defaultTeam;  // not used: the player's squad is the national team's
  selectedTeam opponentTeam = selectedTeam::defaultTeam;
  // The editor's built-in squads, by selectedTeam value.
  std::array<std::shared_ptr<const host::TextAsset>, kTeams> squadTexts;
  host::Ref<host::Text> myTeamName;
  std::string xmlContentPlayer, xmlContentOpponent;
  std::string playerName;
  std::string teamName;
  std::string oppTeamName;
  std::array<host::Ref<host::InputField>, 11> playerNameLabels;  // objects named "a" to "k"
  std::array<host::Ref<host::Text>, 11> playerNamesOnField;
  std::array<host::Ref<host::Text>, 11> opponentNamesOnField;
  std::array<host::Ref<host::Transform>, 10> pos0, pos1, pos2, pos3;

  UiPlayerNameListMenu();
  void Awake() override;

  void UpdateMyName(host::GameObject* field);
  void setPlayerConfiguration(int pos);
  void backButtonClicked();
  void nextButtonClicked();
  void startMatchButton();

  static void ResetStatics();

 private:
  void readPlayerSquad();
  void readOpponentSquad();
};
