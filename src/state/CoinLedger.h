// The coin balance ("COINS_KEY") and the one operation that changes it. Every payment, price and
// reward stores the new whole balance at once and saves; coin flights only show it. A change that comes
// with other writes (an item bought, a matchday's prize) is made inside a store transaction
// (host::Prefs::Transaction), so that the balance and the rest land in one save.
#pragma once

#include <functional>
#include <string_view>

class CoinLedger {
 public:
  // The balance of a fresh install.
  static constexpr int kStartingBalance = 50;

  // The stored balance; a negative one (a damaged store) counts as 0.
  static int balance();
  // Stores balance + delta and saves, writing one debug line such as "coins +40 match prize -> 90" once
  // saved (after the transaction's save, inside one).
  // A change that would leave the balance below 0 is refused: nothing is stored, a warning is
  // written and the result is false. A balance beyond the integer range stops at its end.
  static bool change(int delta, std::string_view reason);
  // Charges price when the balance covers it; false, and nothing charged, otherwise.
  static bool pay(int price, std::string_view reason);
  // A purchase: grant stores the item and price is charged, in one save. False, with nothing granted or
  // charged, when the balance is short of the price (or the price is negative).
  static bool buy(int price, std::string_view reason, const std::function<void()>& grant);
  // Coins missing to pay price (0 when the balance covers it).
  static int shortfall(int price);
};
