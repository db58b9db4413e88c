/*
 * Drives the header bar: a coin label that counts towards the balance, the team's name and flag,
 * the sound icon and the navigation buttons. The menu factory asks for a recount by sending
 * "updateCoins"; the first request writes the number directly and later ones run a coroutine.
 * Buttons work through the static state of MenuManager, GameConstants and the screens helper. A
 * team change passes through the alert dialog's static confirm event until it has been accepted
 * once, and after that takes effect directly.
 */
#include "shell/HeaderMenuListener.h"

#include <algorithm>

#include "competitions/CountrySelection.h"
#include "competitions/SquadFile.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/text_escape.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "shell/InstantiateMenuManager.h"
#include "flow/MenuManager.h"
#include "shell/Screens.h"

bool HeaderMenuListener::isFirstTime = true;

void HeaderMenuListener::ResetStatics() { isFirstTime = true; }

namespace {

// A screen whose template is missing is not opened, and the open screen stays as it was.
bool instantiateByPath(const char* path) {
  if (auto prefab = host::Resources::Load<host::Prefab>(path)) {
    screens::open(prefab);
    return true;
  }
  host::Log::Warning(host::str("No template at ", path, "; the screen stays as it was"));
  return false;
}

// Tests for the template without opening it, so a caller can find out before it takes the present
// screen down.
bool hasTemplate(const char* path) {
  if (host::Resources::Load<host::Prefab>(path)) return true;
  host::Log::Warning(host::str("No template at ", path, "; the screen stays as it was"));
  return false;
}

void askAdService(AdConstants::States placement) {
  host::GameObject* ui = host::FindWithTag("UI");
  if (!ui) return;
  // ChangeState() takes no argument, so the placement is handed over through this static and must
  // be set before the call. Without an object tagged "UI" it keeps its old value.
  AdConstants::currentState = placement;
  if (auto* ads = ui->GetComponent<AdController>()) ads->ChangeState();
}

}  // namespace

HeaderMenuListener::HeaderMenuListener() {
  // The menu factory calls this one by its string, so the name has to stay in step with the
  // message sent there.
  exposeMethod("updateCoins", [this] { updateCoins(); });
  exposeMethod("gameSoundOnOff", [this] { gameSoundOnOff(); });
  exposeMethod("homeButtonClicked", [this] { homeButtonClicked(); });
  exposeMethod("settingsButtonClicked", [this] { settingsButtonClicked(); });
  exposeMethod("EditPlayerButtonClicked", [this] { EditPlayerButtonClicked(); });
  exposeMethod("EarnCoinsMenu", [this] { EarnCoinsMenu(); });
  exposeMethod("updateProfileButtonClicked", [this] { updateProfileButtonClicked(); });
  exposeMethod("freeCoinsButtonClicked", [this] { freeCoinsButtonClicked(); });
  exposeMethod("ShowRewardVideo", [this] { ShowRewardVideo(); });
  exposeMethod("moreGamesButtonClicked", [this] { moreGamesButtonClicked(); });
  exposeMethod("ChangeTeam", [this] { ChangeTeam(); });
}

void HeaderMenuListener::Start() {
  GameConstants::loadMySelectedTeam();
  // countCoins() starts from latestCoins + tempCoins. Without this base a later count would climb
  // from 0 instead of from the number on the label.
  latestCoins = InstantiateMenuManager::shownCoins();
  updateCoins();
  showTeam();
  showSoundButton();
}

// ---------------- coin counter ----------------

void HeaderMenuListener::updateCoins() {
  if (isStart) {
    if (coinsLabel) coinsLabel->setText(std::to_string(InstantiateMenuManager::shownCoins()));
    isStart = false;
  } else {
    // One count at a time; a new request carries on from the number shown.
    if (counting_) StopCoroutine(counting_);
    counting_ = StartCoroutine(countCoins());
  }
  GameConstants::loadMySelectedTeam();
  showTeam();
}

// Moves the label one coin per step, up or down, until it meets the balance. From 100 towards 140
// it writes 100, 101 and so on to 140. The balance is read again in each pass, so a change during
// the count just moves the target.
host::Routine HeaderMenuListener::countCoins() {
  for (;;) {
    // Coins still in flight are not counted until they land.
    const int balance = InstantiateMenuManager::shownCoins();
    const int shown = latestCoins + tempCoins;
    if (coinsLabel) coinsLabel->setText(std::to_string(shown));
    if (shown == balance) {
      // The steps taken are folded into latestCoins, so the next count begins at the number now on
      // the label.
      tempCoins = 0;
      latestCoins = balance;
      counting_ = {};
      co_return;
    }
    tempCoins += shown < balance ? 1 : -1;
    co_await host::WaitForSeconds(kCountStep);
  }
}

void HeaderMenuListener::showTeam() {
  if (playerName) playerName->setText(ControllerScript::team1Name);
  // The team name is also the resource name of its flag, so a renamed team needs a renamed sprite.
  if (flag) flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team1Name));
}

void HeaderMenuListener::showSoundButton() {
  if (soundButtonImage) soundButtonImage->setSprite(ControllerScript::isSoundOn() ? soundOnSprite : soundOffSprite);
}

// ---------------- buttons ----------------

void HeaderMenuListener::gameSoundOnOff() {
  ControllerScript::toggleSoundOnOff(!ControllerScript::isSoundOn());
  // The icon is chosen from isSoundOn() after the switch, so it follows the stored state and not
  // the tap.
  showSoundButton();
}

