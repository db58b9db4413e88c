// One set of shop cards: the cards of its children.
#pragma once

#include <vector>

#include "host/behaviour.h"

class CardProperities;

class SelectionSetScript : public host::Behaviour {
 public:
  std::vector<host::Ref<CardProperities>> availableCardsInSet;

  // Appends the card of every child to availableCardsInSet and returns the list.
  const std::vector<host::Ref<CardProperities>>& GetCards();
};
