/*
 * Prepares the versus screen: it dresses and rates the opponent, offers a choice or a purchase of
 * opponents, and leads on to customization, gym or kick-off. Awake picks playerNum by game mode,
 * and the price, the name lookup and the purchase all work from that number. Stepping through
 * opponents goes through showOpponent, which may start the flag spin and ends in opponentChanged,
 * where price, ratings and squad list are refreshed together. The spin is a coroutine that settles
 * on the opponent drawn in WelcomeMenuListener. ControllerScript::team2 follows playerNum only
 * when updateTeam is called.
 */
#include "competitions/SelectEnemyPlayerScript.h"

#include <algorithm>
#include <cmath>

#include "competitions/SquadLoaders.h"
#include "competitions/TeamFlagSelection.h"
#include "flow/MenuManager.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/random.h"
#include "host/tween.h"
#include "menus/KickOffRouting.h"
#include "menus/WelcomeMenuListener.h"
#include "menus/itemsPriceMenu.h"
#include "presentation/StadiumDressing.h"
#include "services/AnalyticsManager.h"
#include "services/InsufficientAmountDialogListener.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/CoinLedger.h"
#include "state/ControllerScript.h"
#include "state/CustomizationItems.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/PrefKeys.h"

using Mode = GameModeManager::GameMode;

// Root object of the screen, set in Awake. It is static, so the latest screen to wake replaces the
// one before; enableMenu tests it before use.
host::Ref<host::GameObject> SelectEnemyPlayerScript::versusMenu;

namespace {
host::SpriteRef flagOf(const std::string& team) { return host::Resources::Load<host::Sprite>("Flags/" + team); }

// The continents of the region stepper, in the order of their numbers.
const char* const kRegions[] = {"America", "Africa", "Asia", "Oceania", "Europe", "League"};

// The names must match the entries of kRegions exactly. League has no test of its own: like any
// unknown name it falls through to the league teams.
std::vector<std::string> regionTeams(std::string_view region) {
  if (region == "America") return ControllerScript::getArrayOfAmericanTeams();
  if (region == "Africa") return ControllerScript::getArrayOfAfricanTeams();
  if (region == "Asia") return ControllerScript::getArrayOfAsianTeams();
  if (region == "Oceania") return ControllerScript::getArrayOfOceaniaTeams();
  if (region == "Europe") return ControllerScript::getArrayOfEuropianTeams();
  return ControllerScript::getArrayOfLeagueTeams();
}
}  // namespace

