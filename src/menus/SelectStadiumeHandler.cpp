/*
 * Takes the player from the stadium list to the match. Start collects the cards, unlocks stadium 0
 * and replays the saved choice through setFieldButtonClicked, which stores an owned stadium or
 * requests an ad for a locked one. field remembers which stadium the ad is for;
 * OnCompleteRewardedAd selects it and calls StartGame, which settles the opponent's kit and
 * follows the route. The ad events belong to AdController's class, not to this screen, so
 * OnCancelReward has to remove the subscriptions when the screen is disabled.
 */
#include "menus/SelectStadiumeHandler.h"

#include "host/engine.h"
#include "host/log.h"
#include "host/prefs.h"
#include "services/AdController.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

host::Ref<SelectStadiumeHandler> SelectStadiumeHandler::share;

namespace {
// The first child is what shows a card as unlocked. A card without children is left as it is.
void showFirstChild(Cards& card) {
  if (card.transform().childCount() > 0) card.transform().GetChild(0)->gameObject().SetActive(true);
}
}  // namespace

SelectStadiumeHandler::SelectStadiumeHandler() {
  exposeMethod("OnRewardeWatchAd", [this] { OnRewardeWatchAd(); });
  exposeMethod("OnCompleteRewardedAd", [this] { OnCompleteRewardedAd(); });
  exposeMethod("OnCancelReward", [this] { OnCancelReward(); });
  exposeMethod("buyAllFields", [this] { buyAllFields(); });
  exposeMethod("StartGame", [this] { StartGame(); });
  exposeMethod("backButton", [this] { backButton(); });
}

void SelectStadiumeHandler::Awake() { share = this; }

void SelectStadiumeHandler::Start() {
  showIfItLeads(kickOffButton, KickOffRouting::Entry::KickOff);
  showIfItLeads(startButton, KickOffRouting::Entry::StartGame);
  collectCards();
  // Must come before the saved choice is applied: stadium 0 is the fallback, and a locked fallback
  // would request an ad as soon as the screen opens.
  GameConstants::unlockItem(keys::stadium(0));
  // A saved choice outside the list would start an ad for a stadium that is not there.
  const int saved = savedStadium();
  setFieldButtonClicked(card(saved) ? saved : 0);
  if (SelectedButton) SelectedButton->SetActive(true);
  if (unlockButton) unlockButton->gameObject().SetActive(false);
  // Owning the whole category unlocks each stadium and sets stadiumsUnlock, which the later check
  // in this method reads. Resetting field does not touch the saved choice applied above.
  if (host::Prefs::GetInt(keys::allCategory(keys::Stadiums), 0) == 1) {
    for (int i = 0; i < cardCount(); ++i) {
      GameConstants::unlockItem(keys::stadium(i));
      if (Cards* c = card(i)) showFirstChild(*c);
    }
    field = 0;
    host::Prefs::SetInt(keys::stadiumsUnlock, 1);
  }
  // The callback tests a reference because the header may still hold it after this screen is gone.
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack([ref = host::Ref<SelectStadiumeHandler>(this)] {
      if (ref) ref->backButton();
    }, &gameObject(), factory->SelectStadium);
  if (host::Prefs::GetInt(keys::stadiumsUnlock, 0) == 1)
    for (int i = 0; i < cardCount(); ++i)
      if (Cards* c = card(i)) showFirstChild(*c);
  UpdateStadiumStatus();
  // A locked stadium is played once after an ad: where the start leads nowhere its card offers nothing.
  if (!KickOffRouting::current(KickOffRouting::Entry::StartGame).leads())
    for (int i = 0; i < cardCount(); ++i)
      if (Cards* c = card(i); c && c->level_Button && !isOwned(i)) c->level_Button->setInteractable(false);
}

// An ad that finishes after the screen is disabled must not start a match from it.
void SelectStadiumeHandler::OnDisable() { OnCancelReward(); }

std::string SelectStadiumeHandler::cardTitle(int index) const {
  Cards* c = card(index);
  return c ? c->gameObject().name() : std::string();
}

int SelectStadiumeHandler::neededCoinsFor(int price) const { return CoinLedger::shortfall(price); }

void SelectStadiumeHandler::onUnlocked(Cards& c) { showFirstChild(c); }

void SelectStadiumeHandler::selectCard(int index) {
  Cards* c = card(index);
  if (!SelectedButton || !c) return;
  SelectedButton->transform().SetParent(&c->transform(), false);
  SelectedButton->transform().setLocalPosition({0, 0, 0});
  SelectedButton->SetActive(true);
  // There is one selection frame, moved from card to card; index 1 puts it right after the first
  // child, the one showFirstChild turns on.
  SelectedButton->transform().SetSiblingIndex(1);
}

