/*
 * Runs the flag grid and makes the tapped country the player's team. Start dresses the flags and
 * shows the saved team; SelectCountry then either takes a new team at once or first waits for the
 * alert's confirm event, and both ways end in takeTeam. Showing a squad has a fixed order:
 * SettingTeamPlayers finds the built-in text, checkForTeam seeds the squad file from it, and
 * LoadFromXml reads that file into the fields and the static playerNames.
 */
#include "competitions/CountrySelection.h"

#include "competitions/SquadFile.h"
#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/text_escape.h"
#include "host/services/analytics.h"
#include "host/localization.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "menus/ModeSelectCompanions.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::Log;
using host::str;

// Keep these placeholders equal to the ones in ResetStatics, which has to restore the start value.
std::array<std::string, 11> CountrySelection::playerNames = {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a"};

void CountrySelection::ResetStatics() { playerNames.fill("a"); }

CountrySelection::CountrySelection() {
  exposeMethod("SelectCountry", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) SelectCountry(g->get());
  });
  exposeMethod("UpdateMyName", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) UpdateMyName(g->get());
  });
  exposeMethod("BackButtonClicked", [this] { BackButtonClicked(); });
  exposeMethod("AlertDialogConfirmButtonClicked", [this] { AlertDialogConfirmButtonClicked(); });
  exposeMethod("disableContentAnimator", [] {});
}

void CountrySelection::setAnimated(bool on) {
  if (nextMenuAnimation)
    if (auto* animator = nextMenuAnimation->GetComponent<host::Animator>()) animator->setEnabled(on);
}

// The saved team is loaded before the loop because the loop compares each flag with team1Name to
// place the Current marker.
void CountrySelection::Start() {
  if (teamLocked())
    for (auto& flag : countryFlag)
      if (auto* b = flag ? flag->GetComponent<host::Button>() : nullptr) b->setInteractable(false);
  setAnimated(false);
  Invoke("disableContentAnimator", 1.1f);
  GameConstants::loadMySelectedTeam();
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  // Flag j shows team j, and the shorter of the two lists sets the end, so surplus flags stay as
  // they were built.
  for (size_t j = 0; j < countryFlag.size() && j < top.size(); ++j) {
    host::GameObject* flag = countryFlag[j].get();
    if (!flag) continue;
    if (auto* image = flag->GetComponent<host::Image>()) image->setSprite(host::Resources::Load<host::Sprite>("Flags/" + top[j]));
    // The object's name is what SelectCountry later reads as the chosen team, so it must be the
    // exact team name.
    flag->setName(top[j]);
    host::Transform* parent = flag->transform().parent();
    // The caption is expected as the second child of the flag's parent.
    if (host::Transform* caption = parent ? parent->GetChild(1) : nullptr)
      if (auto* t = caption->gameObject().GetComponent<host::Text>()) t->setText(top[j]);
    if (top[j] == ControllerScript::team1Name && Current && parent) {
      Current->transform().SetParent(parent, false);
      Current->transform().setLocalPosition({0, 0, 0});
    }
  }
  teamName = ControllerScript::team1Name;
  SettingTeamPlayers();
  if (myTeamName) myTeamName->setText(host::toUpperText(teamName));
  checkForTeam();
  LoadFromXml();
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack([this] { BackButtonClicked(); }, &gameObject(), factory->gymMenu);
}

void CountrySelection::FixedUpdate() {
  if (scrolRect) MapManger::scrollTowards(*scrolRect, ScrolValue, host::Time::deltaTime());
}

// ---------------- picking ----------------

// A team change empties the world cup, so none is taken while one is played.
bool CountrySelection::teamLocked() {
  using Mode = GameModeManager::GameMode;
  // The quarter-final mode counts as a running world cup too.
  return GameModeManager::mode == Mode::WORLDCUP || GameModeManager::mode == Mode::QUARTERFINAL;
}

// The lock is tested here as well as in Start, which disables the flag buttons only once, when the
// screen opens.
void CountrySelection::SelectCountry(host::GameObject* country) {
  if (!country || teamLocked()) return;
  tempTeam = country->name();
  if (Current && country->transform().parent()) {
    Current->transform().SetParent(country->transform().parent(), false);
    Current->transform().setLocalPosition({0, 0, 0});
  }
  // Asks only if the team really changes, no change was confirmed on this screen yet, and there
  // are played matches to lose. With 3 matches played, the first switch shows the alert;
  // confirming it raises check to 1, so a second switch is taken directly.
  if (tempTeam != ControllerScript::team1Name && check <= 0 && GameConstants::totalNumberOfMatchesPlayed() > 0) {
    auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
    // The event is static and outlives an alert that was left unconfirmed. Removing the handler
    // before adding it keeps a single subscription, so one confirmation does not take the team
    // twice.
    confirm.remove(this, &CountrySelection::AlertDialogConfirmedButtonClicked);
    confirm.add(this, &CountrySelection::AlertDialogConfirmedButtonClicked);
    screens::showAlert(kWarning, true, false);
    setAnimated(true);
    return;
  }
  takeTeam(tempTeam);
  setAnimated(true);
}

