/*
 * Builds the two parts the shop templates repeat: a card and a squad model. Each function creates
 * the child objects first, then adds the component that describes them, fills its fields and
 * returns that component for the caller to use or ignore.
 */
#include "content/menus/shop_cards.h"

#include <string>

#include "content/ui_build.h"
#include "host/render.h"
#include "host/ui/ui.h"
#include "menus/CardProperities.h"
#include "menus/PlayerCustomizationProperities.h"

namespace content {

CardProperities& addShopCard(host::GameObject& parent) {
  host::GameObject& g = addChild(parent, "Card");
  g.AddComponent<host::Image>();
  g.AddComponent<host::Button>();
  host::Image& preview = addChild(g, "Preview").AddComponent<host::Image>();
  host::Text& price = addText(g, "Price", "");
  host::GameObject& lock = addChild(g, "Lock");
  lock.AddComponent<host::Image>();
  // A second button besides the card's own, so a click on the lock can be handled apart from a
  // click on the card.
  host::Button& lockButton = lock.AddComponent<host::Button>();
  addText(lock, "Text", "locked");
  auto& card = g.AddComponent<CardProperities>();
  card.PreviewImage = &preview;
  card.priceText = &price;
  card.lockedButton = &lockButton;
  return card;
}

PlayerCustomizationProperities& addSquadModel(host::GameObject& parent, int m, int hairCount) {
  host::GameObject* model = host::GameObject::Create(std::to_string(m), &parent.transform());
  std::vector<host::Ref<host::GameObject>> hair;
  for (int h = 0; h < hairCount; ++h) {
    host::GameObject* style = host::GameObject::Create("Hair" + std::to_string(h), &model->transform());
    // Only style 0 starts active, so a model does not wear several hair styles at once. With
    // hairCount 0 the list stays empty.
    style->SetActive(h == 0);
    hair.push_back(style);
  }
  auto& p = model->AddComponent<PlayerCustomizationProperities>();
  p.mat_shirt = host::makeMaterial("Shirt");
  p.mat_short = host::makeMaterial("Shorts");
  p.mat_Shoe = host::makeMaterial("Shoes");
  p.hairstyles = std::move(hair);
  return p;
}

}  // namespace content
