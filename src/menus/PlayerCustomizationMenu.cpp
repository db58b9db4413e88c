/*
 * Runs the outfit shop and the skills tab of a squad player. Opening an item panel stores that
 * category's prefix in PrefsValue and lays its sprites on one shared list of cards; UpdateShop
 * then marks the owned ones and binds the taps. A tap goes to PurchaseItem, which wears an owned
 * item or offers a locked one, and UnlockItem pays for the offer. PrefsValue, elementThisPanel and
 * the card order must therefore describe the same category. Skill steps go through squadskills
 * instead, but both paths pay with shop::buyWithFlight.
 */
#include "menus/PlayerCustomizationMenu.h"

#include <algorithm>
#include <cctype>

#include "competitions/CountrySelection.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/ui/event_system.h"
#include "host/ui/image.h"
#include "menus/CardProperities.h"
#include "menus/CardShop.h"
#include "menus/PlayerCustomizationProperities.h"
#include "menus/KickOffRouting.h"
#include "menus/SelectStadiumeHandler.h"
#include "menus/SelectionSetScript.h"
#include "menus/ShopScreen.h"
#include "shell/Screens.h"
#include "services/AdController.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/UniversalPlayerConstants.h"

using host::GameObject;
using UPC = UniversalPlayerConstants;

