/*
 * Keeps the coin balance in the preference store. Writes go through change, which reads the
 * balance afresh, checks the range and saves; pay adds the affordability test, and buy puts a
 * grant and its payment into one transaction.
 */
#include "state/CoinLedger.h"

#include <climits>

#include "host/log.h"
#include "host/prefs.h"
#include "state/PrefKeys.h"

// A negative stored balance is never shown or spent: it counts as 0.
int CoinLedger::balance() {
  // Holds the last negative value reported, so repeated reads of the same damaged balance warn
  // once.
  static int warned = 0;
  const int stored = host::Prefs::GetInt(keys::COINS, kStartingBalance);
  if (stored >= 0) return stored;
  if (stored != warned)
    host::Log::Warning(host::str("The stored coin balance ", stored, " is negative; it counts as 0"));
  warned = stored;
  return 0;
}

bool CoinLedger::change(int delta, std::string_view reason) {
  const int was = balance();
  // Widened so that the sum cannot overflow before the checks: INT_MAX + 40 ends at INT_MAX.
  long long next = static_cast<long long>(was) + delta;
  if (next < 0) {
    host::Log::Warning(host::str("coins ", delta, " ", reason, " refused: the balance is ", was));
    return false;
  }
  if (next > INT_MAX) next = INT_MAX;
  if (delta == 0) return true;
  host::Prefs::SetInt(keys::COINS, static_cast<int>(next));
  host::Prefs::Save();
  // Logged once stored: a killed run's log may miss its last change, never show one the store lacks.
  host::Prefs::afterCommit([line = host::str("coins ", delta > 0 ? "+" : "", delta, " ", reason, " -> ", next)] {
    host::Log::Debug(line);
  });
  return true;
}

bool CoinLedger::pay(int price, std::string_view reason) {
  if (price < 0) {
    host::Log::Warning(host::str("coins: a negative price for ", reason, " is not charged"));
    return false;
  }
  if (shortfall(price) > 0) return false;
  return change(-price, reason);
}

bool CoinLedger::buy(int price, std::string_view reason, const std::function<void()>& grant) {
  if (price < 0 || shortfall(price) > 0) return false;
  // Opened before grant runs, so the item's writes and the charge land in one save.
  host::Prefs::Transaction purchase;
  if (grant) grant();
  if (!pay(price, reason)) host::Log::Error(host::str("The price of ", reason, " was not charged"));
  return true;
}

int CoinLedger::shortfall(int price) {
  const int b = balance();
  return price > b ? price - b : 0;
}
