#include "menus/CardShop.h"

#include <string>

#include "competitions/SquadLoaders.h"
#include "menus/CardProperities.h"
#include "menus/PlayerCustomizationProperities.h"
#include "state/CustomizationItems.h"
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

void restoreLock(host::GameObject* overlay, const std::function<bool(int)>& owned) {
  if (!overlay) return;
  if (CardProperities* card = cardOf(*overlay))
    if (auto k = numberOf(card->gameObject()); k && !owned(*k)) overlay->SetActive(true);
}

void setTexture(const std::shared_ptr<host::Material>& m, const std::shared_ptr<const host::Texture>* t) {
  if (m && t) m->setMainTexture(*t);
}

PlayerCustomizationProperities* modelAt(const std::vector<host::Ref<PlayerCustomizationProperities>>& players,
                                        int current) {
  if (current < 0 || static_cast<size_t>(current) >= players.size()) return nullptr;
  return players[static_cast<size_t>(current)].get();
}

int switchPlayer(const std::vector<host::Ref<PlayerCustomizationProperities>>& players, int current, int step,
                 host::Text* nameText) {
  const int n = static_cast<int>(players.size());
  if (n == 0) return current;
  if (PlayerCustomizationProperities* m = modelAt(players, current)) m->gameObject().SetActive(false);
  current = ((current + step) % n + n) % n;
  if (PlayerCustomizationProperities* m = modelAt(players, current)) m->gameObject().SetActive(true);
  if (nameText) nameText->setText(squadName(current));
  return current;
}

std::string squadName(int i) {
  const auto& names = TeamLineUpManager::playerNames;
  return i >= 0 && static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : std::string();
}

void dressHair(PlayerCustomizationProperities& model, int m) {
  if (items::hairBought(m)) model.showHair(items::selectedHair(m, model.hairstyles.size()));
}

}  // namespace cardshop
