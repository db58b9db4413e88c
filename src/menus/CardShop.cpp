/*
 * Shared behaviour of the card shops: free functions that name, lock and bind cards, and a base
 * screen that steps through the squad's models. A card's number lives in its object name, written
 * by nameCard and read back by numberOf, so a tap leads from the tapped object to its card and
 * then to the item. takeTap follows that path and leaves the result in curObject and selectedCard.
 */
#include "menus/CardShop.h"

#include <string>

#include "competitions/SquadLoaders.h"
#include "menus/CardProperities.h"
#include "menus/PlayerCustomizationProperities.h"
#include "state/CustomizationItems.h"
#include "menus/ShopScreen.h"
#include "host/ui/rect_transform.h"
#include "shell/Screens.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

namespace cardshop {

// Card 7 becomes "7" and its overlay "Lock7". Renaming either object elsewhere would break the
// lookup in numberOf.
void nameCard(CardProperities& card, int k) {
  card.gameObject().setName(std::to_string(k));
  if (host::GameObject* lock = card.lockOverlay()) lock->setName("Lock" + std::to_string(k));
}

// Makes the card's own button tappable when owned and the lock button when not, never both.
// Returns the tappable one for binding, or null if the card lacks it.
host::Button* showOwned(CardProperities& card, bool owned) {
  if (owned) card.SetButtonUnlock();
  else card.SetButtonLock();
  if (card.lockedButton) card.lockedButton->setInteractable(!owned);
  host::Button* own = card.cardButton();
  if (own) own->setInteractable(owned);
  return owned ? own : card.lockedButton.get();
}

void bindTap(host::Button& button, const host::Component& owner, std::function<void(host::GameObject*)> onTap) {
  // Old listeners go first, so binding a card again does not make one tap act twice.
  button.onClick.RemoveAllListeners();
  host::Ref<host::GameObject> tapped(&button.gameObject());
  button.onClick.AddListener(&owner, [tapped, onTap = std::move(onTap)] {
    if (tapped) onTap(tapped.get());
  });
}

// Accepts both forms of name: "Lock12" loses its four-letter prefix and gives 12, as does "12".
std::optional<int> numberOf(const host::GameObject& tapped) {
  std::string_view n = tapped.name();
  if (n.starts_with("Lock")) n.remove_prefix(4);
  return shop::parseNumber(n);
}

// Looks at the object itself and its direct parent only, so a button nested deeper in a card finds
// none.
CardProperities* cardOf(host::GameObject& tapped) {
  if (auto* card = tapped.GetComponent<CardProperities>()) return card;
  host::Transform* parent = tapped.transform().parent();
  return parent ? parent->gameObject().GetComponent<CardProperities>() : nullptr;
}

void placeOn(host::GameObject& obj, CardProperities& card, std::optional<int> siblingIndex) {
  obj.transform().SetParent(&card.transform(), false);
  obj.transform().setLocalPosition({});
  if (auto* r = obj.GetComponent<host::RectTransform>()) r->setAnchoredPosition({0, 0});
  // The index counts among the card's children, so it can be set only after the object has its new
  // parent.
  if (siblingIndex) obj.transform().SetSiblingIndex(*siblingIndex);
  obj.SetActive(true);
}

void offerOn(host::Button& button, CardProperities& card, const host::Component& owner, std::function<void()> onTap,
             std::optional<int> siblingIndex) {
  placeOn(button.gameObject(), card, siblingIndex);
  button.onClick.RemoveAllListeners();
  button.onClick.AddListener(&owner, std::move(onTap));
}

// Brings back the overlay of a card left without buying; if the item is owned by now, it stays
// hidden.
void restoreLock(host::GameObject* overlay, const std::function<bool(int)>& owned) {
  if (!overlay) return;
  if (CardProperities* card = cardOf(*overlay))
    if (auto k = numberOf(card->gameObject()); k && !owned(*k)) overlay->SetActive(true);
}

void setTexture(const std::shared_ptr<host::Material>& m, const std::shared_ptr<const host::Texture>* t) {
  // A null t keeps the current texture.
  if (m && t) m->setMainTexture(*t);
}

Back leave(const host::Component& screen) {
  Back to = Back::Home;
  // Training is tested first, so it wins even when TeamMenu is also set.
  if (GameModeManager::mode == GameModeManager::GameMode::TRAINING) to = Back::Ladder;
  else if (GameConstants::TeamMenu) to = Back::Versus;
  screens::open(to == Back::Ladder ? "TrainingLevelsSelection" : to == Back::Versus ? "versusMenu" : "welcomeMenu");
  screens::close(screen);
  return to;
}

std::string squadName(int i) {
  const auto& names = TeamLineUpManager::playerNames;
  return i >= 0 && static_cast<size_t>(i) < names.size() ? names[static_cast<size_t>(i)] : std::string();
}

void dressHair(PlayerCustomizationProperities& model, int m) {
  // A model without bought hair keeps the hair it has.
  if (items::hairBought(m)) model.showHair(items::selectedHair(m, model.hairstyles.size()));
}

}  // namespace cardshop

