/*
 * Shared purchase steps for the shop screens: a price is checked, the item granted and the coins
 * charged, either directly through CoinLedger or through the menu factory's coin animation. A
 * refused purchase only returns false; the insufficient-coins dialog is a separate call. Number
 * parsing and analytics events are small helpers beside this.
 */
#include "menus/ShopScreen.h"

#include <charconv>
#include <exception>

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "host/services/analytics.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/HeaderMenuListener.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"

namespace shop {

void bindHeaderBack(const host::Component& screen, std::function<void()> action, std::string_view templateField) {
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack(std::move(action), &screen.gameObject(), factory->templateNamed(templateField));
}

bool buy(int price, std::string_view reason, const std::function<void()>& grant) {
  if (!CoinLedger::buy(price, reason, grant)) return false;
  screens::refreshHeaderCoins();
  return true;
}

bool buyWithFlight(int price, std::string_view reason, const std::function<void()>& grant,
                   host::Transform* destination, std::function<void()> onLanded) {
  auto* factory = InstantiateMenuManager::mInstance.get();
  // Without the factory there is no flight: the plain purchase is made and onLanded runs at once.
  if (!factory) {
    if (!buy(price, reason, grant)) return false;
    if (onLanded) onLanded();
    return true;
  }
  if (price < 0 || CoinLedger::shortfall(price) > 0) return false;
  // Opened before grant, so that the item and the charge below go into one save.
  host::Prefs::Transaction purchase;
  if (grant) grant();
  HeaderMenuListener* header = screens::header();
  host::Transform* start = header ? header->coinPosition.get() : nullptr;
  if (!factory->ShowAndDragCoins(price, start, destination, std::move(onLanded), true, false, reason))
    host::Log::Error(host::str("The price of ", reason, " was not charged"));
  return true;
}

void showInsufficientCoins(int needed, std::optional<std::string> description) {
  GameConstants::neededCoins = needed;
  if (description) InsufficientAmountDialogListener::descriptionText = *description;
  InsufficientAmountDialogListener::Show();
}

// A standard exception from analytics is logged and goes no further, so it does not break the
// caller's flow.
void sendCustomEvent(const std::string& name, const std::string& key, const std::string& value) {
  try {
    host::Analytics::current().CustomEvent(name, {{key, value}});
  } catch (const std::exception& e) {
    host::Log::Error(e.what());
  }
}

std::optional<int> parseNumber(std::string_view text) {
  const char* ws = " \t\r\n";
  size_t b = text.find_first_not_of(ws);
  // Empty or blank text ends here; substr with npos would throw.
  if (b == std::string_view::npos) return std::nullopt;
  text = text.substr(b, text.find_last_not_of(ws) - b + 1);
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  // The whole text must be used up: " 42 " gives 42, while "42a" stops early and gives nothing, as
  // does a number too large for int.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace shop