namespace {

InstantiateMenuManager* factory() { return InstantiateMenuManager::mInstance.get(); }

// Entry i of a table, or nothing outside it.
template <class T>
const T* entry(const std::vector<T>& table, int i) {
  if (i < 0 || static_cast<size_t>(i) >= table.size()) return nullptr;
  // Points into the table itself, so it is valid only while the table is not changed.
  return &table[static_cast<size_t>(i)];
}

std::string lower(std::string s) {
  // The parameter is unsigned char because std::tolower is undefined for negative values other
  // than EOF, which a plain char can hold.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

PlayerCustomizationMenu::PlayerCustomizationMenu() {
  exposeMethod("OpenCustomizationPanel", [this] { OpenCustomizationPanel(); });
  exposeMethod("OpenShirtPanel", [this] { OpenShirtPanel(); });
  exposeMethod("OpenShortsPanel", [this] { OpenShortsPanel(); });
  exposeMethod("OpenShoesPanel", [this] { OpenShoesPanel(); });
  exposeMethod("OpenSkinsPanel", [this] { OpenSkinsPanel(); });
  exposeMethod("OpenHairsPanel", [this] { OpenHairsPanel(); });
  exposeMethod("OpenSkillsPanel", [this] { OpenSkillsPanel(); });
  exposeMethod("PurchaseItem", [this] { PurchaseItem(); });
  exposeMethod("UnlockItem", [this] { UnlockItem(); });
  exposeMethod("NextPlayer", [this] { NextPlayer(); });
  exposeMethod("PreviousPlayer", [this] { PreviousPlayer(); });
  exposeMethod("NextbuttonClicked", [this] { NextbuttonClicked(); });
  exposeMethod("backuttonClicked", [this] { backuttonClicked(); });
  exposeMethod("ImproveSpeed", [this] { ImproveSpeed(); });
  exposeMethod("ImproveAttack", [this] { ImproveAttack(); });
  exposeMethod("ImprovePower", [this] { ImprovePower(); });
  exposeMethod("loadSkillsInStyle", [this] { loadSkillsInStyle(); });
}

// ---------------- opening ----------------

void PlayerCustomizationMenu::Start() {
  if (unlockEffect) unlockEffect->SetActive(false);
  // Training keeps the special-offer status; every other mode sets it to 0 on opening.
  if (GameModeManager::mode != GameModeManager::GameMode::TRAINING) GameConstants::setSpecialOfferStatus(0);
  // The order built here is the item numbering: a card's position in CardsthisLevel is the index
  // used for sprites, ownership and textures. Reordering the children under shopParent would move
  // items to other numbers.
  if (shopParent)
    for (host::Transform* child : shopParent->transform().children())
      if (auto* set = child->gameObject().GetComponent<SelectionSetScript>()) {
        SetsThisLevel.push_back(set);
        for (auto& card : set->GetCards()) CardsthisLevel.push_back(card);
      }
  // Next starts the mode's match: not shown where that leads nowhere.
  bindSquadButtons(GameConstants::TeamMenu && KickOffRouting::current(KickOffRouting::Entry::StartGame).leads());
  using Screen = GameConstants::CustomizationScreenType;
  // Comes after the lists are collected, because an item panel opened here lays its sprites on
  // those cards at once.
  switch (GameConstants::currentCustomizationScreen) {
    case Screen::Customization_Main: OpenCustomizationPanel(); break;
    case Screen::Customization_Shirts: OpenShirtPanel(); break;
    case Screen::Customization_Shorts: OpenShortsPanel(); break;
    case Screen::Customization_Shoes: OpenShoesPanel(); break;
    case Screen::Customization_Skins: OpenSkinsPanel(); break;
    case Screen::Customization_Hairs: OpenHairsPanel(); break;
    case Screen::Skiils: OpenSkillsPanel(); break;
  }
}

void PlayerCustomizationMenu::OnDisable() {
  // The event is static and outlives this menu, so the handler must not stay registered once the
  // menu is disabled.
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &PlayerCustomizationMenu::AlertDialogConfirmButtonClicked);
  UPC::setTotalPerformance();
}

// ---------------- panels ----------------

void PlayerCustomizationMenu::setTab(host::Button* tab, bool active) {
  if (!tab) return;
  if (auto* img = tab->GetComponent<host::Image>()) img->setSprite(active ? sprite_BtnActive : sprite_BtnDeactive);
  // The open tab cannot be tapped again until another one takes over.
  tab->setInteractable(!active);
}

void PlayerCustomizationMenu::setLabel(host::Button* tab, const std::string& label) {
  // The caption is expected on the button's first child; a button without children is left as it
  // is.
  if (!tab || tab->transform().childCount() == 0) return;
  if (auto* t = tab->transform().GetChild(0)->gameObject().GetComponent<host::Text>()) t->setText(label);
}

void PlayerCustomizationMenu::onTab(host::Button* tab, void (PlayerCustomizationMenu::*op)()) {
  if (!tab) return;
  // The same button gets different jobs as panels change, so the old listener has to go first.
  // Otherwise one tap would run the old job and the new one.
  tab->onClick.RemoveAllListeners();
  tab->onClick.AddListener(this, [this, op] { (this->*op)(); });
}

void PlayerCustomizationMenu::OpenCustomizationPanel() {
  // Puts the worn items back on the model, which may still show something that was only tried on.
  SetSelectedAccessories();
  setTab(customizatioButton.get(), true);
  setTab(skillsButton.get(), false);
  if (productPanel) productPanel->SetActive(false);
  if (skillsPanel) skillsPanel->SetActive(false);
  if (mainPanel) mainPanel->SetActive(true);
  onTab(customizatioButton.get(), &PlayerCustomizationMenu::OpenCustomizationPanel);
  onTab(skillsButton.get(), &PlayerCustomizationMenu::OpenSkillsPanel);
  setLabel(skillsButton.get(), "SKILLS");
  setLabel(customizatioButton.get(), "CUSTOMIZATION");
}

// Shared by the five item panels. The prefix is set first because UpdateShop reads it at the end,
// and everything is hidden before this category's cards are shown. When there are more sprites
// than cards, the surplus sprites are logged and left out.
void PlayerCustomizationMenu::openItemPanel(std::string prefix, const std::vector<host::SpriteRef>& sprites,
                                            const char* label) {
  PrefsValue = std::move(prefix);
  HideAllProducts();
  // While an item panel is open, the skills button is the way back to the main panel; UpdateShop
  // gives it the matching BACK label.
  onTab(skillsButton.get(), &PlayerCustomizationMenu::OpenCustomizationPanel);
  setLabel(customizatioButton.get(), label);
  setTab(customizatioButton.get(), true);
  if (mainPanel) mainPanel->SetActive(false);
  if (productPanel) productPanel->SetActive(true);
  const int n = std::min(static_cast<int>(sprites.size()), static_cast<int>(CardsthisLevel.size()));
  if (n < static_cast<int>(sprites.size()))
    host::Log::Warning(host::str("The outfit shop has ", CardsthisLevel.size(), " cards for ", sprites.size(), " items"));
  // UpdateShop measures the owned items against this count, so it has to be the number of cards
  // really shown.
  elementThisPanel = n;
  // The lower bound of 1 prevents a division by zero. The next line rounds up: 10 items at 4 per
  // set give (10 + 3) / 4 = 3 sets, the last one partly filled.
  const int per = std::max(1, itemsAmntPerSet);
  const int sets = (n + per - 1) / per;
  for (int s = 0; s < sets && s < static_cast<int>(SetsThisLevel.size()); ++s)
    if (SetsThisLevel[static_cast<size_t>(s)]) SetsThisLevel[static_cast<size_t>(s)]->gameObject().SetActive(true);
  for (int i = 0; i < n; ++i) {
    CardProperities* card = CardsthisLevel[static_cast<size_t>(i)].get();
    // A missing card is skipped without moving the others up, so sprite i stays on card i.
    if (!card) continue;
    card->gameObject().SetActive(true);
    card->SetPreviewImage(sprites[static_cast<size_t>(i)]);
  }
  UpdateShop();
}

// The five item panels differ only in prefix, sprite list and caption. Without the menu factory
// there are no sprites, and the tap changes nothing.
void PlayerCustomizationMenu::OpenShirtPanel() {
  if (auto* f = factory()) openItemPanel(std::string(items::prefix(items::Kind::Shirts)), f->shirtsSprites, "SHIRTS");
}
void PlayerCustomizationMenu::OpenShortsPanel() {
  if (auto* f = factory()) openItemPanel(std::string(items::prefix(items::Kind::Shorts)), f->shortsSprites, "SHORTS");
}
void PlayerCustomizationMenu::OpenShoesPanel() {
  if (auto* f = factory()) openItemPanel(std::string(items::prefix(items::Kind::Shoes)), f->shoesSprites, "SHOES");
}
void PlayerCustomizationMenu::OpenSkinsPanel() {
  if (auto* f = factory()) openItemPanel(std::string(items::prefix(items::Kind::Skins)), f->skinsSprites, "SKINS");
}
void PlayerCustomizationMenu::OpenHairsPanel() {
  if (auto* f = factory())
    openItemPanel(std::string(items::prefix(items::Kind::Hairs)), f->hairsSprites, "HAIR STYLES");
}

// All categories share these cards, so a short list opened after a long one would otherwise leave
// old cards visible.
void PlayerCustomizationMenu::HideAllProducts() {
  for (auto& set : SetsThisLevel)
    if (set) set->gameObject().SetActive(false);
  for (auto& card : CardsthisLevel)
    if (card) card->gameObject().SetActive(false);
}

void PlayerCustomizationMenu::UpdateShop() {
  if (PrefsValue.empty()) return;
  // Item 0 of each category is given for free on the first visit, so there is an owned item to
  // wear from the start.
  if (!items::isOwned(PrefsValue, 0)) items::own(PrefsValue, 0);
  // The count passed on is at least 1, even for an empty panel.
  const int worn = items::worn(PrefsValue, static_cast<size_t>(std::max(elementThisPanel, 1)));
  if (selectecButton)
    if (CardProperities* card = entry(CardsthisLevel, worn) ? CardsthisLevel[static_cast<size_t>(worn)].get() : nullptr)
      cardshop::placeOn(*selectecButton, *card);
  setLabel(skillsButton.get(), "BACK");
  // Withdraws an offer left from before the refresh, since its card may now be owned or belong to
  // another category.
  if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  int ownedCount = 0;
  for (size_t k = 0; k < CardsthisLevel.size(); ++k) {
    CardProperities* card = CardsthisLevel[k].get();
    if (!card) continue;
    const int i = static_cast<int>(k);
    cardshop::nameCard(*card, i);
    card->SetPrice(pricePerItem);
    const bool isOwned = owned(i);
    // The loop also passes the hidden cards beyond this panel's items; those must not count
    // towards owning the category.
    if (isOwned && i < elementThisPanel) ++ownedCount;
    if (host::Button* target = cardshop::showOwned(*card, isOwned))
      cardshop::bindTap(*target, *this, [this](GameObject* tapped) { PurchaseItem(tapped); });
  }
  // Records the full category when its last item is owned: 10 owned of 10 shown passes, 9 does
  // not. An empty panel never counts as complete, and the last test avoids recording it again on
  // every refresh.
  if (elementThisPanel > 0 && ownedCount >= elementThisPanel && !items::ownsWholeCategory(PrefsValue))
    items::ownWholeCategory(PrefsValue);
}

// ---------------- taps and unlocking ----------------

void PlayerCustomizationMenu::PurchaseItem(GameObject* tapped) {
  // A call that names no object falls back to the event system's current selection.
  if (!tapped) tapped = host::EventSystem::currentSelectedGameObject();
  if (!tapped) return;
  // An offer made by an earlier tap is withdrawn before this one is judged.
  if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  int k = 0;
  CardProperities* card = takeTap(*tapped, k);
  if (!card) return;
  // Only a tap on the card object itself can wear an item; a tap on another object belonging to
  // the card goes to the offer branch.
  const bool tappedCard = tapped == &card->gameObject();
  if (tappedCard && owned(k)) {
    // Hair is also remembered for the current player, in addition to being worn for the category
    // below.
    if (items::kindOf(PrefsValue) == items::Kind::Hairs) items::setSelectedHair(currentSelectedPlayer, k);
    if (selectecButton) cardshop::placeOn(*selectecButton, *card);
    items::wear(PrefsValue, k);
  } else {
    // The tapped object makes room for the unlock button and is remembered in prevLockedButton.
    tapped->SetActive(false);
    prevLockedButton = tapped;
    if (UnlockButton) cardshop::offerOn(*UnlockButton, *card, *this, [this] { UnlockItem(); });
  }
  // Runs for locked items too, so an item can be seen on the model before it is bought. Nothing is
  // stored by this.
  tryOn(k);
}

void PlayerCustomizationMenu::tryOn(int k) {
  PlayerCustomizationProperities* model = shownModel();
  const InstantiateMenuManager* f = factory();
  if (!model || !f) return;
  // The category is recognised by a word inside the lower-cased prefix. A prefix with none of the
  // four words leaves the model unchanged, and a number outside a texture table passes a null
  // entry on.
  const std::string p = lower(PrefsValue);
  auto put = cardshop::setTexture;
  if (p.find("shirt") != std::string::npos) put(model->mat_shirt, entry(f->shirtsTextures, k));
  else if (p.find("short") != std::string::npos) put(model->mat_short, entry(f->shortsTextures, k));
  else if (p.find("shoe") != std::string::npos) put(model->mat_Shoe, entry(f->shoesTextures, k));
  else if (p.find("hair") != std::string::npos) model->showHair(k);
}

void PlayerCustomizationMenu::UnlockItem() {
  CardProperities* card = selectedCard.get();
  // The item number is read back from the card's object. With no selected card, no number or an
  // item already owned, nothing happens, so a repeated tap does not pay twice.
  auto k = card ? cardshop::numberOf(card->gameObject()) : std::nullopt;
  if (!k || owned(*k)) return;
  const int price = pricePerItem;
  // Checked before any purchase is started, so a shortage leads to the dialog with the missing
  // amount and changes nothing else.
  if (CoinLedger::shortfall(price) > 0) {
    shop::showInsufficientCoins(CoinLedger::shortfall(price));
    return;
  }
  // A Ref rather than the raw pointer, because the callback below can run after the card or the
  // menu is gone; it tests both first.
  host::Ref<CardProperities> bought(card);
  const int item = *k;
  // The item number is copied, but PrefsValue is read when the grant runs. The grant therefore has
  // to run before another panel changes the prefix, or the item would go to the wrong category.
  auto grant = [this, item] {
    items::own(PrefsValue, item);
    // Hair needs two more records for the current player: that hair was bought, and which one is
    // selected.
    if (items::kindOf(PrefsValue) == items::Kind::Hairs) {
      items::setHairBought(currentSelectedPlayer);
      items::setSelectedHair(currentSelectedPlayer, item);
    }
    items::wear(PrefsValue, item);
  };
  const bool paid = shop::buyWithFlight(price, host::str("outfit ", PrefsValue, item), grant,
                                        UnlockButton ? &UnlockButton->transform() : nullptr,
                                        [self = host::Ref<PlayerCustomizationMenu>(this), bought] {
                                          if (self && bought) self->StartCoroutine(self->unlockEffectRoutine(bought));
                                        });
  if (!paid) return;
  tryOn(item);
  if (UnlockButton) UnlockButton->gameObject().SetActive(false);
  // The card is set to its lock state here; unlockEffectRoutine changes it with SetButtonUnlock
  // when it is started.
  card->SetButtonLock();
  makeWearable(*card);
}

void PlayerCustomizationMenu::showUnlockAnimation() {
  if (selectedCard) StartCoroutine(unlockEffectRoutine(selectedCard));
}

// The card is taken by value, so the coroutine keeps its own Ref across the wait; a reference
// parameter could dangle by then.
host::Routine PlayerCustomizationMenu::unlockEffectRoutine(host::Ref<CardProperities> card) {
  if (card) card->SetButtonUnlock();
  if (unlockEffect && card) cardshop::placeOn(*unlockEffect, *card);
  co_await host::WaitForSeconds(0.5f);
  if (unlockEffect) unlockEffect->SetActive(false);
  // Refreshes ownership marks and tap handlers after the effect, for whichever category is open by
  // then.
  UpdateShop();
}

// ---------------- squad players ----------------

void PlayerCustomizationMenu::SetSelectedAccessories() {
  PlayerCustomizationProperities* model = shownModel();
  const InstantiateMenuManager* f = factory();
  // When no offer is available, the model is left as it is, including anything tried on.
  if (!model || !f || !items::offerAvailable()) return;
  auto put = cardshop::setTexture;
  // These come from the stored worn items, not from the last tap, which is what undoes a try-on.
  put(model->mat_shirt, items::wornEntry(f->shirtsTextures, items::Kind::Shirts));
  put(model->mat_short, items::wornEntry(f->shortsTextures, items::Kind::Shorts));
  put(model->mat_Shoe, items::wornEntry(f->shoesTextures, items::Kind::Shoes));
  cardshop::dressHair(*model, currentSelectedPlayer);
}

// ---------------- leaving ----------------

void PlayerCustomizationMenu::backuttonClicked() {
  SetSelectedAccessories();
  // Only a return to the versus screen clears the upgrade flag; the other ways back keep it.
  if (cardshop::leave(*this) == cardshop::Back::Versus) GameConstants::upgradeSkillsButtonClicked = false;
}

void PlayerCustomizationMenu::NextbuttonClicked() {
  // An item that was tried on but not bought comes off before the match.
  SetSelectedAccessories();
  // The opponent's kit moves off the player's shirt.
  if (const InstantiateMenuManager* f = factory()) {
    const int shirt = items::worn(items::Kind::Shirts, f->shirtsTextures.size());
    const int was = GameConstants::getUniformOpponent();
    const int kit = SelectStadiumeHandler::opponentKitOffShirt(was, shirt, static_cast<int>(f->shortsTextures.size()));
    // The stored kit and the opponent's material are touched only when the kit really had to move.
    if (kit != was) {
      GameConstants::setUniformOpponent(kit);
      cardshop::setTexture(opponentMat, entry(f->shirtsTextures, kit));
    }
  }
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::INTERSTITIAL);
  // Follows the same StartGame route that Start checked before offering Next; the screen is closed
  // after that.
  KickOffRouting::follow(KickOffRouting::current(KickOffRouting::Entry::StartGame));
  screens::close(*this);
}

