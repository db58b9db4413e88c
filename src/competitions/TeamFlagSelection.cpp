/*
 * Lets the player pick a national team by its flag and loads that team's squad into
 * MatchSquads::own. ChangeTeam either takes the pick at once or keeps it in teamIndex and opens an
 * alert, whose confirm event completes the change. Both ways run SettingTeamPlayers, which seeds
 * the squad file before LoadFromXml reads it into the labels and playerNames. The confirm event is
 * static and shared, so this screen's handler must be on it only while its own alert is pending.
 */
#include "competitions/TeamFlagSelection.h"

#include <algorithm>

#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/text_escape.h"
#include "host/ui/rect_transform.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/MatchSquads.h"

SquadFile::Names& TeamFlagSelection::playerNames = MatchSquads::own;

void TeamFlagSelection::ResetStatics() { playerNames.fill("a"); }

TeamFlagSelection::TeamFlagSelection() {
  exposeMethod("ChangeTeam", [this](const host::MethodArg& a) {
    // An argument that holds no int is ignored.
    if (auto* i = std::get_if<int>(&a)) ChangeTeam(*i);
  });
  exposeMethod("AlertDialogConfirmedButtonClicked", [this] { AlertDialogConfirmedButtonClicked(); });
  exposeMethod("back", [this] { back(); });
  exposeMethod("MatchDetail", [this] { MatchDetail(); });
  exposeMethod("updateCoins", [this] { updateCoins(); });
}

void TeamFlagSelection::loadSquadOf(const std::string& name) {
  if (host::XmlStatus st = SquadFile::load(name, playerNames); !st)
    host::Log::Warning(host::str("Squad of ", host::quoted(name), " not read: ", st.message));
}

void TeamFlagSelection::Start() {
  // The callback holds a Ref and tests it, so pressing back after this screen is gone does
  // nothing.
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack([ref = host::Ref<TeamFlagSelection>(this)] {
      if (ref) ref->back();
    }, &gameObject(), factory->teamSelection);
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  // Flags and teams are paired by index, and ChangeTeam relies on the same pairing. The shorter
  // list sets the end.
  for (size_t i = 0; i < countryFlag.size() && i < top.size(); ++i)
    if (countryFlag[i]) countryFlag[i]->gameObject().setName(top[i]);
  auto mine = std::find(top.begin(), top.end(), ControllerScript::team1Name);
  // A team outside the top list leaves the marker where it is.
  if (mine != top.end()) putMarkerOn(static_cast<int>(mine - top.begin()));
  SettingTeamPlayers(ControllerScript::team1Name);
}

void TeamFlagSelection::OnDisable() {
  // Without this the static event would keep a handler to a screen that is no longer active.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TeamFlagSelection::AlertDialogConfirmedButtonClicked);
}

void TeamFlagSelection::putMarkerOn(int flag) {
  if (!Current || flag < 0 || flag >= static_cast<int>(countryFlag.size()) || !countryFlag[static_cast<size_t>(flag)])
    return;
  host::Transform& marker = Current->transform();
  // The marker becomes a child of the flag, so the zero position set below means the flag's own
  // origin and must come after this call.
  marker.SetParent(&countryFlag[static_cast<size_t>(flag)]->transform(), false);
  marker.SetAsFirstSibling();
  if (auto* rect = Current->GetComponent<host::RectTransform>()) rect->setAnchoredPosition({0, 0});
  else marker.setLocalPosition({0, 0, 0});
}

