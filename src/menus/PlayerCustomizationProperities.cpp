/*
 * Dresses one squad model as it wakes: the three kit materials take the textures the shared store
 * gives as worn, then showHair shows the style chosen for the model's squad position.
 */
#include "menus/PlayerCustomizationProperities.h"

#include <charconv>

#include "menus/TexturesAssignScript.h"
#include "state/CustomizationItems.h"

void PlayerCustomizationProperities::Awake() {
  if (const TexturesAssignScript* store = TexturesAssignScript::instance()) {
    if (mat_shirt) mat_shirt->setMainTexture(store->worn(items::Kind::Shirts));
    if (mat_short) mat_short->setMainTexture(store->worn(items::Kind::Shorts));
    if (mat_Shoe) mat_Shoe->setMainTexture(store->worn(items::Kind::Shoes));
  }
  const std::string& n = gameObject().name();
  int m = 0;
  // The whole name must be a number: "7" passes, while "7a" or an empty name leaves the hair
  // styles as they were.
  auto [end, ec] = std::from_chars(n.data(), n.data() + n.size(), m);
  if (ec != std::errc() || end != n.data() + n.size() || hairstyles.empty() || !items::hairBought(m)) return;
  showHair(items::selectedHair(m, hairstyles.size()));
}

void PlayerCustomizationProperities::showHair(int index) {
  for (auto& h : hairstyles)
    if (h) h->SetActive(false);
  if (index >= 0 && static_cast<size_t>(index) < hairstyles.size() && hairstyles[static_cast<size_t>(index)])
    hairstyles[static_cast<size_t>(index)]->SetActive(true);
}