void SelectStadiumeHandler::setFieldButtonClicked(int index) {
  // Set before the ownership test because OnCompleteRewardedAd reads it once the ad has been
  // watched.
  field = index;
  if (!isOwned(index)) {
    OnRewardeWatchAd();
    return;
  }
  // The locked path has returned by now, so a stadium played through an ad does not replace this
  // saved choice here.
  host::Prefs::SetInt(keys::Stadiums, index);
  GameConstants::SetSelectedStadium(index);
  if (unlockButton) unlockButton->gameObject().SetActive(false);
  selectCard(index);
}

void SelectStadiumeHandler::OnRewardeWatchAd() {
  OnCancelReward();  // one subscription per request
  AdController::gaveRewardMethod.add(this, &SelectStadiumeHandler::OnCompleteRewardedAd);
  AdController::cancelRewardedAdMethod.add(this, &SelectStadiumeHandler::OnCancelReward);
  AdController::noRewardedVideoMethod.add(this, &SelectStadiumeHandler::OnCancelReward);
  if (AdController* ads = AdController::instance.get()) ads->ShowAd(AdController::AdType::REWARDED);
}

// Also called when nothing is subscribed, from OnDisable and before each new request, so it must
// stay harmless to repeat.
void SelectStadiumeHandler::OnCancelReward() {
  AdController::gaveRewardMethod.remove(this, &SelectStadiumeHandler::OnCompleteRewardedAd);
  AdController::cancelRewardedAdMethod.remove(this, &SelectStadiumeHandler::OnCancelReward);
  AdController::noRewardedVideoMethod.remove(this, &SelectStadiumeHandler::OnCancelReward);
}

void SelectStadiumeHandler::OnCompleteRewardedAd() {
  OnCancelReward();  // the subscriptions end with their ad
  // Selects the stadium for the coming match without unlocking it, so its card stays locked
  // afterwards.
  GameConstants::SetSelectedStadium(field);
  if (!card(field) || !SelectedButton) return;
  selectCard(field);
  StartGame();
}

void SelectStadiumeHandler::buyAllFields() {
  if (stadiums_Cards.empty()) {
    host::Log::Error("stadiums_Cards array is null in buyAllFields.");
    return;
  }
  for (int i = 0; i < cardCount(); ++i) {
    Cards* c = card(i);
    if (!c) {
      host::Log::Error(host::str("stadiums_Cards[", i, "] is null in buyAllFields."));
      // One missing card is logged and passed over, so the remaining stadiums are still unlocked.
      continue;
    }
    GameConstants::unlockItem(keys::stadium(i));
    if (c->transform().childCount() > 0) showFirstChild(*c);
    else host::Log::Error(host::str("Child at index ", i, " is null in buyAllFields."));
    field = 0;
    host::Prefs::SetInt(keys::stadiumsUnlock, 1);
  }
  UpdateStadiumStatus();
  // Has to follow the unlocking loop: a stadium still locked at this point would request an ad
  // instead of being selected.
  setFieldButtonClicked(field);
  items::ownWholeCategory(keys::Stadiums);
}

// Tries kits 0, 1, 2 and so on until one differs from the shirt. Kit 2 against shirt 2 with 5 kits
// becomes 0; kit 0 against shirt 0 becomes 0, still clashes, then becomes 1. With a count of 0 the
// kit is returned unchanged, and with a single kit a clash on 0 remains.
int SelectStadiumeHandler::opponentKitOffShirt(int kitOppo, int shirt, int count) {
  for (int i = 0; i < count; ++i) {
    if (kitOppo != shirt) break;
    kitOppo = i;
  }
  return kitOppo;
}

void SelectStadiumeHandler::StartGame() {
  const InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  const size_t shirts = factory ? factory->shirtsTextures.size() : 0;
  // The number of opponent kits is taken from the shorts textures; without a factory it is 0 and
  // the stored kit stays.
  const int kits = factory ? static_cast<int>(factory->shortsTextures.size()) : 0;
  const int shirt = items::worn(items::Kind::Shirts, shirts);
  // Stored before the route is followed, since following it can leave this screen.
  GameConstants::setUniformOpponent(opponentKitOffShirt(GameConstants::getUniformOpponent(), shirt, kits));
  KickOffRouting::follow(KickOffRouting::current(KickOffRouting::Entry::StartGame));
}

void SelectStadiumeHandler::backButton() {
  screens::open("UniversalPlayerCustomization");
  screens::close(*this);
}
