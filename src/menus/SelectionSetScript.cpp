/*
 * Gathers the card components found on a set's direct children, passing over children that have
 * none.
 */
#include "menus/SelectionSetScript.h"

#include "menus/CardProperities.h"

const std::vector<host::Ref<CardProperities>>& SelectionSetScript::GetCards() {
  for (host::Transform* child : transform().children())
    if (auto* card = child->gameObject().GetComponent<CardProperities>()) availableCardsInSet.push_back(card);
  return availableCardsInSet;
}
