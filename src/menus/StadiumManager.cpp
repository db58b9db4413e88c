/*
 * Runs the stadium list that has a details panel and a preview. Start collects the cards, selects
 * the saved stadium and fills the cards, while Update scrolls down towards that stadium. Tapping
 * an owned stadium saves it as the choice; tapping a locked one moves the single unlock button
 * onto its card, and the inherited unlock flow takes over from there. Either way the panel and the
 * preview follow the tap, so leaving the screen puts the saved ground back.
 */
#include "menus/StadiumManager.h"

#include <sstream>
#include <utility>

#include "flow/MenuManager.h"
#include "host/engine.h"

#include "host/log.h"
#include "host/prefs.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"

namespace {
// Reads a table without trusting the index: for a table of 3, index 3 or -1 gives a default T,
// which is an empty title or no texture.
template <class T>
T entry(const std::vector<T>& table, int index) {
  return index >= 0 && index < static_cast<int>(table.size()) ? table[static_cast<size_t>(index)] : T{};
}
}  // namespace

StadiumManager::StadiumManager() {
  exposeMethod("buyAllFields", [this] { buyAllFields(); });
  exposeMethod("backButton", [this] { backButton(); });
}

bool StadiumManager::openedFromHome = false;

void StadiumManager::Start() {
  // Reads the flag and clears it in one step, so that a later opening from elsewhere doesn't
  // inherit the way back to the home screen.
  fromHome_ = std::exchange(openedFromHome, false);
  showIfItLeads(kickOffButton, KickOffRouting::Entry::KickOff);
  collectCards();
  scrollValue = 1;
  if (scroller) scroller->setVerticalNormalizedPosition(1);
  // Stadium 0 is the default saved choice, so it must be owned before the selection below, or a
  // new player would start on a locked card.
  GameConstants::unlockItem(keys::stadium(0));
  lastselected = savedStadium();
  setFieldButtonClicked(lastselected);
  // Both are hidden before the cards are filled; UpdateStadiumStatus then shows the marker again
  // on the saved card, if there is one.
  if (SelectedButton) SelectedButton->SetActive(false);
  if (unlockButton) unlockButton->gameObject().SetActive(false);
  UpdateStadiumStatus();
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack([ref = host::Ref<StadiumManager>(this)] {
      if (ref) ref->backButton();
    }, &gameObject(), factory->StadiumSelectionMenu);
}

void StadiumManager::Update() {
  // Each stadium lowers the target by a quarter of the list. For stadium 2 the target is 0.5,
  // reached from 1 in about a second at speed 0.5; for stadium 0 it is 1 and nothing moves.
  if (scrollValue > 1 - 0.25f * static_cast<float>(lastselected)) {
    scrollValue -= scrollingSpeed * host::Time::deltaTime();
    if (scroller) scroller->setVerticalNormalizedPosition(scrollValue);
  }
}

std::string StadiumManager::cardTitle(int index) const { return entry(stadiumDetails, index).stadiumName; }

void StadiumManager::setFieldButtonClicked(int index) {
  field = index;
  // Gives the previously tapped card its lock back before another is hidden. Tapping the same
  // locked card twice therefore ends with its lock hidden, as after one tap.
  if (lastlockButton) lastlockButton->SetActive(true);
  Cards* c = card(index);
  if (isOwned(index)) {
    host::Prefs::SetInt(keys::Stadiums, index);
    GameConstants::SetSelectedStadium(index);
    if (unlockButton) unlockButton->gameObject().SetActive(false);
    placeMarker(index);
  } else if (c) {
    // The unlock button takes the place of the lock, which is remembered so that the next tap can
    // restore it.
    lastlockButton = c->level_LockObject;
    if (lastlockButton) lastlockButton->SetActive(false);
    if (SelectedButton) SelectedButton->SetActive(false);
    if (unlockButton) {
      unlockButton->transform().SetParent(&c->transform(), false);
      unlockButton->transform().setLocalPosition({0, 0, 0});
      unlockButton->gameObject().SetActive(true);
      // The one button serves all locked cards. Without this, each tap would add a listener, and a
      // single press would run UnlockStadium several times.
      unlockButton->onClick.RemoveAllListeners();
      unlockButton->onClick.AddListener(this, [this] { UnlockStadium(); });
    }
  }
  showDetails(index);
}

void StadiumManager::showDetails(int index) {
  if (index >= 0 && index < static_cast<int>(stadiumDetails.size())) {
    const StadiumDetails& d = stadiumDetails[static_cast<size_t>(index)];
    if (stadiumNameText) stadiumNameText->setText(d.stadiumName);
    if (capacitytext) capacitytext->setText(std::to_string(d.capaacity));
    if (weatherText) weatherText->setText(StadiumDetails::weatherName(d.weather));
    std::ostringstream temperature;
    // The stream prints 20 as "20 C" and 21.5 as "21.5 C", where std::to_string would add trailing
    // zeros.
    temperature << d.temperature << " C";
    if (temperatureText) temperatureText->setText(temperature.str());
    if (windText)
      windText->setText(std::to_string(d.windSpeed) + "km/h" + StadiumDetails::directionName(d.windDirection));
  }
  if (const InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get()) {
    if (randomFields) randomFields->setMainTexture(entry(factory->stadiums, index));
    if (stadiumLights) stadiumLights->setMainTexture(entry(factory->stadiumLights, index));
    if (adBoard) adBoard->setMainTexture(entry(factory->billBoards, index));
  }
}

// The preview may show a locked stadium that was only looked at; this returns its ground to the
// saved one.
void StadiumManager::showSavedPitch() {
  const InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  if (factory && randomFields) randomFields->setMainTexture(entry(factory->stadiums, savedStadium()));
}

void StadiumManager::buyAllFields() {
  for (int i = 0; i < static_cast<int>(stadiumDetails.size()); ++i) {
    GameConstants::unlockItem(keys::stadium(i));
    // Field ends on the last stadium, which the call after the loop selects and saves: with 5
    // entries, stadium 4.
    field = i;
  }
  UpdateStadiumStatus();
  setFieldButtonClicked(field);
  items::ownWholeCategory(keys::Stadiums);
}

void StadiumManager::backButton() {
  showSavedPitch();
  if (fromHome_) {
    MenuManager::state = MenuManager::MenuState::WELCOME;
    screens::open("welcomeMenu");
  } else {
    screens::open("UniversalPlayerCustomization");
  }
  screens::close(*this);
}