void HeaderMenuListener::homeButtonClicked() {
  using S = MenuManager::MenuState;
  if (MenuManager::state == S::PLAYER_POSTCUSTOM_MENU) return;
  // The screens opened from the home screen keep its state: only the home screen itself is home already.
  if (MenuManager::state == S::MAIN_MENU && host::FindWithTag("MainMenu")) return;
  MenuManager::state = S::MAIN_MENU;
  ControllerScript::LoadMainMenuScene();
}

void HeaderMenuListener::settingsButtonClicked() {
  auto* factory = InstantiateMenuManager::mInstance.get();
  // A settings screen that is already open is left as it is.
  if (!factory || !factory->settingMenu || host::FindWithTag("settingMenu")) return;
  screens::open(factory->settingMenu);
}

void HeaderMenuListener::EditPlayerButtonClicked() {
  // Tested before anything is destroyed, so a missing template leaves the present screen up.
  if (!host::FindWithTag("playerCustomMenu") && !hasTemplate("Menus/PlayerCustomizationMenu")) return;
  if (host::GameObject* menu = host::FindWithTag("mainmenu")) host::Destroy(menu);
  MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
  if (!host::FindWithTag("playerCustomMenu")) instantiateByPath("Menus/PlayerCustomizationMenu");
}

void HeaderMenuListener::EarnCoinsMenu() {
  // One earn-coins screen at a time: a second tap leaves the open one.
  if (!host::FindWithTag("EarnCoinsMenu") && !instantiateByPath("Menus/EarnCoinsMenu")) return;
  // Reached only when an earn-coins screen exists, so a missing template changes neither the state
  // nor the main menu.
  MenuManager::state = MenuManager::MenuState::EARN_COINS_MENU;
  if (host::GameObject* menu = host::FindWithTag("MainMenu")) host::Destroy(menu);
}

void HeaderMenuListener::updateProfileButtonClicked() { instantiateByPath("Menus/PlayerProfileMenu"); }

void HeaderMenuListener::freeCoinsButtonClicked() {
  // Records where the reward was asked for; the ad request itself carries only the placement.
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::Header;
  askAdService(AdConstants::States::OnRewarded);
}

void HeaderMenuListener::ShowRewardVideo() { freeCoinsButtonClicked(); }

void HeaderMenuListener::moreGamesButtonClicked() { askAdService(AdConstants::States::OnMoreGames); }

// ---------------- team change ----------------

bool HeaderMenuListener::teamChangeRefused() {
  // One rule for both users: Update() greys the button out with it, and ChangeTeam() asks again
  // because it can also be called by name.
  return MenuManager::state == MenuManager::MenuState::VERSUS_MENU ||
         GameModeManager::mode == GameModeManager::GameMode::WORLDCUP;
}

void HeaderMenuListener::Update() {
  // Menu state and game mode are plain statics that send no notice of a change, so they are polled
  // each frame.
  if (ChangeTeamButton) ChangeTeamButton->setInteractable(!teamChangeRefused());
}

void HeaderMenuListener::ChangeTeam() {
  if (teamChangeRefused()) return;
  // An open alert is answered first; the team change would otherwise join its confirm event.
  if (host::FindObjectOfType<AlertDialogManager>()) return;
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  auto it = std::find(top.begin(), top.end(), ControllerScript::team1Name);
  // A team outside the list counts as index 0. The next index wraps round: in a list of three,
  // index 2 leads to 0, and an unknown team leads to 1. The list must not be empty, since its size
  // is the divisor.
  const int current = it == top.end() ? 0 : static_cast<int>(it - top.begin());
  teamIndex = (current + 1) % static_cast<int>(top.size());

  // Handler, text and close flag are all set before the dialog opens, because the dialog reads its
  // statics in Awake().
  AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &HeaderMenuListener::AlertDialogConfirmedButtonClicked);
  AlertDialogManager::descriptionText = kTeamChangeWarning;
  AlertDialogManager::enableCloseButton = true;
  AlertDialogManager::shouldShowCoinWidget = false;

  if (isFirstTime) {
    // The warning stays due until the player accepts it once.
    auto* factory = InstantiateMenuManager::mInstance.get();
    if (factory && factory->alertMenu) {
      screens::open(factory->alertMenu);
    } else {
      host::Log::Warning("No alert dialog to confirm the team change");
      // With no dialog to answer, the handler would stay on the shared event and change the team
      // when some later alert is confirmed.
      AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                                  &HeaderMenuListener::AlertDialogConfirmedButtonClicked);
    }
  } else {
    AlertDialogConfirmedButtonClicked();
  }
}

void HeaderMenuListener::AlertDialogConfirmedButtonClicked() {
  isFirstTime = false;
  ++check;
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  // teamIndex was chosen by ChangeTeam(), so this method relies on that call having come first.
  ControllerScript::team1Name = top[teamIndex];
  name = ControllerScript::team1Name;
  team = SquadFile::squadTextNumber(name);
  xmlContentPlayer = SquadFile::builtInSquad(name);
  GameConstants::saveMySelectedTeam(name);
  // An unreadable squad is only logged; the team change itself stands and is already saved.
  if (host::XmlStatus st = SquadFile::load(name, CountrySelection::playerNames); !st)
    host::Log::Warning(host::str("Squad of ", host::quoted(name), " not read: ", st.message));
  GameConstants::wcQuitAndResetStaticVariables();
  // updateCoins() loads the selected team again before it redraws name and flag, so the new team
  // has to be saved by now.
  updateCoins();
  // Matters when ChangeTeam() calls this directly, as its subscription is then still in place.
  // After a press on OK the dialog has already emptied the event and there is nothing to remove.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                              &HeaderMenuListener::AlertDialogConfirmedButtonClicked);
}
