/*
 * Sells and equips shirts: cards gathered in Start are numbered by position, and that number links
 * a card to its sprite, its texture and its ownership record under PrefsValue. A tap goes through
 * PurchaseItem, which wears an owned shirt or offers a locked one for coins or ads, and previews
 * it either way. Both purchase routes record the item as owned and worn and lead to UpdateShop,
 * which redraws the cards from the stored records. The ad route depends on subscriptions that
 * WatchAdd adds and OnCancelReward removes.
 */
#include "menus/kitselection.h"

#include "flow/MenuManager.h"
#include "host/log.h"
#include "host/ui/event_system.h"
#include "host/ui/rect_transform.h"
#include "menus/CardProperities.h"
#include "menus/CardShop.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::GameObject;

namespace {

InstantiateMenuManager* factory() { return InstantiateMenuManager::mInstance.get(); }

// The pointer refers into the caller's vector and is valid only while that vector is unchanged; an
// index outside it gives null.
const host::TextureRef* textureAt(const std::vector<host::TextureRef>& t, int i) {
  return i >= 0 && static_cast<size_t>(i) < t.size() ? &t[static_cast<size_t>(i)] : nullptr;
}

void placeAt(GameObject& obj, CardProperities& card, int sibling) {
  cardshop::placeOn(obj, card, sibling);
}

}  // namespace

kitselection::kitselection() {
  exposeMethod("OpenShirtPanel", [this] { OpenShirtPanel(); });
  exposeMethod("OpenPenal", [this](const host::MethodArg& a) {
    if (auto* n = std::get_if<int>(&a)) OpenPenal(*n);
  });
  exposeMethod("PurchaseItem", [this] { PurchaseItem(); });
  exposeMethod("UnlockItem", [this] { UnlockItem(); });
  exposeMethod("WatchAdd", [this] { WatchAdd(); });
  exposeMethod("NextPlayer", [this] { NextPlayer(); });
  exposeMethod("PreviousPlayer", [this] { PreviousPlayer(); });
  exposeMethod("NextbuttonClicked", [this] { NextbuttonClicked(); });
  exposeMethod("backuttonClicked", [this] { backuttonClicked(); });
  exposeMethod("UpgradeSkill", [this] { UpgradeSkill(); });
}

void kitselection::Start() {
  MenuManager::state = MenuManager::MenuState::PLAYER_CUSTOM_MENU;
  // Child order decides the item numbers, and the list must be filled before OpenShirtPanel counts
  // and fills the cards.
  if (shopParent)
    for (host::Transform* child : shopParent->transform().children())
      if (auto* card = child->gameObject().GetComponent<CardProperities>()) CardsthisLevel.push_back(card);
  bindSquadButtons(GameConstants::TeamMenu);
  OpenShirtPanel();
  OpenPenal(0);
}

// Drops the ad subscriptions so a reward or cancel event does not call a disabled screen.
void kitselection::OnDisable() { OnCancelReward(); }

void kitselection::OpenShirtPanel() {
  PrefsValue = std::string(items::prefix(items::Kind::Shirts));
  const InstantiateMenuManager* f = factory();
  const int sprites = f ? static_cast<int>(f->shirtsSprites.size()) : 0;
  // Only cards that have a sprite are shown: 8 sprites and 12 cards show 8 and hide 4. Without the
  // factory the count is 0, which is also why f can be used unchecked under shown.
  elementThisPanel = std::min(sprites, static_cast<int>(CardsthisLevel.size()));
  for (size_t i = 0; i < CardsthisLevel.size(); ++i) {
    CardProperities* card = CardsthisLevel[i].get();
    if (!card) continue;
    const bool shown = static_cast<int>(i) < elementThisPanel;
    card->gameObject().SetActive(shown);
    if (shown) card->SetPreviewImage(f->shirtsSprites[i]);
  }
  UpdateShop();
}

void kitselection::OpenPenal(int no) {
  for (size_t i = 0; i < AllPenals.size(); ++i)
    if (AllPenals[i]) AllPenals[i]->SetActive(static_cast<int>(i) == no);
}

void kitselection::placeMarker(CardProperities& card) {
  if (selectecButton) placeAt(*selectecButton, card, 1);
}

