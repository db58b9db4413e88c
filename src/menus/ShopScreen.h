// Steps the shop screens share beyond those of every screen (shell/Screens.h): the header's back
// button, paying a price, the insufficient-coins dialog and the screens' custom events.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "host/behaviour.h"

namespace shop {

// The header's back button runs action from now on; the screen is the current one under the template.
void bindHeaderBack(const host::Component& screen, std::function<void()> action, std::string_view templateField);
// A purchase (CoinLedger::buy): grant stores the item and the price is charged, in one save; the header
// shows the new balance. False, with nothing granted or charged, when the balance is short of the price.
bool buy(int price, std::string_view reason, const std::function<void()>& grant);
// The same, then the coins fly from the header's coin position to destination to show the charge;
// onLanded runs once they have landed.
bool buyWithFlight(int price, std::string_view reason, const std::function<void()>& grant,
                   host::Transform* destination, std::function<void()> onLanded);
// Opens the insufficient-coins dialog showing needed (and description, when given).
void showInsufficientCoins(int needed, std::optional<std::string> description = std::nullopt);
// A custom analytics event with one entry.
void sendCustomEvent(const std::string& name, const std::string& key, const std::string& value);
// A whole decimal number (blanks around it ignored); nothing for anything else.
std::optional<int> parseNumber(std::string_view text);

}  // namespace shop
