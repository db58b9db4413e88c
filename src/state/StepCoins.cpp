/*
 * Keeps at most one pending coin note per competition in the preference store, as a step key and a
 * coins key. change() moves the coins and writes the note, drop() removes it when its step is
 * stored, and settle() reverses a leftover one. A new note replaces the competition's previous
 * one.
 */
#include "state/StepCoins.h"

#include <algorithm>

#include "host/log.h"
#include "host/prefs.h"
#include "state/CoinLedger.h"
#include "state/PrefKeys.h"

using host::Prefs;

namespace StepCoins {
namespace {

struct Keys {
  std::string_view step, coins, name;
};
Keys keysOf(Competition c) {
  switch (c) {
    case Competition::WorldCup: return {keys::wcPendingStep, keys::wcPendingCoins, "world cup"};
    case Competition::League: return {keys::leaguaePendingStep, keys::leaguaePendingCoins, "league"};
    // Leaves the switch for the return below, which also gives the function a result for any other
    // value.
    case Competition::SuddenDeath: break;
  }
  return {keys::SuddenDeathPendingStep, keys::SuddenDeathPendingCoins, "sudden death"};
}

}  // namespace

bool change(Competition c, int step, int delta, std::string_view reason) {
  if (delta == 0) return true;
  // Opened before the balance changes, so that coins and note fall in the same transaction.
  Prefs::Transaction paid;
  if (!CoinLedger::change(delta, reason)) return false;
  note(c, step, delta);
  return true;
}

void note(Competition c, int step, int delta) {
  const Keys k = keysOf(c);
  Prefs::SetInt(k.step, step);
  Prefs::SetInt(k.coins, delta);
}

std::optional<Note> noted(Competition c) {
  const Keys k = keysOf(c);
  if (!Prefs::HasKey(k.step)) return std::nullopt;
  return Note{Prefs::GetInt(k.step), Prefs::GetInt(k.coins)};
}

void drop(Competition c, std::optional<int> step) {
  const auto n = noted(c);
  if (!n || (step && n->step != *step)) return;
  const Keys k = keysOf(c);
  Prefs::DeleteKey(k.step);
  Prefs::DeleteKey(k.coins);
}

bool settle(Competition c, int storedStep) {
  const auto n = noted(c);
  if (!n) return false;
  // n is a copy, so its step and coins stay usable after the keys are deleted.
  drop(c);
  if (n->step == storedStep || n->coins == 0) return true;
  const Keys k = keysOf(c);
  host::Log::Warning(host::str("The ", k.name, "'s ", n->coins, " coins for step ", n->step,
                               " were paid but the step was never stored (a run ended in between): taken back"));
  // A take-back never leaves the balance below 0.
  const int back = n->coins > 0 ? -std::min(n->coins, CoinLedger::balance()) : -n->coins;
  // A noted prize of 100 with a balance of 60 takes back 60; a noted fee of -50 gives back 50.
  CoinLedger::change(back, host::str(k.name, " step ", n->step, " taken back"));
  return true;
}

}  // namespace StepCoins