PlayerCustomizationProperities* SquadCardShop::shownModel() const {
  if (currentSelectedPlayer < 0 || static_cast<size_t>(currentSelectedPlayer) >= players.size()) return nullptr;
  return players[static_cast<size_t>(currentSelectedPlayer)].get();
}

void SquadCardShop::NextPlayer() { stepPlayer(1); }
void SquadCardShop::PreviousPlayer() { stepPlayer(-1); }

void SquadCardShop::stepPlayer(int step) {
  const int n = static_cast<int>(players.size());
  if (n == 0) return;
  if (PlayerCustomizationProperities* m = shownModel()) m->gameObject().SetActive(false);
  // Adding n before the second remainder handles stepping back from the first: with 11 players, 0
  // - 1 gives -1, then 10. The old model is hidden before this, while the index still points to
  // it.
  currentSelectedPlayer = ((currentSelectedPlayer + step) % n + n) % n;
  if (PlayerCustomizationProperities* m = shownModel()) m->gameObject().SetActive(true);
  if (text_CurrentPlayerName) text_CurrentPlayerName->setText(cardshop::squadName(currentSelectedPlayer));
}

// Call once per screen: the two stepping buttons gain listeners without clearing earlier ones.
void SquadCardShop::bindSquadButtons(bool nextShown) {
  if (button_Next) {
    button_Next->gameObject().SetActive(nextShown);
    button_Next->onClick.RemoveAllListeners();
    button_Next->onClick.AddListener(this, [this] { NextbuttonClicked(); });
  }
  if (button_NextPlayer) button_NextPlayer->onClick.AddListener(this, [this] { NextPlayer(); });
  if (button_PreviousPlayer) button_PreviousPlayer->onClick.AddListener(this, [this] { PreviousPlayer(); });
  if (text_CurrentPlayerName) text_CurrentPlayerName->setText(cardshop::squadName(currentSelectedPlayer));
  shop::bindHeaderBack(*this, [self = host::Ref<SquadCardShop>(this)] {
    if (self) self->backuttonClicked();
  }, "UniversalPlayerCustomization");
}

// For an item that needs no unlocking any more: the lock button goes dead and the card's own
// button leads to PurchaseItem.
void SquadCardShop::makeWearable(CardProperities& card) {
  if (card.lockedButton) card.lockedButton->setInteractable(false);
  if (host::Button* own = card.cardButton()) {
    own->setInteractable(true);
    cardshop::bindTap(*own, *this, [this](host::GameObject* tapped) { PurchaseItem(tapped); });
  }
}

bool SquadCardShop::owned(int k) const { return items::isOwnedOrFull(PrefsValue, k); }

// Puts back the previous card's lock before taking the new tap. On null, number and selectedCard
// keep their old values, but curObject already points to the tapped object.
CardProperities* SquadCardShop::takeTap(host::GameObject& tapped, int& number) {
  cardshop::restoreLock(prevLockedButton.get(), [this](int k) { return owned(k); });
  curObject = &tapped;
  CardProperities* card = cardshop::cardOf(tapped);
  auto k = card ? cardshop::numberOf(card->gameObject()) : std::nullopt;
  if (!card || !k) return nullptr;
  selectedCard = card;
  number = *k;
  return card;
}
