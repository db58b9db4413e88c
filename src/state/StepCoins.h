// Coins that belong to a step of a competition: a matchday's or a ladder match's prize, the fee of a
// restart that rewinds a step. They change the balance in a save of their own that also notes the step
// they belong to, before the step itself is stored; the save that stores the step drops the note. A note
// found at start whose step never landed is a run killed in between: its coins are taken back, so that a
// replayed step never pays twice and a fee never stays charged for a restart that did not happen.
#pragma once

#include <optional>
#include <string_view>

namespace StepCoins {

enum class Competition { WorldCup, League, SuddenDeath };

struct Note {
  int step = 0;
  int coins = 0;
};

// Changes the balance by delta for step `step` of c (CoinLedger::change), noted in the same save. A zero
// delta does nothing; a refused change notes nothing. The result is CoinLedger::change's.
bool change(Competition c, int step, int delta, std::string_view reason);
// Notes delta coins for step `step` of c without saving: for a change the caller makes in the same store
// transaction by other means (a coin flight).
void note(Competition c, int step, int delta);
std::optional<Note> noted(Competition c);
// Drops c's note when it is for `step` (that step is being stored); any step when none is given (the
// competition ends). No save.
void drop(Competition c, std::optional<int> step = std::nullopt);
// At start, with the step c has stored: a note for another step has its coins taken back (logged as a
// warning); the note goes either way. No save; true when something changed.
bool settle(Competition c, int storedStep);

}  // namespace StepCoins
