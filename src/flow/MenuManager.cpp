/*
 * Decides which menu appears when the menu scene starts. Other screens leave their wish in the
 * static state; Start passes it through Dispatch and hands the resulting target to openMenu. The
 * opener and the rating prompt are replaceable functions, so the choice of a menu stays apart from
 * the showing of it. Dispatch and TakeRatingPromptTurn also use up one-time flags, so calling them
 * is not free of effects.
 */
#include "flow/MenuManager.h"

#include <map>

#include "host/engine.h"
#include "host/log.h"
#include "services/AdController.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameState.h"
#include "sound/SoundEffectManager.h"

using MenuState = MenuManager::MenuState;
using Target = MenuManager::MenuTarget;
using Kind = MenuManager::MenuTarget::Kind;

MenuState MenuManager::state = MenuState::WELCOME;
MenuManager::SubMenuState MenuManager::subState = SubMenuState::MAIN_MENU;
bool MenuManager::freeCashClaimed = true;

namespace {
void logOpen(const Target& t) { host::Log::Debug(host::str("Opening menu ", t.name)); }
void askAdService() {
  if (AdController::instance) AdController::instance->PromptRateMenu(0);
}
}  // namespace

std::function<void(const Target&)> MenuManager::openMenu = logOpen;
std::function<void()> MenuManager::promptRating = askAdService;

// Repeats the initial values given above; a change to one has to be made in both places.
void MenuManager::ResetStatics() {
  state = MenuState::WELCOME;
  subState = SubMenuState::MAIN_MENU;
  freeCashClaimed = true;
  openMenu = logOpen;
  promptRating = askAdService;
}

// The folder's one reset, added to the game state's.
[[maybe_unused]] static const bool kResetAdded = GameState::addReset("flow", &MenuManager::ResetStatics);

namespace {

Target templ(std::string name) { return {Kind::Template, std::move(name)}; }

// States that always open the same menu.
const std::map<MenuState, Target>& fixedMenus() {
  static const std::map<MenuState, Target> table = {
      {MenuState::MAIN_MENU, templ("welcomeMenu")},
      {MenuState::CAREER_MENU, templ("welcomeMenu")},
      {MenuState::DEFAULT_RESET, templ("welcomeMenu")},
      {MenuState::LANGUAGE_MENU, {Kind::Resource, "Menus/LanguageSettings"}},
      {MenuState::PLAYER_CUSTOM_MENU, templ("teamSelection")},
      {MenuState::PLAYER_GYM_MENU, templ("gymMenu")},
      {MenuState::PLAYER_POSTCUSTOM_MENU, {Kind::Resource, "Menus/PostCustomizationMenu"}},
      {MenuState::MAP_MENU, {Kind::MapScene, "MapScene"}},
      {MenuState::LEAGUAE_MENU, templ("UILeaguaeLevelsMenu")},
      {MenuState::SUDDEN_DEATH_MENU, templ("suddenDeath")},
      {MenuState::VERSUS_MENU, templ("versusMenu")},
      {MenuState::WCKNOCKOUTS, templ("wcknockOuts")},
      {MenuState::WORLD_MAP, templ("worldMap")},
      {MenuState::TRAINING_MENU, templ("TrainingLevelsSelection")},
  };
  return table;
}

}  // namespace

Target MenuManager::Dispatch(MenuState s) {
  if (s == MenuState::WELCOME) {
    // The flag reads the other way round from its name: true means the panel is still available.
    // In session 10 the first call yields freeCashPanel and clears it, and a second call yields
    // welcomeMenu.
    if (GameConstants::GetGameSession() % 5 == 0 && freeCashClaimed) {
      freeCashClaimed = false;
      return templ("freeCashPanel");
    }
    return templ("welcomeMenu");
  }
  if (s == MenuState::WORLDCUP_MENU) return templ(GameConstants::wcknockoutMatch != 0 ? "wcknockOuts" : "WorldcupMenu");
  if (auto it = fixedMenus().find(s); it != fixedMenus().end()) return it->second;
  // Catches the states without an entry, such as FIGHT_MENU.
  return templ(ControllerScript::isPlayingFirstTime() ? "welcomeMenu" : "teamSelection");
}

bool MenuManager::TakeRatingPromptTurn() {
  // The very first start only leaves its mark, so a new player is not asked at once.
  if (!GameConstants::isPlayedFirstTime()) {
    GameConstants::SetPlayedFirstTime();
    return false;
  }
  if (ControllerScript::hasUserRatedApp() || !GameConstants::rateUsinMainMenu) return false;
  GameConstants::rateUsinMainMenu = false;
  return true;
}

void MenuManager::Start() {
  if (SoundEffectManager* sound = SoundEffectManager::mInstance.get()) sound->playMenuBackgroundSound();
  GameConstants::loadMySelectedTeam();
  // The turn is taken first, so it is used up even when no prompt function is set.
  if (TakeRatingPromptTurn() && promptRating) promptRating();
  if (host::FindWithTag("UI") && GameConstants::isfirstTime) {
    GameConstants::loadMySelectedTeam();
    GameConstants::isfirstTime = false;
  }
  if (openMenu) openMenu(Dispatch(state));
}