SelectEnemyPlayerScript::SelectEnemyPlayerScript() {
  exposeMethod("buttonUpClicked", [this] { buttonUpClicked(); });
  exposeMethod("buttonDownClicked", [this] { buttonDownClicked(); });
  exposeMethod("buyButtonClicked", [this] { buyButtonClicked(); });
  exposeMethod("ChangeTeamUp", [this] { ChangeTeamUp(); });
  exposeMethod("ChangeTeamDown", [this] { ChangeTeamDown(); });
  exposeMethod("changeRegion", [this] { changeRegion(); });
  exposeMethod("decreaseTime", [this] { decreaseTime(); });
  exposeMethod("increaseTime", [this] { increaseTime(); });
  exposeMethod("updateTeam", [this] { updateTeam(); });
  exposeMethod("increaseStrength", [this] { increaseStrength(); });
  exposeMethod("openPlayerSubstitutionMenu", [this] { openPlayerSubstitutionMenu(); });
  exposeMethod("startMatchButtonClicked", [this] { startMatchButtonClicked(); });
  exposeMethod("UpgradeSkillButtonClicked", [this] { UpgradeSkillButtonClicked(); });
  exposeMethod("KickOff", [this] { KickOff(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
}

// ---------------- kit and ratings ----------------

int SelectEnemyPlayerScript::opponentKit(int drawn, int shirt, int count) {
  // Keeps the opponent out of the player's shirt; a draw that does not clash is taken as it is.
  if (drawn != shirt) return drawn;
  // On a clash the next kit is used: shirt 3 of 5 gives 4. The last one, 4 of 5, has no next, so
  // the loop below finds the first other kit, 0.
  if (drawn + 1 < count) return drawn + 1;
  for (int i = 0; i < count; ++i)
    if (i != shirt) return i;
  // Reached when there is no other kit, as with a count of 1; the clash is then accepted.
  return drawn;
}

std::string SelectEnemyPlayerScript::ratingText(float rating) {
  // lround rounds halves away from zero, so 72.5 shows as 73%.
  return std::to_string(static_cast<int>(std::lround(rating))) + "%";
}

// The plain mean of the three values: 60, 70 and 90 give 73.33, which ratingText shows as 73%.
float SelectEnemyPlayerScript::opponentRating() {
  return (GameConstants::ENEMY_SPEED_VALUE + GameConstants::ENEMY_ATTACK_VALUE + GameConstants::ENEMY_DEFENCE_VALUE) /
         3;
}

// True where the game mode settles the opponent; Awake then hides opponentChoice. A mode that is
// not listed leaves the choice visible, so a new mode with a fixed opponent needs a case here.
bool SelectEnemyPlayerScript::opponentGiven(Mode mode) {
  switch (mode) {
    case Mode::QUICK_MATCH:
    case Mode::PENALTY:
    case Mode::DAILY_CHALLENGE:
    case Mode::LEAGUE:
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL:
    case Mode::WORLDMAP:
    case Mode::SUDDEN_DEATH: return true;
    default: return false;
  }
}

// Draws the opponent's shirt and shoes and stores both through GameConstants. With no factory, no
// shirts or an index out of range it returns before anything is stored or shown.
void SelectEnemyPlayerScript::drawOpponentKit() {
  const InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  const int shirts = factory ? static_cast<int>(factory->shirtsTextures.size()) : 0;
  if (shirts == 0) {
    host::Log::Debug("jx shirtsTextures is null or empty.");
    return;
  }
  const int drawn = GameConstants::GetOpponentRandomValue(0, shirts);
  // The number is tested because it leads straight to an index into shirtsTextures.
  if (drawn < 0 || drawn >= shirts) {
    host::Log::Debug("jx Random index out of bounds for shirtsTextures.");
    return;
  }
  const int kit = opponentKit(drawn, items::worn(items::Kind::Shirts, static_cast<size_t>(shirts)), shirts);
  if (opponentMat) opponentMat->setMainTexture(factory->shirtsTextures[static_cast<size_t>(kit)]);
  // Stores the kit after the clash check, not the drawn number, so the stored kit agrees with the
  // texture on the material.
  GameConstants::setUniformOpponent(kit);
  const int shoes = static_cast<int>(factory->shoesTextures.size());
  if (shoes > 0) GameConstants::setShoeOpponent(GameConstants::GetOpponentRandomValue(0, shoes));
}

// Sliders take a share of 100 and labels the rounded percentage: 64.6 sets 0.646 and shows 65%.
void SelectEnemyPlayerScript::showRatings() {
  const float mine = GameConstants::getPerformance();
  if (Speed) Speed->setValue(mine / 100);
  if (SpeedLabel) SpeedLabel->setText(ratingText(mine));
  if (overallPlayer) overallPlayer->setText(ratingText(mine));
  const float theirs = opponentRating();
  if (SpeedOpponent) SpeedOpponent->setValue(theirs / 100);
  if (SpeedOpponentLabel) SpeedOpponentLabel->setText(ratingText(theirs));
  if (overallOponent) overallOponent->setText(ratingText(theirs));
}

// ---------------- life cycle ----------------

void SelectEnemyPlayerScript::Awake() {
  drawOpponentKit();
  showRatings();
  versusMenu = &transform().root().gameObject();
  GameConstants::loadMySelectedTeam();
  MenuManager::state = MenuManager::MenuState::VERSUS_MENU;
  // The match names the player's footballers from this list.
  TeamFlagSelection::loadSquadOf(ControllerScript::team1Name);

  // Each named case sets playerNum before it calls showOpponent or opponentChanged, because both
  // look things up by that number. The default case keeps the number playerNum already has.
  switch (GameModeManager::mode) {
    case Mode::WORLDMAP:
      playerNum = ControllerScript::team2;
      showTeam2(ControllerScript::team2Name);
      if (auto* analytics = AnalyticsManager::Instance())
        analytics->LevelStatus(static_cast<int>(AnalyticsManager::levelState::LEVEL_STARTED), ControllerScript::team2);
      showOpponent();
      break;
    case Mode::QUICK_MATCH:
    case Mode::PENALTY:
      // The opponent drawn by the screen that opened this one, from the first frame of the spin on.
      playerNum = WelcomeMenuListener::randomOpponent;
      showOpponent();
      break;
    case Mode::LEAGUE:
      // The league's fixture.
      playerNum = ControllerScript::team2;
      showOpponent();
      break;
    case Mode::DAILY_CHALLENGE:
      playerNum = host::Random::Range(1, 5);
      showTeam2(ControllerScript::getTeamNameInt(playerNum));
      showOpponent();
      break;
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL:
      showTeam2(ControllerScript::team2Name);
      playerNum = ControllerScript::team2;
      opponentChanged();
      break;
    case Mode::SUDDEN_DEATH:
      playerNum = ControllerScript::team2;
      showTeam2(ControllerScript::team2Name);
      showOpponent();
      break;
    default:
      opponentChanged();
      break;
  }
  if (opponentChoice) opponentChoice->SetActive(!opponentGiven(GameModeManager::mode));
  if (kickOffButton) kickOffButton->SetActive(KickOffRouting::current(KickOffRouting::Entry::KickOff).leads());
  if (team1Name) team1Name->setText(ControllerScript::team1Name);
  if (team1Flag) team1Flag->setSprite(flagOf(ControllerScript::team1Name));
  // Clamped to the range that decreaseTime steps through, so a stored 0 shows as 1.
  if (timeLabel) timeLabel->setText(std::to_string(std::clamp(ControllerScript::getGamePlayTimeFactor(), 1, 6)));
  GameConstants::TeamMenu = true;
}

void SelectEnemyPlayerScript::Start() {
  // The header keeps this callback beyond the call, so it holds a Ref instead of a bare this and
  // tests it first; a press after the screen has gone then does nothing.
  if (auto* factory = InstantiateMenuManager::mInstance.get())
    factory->SetHeaderBack([ref = host::Ref<SelectEnemyPlayerScript>(this)] {
      if (ref) ref->backButtonClicked();
    }, &gameObject(), factory->versusMenu);
}

// ---------------- the opponent ----------------

void SelectEnemyPlayerScript::showTeam2(const std::string& name) {
  if (team2Name) team2Name->setText(name);
  if (team2Flag) team2Flag->setSprite(flagOf(name));
}

// The common last step of every change of opponent. It reads playerNum for the price, so the
// number has to be set before. The squad list comes from the component on this object or, where
// there is none, from the static loader.
void SelectEnemyPlayerScript::opponentChanged() {
  showPrice();
  showRatings();
  // The match names the opponent's footballers from this list.
  if (auto* names = GetComponent<OpponentTeamNameList>()) names->SetOpponentTeamPlayers();
  else OpponentTeamNameList::loadOpponent();
}

void SelectEnemyPlayerScript::showOpponent() {
  // Three modes reveal the opponent with a spin; the league takes the name from its team array,
  // and a number outside that array leaves the name as it was. startSpin does not wait for the
  // flags to finish, so opponentChanged runs once here and again at the end of the spin.
  const Mode mode = GameModeManager::mode;
  if (mode == Mode::QUICK_MATCH || mode == Mode::DAILY_CHALLENGE || mode == Mode::PENALTY) {
    startSpin();
  } else if (mode == Mode::LEAGUE) {
    const auto league = ControllerScript::getArrayOfLeagueTeams();
    if (playerNum >= 0 && playerNum < static_cast<int>(league.size())) showTeam2(league[static_cast<size_t>(playerNum)]);
  }
  GameConstants::getPerformance();
  if (nextButton) nextButton->SetActive(true);
  const std::string opponent = ControllerScript::getTeamNameInt(playerNum);
  if (!opponent.empty() && opponent == ControllerScript::team1Name) startSpin();
  opponentChanged();
  if (FlagScript* flags = FlagScript::share.get()) flags->updateFlags();
}

void SelectEnemyPlayerScript::startSpin() {
  // A spin still in progress is stopped first, since two would write the same flag and name.
  // flagSpin clears spin_ when it finishes, so a finished routine is not stopped.
  if (spin_) StopCoroutine(spin_);
  spin_ = StartCoroutine(flagSpin());
}

host::Routine SelectEnemyPlayerScript::flagSpin() {
  if (team2Name) team2Name->setText("???");
  const auto& top = ControllerScript::getArrayOfTopInternationalTeams;
  // Sprites are loaded by team name, so the name of the sprite on show identifies the player's
  // team; the stored name stands in while the flag has no sprite.
  const std::string mine = team1Flag && team1Flag->sprite() ? team1Flag->sprite()->name : ControllerScript::team1Name;
  for (int i = 0; i < kSpinFlags; ++i) {
    int shown = 0;
    // Draws again while the flag would be the player's own. The draw starts at 1, so entry 0 of
    // the list does not appear.
    do shown = host::Random::Range(1, 20);
    while (top[static_cast<size_t>(shown)] == mine);
    if (team2Flag) {
      team2Flag->setSprite(flagOf(top[static_cast<size_t>(shown)]));
      host::Tween::Scale(team2Flag->transform(), {0.5f, 0.5f, 0.5f}, kFlagTween).setUnscaled();
    }
    co_await host::WaitForSeconds(kSpinStep);
  }
  co_await host::WaitForSeconds(kSpinStep);
  playerNum = WelcomeMenuListener::randomOpponent;
  const std::string opponent = ControllerScript::getTeamNameInt(playerNum);
  // Each step above scales the flag towards half size; without this it would stay small once the
  // opponent is shown.
  if (team2Flag) host::Tween::Scale(team2Flag->transform(), {1, 1, 1}, kFlagTween).setUnscaled();
  showTeam2(opponent);
  spin_ = {};
  opponentChanged();
}

void SelectEnemyPlayerScript::showPrice() {
  const std::optional<int> price = itemsPriceMenu::priceAt(itemsPriceMenu::unlockEnemyPrice, playerNum);
  // A missing price is kept as -1, which buyButtonClicked refuses, and so stays distinct from a
  // price of 0. The offer below shows only for an opponent that has a price and is still locked.
  playerPrice = price.value_or(-1);
  if (playerPriceLabel) playerPriceLabel->setText(price ? std::to_string(*price) : std::string());
  if (unlockOffer) unlockOffer->SetActive(price && !GameConstants::isItemUnlocked(keys::opponent(playerNum)));
}

void SelectEnemyPlayerScript::buttonUpClicked() {
  // Counts down and wraps around: 5 becomes 4, and 1 becomes kFirstOpponent, the highest number
  // this pair of buttons reaches.
  playerNum = playerNum <= 1 ? kFirstOpponent : playerNum - 1;
  showOpponent();
}

void SelectEnemyPlayerScript::buttonDownClicked() {
  // The opposite walk: 5 becomes 6 while that is within the range, and kFirstOpponent becomes 1.
  playerNum = playerNum >= kFirstOpponent ? 1 : playerNum + 1;
  showOpponent();
}

// Three tests come before the payment: the opponent has a price, is still locked, and the coins
// suffice. Without the second, an opponent already owned could be paid for again.
void SelectEnemyPlayerScript::buyButtonClicked() {
  if (playerPrice < 0) {
    host::Log::Warning(host::str("Opponent ", playerNum, " has no price and cannot be bought"));
    return;
  }
  const std::string key = keys::opponent(playerNum);
  if (GameConstants::isItemUnlocked(key)) {
    host::Log::Debug(host::str("Opponent ", playerNum, " is unlocked already"));
    return;
  }
  if (CoinLedger::shortfall(playerPrice) > 0) {
    // The missing amount, the handler and the text are all set before Show, so the dialog finds
    // them ready.
    GameConstants::neededCoins = CoinLedger::shortfall(playerPrice);
    InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.add(
        this, &SelectEnemyPlayerScript::AlertDialogConfirmButtonClicked);
    InsufficientAmountDialogListener::descriptionText = "InSufficient Coins";
    AlertDialogManager::enableCloseButton = true;
    InsufficientAmountDialogListener::Show();
    return;
  }
  // The unlock is handed to the ledger together with the price, so payment and unlock go through
  // one call. showPrice then hides the offer once the item counts as unlocked.
  CoinLedger::buy(playerPrice, host::str("opponent ", playerNum), [&key] { GameConstants::unlockItem(key); });
  screens::refreshHeaderCoins();
  showPrice();
}

void SelectEnemyPlayerScript::AlertDialogConfirmButtonClicked() {
  // Takes off the handler that buyButtonClicked added; left in place, it would also be called for
  // later dialogs.
  InsufficientAmountDialogListener::AlertDialogConfirmButtonClicked.remove(
      this, &SelectEnemyPlayerScript::AlertDialogConfirmButtonClicked);
}

void SelectEnemyPlayerScript::updateTeam() {
  // Stepping through opponents changes playerNum alone; here the choice is written to the shared
  // team number.
  ControllerScript::team2 = playerNum;
  showTeam2(ControllerScript::getTeamNameInt(playerNum));
  opponentChanged();
}

void SelectEnemyPlayerScript::changeRegion() {
  // Shows the region at the present index and then moves the index on: at 5 it shows League, and
  // the next call starts again at America. The clamp keeps the lookup inside the six names.
  const char* name = kRegions[std::clamp(region, 0, 5)];
  ++region;
  if (region >= 6) region = 0;
  GameConstants::selectedContinent = name;
  if (currentRegion) currentRegion->setText(name);
  // ChangeTeamUp and ChangeTeamDown wrap at this limit, so it is renewed with each region, and the
  // position restarts at 1.
  regionTeamLimit = static_cast<int>(regionTeams(name).size());
  opponentTeamNumber = 1;
  playerNum = 1;
  showOpponent();
}

void SelectEnemyPlayerScript::ChangeTeamUp() {
  // Wraps after the last index: with a limit of 20, 18 becomes 19 and 19 becomes 0.
  opponentTeamNumber = opponentTeamNumber >= regionTeamLimit - 1 ? 0 : opponentTeamNumber + 1;
  playerNum = opponentTeamNumber;
  showOpponent();
}

void SelectEnemyPlayerScript::ChangeTeamDown() {
  opponentTeamNumber = opponentTeamNumber <= 1 ? regionTeamLimit - 1 : opponentTeamNumber - 1;
  playerNum = opponentTeamNumber;
  showOpponent();
}

void SelectEnemyPlayerScript::decreaseTime() {
  // The stored value is clamped before the step, so 9 counts as 6 and becomes 5. A result below 1
  // wraps to the top: 1 becomes 6.
  int minutes = std::clamp(ControllerScript::getGamePlayTimeFactor(), 1, 6) - 1;
  if (minutes < 1) minutes = 6;
  ControllerScript::setGamePlayTimeFactor(minutes);
  if (timeLabel) timeLabel->setText(std::to_string(minutes));
}

// ---------------- the way on ----------------

void SelectEnemyPlayerScript::startMatchButtonClicked() {
  // Chosen before the customization screen opens, so the value is in place if that screen reads it
  // on opening.
  GameConstants::currentCustomizationScreen = GameConstants::CustomizationScreenType::Customization_Main;
  screens::open("UniversalPlayerCustomization");
  screens::close(*this);
}

void SelectEnemyPlayerScript::UpgradeSkillButtonClicked() {
  GameConstants::upgradeSkillsButtonClicked = true;
  screens::open("UniversalPlayerCustomization");
  GameConstants::currentCustomizationScreen = GameConstants::CustomizationScreenType::Skiils;
  screens::close(*this);
}

void SelectEnemyPlayerScript::increaseStrength() {
  screens::open("gymMenu");
  screens::close(*this);
}

void SelectEnemyPlayerScript::openPlayerSubstitutionMenu() {
  ControllerScript::clickedFirstTime();
  // increaseStrength opens the same gym menu without touching subState; this value is what sets
  // the two routes apart.
  MenuManager::subState = MenuManager::SubMenuState::VERSUS;
  screens::open("gymMenu");
  screens::close(*this);
}

void SelectEnemyPlayerScript::KickOff() {
  // The screen closes only when the routing reports success; otherwise the player stays here.
  if (KickOffRouting::kickOffWithSavedStadium()) screens::close(*this);
}

void SelectEnemyPlayerScript::backButtonClicked() {
  // Back leads to the screen that belongs to the game mode, not to the one shown last. A mode
  // without a case opens nothing and only closes this screen. The header's back button arrives
  // here too, through the callback set in Start.
  switch (GameModeManager::mode) {
    case Mode::QUICK_MATCH:
    case Mode::DAILY_CHALLENGE:
    case Mode::PENALTY: screens::open("welcomeMenu"); break;
    case Mode::WORLDMAP: screens::open("TrainingLevelsSelection"); break;
    case Mode::LEAGUE:
    case Mode::TRAINING: screens::open("mainMenu"); break;
    case Mode::SUDDEN_DEATH: screens::open("suddenDeath"); break;
    case Mode::MAP: screens::open("worldMap"); break;
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL:
      MenuManager::state = MenuManager::MenuState::WORLDCUP_MENU;
      screens::open("WorldcupMenu");
      break;
    default: break;
  }
  screens::close(*this);
}

void SelectEnemyPlayerScript::enableMenu() {
  // A screen that still exists is simply shown again, with its state kept. If its root is gone,
  // the main menu scene is loaded instead, with the WORLD_MAP state set before the load.
  if (host::GameObject* root = versusMenu.get()) {
    root->SetActive(true);
    return;
  }
  MenuManager::state = MenuManager::MenuState::WORLD_MAP;
  ControllerScript::LoadMainMenuScene();
}
