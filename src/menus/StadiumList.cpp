/*
 * Carries the flow the stadium screens share, leaving the reaction to a tap to
 * setFieldButtonClicked in the subclass. collectCards has to run first, because the other steps
 * reach a card by its position in that list, and that position is also the stadium number used for
 * ownership and the saved choice. UnlockStadium takes the coins and records ownership, and
 * UnlockAfterCoins then opens the card and selects it. KickOff settles which stadium is selected
 * before it follows the route.
 */
#include "menus/StadiumList.h"

#include "menus/StadiumDetails.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/HeaderMenuListener.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

const char* StadiumDetails::weatherName(WeatherType w) {
  switch (w) {
    case WeatherType::Normal: return "Normal";
    case WeatherType::Extreme_COLD: return "Extreme_COLD";
    case WeatherType::Mild_Cold: return "Mild_Cold";
  }
  return "";
}

const char* StadiumDetails::directionName(directions d) {
  switch (d) {
    case directions::North: return "North";
    case directions::South: return "South";
    case directions::East: return "East";
    case directions::West: return "West";
    case directions::North_West: return "North_West";
    case directions::South_East: return "South_East";
  }
  return "";
}

StadiumList::StadiumList() {
  exposeMethod("UpdateStadiumStatus", [this] { UpdateStadiumStatus(); });
  exposeMethod("UnlockStadium", [this] { UnlockStadium(); });
  exposeMethod("UnlockAfterCoins", [this] { UnlockAfterCoins(); });
  exposeMethod("KickOff", [this] { KickOff(); });
  // The argument is a variant; one that holds no int is ignored.
  exposeMethod("setFieldButtonClicked", [this](const host::MethodArg& a) {
    if (auto* i = std::get_if<int>(&a)) setFieldButtonClicked(*i);
  });
}

bool StadiumList::isOwned(int stadium) { return GameConstants::isItemUnlocked(keys::stadium(stadium)); }
int StadiumList::savedStadium() { return host::Prefs::GetInt(keys::Stadiums, 0); }

// The order in which the cards are found becomes their stadium number, so reordering them under
// the parent changes which stadium each one sells.
void StadiumList::collectCards() {
  stadiums_Cards.clear();
  if (!stadiumSelectionParent) return;
  for (Cards* c : stadiumSelectionParent->GetComponentsInChildren<Cards>(true)) stadiums_Cards.push_back(c);
}

// Gives nullptr for an index outside the list, so a number read from the prefs can be passed
// unchecked: with 5 cards, -1 and 5 both give nullptr. Callers must test the result.
Cards* StadiumList::card(int index) const {
  if (index < 0 || index >= cardCount()) return nullptr;
  return stadiums_Cards[static_cast<size_t>(index)].get();
}

// With no card for the index the marker stays where it is, shown or hidden as before.
void StadiumList::placeMarker(int index) {
  Cards* c = card(index);
  if (!SelectedButton || !c) return;
  SelectedButton->transform().SetParent(&c->transform(), false);
  SelectedButton->transform().setLocalPosition({0, 0, 0});
  SelectedButton->SetActive(true);
}

void StadiumList::UpdateStadiumStatus() {
  const InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  for (int i = 0; i < cardCount(); ++i) {
    Cards* c = card(i);
    if (!c) continue;
    host::SpriteRef picture;
    // There may be fewer sprites than cards; a card beyond them gets an empty picture.
    if (factory && i < static_cast<int>(factory->StadiumLevelSprites.size()))
      picture = factory->StadiumLevelSprites[static_cast<size_t>(i)];
    // The tap handler holds a Ref and tests it, so a tap that arrives after the list has gone does
    // nothing.
    c->SetLevelCardValues(cardTitle(i), i, picture, [ref = host::Ref<StadiumList>(this)](int n) {
      if (ref) ref->setFieldButtonClicked(n);
    }, !isOwned(i), false, price_PerStadium);
  }
  placeMarker(savedStadium());
}

