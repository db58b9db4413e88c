// The country grid: a scrolling grid of flags on which the player picks the national team, with
// the squad's names in editable fields. Its static list is the squad the skills and customisation
// screens show.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/behaviour.h"
#include "host/ui/input_field.h"
#include "host/ui/scroll_view.h"
#include "host/ui/text.h"

class CountrySelection : public host::Behaviour {
 public:
  static constexpr const char* kWarning = "You will lose all progress. Continue?";

  // Squad places 0 to 10: the last squad read by any of its writers.
  static std::array<std::string, 11> playerNames;

  int team = 0;  // the squad-text number of teamName
  std::string xmlContentPlayer;
  std::string teamName;  // the country whose squad is shown
  std::string tempTeam;  // the country awaiting confirmation
  int check = 0;         // changes confirmed on this screen
  std::string playerName;
  std::vector<host::Ref<host::GameObject>> countryFlag;
  host::Ref<host::GameObject> Current;
  host::Ref<host::Text> myTeamName;
  std::array<host::Ref<host::InputField>, 11> playerNameLabels;
  host::Ref<host::GameObject> nextMenuAnimation;
  host::Ref<host::ScrollView> scrolRect;
  float ScrolValue = 0;

  CountrySelection();
  void Start() override;
  void FixedUpdate() override;

  void SelectCountry(host::GameObject* country);
  // No team is taken during a world cup (its flags are not interactable then).
  static bool teamLocked();
  void AlertDialogConfirmedButtonClicked();
  // The end of editing of one name field, whose object is named after its squad place ("a" to "k").
  void UpdateMyName(host::GameObject* buttonNo);
  void BackButtonClicked();
  void updateCoins();
  void SettingTeamPlayers();
  void checkForTeam();
  void LoadFromXml();
  void AlertDialogConfirmButtonClicked();

  static void ResetStatics();

 private:
  // Makes country the player's team and shows its squad; the world cup starts over when it changed.
  void takeTeam(const std::string& country);
  void setAnimated(bool on);
};
