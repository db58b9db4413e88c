// The two squads the next match is played with, eleven names a side (places 0 to 10): the player's, as
// the national-team picker last loaded it, and the opponent's. The team screens fill them; the entrance
// card and the match read them.
#pragma once

#include <array>
#include <string>

namespace MatchSquads {

using Names = std::array<std::string, 11>;

extern Names own;       // TeamFlagSelection::playerNames
extern Names opponent;  // OpponentTeamNameList::opponentPlayerNames
// The opponent's squad before any is read.
extern const Names kPlaceholderOpponents;

}  // namespace MatchSquads