void StadiumList::UnlockStadium() {
  // Works on a copy of field, so the whole purchase concerns one stadium.
  const int stadium = field;
  Cards* c = card(stadium);
  if (!c) {
    host::Log::Warning(host::str("No stadium card ", stadium, " to unlock"));
    return;
  }
  if (isOwned(stadium)) {
    host::Log::Debug(host::str("Stadium ", stadium, " is owned already"));
    return;
  }
  // The purchase ends here when coins are missing; the needed figure is stored before the dialog
  // opens.
  if (CoinLedger::shortfall(price_PerStadium) > 0) {
    GameConstants::neededCoins = neededCoinsFor(price_PerStadium);
    InsufficientAmountDialogListener::Show();
    return;
  }
  auto* factory = InstantiateMenuManager::mInstance.get();
  HeaderMenuListener* header = screens::header();
  // The coins fly from the header's counter to the unlock button; without these, from the list
  // itself and to the card.
  host::Transform* from = header && header->coinPosition ? header->coinPosition.get() : &transform();
  host::Transform* to = unlockButton ? &unlockButton->transform() : &c->transform();
  const std::string reason = host::str("stadium ", stadium);
  // Paid and owned here, in one save; the flight shows the payment and the card opens when it lands.
  {
    host::Prefs::Transaction purchase;
    // Without a factory there is no flight, so the price is paid directly. When payment fails, the
    // return leaves the block before unlockItem and the stadium stays locked.
    const bool paid = factory ? factory->ShowAndDragCoins(price_PerStadium, from, to,
                                                          [ref = host::Ref<StadiumList>(this)] {
                                                            if (ref) ref->UnlockAfterCoins();
                                                          },
                                                          true, false, reason)
                              : CoinLedger::pay(price_PerStadium, reason);
    if (!paid) return;
    GameConstants::unlockItem(keys::stadium(stadium));
  }
  // Field can change while the coins fly. If stadium 3 is bought and card 1 is tapped meanwhile,
  // the landing still opens 3, because it reads this number.
  unlocking_ = stadium;
  // Forgotten so that the next selection doesn't switch the bought card's lock back on.
  lastlockButton = nullptr;
  if (SelectedButton) SelectedButton->SetActive(false);
  if (unlockButton) unlockButton->gameObject().SetActive(false);
  // The lock covers the card again until the coins land, although the stadium is already owned.
  if (c->level_LockObject) c->level_LockObject->SetActive(true);
  screens::refreshHeaderCoins();
  // No flight means no landing callback, so the card is opened here.
  if (!factory) UnlockAfterCoins();
}

// Ends a purchase. Ownership is in place before setFieldButtonClicked runs, so the stadium is
// treated as an owned one and becomes the selection.
void StadiumList::UnlockAfterCoins() {
  // Falls back to field when no purchase is in flight; the reset to -1 keeps an old number from
  // being used twice.
  const int stadium = unlocking_ >= 0 ? unlocking_ : field;
  unlocking_ = -1;
  if (!isOwned(stadium)) GameConstants::unlockItem(keys::stadium(stadium));
  Cards* c = card(stadium);
  if (c && c->level_LockObject) c->level_LockObject->SetActive(false);
  if (c) onUnlocked(*c);
  setFieldButtonClicked(stadium);
}

void StadiumList::showIfItLeads(const host::Ref<host::GameObject>& button, KickOffRouting::Entry entry) {
  if (button) button->SetActive(KickOffRouting::current(entry).leads());
}

void StadiumList::KickOff() {
  beforeKickOff();
  screens::applyAdPlacement(AdConstants::States::OnPlaying);
  // The route names the stadium to play: Saved, Ground or neither, in which case the selection is
  // left alone. It is applied before follow, which may leave this screen.
  const KickOffRouting::Route route = KickOffRouting::current(KickOffRouting::Entry::KickOff);
  if (route.stadium == KickOffRouting::Stadium::Saved) {
    setFieldButtonClicked(savedStadium());
  } else if (route.stadium == KickOffRouting::Stadium::Ground) {
    const int ground = host::Prefs::GetInt(keys::Ground, 0);
    // A stored number without a card falls back to the saved stadium, so kick-off goes on.
    if (card(ground)) {
      setFieldButtonClicked(ground);
    } else {
      host::Log::Warning(host::str("No stadium ", ground, " for the \"Ground\" choice; the saved stadium plays"));
      setFieldButtonClicked(savedStadium());
    }
  }
  // The screen stays open when the route could not be followed.
  if (KickOffRouting::follow(route)) screens::close(*this);
}
