// Building blocks of the card shops' templates: a shop card and a dressable squad model.
#pragma once

#include "host/game_object.h"

class CardProperities;
class PlayerCustomizationProperities;

namespace content {

// A card with its own button, a preview picture, a price text and a lock overlay with a button.
CardProperities& addShopCard(host::GameObject& parent);
// The 3D squad model at position m (named with its digits) with hairCount hair styles.
PlayerCustomizationProperities& addSquadModel(host::GameObject& parent, int m, int hairCount);

}  // namespace content
