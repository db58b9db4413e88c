/*
 * Wipes the preference store and the competition state held in memory, which DeleteAll alone would
 * leave standing.
 */
#include "state/ProgressReset.h"

#include "host/log.h"
#include "host/prefs.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"

void ProgressReset::ResetAll() {
  // The ledger takes a difference: with a starting balance of 500 and 800 held, it gets -300.
  CoinLedger::change(CoinLedger::kStartingBalance - CoinLedger::balance(), "progress reset");
  GameConstants::wcQuitAndResetStaticVariables();
  GameConstants::leaguaeQuitAndResetStaticVariables();
  GameConstants::leaguaeMatchNumber = 0;
  host::Prefs::DeleteAll();
  host::Prefs::Save();
  GameConstants::loadMySelectedTeam();
  host::Log::Debug("All progress reset");
}
