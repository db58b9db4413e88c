/*
 * Loads squads into the static name arrays that the screens and the match read. All three
 * components go through loadInto, which fetches the built-in text and has SquadFile::load seed and
 * read the team's file. They differ in where the team comes from: the saved choice,
 * ControllerScript::team2Name, or the component's own teamName.
 */
#include "competitions/SquadLoaders.h"

#include "competitions/CountrySelection.h"
#include "competitions/TeamFlagSelection.h"
#include "host/log.h"
#include "host/text_escape.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/MatchSquads.h"

SquadFile::Names TeamLineUpManager::playerNames = {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a"};

namespace {
// Seeds a team's file from its built-in squad and reads it; the names keep their values on failure.
void loadInto(const std::string& teamName, std::string& text, SquadFile::Names& names) {
  text = SquadFile::builtInSquad(teamName);
  if (host::XmlStatus st = SquadFile::load(teamName, names); !st)
    host::Log::Debug(host::str("Squad of ", host::quoted(teamName), " not read: ", st.message));
}
}  // namespace

// Bound to the match's array, so loading an opponent or resetting writes straight into
// MatchSquads::opponent.
SquadFile::Names& OpponentTeamNameList::opponentPlayerNames = MatchSquads::opponent;
int OpponentTeamNameList::opponentTeam = 0;
std::string OpponentTeamNameList::opponentTeamName;

void TeamLineUpManager::ResetStatics() { playerNames.fill("a"); }

void OpponentTeamNameList::ResetStatics() {
  opponentPlayerNames = MatchSquads::kPlaceholderOpponents;
  opponentTeam = 0;
  opponentTeamName.clear();
}

void TeamLineUpManager::SettingTeamPlayers() {
  teamName = GameConstants::loadMySelectedTeam();
  team = SquadFile::squadTextNumber(teamName);
  loadInto(teamName, xmlContentPlayer, playerNames);
  // Runs after a failed load too, and then hands on the names as they stood.
  CountrySelection::playerNames = playerNames;
}

void OpponentTeamNameList::SetOpponentTeamPlayers() {
  loadOpponent();
  // Has to follow loadOpponent, which sets opponentTeamName. Being static, loadOpponent cannot
  // fill this field and drops its own copy of the text.
  xmlContentPlayer = SquadFile::builtInSquad(opponentTeamName);
}

void OpponentTeamNameList::loadOpponent() {
  opponentTeamName = ControllerScript::team2Name;
  opponentTeam = SquadFile::squadTextNumber(opponentTeamName);
  std::string text;
  loadInto(opponentTeamName, text, opponentPlayerNames);
}

void TeamPlayerDetails::TeamCheck() {
  team = SquadFile::squadTextNumber(teamName);
  loadInto(teamName, xmlContentPlayer, TeamFlagSelection::playerNames);
}
