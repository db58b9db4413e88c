#include "shell/HeaderMenuListener.h"

#include <algorithm>

#include "competitions/CountrySelection.h"
#include "competitions/SquadFile.h"
#include "host/engine.h"
#include "host/log.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "shell/AlertDialogManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "shell/InstantiateMenuManager.h"
#include "flow/MenuManager.h"

bool HeaderMenuListener::isFirstTime = true;

void HeaderMenuListener::ResetStatics() { isFirstTime = true; }

namespace {

// The names matched for each squad-text number.
constexpr const char* kSquadTeams[] = {
    "Brazil", "Argentina", "USA",     "Portugal",     "Spain", "England", "France",  "Germany",     "Canada",
    "Croatia", "Switzerland", "Pakistan", "India",    "Denmark", "Russia", "Mexico", "Australia",   "Saudi Arabia",
    "Iraq",   "Turkey",    "Japan",   "Belgium",      "South Korea", "Poland", "Costa Rica", "Serbia", "Egypt",
    "Iran",   "Sweden"};

std::string_view trimmed(std::string_view s) {
  const char* ws = " \t\r\n\v\f";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

void instantiateByPath(const char* path) {
  if (auto prefab = host::Resources::Load<host::Prefab>(path)) host::Instantiate(*prefab);
  else host::Log::Warning(host::str("No template at ", path));
}

void askAdService(AdConstants::States placement) {
  host::GameObject* ui = host::FindWithTag("UI");
  if (!ui) return;
  AdConstants::currentState = placement;
  if (auto* ads = ui->GetComponent<AdController>()) ads->ChangeState();
}

}  // namespace

int HeaderMenuListener::squadTextNumber(std::string_view teamName) {
  const std::string_view t = trimmed(teamName);
  for (int i = 0; i < static_cast<int>(std::size(kSquadTeams)); ++i)
    if (t == kSquadTeams[i]) return i;
  return 0;
}

HeaderMenuListener::HeaderMenuListener() {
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
  latestCoins = GameConstants::getCoins();
  updateCoins();
  showTeam();
  showSoundButton();
}

// ---------------- coin counter ----------------

void HeaderMenuListener::updateCoins() {
  if (isStart) {
    if (coinsLabel) coinsLabel->setText(std::to_string(GameConstants::getCoins()));
    isStart = false;
  } else {
    // One count at a time; a new request carries on from the number shown.
    if (counting_) StopCoroutine(counting_);
    counting_ = StartCoroutine(countCoins());
  }
  GameConstants::loadMySelectedTeam();
  showTeam();
}

host::Routine HeaderMenuListener::countCoins() {
  for (;;) {
    const int balance = GameConstants::getCoins();
    const int shown = latestCoins + tempCoins;
    if (coinsLabel) coinsLabel->setText(std::to_string(shown));
    if (shown == balance) {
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
  if (flag) flag->setSprite(host::Resources::Load<host::Sprite>("Flags/" + ControllerScript::team1Name));
}

void HeaderMenuListener::showSoundButton() {
  if (soundButtonImage) soundButtonImage->setSprite(ControllerScript::isSoundOn() ? soundOnSprite : soundOffSprite);
}

// ---------------- buttons ----------------

void HeaderMenuListener::gameSoundOnOff() {
  ControllerScript::toggleSoundOnOff(!ControllerScript::isSoundOn());
  showSoundButton();
}

void HeaderMenuListener::homeButtonClicked() {
  using S = MenuManager::MenuState;
  if (MenuManager::state == S::MAIN_MENU || MenuManager::state == S::PLAYER_POSTCUSTOM_MENU) return;
  MenuManager::state = S::MAIN_MENU;
  ControllerScript::LoadMainMenuScene();
}

void HeaderMenuListener::settingsButtonClicked() {
  auto* factory = InstantiateMenuManager::mInstance.get();
  if (!factory || !factory->settingMenu || host::FindWithTag("settingMenu")) return;
  host::Instantiate(factory->settingMenu);
}

void HeaderMenuListener::EditPlayerButtonClicked() {
  if (host::GameObject* menu = host::FindWithTag("mainmenu")) host::Destroy(menu);
  MenuManager::subState = MenuManager::SubMenuState::MAIN_MENU;
  if (!host::FindWithTag("playerCustomMenu")) instantiateByPath("Menus/PlayerCustomizationMenu");
}

void HeaderMenuListener::EarnCoinsMenu() {
  instantiateByPath("Menus/EarnCoinsMenu");
  MenuManager::state = MenuManager::MenuState::EARN_COINS_MENU;
  if (host::GameObject* menu = host::FindWithTag("MainMenu")) host::Destroy(menu);
}

void HeaderMenuListener::updateProfileButtonClicked() { instantiateByPath("Menus/PlayerProfileMenu"); }

void HeaderMenuListener::freeCoinsButtonClicked() {
  GameConstants::rewardCurrentState = GameConstants::AdRewardStates::Header;
  askAdService(AdConstants::States::OnRewarded);
}

void HeaderMenuListener::ShowRewardVideo() { freeCoinsButtonClicked(); }

void HeaderMenuListener::moreGamesButtonClicked() { askAdService(AdConstants::States::OnMoreGames); }

// ---------------- team change ----------------

void HeaderMenuListener::ChangeTeam() {
  if (MenuManager::state == MenuManager::MenuState::VERSUS_MENU ||
      GameModeManager::mode == GameModeManager::GameMode::WORLDCUP)
    return;
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  auto it = std::find(top.begin(), top.end(), ControllerScript::team1Name);
  const int current = it == top.end() ? 0 : static_cast<int>(it - top.begin());
  teamIndex = (current + 1) % static_cast<int>(top.size());

  AlertDialogManager::AlertDialogConfirmButtonClicked.add(this, &HeaderMenuListener::AlertDialogConfirmedButtonClicked);
  AlertDialogManager::descriptionText = kTeamChangeWarning;
  AlertDialogManager::enableCloseButton = true;
  AlertDialogManager::shouldShowCoinWidget = false;

  if (isFirstTime) {
    // The warning stays due until the player accepts it once.
    auto* factory = InstantiateMenuManager::mInstance.get();
    if (factory && factory->alertMenu) {
      host::Instantiate(factory->alertMenu);
    } else {
      host::Log::Warning("No alert dialog to confirm the team change");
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
  ControllerScript::team1Name = top[teamIndex];
  name = ControllerScript::team1Name;
  team = squadTextNumber(name);
  const host::TextAsset* text =
      team >= 0 && team < static_cast<int>(squadTexts.size()) ? squadTexts[team].get() : nullptr;
  xmlContentPlayer = text ? text->text : std::string();
  GameConstants::saveMySelectedTeam(name);
  if (!xmlContentPlayer.empty()) SquadFile::seedIfMissing(name, xmlContentPlayer);
  if (host::XmlStatus st = SquadFile::read(name, CountrySelection::playerNames); !st)
    host::Log::Warning(host::str("Squad of ", name, " not read: ", st.message));
  GameConstants::wcQuitAndResetStaticVariables();
  updateCoins();
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this,
                                                              &HeaderMenuListener::AlertDialogConfirmedButtonClicked);
}
