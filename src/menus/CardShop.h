// Steps the card shops share (outfit shop, kit selection, ball shop): naming the cards after their
// positions, showing a card as owned or locked, and binding its tap target.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/render.h"
#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/text.h"

class CardProperities;
class PlayerCustomizationProperities;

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

// Shows again the lock overlay hidden by an earlier tap, while its card's item is still locked.
void restoreLock(host::GameObject* overlay, const std::function<bool(int)>& owned);
// Puts the texture on the material when both exist.
void setTexture(const std::shared_ptr<host::Material>& m, const std::shared_ptr<const host::Texture>* t);

// The squad model at current, or nothing beyond the list.
PlayerCustomizationProperities* modelAt(const std::vector<host::Ref<PlayerCustomizationProperities>>& players,
                                        int current);
// Hides the shown model, moves current by step (wrapping round the list), shows that model and names
// it from the squad. Returns the new position.
int switchPlayer(const std::vector<host::Ref<PlayerCustomizationProperities>>& players, int current, int step,
                 host::Text* nameText);
// The name of squad place i in the squad of the customisation screens ("" beyond the squad).
std::string squadName(int i);
// Shows the hair style bought for the model at position m, when one was bought.
void dressHair(PlayerCustomizationProperities& model, int m);

}  // namespace cardshop