// Unsubscribes first, because other alerts share this event and their confirmation would otherwise
// take tempTeam again.
void CountrySelection::AlertDialogConfirmedButtonClicked() {
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &CountrySelection::AlertDialogConfirmedButtonClicked);
  ++check;
  takeTeam(tempTeam);
  // The team is already taken and saved here, so an exception from analytics is only logged.
  try {
    host::Analytics::current().CustomEvent("My Team", {{"MyTeamName_", ControllerScript::team1Name}});
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void CountrySelection::takeTeam(const std::string& country) {
  // Picking the team already played keeps the world cup (and its paid entry).
  const bool changed = country != ControllerScript::team1Name;
  // The comparison above has to come before this assignment, or changed would always be false.
  // Both callers pass tempTeam by reference, so nothing in this method may write tempTeam while
  // country is still needed.
  ControllerScript::team1Name = country;
  teamName = country;
  if (myTeamName) myTeamName->setText(host::toUpperText(teamName));
  SettingTeamPlayers();
  GameConstants::saveMySelectedTeam(country);
  checkForTeam();
  LoadFromXml();
  if (changed) GameConstants::wcQuitAndResetStaticVariables();
  updateCoins();
}

// ---------------- squad ----------------

void CountrySelection::SettingTeamPlayers() {
  team = SquadFile::squadTextNumber(teamName);
  xmlContentPlayer = SquadFile::builtInSquad(teamName);
}

// A team without a built-in squad gets no file here. LoadFromXml then returns early if none
// exists, and the fields keep the names they had.
void CountrySelection::checkForTeam() {
  if (!xmlContentPlayer.empty()) SquadFile::seedIfMissing(teamName, xmlContentPlayer);
}

void CountrySelection::LoadFromXml() {
  if (!SquadFile::exists(teamName)) return;
  SquadFile::Names names;
  // Starts from the names now on screen, so a place that the read leaves untouched keeps its
  // current name.
  for (size_t i = 0; i < names.size(); ++i) names[i] = playerNameLabels[i] ? playerNameLabels[i]->text() : playerNames[i];
  if (host::XmlStatus st = SquadFile::read(teamName, names); !st) {
    Log::Warning(str("Squad of ", host::quoted(teamName), " not read: ", st.message));
    return;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (playerNameLabels[i]) playerNameLabels[i]->setText(names[i]);
    // Takes the text back from the field, so the static list matches what the field really holds,
    // even if it altered the name.
    playerNames[i] = playerNameLabels[i] ? playerNameLabels[i]->text() : names[i];
  }
}

// An empty or missing field is stored as "Name". The squad is read again at the end, so the fields
// and playerNames follow the file and not the typed text.
void CountrySelection::UpdateMyName(host::GameObject* buttonNo) {
  if (!buttonNo) return;
  auto* field = buttonNo->GetComponent<host::InputField>();
  playerName = field && !field->text().empty() ? field->text() : "Name";
  if (host::XmlStatus st = SquadFile::rename(teamName, buttonNo->name(), playerName); !st) {
    Log::Warning(str("Name not stored for ", teamName, ": ", st.message));
    // The field shows the stored name again.
    const std::string& place = buttonNo->name();
    // The object's name gives the index: "c" minus "a" is 2, so playerNames[2] is shown. isPlace
    // is tested first because any other name could lead outside the eleven entries.
    if (field && SquadFile::isPlace(place)) field->setText(playerNames[static_cast<size_t>(place[0] - 'a')]);
  }
  LoadFromXml();
}

// ---------------- others ----------------

void CountrySelection::BackButtonClicked() {
  screens::backToVersusOrHome(*this);
}

void CountrySelection::updateCoins() { screens::refreshHeaderCoins(); }

void CountrySelection::AlertDialogConfirmButtonClicked() {
  Log::Debug("onclick Event recieved in button listener");
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &CountrySelection::AlertDialogConfirmButtonClicked);
}
