/*
 * Shows the two squads of a match by name and lets the player edit the eleven names on one side.
 * Awake works out both team names, seeds each squad file from built-in text and then reads it into
 * the static name arrays and the labels. An edit goes to the file first and the whole squad is
 * then read again, so the screen follows the file and not the typed text. Team names must be set
 * before a read, since they are the keys of the squad files.
 */
#include "competitions/UiPlayerNameListMenu.h"

#include "competitions/SquadFile.h"
#include "host/engine.h"
#include "host/localization.h"
#include "host/log.h"
#include "host/text_escape.h"
#include "services/AdConstants.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using host::Log;
using host::str;

// Eleven placeholders stand until a squad has been read. The arrays are static, so names outlive
// the menu object and ResetStatics has to put the placeholders back.
std::array<std::string, 11> UiPlayerNameListMenu::playerNames = {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a"};
std::array<std::string, 11> UiPlayerNameListMenu::opponentPlayerNames = playerNames;

void UiPlayerNameListMenu::ResetStatics() {
  playerNames.fill("a");
  opponentPlayerNames.fill("a");
}

std::string UiPlayerNameListMenu::nameOf(selectedTeam t) {
  static const char* names[kTeams] = {"Pakistan",   "India",     "Srilanka",    "Bangladesh", "Afghanistan", "Australia",
                                      "Newzealand", "England",   "SouthAfrica", "WestIndies", "defaultTeam"};
  const int i = static_cast<int>(t);
  // The table covers 0 to 10; a cast value such as -1 or 11 would index outside it and gets
  // "defaultTeam" instead.
  return i >= 0 && i < kTeams ? names[i] : "defaultTeam";
}

UiPlayerNameListMenu::UiPlayerNameListMenu() {
  exposeMethod("UpdateMyName", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) UpdateMyName(g->get());
  });
  exposeMethod("setPlayerConfiguration", [this](const host::MethodArg& a) {
    if (auto* n = std::get_if<int>(&a)) setPlayerConfiguration(*n);
  });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  exposeMethod("nextButtonClicked", [this] { nextButtonClicked(); });
  exposeMethod("startMatchButton", [this] { startMatchButton(); });
}

void UiPlayerNameListMenu::Awake() {
  teamName = GameConstants::loadMySelectedTeam();
  if (myTeamName) myTeamName->setText(host::toUpperText(teamName));
  oppTeamName = nameOf(opponentTeam);

  // The player's squad is the national team's own, as every other screen seeds it.
  xmlContentPlayer = SquadFile::builtInSquad(teamName);
  // Seeding comes before the read, because readPlayerSquad skips the file when the team has none.
  if (!xmlContentPlayer.empty()) SquadFile::seedIfMissing(teamName, xmlContentPlayer);
  readPlayerSquad();

  const auto& text = squadTexts[static_cast<size_t>(opponentTeam)];
  xmlContentOpponent = text ? text->text : std::string();
  if (!xmlContentOpponent.empty()) SquadFile::seedIfMissing(oppTeamName, xmlContentOpponent);
  readOpponentSquad();
  setPlayerConfiguration(1);
}

void UiPlayerNameListMenu::readPlayerSquad() {
  if (SquadFile::exists(teamName)) {
    SquadFile::Names names;
    // Names start from the field texts, or from the static names where a field is unset, so an
    // entry that the read leaves alone keeps a sensible value.
    for (size_t i = 0; i < names.size(); ++i) names[i] = playerNameLabels[i] ? playerNameLabels[i]->text() : playerNames[i];
    if (host::XmlStatus st = SquadFile::read(teamName, names); st) {
      for (size_t i = 0; i < names.size(); ++i) {
        if (playerNameLabels[i]) playerNameLabels[i]->setText(names[i]);
        // The name is taken back from the field, so the array holds exactly what the field shows
        // after the set.
        playerNames[i] = playerNameLabels[i] ? playerNameLabels[i]->text() : names[i];
      }
    } else {
      Log::Warning(str("Squad of ", host::quoted(teamName), " not read: ", st.message));
    }
  }
  for (size_t i = 0; i < playerNames.size(); ++i) {
    if (playerNamesOnField[i]) playerNamesOnField[i]->setText(playerNames[i]);
    // A field shows what is stored, also when the file could not be read.
    if (playerNameLabels[i]) playerNameLabels[i]->setText(playerNames[i]);
  }
}

void UiPlayerNameListMenu::readOpponentSquad() {
  // Both early returns leave the pitch labels and the static names as they were.
  if (!SquadFile::exists(oppTeamName)) return;
  SquadFile::Names names = opponentPlayerNames;
  if (host::XmlStatus st = SquadFile::read(oppTeamName, names); !st) {
    Log::Warning(str("Squad of ", host::quoted(oppTeamName), " not read: ", st.message));
    return;
  }
  for (size_t i = 0; i < names.size(); ++i) {
    if (opponentNamesOnField[i]) opponentNamesOnField[i]->setText(names[i]);
    opponentPlayerNames[i] = names[i];
  }
}

void UiPlayerNameListMenu::UpdateMyName(host::GameObject* field) {
  if (!field) return;
  auto* input = field->GetComponent<host::InputField>();
  // A missing input component and an empty text are both stored as "Name".
  playerName = input && !input->text().empty() ? input->text() : "Name";
  if (host::XmlStatus st = SquadFile::rename(teamName, field->name(), playerName); !st)
    Log::Warning(str("Name not stored for ", teamName, ": ", st.message));
  // Runs after a failed rename too, so the field goes back from the typed name to the stored one.
  readPlayerSquad();
}

void UiPlayerNameListMenu::setPlayerConfiguration(int pos) {
  // Only 1, 2 and 3 pick a formation; for another number, say 0 or 4, the markers stay where they
  // are.
  const std::array<host::Ref<host::Transform>, 10>* formation = pos == 1   ? &pos1
                                                                : pos == 2 ? &pos2
                                                                : pos == 3 ? &pos3
                                                                           : nullptr;
  if (!formation) return;
  for (size_t i = 0; i < pos0.size(); ++i)
    if (pos0[i] && (*formation)[i]) pos0[i]->setPosition((*formation)[i]->position());
}

void UiPlayerNameListMenu::backButtonClicked() {
  screens::open("ballSelectionMenu");
  screens::close(*this);
}

void UiPlayerNameListMenu::nextButtonClicked() {
  screens::open("StadiumSelectionMenu");
  screens::close(*this);
}

void UiPlayerNameListMenu::startMatchButton() {
  screens::applyAdPlacement(AdConstants::States::OnPlaying);
  ControllerScript::LoadGamePlayScene();
}
