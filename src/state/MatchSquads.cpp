/*
 * Defines both squads with the names they hold until other code replaces them.
 */
#include "state/MatchSquads.h"

namespace MatchSquads {

const Names kPlaceholderOpponents = {"Keeper",    "Right Back", "Centre Back", "Stopper", "Left Back", "Right Wing",
                                     "Playmaker", "Anchor",     "Left Wing",   "Forward", "Striker"};
Names own = {"a", "a", "a", "a", "a", "a", "a", "a", "a", "a", "a"};
// Copies the placeholders, so it must stay below their definition.
Names opponent = kPlaceholderOpponents;

}  // namespace MatchSquads
