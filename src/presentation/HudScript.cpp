/*
 * Loads the selected team, then writes one team's name into this object's text, leaving it
 * untouched under other object names.
 */
#include "presentation/HudScript.h"

#include "host/ui/text.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

void HudScript::Start() {
  GameConstants::loadMySelectedTeam();
  auto* text = GetComponent<host::Text>();
  if (!text) return;
  if (name() == "Team1Name") text->setText(ControllerScript::team1Name);
  else if (name() == "Team2Name") text->setText(ControllerScript::team2Name);
}
