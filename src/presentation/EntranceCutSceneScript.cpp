/*
 * Reveals the entrance line-up and fills the match-details card. EntranceCutSceneScript runs a
 * coroutine that activates one figure of each side per step. MatchDetailsScript copies squads,
 * team names and flags from the static match state once at start, so these must be set before the
 * card appears.
 */
#include "presentation/EntranceCutSceneScript.h"

#include "host/scene.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "state/ControllerScript.h"
#include "state/MatchSquads.h"

EntranceCutSceneScript::EntranceCutSceneScript() {
  exposeRoutine("EnablePlayers", [this] { return EnablePlayers(); });
}

void EntranceCutSceneScript::Start() { StartCoroutine(EnablePlayers()); }

host::Routine EntranceCutSceneScript::EnablePlayers() {
  // The player list sets the number of steps. With 11 pairs the first shows at once and the last
  // after 10 * 0.1 = 1 s.
  for (size_t i = 0; i < players.size(); ++i) {
    if (players[i]) players[i]->SetActive(true);
    // A shorter opponent list just leaves later steps with one figure.
    if (i < opponents.size() && opponents[i]) opponents[i]->SetActive(true);
    co_await host::WaitForSeconds(kPairInterval);
  }
}

MatchDetailsScript::MatchDetailsScript() { exposeMethod("SetMatchDetails", [this] { SetMatchDetails(); }); }

void MatchDetailsScript::Start() { SetMatchDetails(); }

void MatchDetailsScript::SetMatchDetails() {
  const auto& own = MatchSquads::own;
  const auto& other = MatchSquads::opponent;
  // Slots are matched to the squads by index; a slot beyond the end of its squad keeps the text it
  // had.
  for (size_t i = 0; i < text_PlayerNames.size(); ++i) {
    if (text_PlayerNames[i] && i < own.size()) text_PlayerNames[i]->setText(own[i]);
    if (i < text_opponentsNames.size() && text_opponentsNames[i] && i < other.size())
      text_opponentsNames[i]->setText(other[i]);
  }
  if (text_Team1Name) text_Team1Name->setText(ControllerScript::team1Name);
  if (text_Team2Name) text_Team2Name->setText(ControllerScript::team2Name);
  // The team name doubles as the file name of the flag, so the two must match exactly.
  if (image_PlayerFlag) image_PlayerFlag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team1Name));
  if (image_OpponentFlag)
    image_OpponentFlag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team2Name));
}
