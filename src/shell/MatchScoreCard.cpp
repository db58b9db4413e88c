/*
 * Fills the score card widgets that several screens share. The show function refreshes the
 * selected team first, then passes each widget to a helper that skips an empty reference, so a
 * screen may leave out parts of the card.
 */
#include "shell/MatchScoreCard.h"

#include "host/scene.h"
#include "host/texture.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

namespace scorecard {

void setText(const host::Ref<host::Text>& label, std::string text) {
  if (label) label->setText(std::move(text));
}

void showFlag(const host::Ref<host::Image>& image, const std::string& team) {
  if (image) image->setSprite(host::Resources::Load<host::Sprite>("Flags/" + team));
}

void show(const Card& card, int ownGoals, int otherGoals) {
  // Runs before the names are read, so that flags and labels are both drawn from the state it
  // leaves behind.
  GameConstants::loadMySelectedTeam();
  showFlag(card.flag1, ControllerScript::team1Name);
  showFlag(card.flag2, ControllerScript::team2Name);
  setText(card.name1, ControllerScript::team1Name);
  setText(card.name2, ControllerScript::team2Name);
  setText(card.goals1, std::to_string(ownGoals));
  setText(card.goals2, std::to_string(otherGoals));
  setText(card.clock, GameConstants::cur_GameTime);
}

}  // namespace scorecard
