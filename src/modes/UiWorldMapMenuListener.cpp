/*
 * Runs the challenge world map on the unlock keys kept by GameConstants, which decide the lock
 * markers shown, whether Play can be pressed and which text the label carries. Picking a continent
 * stores it for the later key lookups, and picking a country stores its number and opens the
 * popup. The video offer is a chain of events: the alert's confirm handler asks for the ad and the
 * reward handler opens the lowest closed country of the stored continent. Those handlers are added
 * for one request and dropped when it ends or the screen is disabled. Play and Back share one
 * flag, so the screen is left once.
 */
#include "modes/UiWorldMapMenuListener.h"

#include <charconv>

#include "flow/MenuManager.h"
#include "host/application.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/text_escape.h"
#include "match/CoreLevels.h"
#include "menus/ShopScreen.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/AlertDialogManager.h"
#include "shell/ChallengeLadder.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"

using host::Log;

host::Ref<UiWorldMapMenuListener> UiWorldMapMenuListener::share;

namespace {

SoundEffectManager* sound() { return SoundEffectManager::mInstance.get(); }

// A country button's name as its number; 0 when it is not a whole decimal number above 0.
int countryNumber(std::string_view name) {
  int n = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
  // The number has to use up the whole name: "12" gives 12, while "12a" stops early, "0" fails the
  // last test, and an empty name or one too large for an int sets ec, so all of these give 0.
  return ec == std::errc() && end == name.data() + name.size() && n > 0 ? n : 0;
}

}  // namespace