void kitselection::bindCard(CardProperities& card) {
  // Relies on nameCard having run for this card, because the number is dereferenced without a
  // check.
  if (host::Button* target = cardshop::showOwned(card, owned(*cardshop::numberOf(card.gameObject()))))
    cardshop::bindTap(*target, *this, [this](GameObject* tapped) { PurchaseItem(tapped); });
}

void kitselection::UpdateShop() {
  if (PrefsValue.empty()) return;
  if (!items::isOwned(PrefsValue, 0)) items::own(PrefsValue, 0);
  const int worn = items::worn(PrefsValue, static_cast<size_t>(std::max(elementThisPanel, 1)));
  if (static_cast<size_t>(worn) < CardsthisLevel.size() && CardsthisLevel[static_cast<size_t>(worn)])
    placeMarker(*CardsthisLevel[static_cast<size_t>(worn)]);
  if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  if (WatchAd) WatchAd->gameObject().SetActive(false);
  int ownedCount = 0;
  for (size_t k = 0; k < CardsthisLevel.size(); ++k) {
    CardProperities* card = CardsthisLevel[k].get();
    if (!card) continue;
    cardshop::nameCard(*card, static_cast<int>(k));
    card->SetPrice(pricePerItem);
    // Hidden cards do not count: with 8 shown, owning those 8 records the whole category, however
    // many cards follow.
    if (owned(static_cast<int>(k)) && static_cast<int>(k) < elementThisPanel) ++ownedCount;
    bindCard(*card);
  }
  if (elementThisPanel > 0 && ownedCount >= elementThisPanel && !items::ownsWholeCategory(PrefsValue))
    items::ownWholeCategory(PrefsValue);
}

// Without an argument the focused control is taken as the tap. The wear branch needs a tap on the
// card object itself as well as ownership; other taps lead to the ad or coin offer by the card's
// SetPurchase. The preview at the end runs in all three cases and records nothing, so an unbought
// shirt can be tried on.
void kitselection::PurchaseItem(GameObject* tapped) {
  if (!tapped) tapped = host::EventSystem::currentSelectedGameObject();
  if (!tapped) return;
  int k = 0;
  CardProperities* card = takeTap(*tapped, k);
  if (!card) return;
  if (tapped == &card->gameObject() && owned(k)) {
    items::wear(PrefsValue, k);
    placeMarker(*card);
    UpdateShop();
  } else if (card->SetPurchase == CardProperities::UnlockWith::Reward) {
    prevLockedButton = tapped;
    if (WatchAd) {
      WatchAd->setInteractable(true);
      cardshop::offerOn(*WatchAd, *card, *this, [this] { UnlockItem(); }, 4);
    }
    if (selectecButton) selectecButton->SetActive(false);
    if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  } else {
    tapped->SetActive(false);
    prevLockedButton = tapped;
    if (UnlockButton) {
      UnlockButton->setInteractable(true);
      cardshop::offerOn(*UnlockButton, *card, *this, [this] { UnlockItem(); }, 1);
    }
    if (selectecButton) selectecButton->SetActive(false);
    if (WatchAd) WatchAd->gameObject().SetActive(false);
  }
  tryOn(k);
}

void kitselection::tryOn(int k) {
  PlayerCustomizationProperities* model = shownModel();
  const InstantiateMenuManager* f = factory();
  if (!model || !f || !model->mat_shirt) return;
  if (const host::TextureRef* t = textureAt(f->shirtsTextures, k)) model->mat_shirt->setMainTexture(*t);
}

void kitselection::UnlockItem() {
  CardProperities* card = selectedCard.get();
  auto k = card ? cardshop::numberOf(card->gameObject()) : std::nullopt;
  // An owned item ends here, so a repeated press cannot charge for it twice.
  if (!k || owned(*k)) return;
  if (card->SetPurchase == CardProperities::UnlockWith::Reward) {
    WatchAdd();
    return;
  }
  if (CoinLedger::shortfall(pricePerItem) > 0) {
    shop::showInsufficientCoins(CoinLedger::shortfall(pricePerItem));
    return;
  }
  const int item = *k;
  const bool paid = shop::buyWithFlight(pricePerItem, host::str("kit selection shirt ", item),
                                        [this, item] {
                                          items::own(PrefsValue, item);
                                          items::wear(PrefsValue, item);
                                        },
                                        UnlockButton ? &UnlockButton->transform() : nullptr,
                                        [self = host::Ref<kitselection>(this)] {
                                          // The coin flight may finish after the screen is gone,
                                          // hence the Ref test in place of a plain this.
                                          if (self) self->showUnlockAnimation();
                                        });
  if (!paid) return;
  tryOn(item);
  card->SetButtonUnlock();
  makeWearable(*card);
}

