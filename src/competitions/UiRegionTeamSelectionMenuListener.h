// The region screen: the countries of one continent as flag buttons; pressing one makes it the
// player's team.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "host/behaviour.h"

class UiRegionTeamSelectionMenuListener : public host::Behaviour {
 public:
  static constexpr int kContinents = 6;

  host::Ref<host::GameObject> continentParent;
  host::Ref<host::GameObject> current;
  host::Ref<host::GameObject> currentContinentIndicator;
  host::Ref<host::GameObject> countryList;
  // America, Africa, Oceania, Asia, Europe, League.
  std::array<host::Ref<host::GameObject>, kContinents> continents;
  // Country buttons named by their position ("0", "1", ...), each with a child text.
  std::vector<host::Ref<host::GameObject>> regions;
  int limit = 0;
  host::Ref<host::GameObject> pp;

  UiRegionTeamSelectionMenuListener();
  void Start() override;
  void OnDestroy() override;

  void SelectContinent(host::GameObject* continent);
  void SelectCountry(host::GameObject* country);
  void setCurrentTeamIndicator();
  void setCurrentContinentIndicator(host::GameObject* continent);
  void backButtonClicked();

  // The countries of a continent by its name; nullptr for another name.
  static const std::vector<std::string>* countriesOf(const std::string& continent);
};
