/*
 * Lets the player pick a team in two steps, first a continent and then one of its countries.
 * SelectContinent stores the continent's name in GameConstants and fills the numbered buttons from
 * that continent's table. SelectCountry looks the pressed number up in the table of the stored
 * name, so the stored name and the buttons on show must agree. Start hides the tagged player
 * object while the screen lives, and OnDestroy shows it again.
 */
#include "competitions/UiRegionTeamSelectionMenuListener.h"

#include <charconv>

#include "host/engine.h"
#include "host/log.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using host::Log;
using host::str;

namespace {
// The order is shared with the tables in countriesOf and with the continents array used in Start:
// index 3 must mean Asia in all three.
const char* const kContinentNames[] = {"America", "Africa", "Oceania", "Asia", "Europe", "League"};
}

const std::vector<std::string>* UiRegionTeamSelectionMenuListener::countriesOf(const std::string& continent) {
  // Each list is fetched once, at the first call, and lives until the program ends. Returned
  // pointers therefore stay valid, but a later change to ControllerScript's lists is not seen.
  static const std::vector<std::string> america = ControllerScript::getArrayOfAmericanTeams();
  static const std::vector<std::string> africa = ControllerScript::getArrayOfAfricanTeams();
  static const std::vector<std::string> oceania = ControllerScript::getArrayOfOceaniaTeams();
  static const std::vector<std::string> asia = ControllerScript::getArrayOfAsianTeams();
  static const std::vector<std::string> europe = ControllerScript::getArrayOfEuropianTeams();
  static const std::vector<std::string> league = ControllerScript::getArrayOfLeagueTeams();
  const std::vector<std::string>* tables[] = {&america, &africa, &oceania, &asia, &europe, &league};
  for (int i = 0; i < kContinents; ++i)
    if (continent == kContinentNames[i]) return tables[i];
  return nullptr;
}

UiRegionTeamSelectionMenuListener::UiRegionTeamSelectionMenuListener() {
  exposeMethod("SelectContinent", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) SelectContinent(g->get());
  });
  exposeMethod("SelectCountry", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) SelectCountry(g->get());
  });
  exposeMethod("setCurrentTeamIndicator", [this] { setCurrentTeamIndicator(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
}

void UiRegionTeamSelectionMenuListener::Start() {
  if (host::GameObject* player = host::FindWithTag("MyPlayer")) {
    pp = player;
    player->SetActive(false);
  }
  GameConstants::loadMySelectedTeam();
  if (current) current->SetActive(false);
  if (currentContinentIndicator) currentContinentIndicator->SetActive(false);
  if (continentParent) continentParent->SetActive(true);
  GameConstants::selectedContinent = ControllerScript::myRegion;
  // A region that matches none of the names selects nothing, so no country buttons are filled
  // until a continent is pressed.
  for (int i = 0; i < kContinents; ++i)
    if (ControllerScript::myRegion == kContinentNames[i] && continents[i]) SelectContinent(continents[i].get());
  // Needed because SelectContinent switches the team indicator off. The call goes by name, so the
  // string must match the one exposed in the constructor.
  Invoke("setCurrentTeamIndicator", 0.01f);
}

void UiRegionTeamSelectionMenuListener::OnDestroy() {
  if (pp) pp->SetActive(true);
}

void UiRegionTeamSelectionMenuListener::SelectContinent(host::GameObject* continent) {
  if (!continent) return;
  // All buttons go off first: after a continent with 12 countries, one with 10 would otherwise
  // leave two old flags on show.
  for (auto& r : regions)
    if (r) r->SetActive(false);
  if (current) current->SetActive(false);
  setCurrentContinentIndicator(continent);
  GameConstants::selectedContinent = continent->name();
  if (countryList) countryList->SetActive(true);
  const std::vector<std::string>* countries = countriesOf(continent->name());
  if (!countries) return;
  limit = static_cast<int>(countries->size());
  // The shorter of list and buttons decides: 14 countries on 12 buttons show the first 12, though
  // limit is 14.
  for (int j = 0; j < limit && j < static_cast<int>(regions.size()); ++j) {
    host::GameObject* button = regions[static_cast<size_t>(j)].get();
    if (!button) continue;
    button->SetActive(true);
    const std::string& name = (*countries)[static_cast<size_t>(j)];
    if (auto* image = button->GetComponent<host::Image>()) image->setSprite(host::Resources::Load<host::Sprite>("Flags/" + name));
    if (auto* text = button->GetComponentInChildren<host::Text>()) text->setText(name);
  }
}

void UiRegionTeamSelectionMenuListener::setCurrentContinentIndicator(host::GameObject* continent) {
  if (!currentContinentIndicator || !continent) return;
  currentContinentIndicator->SetActive(true);
  currentContinentIndicator->transform().SetParent(&continent->transform(), false);
  currentContinentIndicator->transform().setLocalPosition({0, 0, 0});
}

void UiRegionTeamSelectionMenuListener::setCurrentTeamIndicator() {
  GameConstants::loadMySelectedTeam();
  if (current) {
    current->SetActive(true);
    const int at = ControllerScript::team1;
    // Outside this range the indicator is shown but keeps its old parent and place. Positions from
    // 12 up are refused even if there are more buttons.
    if (at >= 0 && at < static_cast<int>(regions.size()) && at < 12 && regions[static_cast<size_t>(at)]) {
      current->transform().SetParent(&regions[static_cast<size_t>(at)]->transform(), false);
      current->transform().setLocalPosition({0, 0, 0});
    }
  }
  screens::refreshHeaderCoins();
}

void UiRegionTeamSelectionMenuListener::SelectCountry(host::GameObject* country) {
  if (!country) return;
  const std::string& label = country->name();
  int n = 0;
  const auto [end, ec] = std::from_chars(label.data(), label.data() + label.size(), n);
  // The whole name must be a number: "3" passes, while "3a" stops early and an empty name gives an
  // error, so both are ignored. "-1" parses and is refused by the range check below.
  if (ec != std::errc() || end != label.data() + label.size()) return;
  // The button's number names a country of the continent shown: that country is stored.
  const std::vector<std::string>* countries = countriesOf(GameConstants::selectedContinent);
  if (!countries || n < 0 || n >= static_cast<int>(countries->size())) {
    Log::Warning(str("No country ", n, " in ", GameConstants::selectedContinent));
    return;
  }
  ControllerScript::team2 = n;
  GameConstants::selectedCountry = n;
  // Refers into a table that outlives this screen, so the log line at the end can still use it
  // after the close.
  const std::string& name = (*countries)[static_cast<size_t>(n)];
  GameConstants::saveMySelectedTeam(name);
  GameConstants::loadMySelectedTeam();
  setCurrentTeamIndicator();
  ControllerScript::playedFirstTime();
  screens::close(*this);
  screens::open("mainMenu");
  Log::Debug(str("country name is ", name, " and number is ", n, " and country is ", GameConstants::selectedCountry));
}

void UiRegionTeamSelectionMenuListener::backButtonClicked() {
  screens::open("mainMenu");
  if (!ControllerScript::isPlayingFirstTime()) ControllerScript::playedFirstTime();
  screens::close(*this);
}