void TeamFlagSelection::ChangeTeam(int flag) {
  if (!Current || countryFlag.empty()) {
    host::Log::Debug("One or more references are null.");
    return;
  }
  // The team is fixed in the versus menu and during a world cup. Returning before putMarkerOn
  // keeps the marker on the current team.
  if (MenuManager::state == MenuManager::MenuState::VERSUS_MENU ||
      GameModeManager::mode == GameModeManager::GameMode::WORLDCUP)
    return;
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  if (flag < 0 || flag >= static_cast<int>(countryFlag.size()) || flag >= static_cast<int>(top.size()) ||
      !countryFlag[static_cast<size_t>(flag)]) {
    host::Log::Debug("Invalid team index or countryFlag array.");
    return;
  }
  putMarkerOn(flag);
  // Kept for AlertDialogConfirmedButtonClicked, which gets no argument and reads the pick from
  // here.
  teamIndex = flag;
  const std::string& chosen = top[static_cast<size_t>(flag)];
  // No warning is needed for the current team or before the first counted match. After three
  // matches with France, picking France again passes straight through, while picking Spain opens
  // the alert and leaves team1Name alone until it is confirmed.
  if (chosen == ControllerScript::team1Name || GameConstants::totalNumberOfMatchesPlayed() == 0) {
    ControllerScript::team1Name = chosen;
    GameConstants::saveMySelectedTeam(chosen);
    updateCoins();
    SettingTeamPlayers(chosen);
  } else {
    // Removing before adding keeps a single registration when several flags are picked in a row,
    // so one confirmation runs the handler once.
    AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                                &TeamFlagSelection::AlertDialogConfirmedButtonClicked);
    AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &TeamFlagSelection::AlertDialogConfirmedButtonClicked);
    AlertDialogManager::descriptionText = kWarning;
    AlertDialogManager::enableCloseButton = true;
    AlertDialogManager::shouldShowCoinWidget = false;
    // If the alert does not open, the handler comes off again; otherwise the confirmation of some
    // later alert would change the team.
    if (!screens::open("alertMenu"))
      AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                                  &TeamFlagSelection::AlertDialogConfirmedButtonClicked);
  }
  Current->transform().setLocalPosition({0, 0, 0});
}

void TeamFlagSelection::AlertDialogConfirmedButtonClicked() {
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  if (teamIndex >= 0 && teamIndex < static_cast<int>(top.size())) {
    ControllerScript::team1Name = top[static_cast<size_t>(teamIndex)];
    GameConstants::saveMySelectedTeam(ControllerScript::team1Name);
    SettingTeamPlayers(ControllerScript::team1Name);
    updateCoins();
    GameConstants::wcQuitAndResetStaticVariables();
  }
  // Taken off even when the index was out of range, so that this handler answers one confirmation
  // only.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TeamFlagSelection::AlertDialogConfirmedButtonClicked);
}

void TeamFlagSelection::back() {
  MenuManager::state = MenuManager::MenuState::MAIN_MENU;
  screens::open("welcomeMenu");
  screens::close(*this);
}

void TeamFlagSelection::updateCoins() { screens::refreshHeaderCoins(); }

void TeamFlagSelection::SettingTeamPlayers(const std::string& name) {
  teamName = name;
  team = SquadFile::squadTextNumber(name);
  xmlContentPlayer = SquadFile::builtInSquad(name);
  // Comes before LoadFromXml, which only reads and would report a missing file for a team picked
  // for the first time.
  if (!xmlContentPlayer.empty()) SquadFile::seedIfMissing(name, xmlContentPlayer);
  LoadFromXml();
}

void TeamFlagSelection::MatchDetail() {
  // Reads the file again without seeding it, so names changed in the file since the last load show
  // up.
  team = SquadFile::squadTextNumber(teamName);
  LoadFromXml();
}

void TeamFlagSelection::LoadFromXml() {
  // Works on a copy so that a failed read leaves playerNames and the labels alone. Starting from
  // the current names means a place the file lacks keeps its previous name.
  SquadFile::Names names = playerNames;
  host::XmlStatus st = SquadFile::read(teamName, names);
  switch (st.error) {
    case host::XmlErrorKind::None: break;
    // read gives this kind for a refused team name as well as for a file that is not there.
    case host::XmlErrorKind::FileNotFound:
      host::Log::Error("XML file not found at path: " + SquadFile::pathFor(teamName));
      return;
    case host::XmlErrorKind::NoRootElement: host::Log::Error("XML document is missing a root element."); return;
    case host::XmlErrorKind::Malformed: host::Log::Error("XML Exception: " + st.message); return;
    default: host::Log::Error("An unexpected error occurred: " + st.message); return;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (i < playerNameLabels.size() && playerNameLabels[i]) {
      playerNameLabels[i]->setText(names[i]);
      // Takes the name back from the label, so playerNames holds the text as the label returns it.
      // A place without a label keeps the name from the file.
      names[i] = playerNameLabels[i]->text();
    }
  }
  playerNames = names;
}