// ---------------- skills tab ----------------

void PlayerCustomizationMenu::OpenSkillsPanel() {
  // An item panel may have turned the skills button into the way back, so both tabs get their own
  // jobs again.
  onTab(customizatioButton.get(), &PlayerCustomizationMenu::OpenCustomizationPanel);
  onTab(skillsButton.get(), &PlayerCustomizationMenu::OpenSkillsPanel);
  setTab(customizatioButton.get(), false);
  setTab(skillsButton.get(), true);
  if (mainPanel) mainPanel->SetActive(false);
  if (productPanel) productPanel->SetActive(false);
  if (skillsPanel) skillsPanel->SetActive(true);
  loadInitialPlayerSkills();
}

void PlayerCustomizationMenu::loadInitialPlayerSkills() {
  // The loading has to come first: loadSkillsInStyle ends by storing all skills, and would
  // otherwise write back values that were never read.
  squadskills::loadAll();
  for (host::Slider* s : {Speed.get(), Attack.get(), Power.get()})
    if (s) s->setValue(0);
  auto bind = [this](host::Button* b, void (PlayerCustomizationMenu::*op)()) {
    if (!b) return;
    // The tab can be opened many times. Without the clearing, each visit would add a listener and
    // one tap would pay for several steps.
    b->onClick.RemoveAllListeners();
    b->onClick.AddListener(this, [this, op] { (this->*op)(); });
  };
  bind(addSpeed.get(), &PlayerCustomizationMenu::ImproveSpeed);
  bind(addPower.get(), &PlayerCustomizationMenu::ImprovePower);
  bind(addAttack.get(), &PlayerCustomizationMenu::ImproveAttack);
  loadSkillsInStyle();
}

