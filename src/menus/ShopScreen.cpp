#include "menus/ShopScreen.h"

#include <charconv>
#include <exception>

#include "host/engine.h"
#include "host/log.h"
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

bool pay(int price, std::string_view reason) { return CoinLedger::pay(price, reason); }

bool payWithFlight(int price, host::Transform* destination, std::function<void()> onDone, std::string_view reason) {
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (!factory) {
    if (!CoinLedger::pay(price, reason)) return false;
    screens::refreshHeaderCoins();
    if (onDone) onDone();
    return true;
  }
  HeaderMenuListener* header = screens::header();
  host::Transform* start = header ? header->coinPosition.get() : nullptr;
  return factory->ShowAndDragCoins(price, start, destination, std::move(onDone), true, false, reason);
}

void showInsufficientCoins(int needed, std::optional<std::string> description) {
  GameConstants::neededCoins = needed;
  if (description) InsufficientAmountDialogListener::descriptionText = *description;
  InsufficientAmountDialogListener::Show();
}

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
  if (b == std::string_view::npos) return std::nullopt;
  text = text.substr(b, text.find_last_not_of(ws) - b + 1);
  int v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace shop