void kitselection::showUnlockAnimation() {
  if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  if (CardProperities* card = selectedCard.get()) {
    card->SetButtonUnlock();
    if (host::Button* own = card->cardButton()) own->setInteractable(true);
  }
  UpdateShop();
}

void kitselection::WatchAdd() {
  // Remembers the card the ad is for, since the selection can change before the reward arrives.
  // Old subscriptions are removed next, so pressing twice does not leave the handler registered
  // twice.
  adCard_ = selectedCard;
  OnCancelReward();
  AdController::gaveRewardMethod.add(this, &kitselection::UnlockWithAd);
  AdController::cancelRewardedAdMethod.add(this, &kitselection::OnCancelReward);
  if (AdController* ads = AdController::instance.get()) ads->ShowRewardedAd();
}

void kitselection::OnCancelReward() {
  AdController::gaveRewardMethod.remove(this, &kitselection::UnlockWithAd);
  AdController::cancelRewardedAdMethod.remove(this, &kitselection::OnCancelReward);
}

void kitselection::UnlockWithAd() {
  CardProperities* card = adCard_.get();
  // The flag is consumed here, so one viewing counts once. Progress is kept on the card: with
  // totalAds at 3 the first two rewards only raise currentAd, and the third unlocks the shirt and
  // returns the counter to 0.
  if (!card || !AdConstants::sawRewarded) return;
  AdConstants::sawRewarded = false;
  ++card->currentAd;
  if (card->currentAd < card->totalAds) return;
  AdController::cancelRewardedAdMethod.remove(this, &kitselection::OnCancelReward);
  selectedCard = card;
  UnlockShirt();
  card->currentAd = 0;
}

void kitselection::UnlockShirt() {
  // The card from the ad wins over the current selection.
  CardProperities* card = adCard_ ? adCard_.get() : selectedCard.get();
  auto k = card ? cardshop::numberOf(card->gameObject()) : std::nullopt;
  if (!k) return;
  items::own(PrefsValue, *k);
  tryOn(*k);
  items::wear(PrefsValue, *k);
  if (host::Button* own = card->cardButton()) {
    own->setInteractable(true);
    // Old tap handlers go before UpdateShop binds the cards again; otherwise they could run beside
    // the new ones.
    own->onClick.RemoveAllListeners();
  }
  card->SetButtonUnlock();
  if (WatchAd) WatchAd->gameObject().SetActive(false);
  UpdateShop();
  OnCancelReward();
}

void kitselection::SetSelectedAccessories() {
  PlayerCustomizationProperities* model = shownModel();
  const InstantiateMenuManager* f = factory();
  if (!model || !f || !items::offerAvailable()) return;
  // One index dresses a matching kit of shirt, shorts and shoes.
  const int i = items::worn(PrefsValue.empty() ? items::prefix(items::Kind::Shirts) : PrefsValue,
                            f->shirtsTextures.size());
  auto put = cardshop::setTexture;
  put(model->mat_shirt, textureAt(f->shirtsTextures, i));
  // Shorts and shoes fall back to texture 0 when their list is shorter than the shirts' list:
  // index 6 with 5 shorts textures uses the first. The shirt has no such fallback.
  put(model->mat_short, textureAt(f->shortsTextures, i) ? textureAt(f->shortsTextures, i) : textureAt(f->shortsTextures, 0));
  put(model->mat_Shoe, textureAt(f->shoesTextures, i) ? textureAt(f->shoesTextures, i) : textureAt(f->shoesTextures, 0));
  cardshop::dressHair(*model, currentSelectedPlayer);
}

void kitselection::backuttonClicked() {
  // While the offer is available, this puts the worn kit back on the model before leaving, because
  // a tap may have left an unbought shirt on it.
  SetSelectedAccessories();
  cardshop::leave(*this);
}

void kitselection::NextbuttonClicked() {
  SetSelectedAccessories();
  screens::open("SelectStadium");
  screens::close(*this);
}

void kitselection::UpgradeSkill() {
  screens::open("UpgrateSkill");
  screens::close(*this);
}
