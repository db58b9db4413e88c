// Steps the card shops share (outfit shop, kit selection, ball shop): naming the cards after their
// positions, showing a card as owned or locked, and binding its tap target.
#pragma once

#include <functional>
#include <optional>

#include "host/ui/button.h"

class CardProperities;

namespace cardshop {

// The card object is named k and its lock overlay "Lock" + k.
void nameCard(CardProperities& card, int k);
// Owned: lock overlay hidden, its button off, the card's own button on; locked: the reverse.
// Returns the control that now takes the tap (nullptr when the card lacks it).
host::Button* showOwned(CardProperities& card, bool owned);
// The button's code listeners become the one tap handler, which gets the tapped object.
void bindTap(host::Button& button, const host::Component& owner, std::function<void(host::GameObject*)> onTap);
// The item number of a card object ("3") or of its lock overlay ("Lock3").
std::optional<int> numberOf(const host::GameObject& tapped);
// The card a tapped card or lock overlay belongs to.
CardProperities* cardOf(host::GameObject& tapped);
// Makes obj a child of the card at its origin, shown.
void placeOn(host::GameObject& obj, CardProperities& card, std::optional<int> siblingIndex = std::nullopt);

}  // namespace cardshop
