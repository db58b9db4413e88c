// The score card the pause, summary, coin and match-end screens share: flags, names, goals, clock.
#pragma once

#include <string>

#include "host/object.h"

namespace host {
class Image;
class Text;
}  // namespace host

namespace scorecard {

// Sets the text when the label exists.
void setText(const host::Ref<host::Text>& label, std::string text);
// Shows the team's flag ("Flags/" + team) when the image exists.
void showFlag(const host::Ref<host::Image>& image, const std::string& team);

struct Card {
  host::Ref<host::Image> flag1, flag2;
  host::Ref<host::Text> name1, name2, goals1, goals2, clock;
};
// Reloads the player's team, then shows both flags and names, the goals given and the last clock text.
void show(const Card& card, int ownGoals, int otherGoals);

}  // namespace scorecard
