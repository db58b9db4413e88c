#include "menus/CardShop.h"

#include <string>

#include "menus/CardProperities.h"
#include "menus/ShopScreen.h"
#include "host/ui/rect_transform.h"

namespace cardshop {

void nameCard(CardProperities& card, int k) {
  card.gameObject().setName(std::to_string(k));
  if (host::GameObject* lock = card.lockOverlay()) lock->setName("Lock" + std::to_string(k));
}

host::Button* showOwned(CardProperities& card, bool owned) {
  if (owned) card.SetButtonUnlock();
  else card.SetButtonLock();
  if (card.lockedButton) card.lockedButton->setInteractable(!owned);
  host::Button* own = card.cardButton();
  if (own) own->setInteractable(owned);
  return owned ? own : card.lockedButton.get();
}

void bindTap(host::Button& button, const host::Component& owner, std::function<void(host::GameObject*)> onTap) {
  button.onClick.RemoveAllListeners();
  host::Ref<host::GameObject> tapped(&button.gameObject());
  button.onClick.AddListener(&owner, [tapped, onTap = std::move(onTap)] {
    if (tapped) onTap(tapped.get());
  });
}

std::optional<int> numberOf(const host::GameObject& tapped) {
  std::string_view n = tapped.name();
  if (n.starts_with("Lock")) n.remove_prefix(4);
  return shop::parseNumber(n);
}

CardProperities* cardOf(host::GameObject& tapped) {
  if (auto* card = tapped.GetComponent<CardProperities>()) return card;
  host::Transform* parent = tapped.transform().parent();
  return parent ? parent->gameObject().GetComponent<CardProperities>() : nullptr;
}

void placeOn(host::GameObject& obj, CardProperities& card, std::optional<int> siblingIndex) {
  obj.transform().SetParent(&card.transform(), false);
  obj.transform().setLocalPosition({});
  if (auto* r = obj.GetComponent<host::RectTransform>()) r->setAnchoredPosition({0, 0});
  if (siblingIndex) obj.transform().SetSiblingIndex(*siblingIndex);
  obj.SetActive(true);
}

}  // namespace cardshop