UiWorldMapMenuListener::UiWorldMapMenuListener() {
  // An argument that holds no game object is ignored; an empty reference goes through as nullptr,
  // which SelectContinent and SelectCountry turn away themselves.
  exposeMethod("SelectContinent", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) SelectContinent(g->get());
  });
  exposeMethod("SelectCountry", [this](const host::MethodArg& a) {
    if (auto* g = std::get_if<host::Ref<host::GameObject>>(&a)) SelectCountry(g->get());
  });
  exposeMethod("showPopup", [this] { showPopup(); });
  exposeMethod("closePopup", [this] { closePopup(); });
  exposeMethod("matchStart", [this] { matchStart(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  // backButtonClicked starts backNow through Invoke by this same string, so the two must be
  // changed together.
  exposeMethod("backNow", [this] { backNow(); });
  exposeMethod("watchVideoButton", [this] { watchVideoButton(); });
  exposeMethod("playSound", [this] { playSound(); });
  exposeMethod("openPromoGame", [this] { openPromoGame(); });
  exposeMethod("Starter", [] { Starter(); });
}

std::string UiWorldMapMenuListener::countryKey(std::string_view continent, int country) {
  return host::str(continent, "_", country);
}

host::GameObject* UiWorldMapMenuListener::lockOf(int country) const {
  // Tested while the number is still signed, since country 0 would become a huge index after the
  // cast below.
  if (country < 1 || country > static_cast<int>(teamLocks.size())) return nullptr;
  return teamLocks[static_cast<size_t>(country - 1)].get();
}

void UiWorldMapMenuListener::showLock(int country, bool on) {
  if (host::GameObject* lock = lockOf(country)) lock->SetActive(on);
}

void UiWorldMapMenuListener::Start() {
  // The opening pass looks at America, before Starter opens its first country.
  const int countries = static_cast<int>(regionTeams.size());
  // With 6 entries in regionTeams this visits countries 1 to 5. Each open one raises
  // totalLevelsUnlocked, which sets how far Update scrolls.
  for (int p = 1; p < countries; ++p) {
    if (GameConstants::isItemUnlocked(countryKey("America", p))) {
      ++totalLevelsUnlocked;
      showLock(p, false);
      host::GameObject* lock = lockOf(p);
      // Moved again for each open country, so it ends on the highest open one that has a lock
      // marker.
      if (selectedChallenge && lock) selectedChallenge->transform().setPosition(lock->transform().position());
    } else {
      showLock(p, true);
    }
  }
  share = this;
  Starter();
  MenuManager::state = MenuManager::MenuState::WORLD_MAP;
  shop::bindHeaderBack(*this, [this] { backButtonClicked(); }, "worldMap");
}

// Runs at every Start, so America and its first country are unlocked before a country can be
// picked. It is static because it touches shared state alone.
void UiWorldMapMenuListener::Starter() {
  GameConstants::unlockItem("America");
  GameConstants::unlockItem(countryKey("America", 1));
  ControllerScript::team1Name = GameConstants::loadMySelectedTeam();
}

void UiWorldMapMenuListener::Update() {
  // With the default factor and 3 open countries the target is 0.309, reached in about 0.15
  // seconds at speed 2. The value is not clamped, so the last step can pass the target by part of
  // a frame's movement. With no open country the scroller is left alone.
  if (scrollValue >= scrollingFactor * static_cast<float>(totalLevelsUnlocked)) return;
  scrollValue += scrollingSpeed * host::Time::deltaTime();
  if (scroller) scroller->setHorizontalNormalizedPosition(scrollValue);
}

const MayhemLevel* UiWorldMapMenuListener::shownLevel() {
  if (CoreLevels* levels = CoreLevels::instance.get(); levels && levels->cur_LevelLoaded) return levels->cur_LevelLoaded.get();
  return ChallengeLadder::at(GameConstants::GetCurrentChallengeToPlay());
}

// A missing level gives an empty string, so the callers can build their labels without a check of
// their own.
std::string UiWorldMapMenuListener::statement() {
  const MayhemLevel* level = shownLevel();
  return level ? level->statement : std::string();
}

void UiWorldMapMenuListener::SelectContinent(host::GameObject* continent) {
  if (!continent) return;
  const std::string k = continent->name();
  // A locked continent leaves selectedContinent as it was, so country buttons keep referring to
  // the continent chosen before.
  if (!GameConstants::isItemUnlocked(k)) {
    AlertDialogManager::descriptionText = kContinentLocked;
    AlertDialogManager::enableCloseButton = true;
    screens::open("alertMenu");
    return;
  }
  if (SoundEffectManager* s = sound()) s->playSkitSound();
  GameConstants::selectedContinent = k;
  // The last open country wins: with limit 5 and countries 1 to 3 open, lastCountryUnlocked ends
  // at 3 and the markers of 4 and 5 show. If none is open, it keeps its earlier value.
  for (int i = 1; i <= limit; ++i) {
    showLock(i, false);
    if (GameConstants::isItemUnlocked(countryKey(k, i))) {
      GameConstants::lastCountryUnlocked = i;
      Log::Debug(host::str("last country unlocked ", i));
      if (instructionLabel)
        instructionLabel->setText(host::str("TRAINING LEVEL ", GameConstants::GetCurrentChallengeToPlay() + 1, " :- [ ",
                                            statement(), " ]"));
    } else {
      showLock(i, true);
    }
  }
}

void UiWorldMapMenuListener::SelectCountry(host::GameObject* country) {
  if (!country) return;
  const int n = countryNumber(country->name());
  if (n == 0) {
    Log::Warning(host::str("World map: the country button ", host::quoted(country->name()), " is not numbered"));
    return;
  }
  // Must be stored before showPopup, which builds its unlock key from countryNo.
  countryNo = n;
  GameConstants::setUnlockChallanges(countryNo);
  if (GameConstants::isItemUnlocked(countryKey(GameConstants::selectedContinent, countryNo))) {
    // Only an open country becomes the opponent and the map level. A locked one still gets the
    // popup, with Play disabled, and changes selectedCountry without touching the other two.
    GameConstants::MapLevelNo = ControllerScript::team2 = GameConstants::selectedCountry = countryNo;
    showPopup();
  } else {
    showPopup();
    GameConstants::selectedCountry = countryNo;
  }
}

void UiWorldMapMenuListener::showPopup() {
  if (DialogPopup) DialogPopup->SetActive(true);
  // The key is looked up afresh on each call, so openNextCountry can call this again to refresh a
  // popup that is already open. The stored challenge index counts from 0, hence the + 1 in the
  // label.
  const bool open = GameConstants::isItemUnlocked(countryKey(GameConstants::selectedContinent, countryNo));
  if (playButton) playButton->setInteractable(open);
  if (!instructionLabel) return;
  if (open)
    instructionLabel->setText(
        host::str("TRAINING LEVEL-", GameConstants::GetCurrentChallengeToPlay() + 1, "\n\n", statement(), ". "));
  else
    instructionLabel->setText("LOCKED\n\nDefeat the current team first to play this Challenge.");
}

void UiWorldMapMenuListener::closePopup() {
  if (DialogPopup) DialogPopup->SetActive(false);
}

void UiWorldMapMenuListener::matchStart() {
  // leaving_ is shared with backButtonClicked and is not cleared again, so a second tap, or Play
  // during the short delay of Back, opens no second screen.
  if (leaving_) return;
  leaving_ = true;
  screens::open("versusMenu");
  screens::close(*this);
}

void UiWorldMapMenuListener::backButtonClicked() {
  if (leaving_) return;
  leaving_ = true;
  Invoke("backNow", 0.1f);
}

void UiWorldMapMenuListener::backNow() {
  screens::open("mainMenu");
  screens::close(*this);
}

void UiWorldMapMenuListener::watchVideoButton() {
  auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
  // Removing first keeps the handler registered once, however often the button is pressed before
  // the alert is answered.
  confirm.remove(this, &UiWorldMapMenuListener::AlertDialogConfirmButtonClicked);
  confirm.add(this, &UiWorldMapMenuListener::AlertDialogConfirmButtonClicked);
  AlertDialogManager::descriptionText = kVideoQuestion;
  watchVideoToUnlock = true;
  AlertDialogManager::enableCloseButton = true;
  AlertDialogManager::shouldShowCoinWidget = false;
  screens::open("alertMenu");
}

void UiWorldMapMenuListener::AlertDialogConfirmButtonClicked() {
  // The confirm event is shared by alerts, so the handler takes itself off at the first call and
  // would not answer a later alert. The flag then confirms that the video question was the one
  // asked.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &UiWorldMapMenuListener::AlertDialogConfirmButtonClicked);
  if (!watchVideoToUnlock) return;
  watchVideoToUnlock = false;
  // Set before the ad is requested, because OnRewardGiven compares it to tell a map reward from
  // another kind.
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::MapLevel;
  dropRewardHandlers();
  AdController::gaveRewardMethod.add(this, &UiWorldMapMenuListener::OnRewardGiven);
  AdController::cancelRewardedAdMethod.add(this, &UiWorldMapMenuListener::dropRewardHandlers);
  AdController::noRewardedVideoMethod.add(this, &UiWorldMapMenuListener::dropRewardHandlers);
  if (host::FindWithTag("UI")) screens::applyAdPlacement(AdConstants::States::OnRewarded);
}

void UiWorldMapMenuListener::dropRewardHandlers() {
  AdController::gaveRewardMethod.remove(this, &UiWorldMapMenuListener::OnRewardGiven);
  AdController::cancelRewardedAdMethod.remove(this, &UiWorldMapMenuListener::dropRewardHandlers);
  AdController::noRewardedVideoMethod.remove(this, &UiWorldMapMenuListener::dropRewardHandlers);
}

void UiWorldMapMenuListener::OnRewardGiven() {
  // Dropped before the checks, so a later reward meant for another screen cannot reach this one.
  // Clearing sawRewarded below uses the reward up, and one video opens one country.
  dropRewardHandlers();
  if (!AdConstants::sawRewarded || GameConstants::rewardCurrentState != GameConstants::AdRewardStates::MapLevel) return;
  AdConstants::sawRewarded = false;
  openNextCountry();
}

void UiWorldMapMenuListener::openNextCountry() {
  const std::string& continent = GameConstants::selectedContinent;
  // Finds the first gap rather than the end: with 1, 2 and 4 open it stops at 3. With limit 5 and
  // all open it reaches 6 and nothing is unlocked; a limit of 0 ends the same way.
  int next = 1;
  while (next <= limit && GameConstants::isItemUnlocked(countryKey(continent, next))) ++next;
  if (next > limit) {
    Log::Debug(host::str("World map: every country of ", continent, " is open already"));
    return;
  }
  GameConstants::unlockItem(countryKey(continent, next));
  GameConstants::lastCountryUnlocked = next;
  Log::Debug(host::str("World map: country ", next, " of ", continent, " opened by a video"));
  showLock(next, false);
  // When the popup is showing the country just opened, it is rebuilt so that Play becomes usable
  // and the locked text goes away.
  if (countryNo == next && DialogPopup && DialogPopup->activeSelf()) showPopup();
}

void UiWorldMapMenuListener::playSound() {
  if (SoundEffectManager* s = sound()) s->playTypeWriterSound();
}

void UiWorldMapMenuListener::openPromoGame() {
  if (!promoGamePage.empty()) host::Application::OpenURL(promoGamePage);
}

void UiWorldMapMenuListener::OnDisable() {
  // The shared events outlive this screen, so handlers left on them could be called after it has
  // gone.
  dropRewardHandlers();
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &UiWorldMapMenuListener::AlertDialogConfirmButtonClicked);
}

void UiWorldMapMenuListener::OnDestroy() {
  // Cleared only by the instance it points to, so a newer map that has taken share over keeps it.
  if (share.get() == this) share = nullptr;
}
