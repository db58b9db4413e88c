/*
 * Runs the ball shop. Start gathers the cards of the sets under shopParent into one flat list
 * whose order numbers the balls, and UpdateShop names, prices and locks them by that number. Taps
 * reach PurchaseBall, which selects an owned ball or offers a locked one on UnlockButton;
 * UnlockItem then buys the ball of selectedCard. prevLockedButton remembers the lock hidden by the
 * last offer, so that the next tap can bring it back.
 */
#include "menus/SelectionListener.h"

#include "host/ui/event_system.h"
#include "menus/CardProperities.h"
#include "menus/CardShop.h"
#include "menus/SelectionSetScript.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"

using host::GameObject;

SelectionListener::SelectionListener() {
  exposeMethod("PurchaseBall", [this] { PurchaseBall(); });
  exposeMethod("UnlockItem", [this] { UnlockItem(); });
  exposeMethod("NextbuttonClicked", [this] { NextbuttonClicked(); });
  exposeMethod("backuttonClicked", [this] { backuttonClicked(); });
}

bool SelectionListener::owned(int i) const { return items::isOwned(PrefsValue, i); }

void SelectionListener::Start() {
  if (shopParent)
    for (host::Transform* child : shopParent->transform().children())
      if (auto* set = child->gameObject().GetComponent<SelectionSetScript>()) {
        SetsThisLevel.push_back(set);
        for (auto& card : set->GetCards()) CardsthisLevel.push_back(card);
      }
  UpdateShop();
  shop::bindHeaderBack(*this, [self = host::Ref<SelectionListener>(this)] {
    if (self) self->backuttonClicked();
  }, "ballSelectionMenu");
}

void SelectionListener::UpdateShop() {
  // Ball 0 is free, and it is granted before the loop so that its card is drawn as owned.
  if (!owned(0)) items::own(PrefsValue, 0);
  if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  const InstantiateMenuManager* f = InstantiateMenuManager::mInstance.get();
  for (size_t i = 0; i < CardsthisLevel.size(); ++i) {
    CardProperities* card = CardsthisLevel[i].get();
    if (!card) continue;
    // Tap handling gets the number back from the card through numberOf, so card order, preview
    // index and ownership index must stay the same.
    cardshop::nameCard(*card, static_cast<int>(i));
    if (f && i < f->balls.size()) card->SetPreviewImage(f->balls[i]);
    card->SetPrice(pricePerItem);
    if (host::Button* target = cardshop::showOwned(*card, owned(static_cast<int>(i))))
      cardshop::bindTap(*target, *this, [this](GameObject* tapped) { PurchaseBall(tapped); });
  }
}

void SelectionListener::PurchaseBall(GameObject* tapped) {
  // A call through the exposed name passes no object, so the currently selected UI object is used
  // instead.
  if (!tapped) tapped = host::EventSystem::currentSelectedGameObject();
  if (!tapped) return;
  if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  // Done before the new tap is handled; otherwise the lock hidden for the previous offer would
  // stay hidden.
  cardshop::restoreLock(prevLockedButton.get(), [this](int k) { return owned(k); });
  CardProperities* card = cardshop::cardOf(*tapped);
  auto k = card ? cardshop::numberOf(card->gameObject()) : std::nullopt;
  if (!card || !k) return;
  selectedCard = card;
  // Ownership alone is not enough: the tap must also come from the card's own object and not from
  // a button inside it.
  if (tapped == &card->gameObject() && owned(*k)) {
    if (ballPreviewLockImage) ballPreviewLockImage->SetActive(false);
    items::selectBall(*k);
  } else {
    if (ballPreviewLockImage) ballPreviewLockImage->SetActive(true);
    tapped->SetActive(false);
    prevLockedButton = tapped;
    if (UnlockButton) cardshop::offerOn(*UnlockButton, *card, *this, [this] { UnlockItem(); });
  }
  if (BallPreviewImage) BallPreviewImage->setSprite(card->GetPreviewImage());
}

void SelectionListener::UnlockItem() {
  CardProperities* card = selectedCard.get();
  auto k = card ? cardshop::numberOf(card->gameObject()) : std::nullopt;
  // A second press after a purchase stops here, so the same ball is not paid for twice.
  if (!k || owned(*k)) return;
  const int ball = *k;
  // The number is captured by value, which ties the grant to the ball being paid for even if
  // selectedCard changes.
  if (!shop::buy(pricePerItem, host::str("ball ", ball), [this, ball] {
        items::own(PrefsValue, ball);
        items::selectBall(ball);
      })) {
    shop::showInsufficientCoins(CoinLedger::shortfall(pricePerItem));
    return;
  }
  if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  if (ballPreviewLockImage) ballPreviewLockImage->SetActive(false);
  // Updates this one card without rerunning UpdateShop: its own button takes the taps from now on,
  // and the lock no longer responds.
  if (host::Button* own = card->cardButton()) {
    own->setInteractable(true);
    cardshop::bindTap(*own, *this, [this](GameObject* tapped) { PurchaseBall(tapped); });
  }
  if (card->lockedButton) card->lockedButton->setInteractable(false);
  shop::sendCustomEvent("Ball", "BallType", std::to_string(*k));
}

void SelectionListener::NextbuttonClicked() {
  screens::open("StadiumSelectionMenu");
  screens::close(*this);
}

void SelectionListener::backuttonClicked() {
  screens::open("UniversalPlayerCustomization");
  screens::close(*this);
}