void PlayerCustomizationMenu::loadSkillsInStyle() {
  const auto& names = CountrySelection::playerNames;
  // With an index outside the name list, the label keeps its previous text.
  if (player_Name && UPC::playerIndex >= 0 && static_cast<size_t>(UPC::playerIndex) < names.size())
    player_Name->setText(names[static_cast<size_t>(UPC::playerIndex)]);
  struct Row {
    SquadSkill skill;
    host::Slider* slider;
    host::Button* plus;
  };
  const Row rows[] = {{SquadSkill::Speed, Speed.get(), addSpeed.get()},
                      {SquadSkill::Attack, Attack.get(), addAttack.get()},
                      {SquadSkill::Power, Power.get(), addPower.get()}};
  for (const Row& r : rows) {
    const float v = squadskills::value(r.skill);
    // Skills are counted to 100 and the slider to 1, so a skill of 45 sets 0.45. At the cap the
    // plus button is switched off in the next line.
    if (r.slider) r.slider->setValue(v / 100);
    if (r.plus) r.plus->setInteractable(v < squadskills::kCap);
  }
  squadskills::storeAll();
}

// The three Improve methods only record which skill was tapped; the purchase itself is shared.
void PlayerCustomizationMenu::ImproveSpeed() {
  currentSkiil = SkillsType::Speed;
  improveSkillsButtonClicked();
}
void PlayerCustomizationMenu::ImproveAttack() {
  currentSkiil = SkillsType::Attack;
  improveSkillsButtonClicked();
}
void PlayerCustomizationMenu::ImprovePower() {
  currentSkiil = SkillsType::Power;
  improveSkillsButtonClicked();
}

void PlayerCustomizationMenu::improveSkillsButtonClicked() {
  // Anything other than Speed or Attack is treated as Power.
  host::Button* plus = currentSkiil == SkillsType::Speed    ? addSpeed.get()
                       : currentSkiil == SkillsType::Attack ? addAttack.get()
                                                            : addPower.get();
  // The step is paid and stored at the tap; the flight to the plus button only shows the coins going.
  auto buyWithFlight = [this, plus](int price, const std::string& reason, const std::function<void()>& grant) {
    // squadskills::raise receives this as its way to pay, so the cap and the step are decided
    // there and the payment and coin flight here.
    return shop::buyWithFlight(price, reason, grant, plus ? &plus->transform() : nullptr,
                               [self = host::Ref<PlayerCustomizationMenu>(this)] {
                                 // The menu can be closed while the coins are still flying, so the
                                 // Ref is tested before the sliders are refreshed.
                                 if (self) self->loadSkillsInStyle();
                               });
  };
  switch (squadskills::raise(currentSkiil, buyWithFlight)) {
    case squadskills::Step::Raised:
      // No slider is updated here; that is left to the callback handed to buyWithFlight.
      curSkillOb = plus;
      break;
    case squadskills::Step::AtCap:
      host::Log::Debug(host::str(squadskills::nameOf(currentSkiil), " is already at its highest"));
      break;
    case squadskills::Step::Short:
      // Set before the call, because insufficientAmountPopUp takes the amount from this static.
      GameConstants::neededCoins = UPC::updatePrice;
      insufficientAmountPopUp();
      break;
  }
}

void PlayerCustomizationMenu::updateCoins() { screens::refreshHeaderCoins(); }

void PlayerCustomizationMenu::insufficientAmountPopUp() {
  auto& confirmed = InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked;
  // Removing before adding keeps a single registration, however often the dialog is shown.
  confirmed.remove(this, &PlayerCustomizationMenu::AlertDialogConfirmButtonClicked);
  confirmed.add(this, &PlayerCustomizationMenu::AlertDialogConfirmButtonClicked);
  AlertDialogManager::enableCloseButton = true;
  shop::showInsufficientCoins(GameConstants::neededCoins, "InSufficient Coins");
}

void PlayerCustomizationMenu::AlertDialogConfirmButtonClicked() {
  // The handler takes itself off after one confirmation; the next shortage registers it again.
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &PlayerCustomizationMenu::AlertDialogConfirmButtonClicked);
}
